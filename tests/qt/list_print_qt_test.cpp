// "印　刷" in the real window, printed into a PDF and read back with poppler: the lunar list of
// 2072 (both rows with total phases that touch local hour 0) at its positions in twips, and the
// window's picture when no list is shown.
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/qt/MainWindow.h"

namespace mirato {
namespace {

struct Word {
  QString text;
  double xMin = 0, yMin = 0;  // points, from the top-left corner of the page
};

// The words of a PDF with their boxes (pdftotext -bbox).
std::vector<Word> WordsOf(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  process.waitForFinished();
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  std::vector<Word> words;
  for (auto match = word.globalMatch(html); match.hasNext();) {
    const auto m = match.next();
    words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return words;
}

int PagesOf(const QString& pdf) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  info.waitForFinished();
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                     .match(QString::fromUtf8(info.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

constexpr double TWIPS_PER_POINT = 20;

class ListPrintWindowTest : public ::testing::Test {
 protected:
  void Start(const char* year) {
    window_.SetAskTextForTest([year](const std::string&) { return std::string(year); });
    window_.resize(1024, 768);
    window_.show();
    window_.Start();
    window_.SetPdfTargetForTest(pdf_);
  }
  void Click(ControlId id) {
    QWidget* control = window_.Control(id);
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    } else {
      QTest::mouseClick(control, Qt::LeftButton);
    }
  }
  // The x in twips of the word with this text on the line at y twips that stands nearest to x.
  double XOf(const std::vector<Word>& words, const QString& text, double yTwips, double xTwips) {
    double best = -1e9;
    for (const Word& w : words) {
      const double x = w.xMin * TWIPS_PER_POINT;
      if (w.text == text && std::abs(w.yMin * TWIPS_PER_POINT - yTwips) < 60 &&
          std::abs(x - xTwips) < std::abs(best - xTwips)) {
        best = x;
      }
    }
    if (best == -1e9) ADD_FAILURE() << "no word " << text.toStdString() << " at y " << yTwips;
    return best;
  }

  QTemporaryDir dir_;
  QString pdf_ = dir_.filePath(QStringLiteral("list.pdf"));
  MainWindow window_;
};

TEST_F(ListPrintWindowTest, LunarListOnOnePageAtItsPositionsInTwips) {
  Start("2072");
  Click(ControlId::Option8);   // 2072 3 4, total 23:48 to 0:59
  Click(ControlId::Command4);  // 2072 8 28, total 0:29 to 1:46
  Click(ControlId::Command7);
  ASSERT_EQ(PagesOf(pdf_), 1);
  const std::vector<Word> words = WordsOf(pdf_);

  // Each value stands one blank (100 twips) after the x of its column.
  EXPECT_NEAR(XOf(words, QStringLiteral("月食一覧表"), 0, 1300), 1300, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("この間皆既月食"), 600, 6600 + 400), 6600 + 400, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("2072"), 900, 100), 100, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("3"), 900, 1040 + 100), 1040 + 100, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("59"), 900, 9820 + 100), 9820 + 100, 20)
      << "the span ends at 0:59";
  EXPECT_NEAR(XOf(words, QStringLiteral("0"), 900, 9420 + 100), 9420 + 100, 20);

  const double row2 = 1200;
  EXPECT_NEAR(XOf(words, QStringLiteral("28"), row2, 1720 + 100), 1720 + 100, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("1.23"), row2, 5160 + 400 + 100), 5160 + 400 + 100, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("1"), row2, 7400 + 100), 7400 + 100, 20)
      << "the end minute";
  // The total phase that begins in local hour 0 is on the paper.
  EXPECT_NEAR(XOf(words, QStringLiteral("("), row2, 8120), 8120, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("0"), row2, 8320 + 100), 8320 + 100, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("29"), row2, 8720 + 100), 8720 + 100, 20);
  EXPECT_NEAR(XOf(words, QStringLiteral("46"), row2, 9820 + 100), 9820 + 100, 20);
}

TEST_F(ListPrintWindowTest, SimulationPrintsTheWindowsPicture) {
  Start("2012");
  Click(ControlId::Command7);
  EXPECT_EQ(PagesOf(pdf_), 1);
  EXPECT_TRUE(WordsOf(pdf_).empty()) << "a picture, no text";
}

}  // namespace
}  // namespace mirato
