// ミラト式天文いろいろシュミレーション: eclipses, a planetarium and star charts for one observer.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "app/qt/MainWindow.h"
#include "platform/qt/QtFonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("mirato-astro"));
  QApplication::setFont(mirato::ScreenFont());

  // Japanese captions for the standard dialogs (キャンセル rather than Cancel).
  QTranslator translator;
  if (translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&translator);
  }

  mirato::MainWindow window;
  window.showMaximized();
  // Without a window manager a maximised window keeps its first size: cover the screen.
  if (QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  QTimer::singleShot(0, &window, [&window] { window.Start(); });
  return app.exec();
}
