// The printer page in twips, printed into a real PDF and read back with poppler's pdftotext.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "window_helpers.h"

namespace mirato {
namespace {

using testing_qt::PdfWord;
using testing_qt::WordsOfPdf;

// Positions count from the printable area's corner: here a printer whose margins are half an inch
// at the sides and three quarters at the top and bottom (720 and 1080 twips).
TEST(QtPrinter, TextStandsAtItsPositionInTwipsFromThePrintableCorner) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
  QtCanvas picture;
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->setOutputFormat(QPrinter::PdfFormat);
  device->setOutputFileName(pdf);
  device->setPageMargins(QMarginsF(0.5, 0.75, 0.5, 0.75), QPageLayout::Inch);
  SetUpForTwips(*device);
  constexpr double LEFT = 720, TOP = 1080;
  QtPrinter printer(std::move(device), picture.Image());
  printer.SetTextY(900);
  printer.SetTextX(1040);
  printer.PrintItems({" 5 ", "月"}, Ending::None);
  EXPECT_EQ(printer.State().textX, 1040 + 300 + 200);
  printer.SetTextX(7400);
  printer.PrintItems({" 45 "}, Ending::NewLine);
  printer.EndDocument();

  const std::vector<PdfWord> words = WordsOfPdf(pdf);
  ASSERT_GE(words.size(), 3u);
  const auto find = [&](const QString& text) {
    for (const PdfWord& w : words) {
      if (w.text == text) return w;
    }
    ADD_FAILURE() << "no word " << text.toStdString();
    return PdfWord{};
  };
  // One blank (100 twips) before the digit; 20 twips to the point.
  EXPECT_NEAR(find(QStringLiteral("5")).xMin, (LEFT + 1040 + 100) / 20.0, 1.0);
  EXPECT_NEAR(find(QStringLiteral("月")).xMin, (LEFT + 1040 + 300) / 20.0, 1.0);
  EXPECT_NEAR(find(QStringLiteral("45")).xMin, (LEFT + 7400 + 100) / 20.0, 1.0);
  EXPECT_NEAR(find(QStringLiteral("5")).yMin, (TOP + 900) / 20.0, 2.0);
}

TEST(QtPrinter, WindowPictureIsOnePage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("picture.pdf"));
  QtCanvas picture;
  picture.SetBackColor(RGB(0, 0, 128));
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->setOutputFormat(QPrinter::PdfFormat);
  device->setOutputFileName(pdf);
  SetUpForTwips(*device);
  QtPrinter printer(std::move(device), picture.Image());
  printer.PrintWindowImage();
  EXPECT_EQ(testing_qt::PagesOfPdf(pdf), 1);
}

}  // namespace
}  // namespace mirato
