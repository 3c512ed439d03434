// The note of an eclipse caption before the calendar switch: the Gregorian date on the current
// line, after the Julian one.
#include "eclipse/GregorianNote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording/CanvasRecordQueries.h"
#include "platform/recording/RecordingCanvas.h"

namespace mirato {
namespace {

std::vector<std::string> NoteItems(double year, double month, double day) {
  RecordingCanvas canvas;
  PrintGregorianNote(canvas, year, month, day);
  return Texts(canvas.Records());
}

TEST(GregorianNote, PrintsTheGregorianDateOfJulianDates) {
  using Items = std::vector<std::string>;
  EXPECT_EQ(NoteItems(1582, 10, 4), (Items{"(グレゴリオ暦では", " 1582 ", " 10 ", " 14 ", ")"}));
  EXPECT_EQ(NoteItems(1000, 12, 30), (Items{"(グレゴリオ暦では", " 1001 ", " 1 ", " 5 ", ")"}));
  EXPECT_EQ(NoteItems(1, 1, 1), (Items{"(グレゴリオ暦では", " 0 ", " 12 ", " 30 ", ")"}));
  EXPECT_EQ(NoteItems(-1, 6, 15), (Items{"(グレゴリオ暦では", "-1 ", " 6 ", " 13 ", ")"}));
  EXPECT_EQ(NoteItems(1582, 10, 10), (Items{"(グレゴリオ暦では", " 1582 ", " 10 ", " 20 ", ")"}));
  EXPECT_TRUE(NoteItems(1582, 10, 11).empty());
}

TEST(GregorianNote, ContinuesTheCurrentLine) {
  RecordingCanvas canvas;
  canvas.SetTextX(100);
  canvas.SetTextY(50);
  PrintGregorianNote(canvas, 1582, 10, 4);
  const std::vector<PlacedText> placed = PlacedTexts(canvas.Records());
  ASSERT_FALSE(placed.empty());
  EXPECT_EQ(placed.front().x, 100);
  EXPECT_EQ(placed.front().y, 50);
  EXPECT_GT(canvas.State().textX, 100);
  EXPECT_EQ(canvas.State().textY, 50);
  EXPECT_EQ(canvas.Records().back().ending, Ending::None);
}

}  // namespace
}  // namespace mirato
