// The command line: what it accepts and how it reads it (the year prompt's and the coordinate
// boxes' rules), every bad argument as one line on standard error with exit status 2 and nothing
// on standard output, --help and --version.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlaceOption.h"

namespace mirato {
namespace {

constexpr int THIS_YEAR = 2026;

using Args = std::vector<std::string>;

CommandLine Parsed(const Args& args) {
  auto parsed = ParseCommandLine(args, THIS_YEAR);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    ADD_FAILURE() << "refused: " << *error;
    return {};
  }
  return std::get<CommandLine>(parsed);
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome RunWith(const Args& args) {
  std::ostringstream out, err;
  const int status = RunCommandLine(args, out, err, THIS_YEAR);
  return {status, out.str(), err.str()};
}

// The arguments as a failure names them: "[--model][modern]".
std::string ArgsShown(const Args& args) {
  std::string shown;
  for (const std::string& arg : args) shown += "[" + arg + "]";
  return shown;
}

// What the program answers to the window's arguments before it opens a window.
struct WindowOutcome {
  std::optional<int> status;
  std::string out;
  std::string err;
  WindowOptions window;
};

WindowOutcome AnswerForWindow(const Args& args) {
  std::ostringstream out, err;
  WindowOutcome outcome;
  outcome.status = AnswerWithoutWindow(args, out, err, THIS_YEAR, outcome.window);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

TEST(CommandLine, OnlyArgumentsWithTwoDashesAreTheProgramsOwn) {
  EXPECT_FALSE(IsCommandLine(Args{}));
  EXPECT_FALSE(IsCommandLine(Args{"-platform", "offscreen"})) << "the toolkit's own";
  EXPECT_TRUE(IsCommandLine(Args{"-style", "fusion", "--version"}));
  EXPECT_TRUE(IsCommandLine(Args{"--lsit"})) << "a typo is refused, not taken for the window";
}

TEST(CommandLine, DefaultsAreTheWindowsFortyNineRowsOfThisYearForTokyo) {
  const CommandLine line = Parsed({"--list", "lunar"});
  EXPECT_EQ(line.action, CommandAction::List);
  EXPECT_EQ(line.request.list, ListKind::Lunar);
  EXPECT_EQ(line.request.yearAnswer, "2026") << "what the prompt offers";
  EXPECT_EQ(line.request.rows, 49);
  EXPECT_FALSE(line.request.untilYear);
  EXPECT_FALSE(line.request.longitudeText) << "the boxes are left alone";
  EXPECT_FALSE(line.request.latitudeText);
  EXPECT_EQ(line.request.format, CanonFormat::Text);
  EXPECT_EQ(line.request.search, SearchMethod::Fast);
  EXPECT_EQ(line.request.longitudeDegrees, 139.745f) << "Tokyo";
  EXPECT_EQ(line.request.latitudeDegrees, 35.654f);
}

TEST(CommandLine, EveryOptionWithItsValueBesideItOrAfterAnEqualsSign) {
  const CommandLine line =
      Parsed({"--list=solar", "--from", "-500.5", "--until=-300", "--longitude", "-0.5",
              "--latitude=51.5", "--format", "json", "--search=reference"});
  EXPECT_EQ(line.request.list, ListKind::Solar);
  EXPECT_EQ(line.request.yearAnswer, "-500.5") << "handed to the prompt as typed";
  EXPECT_EQ(line.request.fromYear, -500.5f);
  EXPECT_EQ(line.request.untilYear, -300);
  EXPECT_EQ(line.request.longitudeText, "-0.5") << "a value may begin with a minus sign";
  EXPECT_EQ(line.request.latitudeText, "51.5");
  EXPECT_EQ(line.request.longitudeDegrees, -0.5);
  EXPECT_EQ(line.request.latitudeDegrees, 51.5f);
  EXPECT_EQ(line.request.format, CanonFormat::Json);
  EXPECT_EQ(line.request.search, SearchMethod::Reference);
  EXPECT_EQ(Parsed({"--list", "solar", "--rows", "100000"}).request.rows, 100000);
  EXPECT_EQ(Parsed({"--list", "solar", "--format", "csv"}).request.format, CanonFormat::Csv);
}

TEST(CommandLine, YearsAndCoordinatesAreReadAsThePromptAndTheBoxesReadThem) {
  // The prompt: trimmed, one number as a whole, single precision.
  EXPECT_EQ(Parsed({"--list", "solar", "--from", " 2012 "}).request.fromYear, 2012);
  EXPECT_EQ(Parsed({"--list", "solar", "--from", "9000"}).request.fromYear, 9000);
  EXPECT_EQ(Parsed({"--list", "solar", "--from", "-9000"}).request.fromYear, -9000);
  EXPECT_EQ(Parsed({"--list", "solar", "--from", "1e3"}).request.fromYear, 1000);
  // The boxes: the leading number, single precision; 0 only as the text 0.
  EXPECT_EQ(Parsed({"--list", "solar", "--longitude", "12abc"}).request.longitudeDegrees, 12);
  EXPECT_EQ(Parsed({"--list", "solar", "--longitude", "0"}).request.longitudeDegrees, 0);
  EXPECT_EQ(Parsed({"--list", "solar", "--longitude", "-180"}).request.longitudeDegrees, -180);
  EXPECT_EQ(Parsed({"--list", "solar", "--latitude", "90"}).request.latitudeDegrees, 90);
  // One box typed into: OK reads the other one's text too, in single precision.
  const CommandLine one = Parsed({"--list", "solar", "--longitude", "140"});
  EXPECT_EQ(one.request.latitudeDegrees, 35.654f);
  EXPECT_FALSE(one.request.latitudeText);
}

// The one reader of the coordinates, the boxes': the same text gives the same number to every
// model, in single precision for the seed model and in double for the others, and the limits
// are those of the value used.
TEST(CommandLine, EveryModelReadsTheCoordinatesAsTheBoxesReadThem) {
  struct Case {
    const char* text;
    double degrees;
  };
  for (const Case& c : {Case{"１３９．７４５", 139.745}, Case{"\u3000139.745", 139.745},
                        Case{"1 3 9.745", 139.745}, Case{"1d2", 100}, Case{"12abc", 12}}) {
    const ListRequest modern =
        Parsed({"--list", "solar", "--model", "modern", "--longitude", c.text}).request;
    EXPECT_EQ(modern.longitudeDegrees, c.degrees) << c.text;
    EXPECT_EQ(modern.latitudeDegrees, 35.654) << c.text << ": the other box's own text";
    const ListRequest seed = Parsed({"--list", "solar", "--longitude", c.text}).request;
    EXPECT_EQ(seed.longitudeDegrees, static_cast<float>(c.degrees)) << c.text;
  }
  // Beyond the limits only in double precision: the seed model's boxes read them as the limits.
  for (const Args& args : {Args{"--latitude", "-90.0000038"}, Args{"--longitude", "180.000007"}}) {
    Args seed{"--list", "lunar"}, modern{"--list", "lunar", "--model", "modern"};
    seed.insert(seed.end(), args.begin(), args.end());
    modern.insert(modern.end(), args.begin(), args.end());
    EXPECT_EQ(RunWith(modern).status, 2) << args[1];
    EXPECT_NE(RunWith(modern).err.find("degrees either way"), std::string::npos) << args[1];
    EXPECT_TRUE(std::holds_alternative<CommandLine>(ParseCommandLine(seed, THIS_YEAR))) << args[1];
  }
  // The list of the folded text is the list of the plain one.
  const Args plain{"--list", "solar", "--model",  "modern", "--from",     "2012",
                   "--rows", "1",     "--format", "csv",    "--longitude"};
  Args folded = plain, typed = plain;
  folded.push_back("１３９．７４５");
  typed.push_back("139.745");
  EXPECT_EQ(RunWith(folded).out, RunWith(typed).out);
}

// Years are astronomical, as NASA's canon numbers them, for every model: 0 is 1 BC. Only the seed
// model's list, which starts at the window's year prompt, cannot start at 0.
TEST(CommandLine, YearsAreAstronomicalForEveryModel) {
  const Outcome zero = RunWith({"--list", "lunar", "--model", "modern", "--from", "0", "--until",
                                "0", "--format", "csv", "--zone", "UT"});
  ASSERT_EQ(zero.status, 0) << zero.err;
  EXPECT_NE(zero.out.find(",0000-"), std::string::npos) << zero.out;
  EXPECT_EQ(zero.out.find(",-0001-"), std::string::npos) << zero.out;
  EXPECT_EQ(zero.out.find(",0001-"), std::string::npos) << zero.out;
  const Outcome seed =
      RunWith({"--list", "lunar", "--from", "-1", "--until", "0", "--format", "csv"});
  ASSERT_EQ(seed.status, 0) << seed.err;
  EXPECT_NE(seed.out.find("\n0,"), std::string::npos) << "the seed's rows of year 0";
  EXPECT_EQ(Parsed({"--list", "lunar", "--model", "modern", "--from", "-0"}).request.fromYear, 0);
}

struct BadCase {
  Args args;
  const char* says;  // a part of the message
};

TEST(CommandLine, BadArgumentsGetOneLineOnStandardErrorAndNothingElse) {
  const BadCase cases[] = {
      {{"--from", "2012"}, "give --list solar or --list lunar"},
      {{"--list"}, "--list needs a value"},
      {{"--list", "moon"}, "--list must be solar or lunar, not \"moon\""},
      {{"--list", "solar", "--list", "lunar"}, "--list is given twice"},
      {{"--list", "solar", "--lsit"}, "unknown option \"--lsit\""},
      {{"--list", "solar", "2012"}, "unexpected argument \"2012\""},
      {{"--list", "solar", "-platform", "offscreen"}, "unexpected argument \"-platform\""},
      {{"--list", "solar", "--help=yes"}, "--help takes no value"},
      {{"--list", "solar", "--from", ""}, "--from is empty"},
      {{"--list", "solar", "--from", "   "}, "--from is empty"},
      {{"--list", "solar", "--from", "abc"}, "\"abc\" is not a number"},
      {{"--list", "solar", "--from", "12abc"}, "\"12abc\" is not a number"},
      {{"--list", "solar", "--from", "9000.5"}, "beyond the year 9000"},
      {{"--list", "solar", "--from", "-9001"}, "beyond the year 9000"},
      {{"--list", "solar", "--from", "1e999"}, "not a number"},
      {{"--list", "solar", "--from", "0"}, "the seed model's year prompt takes no year 0"},
      {{"--list", "solar", "--from", "0.0"}, "takes no year 0 (1 BC; --model modern does)"},
      {{"--list", "solar", "--rows", "0"}, "--rows must be a whole number from 1 to 100000"},
      {{"--list", "solar", "--rows", "100001"}, "not \"100001\""},
      {{"--list", "solar", "--rows", "4.5"}, "not \"4.5\""},
      {{"--list", "solar", "--rows", "-3"}, "not \"-3\""},
      {{"--list", "solar", "--rows", "4", "--until", "2020"}, "exclude each other"},
      {{"--list", "solar", "--until", "2020.5"}, "--until must be a whole year"},
      {{"--list", "solar", "--until", "9001"}, "--until must be a whole year"},
      {{"--list", "solar", "--from", "2012", "--until", "2011"},
       "--until \"2011\" is before --from \"2012\""},
      {{"--list", "solar", "--longitude", "abc"}, "--longitude \"abc\" reads as 0"},
      {{"--list", "solar", "--longitude", "0.0"}, "--longitude \"0.0\" reads as 0"},
      {{"--list", "solar", "--longitude", " 0"}, "--longitude \" 0\" reads as 0"},
      {{"--list", "solar", "--longitude", "180.5"}, "beyond 180 degrees"},
      {{"--list", "solar", "--longitude", "1e999"}, "beyond 180 degrees"},
      {{"--list", "solar", "--latitude", "-90.5"}, "--latitude \"-90.5\" is beyond 90 degrees"},
      {{"--list", "solar", "--longitude", "140", "--latitude", "abc"}, "--latitude \"abc\""},
      {{"--list", "solar", "--format", "xml"}, "--format must be text, csv or json, not \"xml\""},
      {{"--list", "solar", "--search", "quick"}, "--search must be fast or reference"},
      // Full-width digits are digits, other full-width characters are not.
      {{"--list", "solar", "--from", "２０１２年"}, "--from \"２０１２年\" is not a number"},
      {{"--list", "solar", "--rows", "４．５"}, "not \"４．５\""},
      {{"--list", "solar", "--longitude", "　０"}, "--longitude \"　０\" reads as 0"},
      // An echoed value keeps the message on one line.
      {{"--list", "solar\n"}, "not \"solar\\n\""},
      {{"--list", "solar", "--format", "\x1b[2Jcsv"}, "not \"\\x1b[2Jcsv\""},
      {{"--list", "solar", "--from",
        "20\xff"
        "12"},
       "--from \"20\\xff12\" is not a number"},
      {{"--list", "solar", "--search", std::string(100000, 'f')}, "…\" (100000 bytes)"},
      {{"--list", "solar", "--x\ny"}, "unknown option \"--x\\ny\""},
      // The model and the options of each model.
      {{"--list", "solar", "--model", "precise"},
       "--model must be seed or modern, not \"precise\""},
      {{"--list", "solar", "--zone", "UT"}, "--zone applies to --model modern only"},
      {{"--list", "solar", "--model", "seed", "--height", "10"}, "--height applies to --model"},
      {{"--list", "solar", "--visible"}, "--visible applies to --model modern only"},
      {{"--list", "solar", "--model", "modern", "--search", "fast"}, "--search applies to --model"},
      {{"--list", "solar", "--model", "modern", "--from", "2012.5"}, "not a whole year"},
      {{"--list", "solar", "--model", "modern", "--visible=yes"}, "--visible takes no value"},
      {{"--list", "solar", "--model", "modern", "--height", "abc"},
       "--height must be a number of metres from -1000 to 10000, not \"abc\""},
      {{"--list", "solar", "--model", "modern", "--height", "10001"}, "not \"10001\""},
      {{"--list", "solar", "--model", "modern", "--height", "nan"}, "not \"nan\""},
      {{"--list", "solar", "--model", "modern", "--height", "12m"}, "not \"12m\""},
      {{"--list", "solar", "--model", "modern", "--zone", "Mars/Olympus_Mons"},
       "--zone \"Mars/Olympus_Mons\" is not a zone of "},
      {{"--list", "solar", "--model", "modern", "--zone", "../../etc/passwd"},
       "--zone \"../../etc/passwd\" is not a time zone's name"},
      {{"--list", "solar", "--model", "modern", "--zone", "/etc/passwd"}, "not a time zone's name"},
      {{"--list", "solar", "--model", "modern", "--zone", "+24:00"}, "is not an offset +HH:MM"},
      {{"--list", "solar", "--model", "modern", "--zone", "+9"}, "is not an offset +HH:MM"},
      {{"--list", "solar", "--model", "modern", "--zone", ""}, "not a time zone's name"},
  };
  for (const BadCase& c : cases) {
    const std::string shown = ArgsShown(c.args);
    const Outcome run = RunWith(c.args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << shown << ": " << run.err;
    EXPECT_EQ(run.err.rfind("mirato-astro: ", 0), 0u) << shown << ": " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": one line";
  }
}

TEST(CommandLine, FullWidthNumbersReadAsTheirHalfWidthForms) {
  const CommandLine line = Parsed({"--list", "solar", "--from", "２０１２", "--until", "２０１４",
                                   "--longitude", "１３９．７", "--latitude", "－３５．６"});
  EXPECT_EQ(line.request.yearAnswer, "２０１２") << "handed to the prompt as typed";
  EXPECT_EQ(line.request.fromYear, 2012);
  EXPECT_EQ(line.request.untilYear, 2014);
  EXPECT_EQ(line.request.longitudeText, "１３９．７") << "typed into the box as it is";
  EXPECT_EQ(line.request.longitudeDegrees, 139.7f);
  EXPECT_EQ(line.request.latitudeDegrees, -35.6f);
  EXPECT_EQ(Parsed({"--list", "solar", "--rows", "４9"}).request.rows, 49);

  // The list itself is the one of the half-width numbers.
  const Outcome fullWidth =
      RunWith({"--list", "lunar", "--from", "　２0１2", "--rows", "３", "--longitude", "０",
               "--latitude", "５１．５", "--format", "json"});
  const Outcome halfWidth = RunWith({"--list", "lunar", "--from", "2012", "--rows", "3",
                                     "--longitude", "0", "--latitude", "51.5", "--format", "json"});
  EXPECT_EQ(fullWidth.status, 0) << fullWidth.err;
  EXPECT_EQ(fullWidth.out, halfWidth.out);
}

struct WindowCase {
  Args args;
  const char* says;                         // a part of the message, or nullptr: the window opens
  EclipseModel model = EclipseModel::Seed;  // the window's model when it opens
};

TEST(CommandLine, TheWindowTakesTheToolkitsOptionsAndItsModelAndNothingElse) {
  const WindowCase cases[] = {
      {{}, nullptr},
      {{"-platform", "offscreen"}, nullptr},
      {{"-style=fusion", "-reverse", "-qwindowgeometry", "800x600+0+0"}, nullptr},
      {{"-display", ":1", "-geometry", "800x600", "-name", "mirato", "-nograb"}, nullptr},
      {{"-stylesheet", "a.qss", "-session", "id_key", "-plugin", "evdevtablet"}, nullptr},
      {{"-platform", "-list"}, nullptr},  // a value may begin with a dash
      {{"-list", "solar"}, "unknown option \"-list\" (see --help)"},
      {{"-platform", "offscreen", "-rows", "4"}, "unknown option \"-rows\""},
      {{"solar"}, "unexpected argument \"solar\" (see --help)"},
      {{""}, "unexpected argument \"\""},
      {{"-platform=offscreen"}, "unknown option \"-platform=offscreen\""},
      {{"-style"}, "-style needs a value"},
      {{"-reverse", "-platform"}, "-platform needs a value"},
      {{"-\x1b[2J"}, "unknown option \"-\\x1b[2J\""},
      {{"--model", "modern"}, nullptr, EclipseModel::Modern},
      {{"-platform", "offscreen", "--model=modern"}, nullptr, EclipseModel::Modern},
      {{"--model", "seed", "-reverse"}, nullptr, EclipseModel::Seed},
      {{"--model", "moon"}, "--model must be seed or modern, not \"moon\""},
      {{"--model", "modern", "--model", "seed"}, "--model is given twice"},
      {{"--model", "modern", "solar"}, "unexpected argument \"solar\""},
  };
  for (const WindowCase& c : cases) {
    const std::string shown = ArgsShown(c.args);
    const auto [status, out, err, window] = AnswerForWindow(c.args);
    EXPECT_EQ(out, "") << shown;
    if (!c.says) {
      EXPECT_FALSE(status) << shown << ": " << err;
      EXPECT_EQ(err, "") << shown;
      EXPECT_EQ(window.model, c.model) << shown;
      continue;
    }
    EXPECT_EQ(status, 2) << shown;
    EXPECT_EQ(err.rfind("mirato-astro: ", 0), 0u) << shown << ": " << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << shown << ": " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << shown << ": one line";
  }
  // With an argument of two dashes the list is the command line's.
  std::ostringstream out, err;
  WindowOptions window;
  EXPECT_EQ(AnswerWithoutWindow({"-list", "--version"}, out, err, THIS_YEAR, window), 0);
  EXPECT_EQ(out.str(), VersionText());
  EXPECT_EQ(AnswerWithoutWindow({"-list", "--rows", "4"}, out, err, THIS_YEAR, window), 2);
  EXPECT_EQ(err.str(), "mirato-astro: unexpected argument \"-list\" (see --help)\n");
}

// The window at a place by name (--place: the boxes' texts, and under the modern model the
// place's zone unless --zone names one) and in a language (--lang); refusals as on the command
// line, before the window opens.
TEST(CommandLine, TheWindowOpensAtAPlaceInALanguage) {
  struct Case {
    Args args;
    const char* longitude;  // the place's box text, "" for none; nullptr: refused with `says`
    const char* zone = "JST";
    WindowLanguage language = WindowLanguage::Locale;
    const char* says = nullptr;
  };
  const Case cases[] = {
      {{"--model", "modern", "--place", "Reykjavík"}, "-21.89541", "Atlantic/Reykjavik"},
      {{"--place=富山", "--model=modern", "--zone", "UT"}, "137.21667", "UT"},
      {{"--place", "Toyama"}, "137.21667", "JST"},  // the seed model keeps its own time
      {{"--lang", "en"}, "", "JST", WindowLanguage::English},
      {{"--lang=ja", "-platform", "offscreen"}, "", "JST", WindowLanguage::Japanese},
      {{"--place", "Qqqville"}, nullptr, "", {}, "is no place the gazetteer knows"},
      {{"--place", "Springfield"}, nullptr, "", {}, "Springfield, Missouri, US"},
      {{"--place", "Toyama", "--place", "Kyoto"}, nullptr, "", {}, "--place is given twice"},
      {{"--lang", "fr"}, nullptr, "", {}, "--lang must be ja or en, not \"fr\""},
      {{"--lang", "en", "--lang", "ja"}, nullptr, "", {}, "--lang is given twice"},
  };
  for (const Case& c : cases) {
    const std::string shown = ArgsShown(c.args);
    const auto [status, out, err, window] = AnswerForWindow(c.args);
    EXPECT_EQ(out, "") << shown;
    if (!c.longitude) {
      EXPECT_EQ(status, 2) << shown;
      EXPECT_NE(err.find(c.says), std::string::npos) << shown << ": " << err;
      continue;
    }
    EXPECT_FALSE(status) << shown << ": " << err;
    EXPECT_EQ(window.place ? LongitudeText(*window.place) : "", c.longitude) << shown;
    EXPECT_EQ(window.zone.name, c.zone) << shown;
    EXPECT_EQ(window.language, c.language) << shown;
  }
}

// The zone of the modern model's window: the one --zone names, by default the system's own (TZ,
// else /etc/localtime, else JST); a zone refused as on the command line, before the window opens.
TEST(CommandLine, TheModernWindowShowsItsTimesInTheZoneGiven) {
  struct Case {
    Args args;
    const char* zone;  // the window's, or nullptr: refused with `says`
    const char* says = nullptr;
  };
  const Case cases[] = {
      {{"--model", "modern", "--zone", "UT"}, "UT"},
      {{"-platform", "offscreen", "--zone=+05:30", "--model=modern"}, "+05:30"},
      {{"--model", "seed"}, "JST"},
      {{"--zone", "UT"}, nullptr, "--zone applies to --model modern only"},
      {{"--model", "modern", "--zone", "Mars/Olympus_Mons"}, nullptr, "is not a zone of"},
      {{"--model", "modern", "--zone", "+25:00"}, nullptr, "is not an offset"},
      {{"--model", "modern", "--zone", "UT", "--zone", "JST"}, nullptr, "--zone is given twice"},
  };
  for (const Case& c : cases) {
    const std::string shown = ArgsShown(c.args);
    const auto [status, out, err, window] = AnswerForWindow(c.args);
    EXPECT_EQ(out, "") << shown;
    if (c.zone) {
      EXPECT_FALSE(status) << shown << ": " << err;
      EXPECT_EQ(window.zone.name, c.zone) << shown;
      continue;
    }
    EXPECT_EQ(status, 2) << shown;
    EXPECT_NE(err.find(c.says), std::string::npos) << shown << ": " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << shown << ": one line";
  }
  // The system's zone by TZ, as the C library reads it.
  const char* saved = std::getenv("TZ");
  const std::string before = saved ? saved : "";
  for (const auto& [tz, name] :
       {std::pair{"UT", "UT"}, std::pair{"JST-9", "JST-9"}, std::pair{"+05:30", "+05:30"}}) {
    setenv("TZ", tz, 1);
    std::ostringstream out, err;
    WindowOptions window;
    EXPECT_FALSE(AnswerWithoutWindow({"--model", "modern"}, out, err, THIS_YEAR, window)) << tz;
    EXPECT_EQ(window.zone.name, name) << tz;
  }
  setenv("TZ", "JST-9", 1);
  EXPECT_EQ(SystemZone().zone.OffsetAt(0), 9 * 3600);
  if (saved) {
    setenv("TZ", before.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
}

TEST(CommandLine, HelpAndVersionAnswerWhateverStandsBesideThem) {
  const Outcome help = RunWith({"--list", "moon", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out, UsageText());
  EXPECT_EQ(help.out.rfind("Usage: mirato-astro", 0), 0u);
  for (const char* option :
       {"--list", "--from", "--rows", "--until", "--longitude", "--latitude", "--format",
        "--search", "--model", "--height", "--zone", "--visible", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_NE(help.out.find("Also for the window"), std::string::npos) << "--model and --zone";
  for (const Args& args : {Args{"-h"}, Args{"-platform", "offscreen", "-h"}}) {
    std::ostringstream out, err;
    WindowOptions window;
    EXPECT_EQ(AnswerWithoutWindow(args, out, err, THIS_YEAR, window), 0);
    EXPECT_EQ(out.str(), UsageText());
  }
  EXPECT_EQ(RunWith({"-V"}).out, VersionText());
  EXPECT_EQ(RunWith({"--list", "solar", "-h"}).out, UsageText());
  const Outcome version = RunWith({"--version", "--rows", "x"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, VersionText());
  EXPECT_EQ(version.out.rfind("mirato-astro ", 0), 0u) << version.out;
  EXPECT_EQ(version.out.find_first_not_of("0123456789.", 13), version.out.size() - 1)
      << "the version's numbers, one line: " << version.out;
}

TEST(CommandLine, TheSeedModelByNameWritesTheListsWithoutIt) {
  for (const char* format : {"text", "csv", "json"}) {
    const Args plain{"--list", "lunar", "--from", "2012", "--rows", "3", "--format", format};
    Args named = plain;
    named.insert(named.end(), {"--model", "seed"});
    const Outcome expected = RunWith(plain), run = RunWith(named);
    EXPECT_EQ(run.status, 0) << format;
    EXPECT_EQ(run.out, expected.out) << format;
  }
}

TEST(CommandLine, TheModernListsSecondsZonesAndJulianDates) {
  // Tokyo's annular eclipse of 2012 and the night eclipse of 2013 from New York's clocks:
  // daylight saving time in May, standard time after 3 November's change (at 6:00 UT).
  const Outcome zoned = RunWith({"--list", "solar", "--model", "modern", "--from", "2012", "--rows",
                                 "2", "--format", "csv", "--zone", "America/New_York"});
  if (zoned.status == 2 && zoned.err.find("is not a zone of") != std::string::npos) {
    GTEST_SKIP() << "no time-zone data";
  }
  ASSERT_EQ(zoned.status, 0) << zoned.err;
  EXPECT_NE(zoned.out.find("annular,0.969"), std::string::npos) << zoned.out;
  EXPECT_NE(zoned.out.find(",2012-05-20 17:19:02 -04:00,"), std::string::npos) << zoned.out;
  EXPECT_NE(zoned.out.find("\npartial,0.84"), std::string::npos) << zoned.out;
  EXPECT_NE(zoned.out.find(",2013-11-03 07:23:"), std::string::npos) << zoned.out;
  EXPECT_NE(zoned.out.find(" -05:00,"), std::string::npos) << zoned.out;

  // --visible drops the night eclipse; json rows carry only the contacts that occur.
  const Outcome visible = RunWith({"--list", "solar", "--model", "modern", "--from", "2012",
                                   "--until", "2013", "--format", "json", "--visible"});
  ASSERT_EQ(visible.status, 0) << visible.err;
  EXPECT_NE(visible.out.find("\"centralBegin\":{\"jd\":2456068.43"), std::string::npos)
      << visible.out;
  EXPECT_NE(visible.out.find("\"time\":\"2012-05-21 06:19:02 +09:00\""), std::string::npos)
      << visible.out;
  EXPECT_EQ(visible.out.find("2013-11-03"), std::string::npos) << visible.out;

  // The total lunar eclipse of 1074 October 7 in the Julian calendar (the 14th, Gregorian).
  const Outcome julian = RunWith({"--list", "lunar", "--model", "modern", "--from", "1074",
                                  "--rows", "2", "--zone", "UT", "--format", "csv"});
  ASSERT_EQ(julian.status, 0) << julian.err;
  EXPECT_NE(julian.out.find("\ntotal,1.77"), std::string::npos) << julian.out;
  EXPECT_NE(julian.out.find(",1074-10-07 21:24:"), std::string::npos) << julian.out;

  // The first lunar eclipse of 2016, penumbral, listed as such with its two contacts only.
  const Outcome penumbral = RunWith({"--list", "lunar", "--model", "modern", "--from", "2016",
                                     "--rows", "1", "--format", "json", "--zone", "UT"});
  ASSERT_EQ(penumbral.status, 0) << penumbral.err;
  EXPECT_NE(penumbral.out.find("{\"type\":\"penumbral\",\"umbralMagnitude\":-0.3"),
            std::string::npos)
      << penumbral.out;
  EXPECT_NE(penumbral.out.find("\"time\":\"2016-03-23 09:"), std::string::npos) << penumbral.out;
  for (const char* absent : {"partialBegin", "totalBegin", "totalEnd", "partialEnd"}) {
    EXPECT_EQ(penumbral.out.find(absent), std::string::npos) << absent;
  }
}

// A list asked for more rows than there are up to the year 9000 gives those it has and says so.
TEST(CommandLine, AModernListEndsWithTheYear9000AndSaysSo) {
  const Outcome polar = RunWith({"--list", "solar", "--model", "modern", "--from", "8990", "--rows",
                                 "30", "--visible", "--latitude", "89", "--format", "csv"});
  EXPECT_EQ(polar.status, 0);
  EXPECT_EQ(polar.err,
            "mirato-astro: 7 of the 30 rows asked for: the list ends with the year 9000, the last "
            "this program takes\n");
  EXPECT_EQ(std::count(polar.out.begin(), polar.out.end(), '\n'), 1 + 7) << polar.out;
}

TEST(CommandLine, AListIsWrittenWholeOrTheFailureToWriteIsSaid) {
  const Outcome run =
      RunWith({"--list", "solar", "--from", "2012", "--rows", "1", "--format", "csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "year,month,day,startHour,startMinute,maxHour,maxMinute,maxMagnitude,endHour,"
            "endMinute\n2012,5,21,6,25,7,36,0.96,9,0\n");

  std::ostringstream closed, err;
  closed.setstate(std::ios::badbit);
  EXPECT_EQ(RunCommandLine({"--version"}, closed, err, THIS_YEAR), 1);
  EXPECT_EQ(err.str(), "mirato-astro: cannot write the output\n");
}

// --place: the place's coordinates as the boxes' texts, for every model, and for the modern one
// its zone unless --zone names one; it excludes --longitude and --latitude; an unknown or an
// ambiguous name is refused with exit status 2, the ambiguous one with the places it may mean.
TEST(CommandLine, APlaceByNameGivesTheCoordinatesAndTheModernModelsZone) {
  const CommandLine toyama = Parsed({"--list", "solar", "--place", "富山"});
  EXPECT_EQ(toyama.request.longitudeText, "137.21667");
  EXPECT_EQ(toyama.request.latitudeText, "36.7");
  EXPECT_EQ(toyama.request.longitudeDegrees, 137.21667f);
  EXPECT_EQ(toyama.request.zone.name, "JST") << "the seed model's times are JST";
  const CommandLine reykjavik =
      Parsed({"--list", "lunar", "--model", "modern", "--place", "Reykjavík"});
  EXPECT_EQ(reykjavik.request.longitudeDegrees, -21.89541);
  EXPECT_EQ(reykjavik.request.zone.name, "Atlantic/Reykjavik");
  EXPECT_EQ(Parsed({"--list", "lunar", "--model", "modern", "--place=Toyama", "--zone", "UT"})
                .request.zone.name,
            "UT");

  const Outcome both = RunWith({"--list", "solar", "--place", "富山", "--latitude", "36"});
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.err, "mirato-astro: --place and --latitude exclude each other\n");
  const Outcome unknown = RunWith({"--list", "solar", "--place", "Nowhereville"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(std::count(unknown.err.begin(), unknown.err.end(), '\n'), 1);
  const Outcome ambiguous = RunWith({"--list", "solar", "--place", "Springfield"});
  EXPECT_EQ(ambiguous.status, 2);
  EXPECT_EQ(ambiguous.out, "");
  EXPECT_NE(ambiguous.err.find("\n  Springfield, Illinois, US (39.80172 N, 89.64371 W)\n"),
            std::string::npos)
      << ambiguous.err;
}

}  // namespace
}  // namespace mirato
