// The replay tool's script language: events reach the controller as the window would deliver them.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "ReplayScript.h"

namespace mirato {
namespace {

bool Has(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

long Count(const std::vector<std::string>& log, const std::string& part) {
  return std::count_if(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(Replay, StartUpAsksTheYearOfToday) {
  const auto log = Replay("today 1999-05-01\nanswer  2012 \nstart\n");
  EXPECT_EQ(log.front(), R"({"event":"start"})");
  EXPECT_TRUE(Has(log, R"({"ui":"ask","prompt":"年数を西暦で入力してください。","title":"年数の設定","default":"1999","answer":" 2012 "})"));
  EXPECT_FALSE(Has(log, R"({"ui":"end"})"));
}

TEST(Replay, PromptWithoutAnAnswerIsCancelled) {
  const auto log = Replay("start\n");
  EXPECT_EQ(Count(log, R"("cancelled":true)"), 1);
  EXPECT_EQ(log.back(), R"({"ui":"end"})");
}

TEST(Replay, MousePressOverAVisibleControlIsItsClick) {
  const auto log = Replay("answer 2012\nstart\ntype Text2 36\nmouse 100 500\n");
  EXPECT_TRUE(Has(log, R"({"event":"mouse","x":100,"y":500,"target":"Command3"})"));
  EXPECT_TRUE(Has(log, R"({"ui":"visible","control":"Command3","value":false})"));
}

TEST(Replay, TicksArriveOnlyWhileTheTimerRunsWithAnInterval) {
  // In the planetarium the timer is off: no tick reaches the program, the instant stays.
  auto log = Replay("answer 2012\nstart\nclick Option3\nquiet\nticks 5\nloud\ndump\n");
  const std::string before = log.back();
  log = Replay("answer 2012\nstart\nclick Option3\nquiet\nloud\ndump\n");
  EXPECT_EQ(before, log.back());
}

TEST(Replay, QuietSectionsPrintNothingButTheirMarks) {
  const auto log = Replay("quiet\nanswer 2012\nstart\nloud\n");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], R"({"event":"quiet"})");
  EXPECT_EQ(log[1], R"({"event":"loud"})");
}

TEST(Replay, MalformedLinesAreNamedByNumber) {
  for (const char* script : {"start\nclick Command99\n", "start\nmouse 1\n", "start\nticks -1\n",
                             "start\ntoday 2026\n", "start\nfrobnicate\n", "start\ntype Label3 x\n"}) {
    try {
      Replay(script);
      ADD_FAILURE() << script;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()).rfind("line 2: ", 0), 0u) << error.what();
    }
  }
}

TEST(Replay, CommentsAndBlankLinesAreSkipped) {
  EXPECT_NO_THROW(Replay("# a comment\n\n   \nanswer 2012\nstart\n"));
}

}  // namespace
}  // namespace mirato
