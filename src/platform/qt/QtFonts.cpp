#include "platform/qt/QtFonts.h"

namespace mirato {

QFont ScreenFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(12);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont PrinterFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(200);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace mirato
