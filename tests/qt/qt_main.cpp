// The Qt tests run offscreen, with the program's fonts, before any widget exists.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/QtFonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", "/tmp");
  QApplication app(argc, argv);
  QApplication::setFont(mirato::ScreenFont());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
