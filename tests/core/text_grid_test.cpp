// Printed text as plain text: items at the half-width cell of their x, full-width characters two
// cells, blanks that never cover what is printed, lines by their y.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextGrid.h"

namespace mirato {
namespace {

std::string Line(const std::vector<PlacedText>& items) { return GridLine(items, SCREEN_TEXT); }

TEST(TextGrid, ItemsStandAtTheCellOfTheirX) {
  EXPECT_EQ(Line({{"ab", 0, 0}, {"c", 24, 0}}), "ab  c");
  EXPECT_EQ(Line({{"x", 20, 0}}), "   x") << "20 / 6 = 3.33: cell 3";
  EXPECT_EQ(Line({{"x", 21, 0}}), "    x") << "a half rounds up to the next cell";
  EXPECT_EQ(Line({{"年", 0, 0}, {"月", 12, 0}}), "年月") << "a full-width character is two cells";
  EXPECT_EQ(Line({{"a  ", 0, 0}}), "a") << "no trailing blanks";
  EXPECT_EQ(Line({}), "");
}

TEST(TextGrid, BlanksAreTransparentAndOtherCharactersCoverWhatWasThere) {
  EXPECT_EQ(Line({{"12:", 0, 0}, {" 48", 12, 0}}), "12:48") << "the blank leaves the colon";
  EXPECT_EQ(Line({{"abc", 0, 0}, {"X", 6, 0}}), "aXc");
  EXPECT_EQ(Line({{"\u3000x", 0, 0}}), "\u3000x") << "a wide blank on free cells stays as printed";
  EXPECT_EQ(Line({{"y", 6, 0}, {"\u3000x", 0, 0}}), " yx") << "half of it covered: a blank";
  EXPECT_EQ(Line({{"年", 0, 0}, {"x", 6, 0}}), " x") << "a wide character cut in half";
  EXPECT_EQ(Line({{"年", 6, 0}, {"ab", 0, 0}, {"z", 18, 0}}), "ab z") << "cut in its first half";
}

TEST(TextGrid, LinesFollowTheirYWithEmptyLinesBetween) {
  const std::vector<std::string> lines =
      GridLines({{"c", 0, 26}, {"a", 0, 0}, {"b", 6, 0}, {"d", 0, 39}}, SCREEN_TEXT);
  EXPECT_EQ(lines, (std::vector<std::string>{"ab", "", "c", "d"}));
  EXPECT_TRUE(GridLines({}, SCREEN_TEXT).empty());
}

TEST(TextGrid, TheTextSurfaceKeepsWhatWasPrintedSinceTheLastClear) {
  TextCanvas canvas;
  canvas.PrintItems({"gone"}, Ending::NewLine);
  canvas.Clear();
  canvas.PrintItems({"a", "b"}, Ending::None);
  canvas.SetTextX(40);
  canvas.PrintItems({"c"}, Ending::NewLine);
  canvas.PrintItems({"d"}, Ending::NewLine);
  EXPECT_EQ(GridLines(canvas.TakeTexts(), SCREEN_TEXT),
            (std::vector<std::string>{"ab     c", "d"}));
  EXPECT_TRUE(canvas.TakeTexts().empty()) << "taken once";
}

}  // namespace
}  // namespace mirato
