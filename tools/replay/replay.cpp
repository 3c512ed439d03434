// mirato-replay: runs a script of user events against the program without a window and prints
// one JSON object per line for every operation (docs/replay.md).
//
//   mirato_replay [--digits N] [--search fast|reference] [script]
//   (the script from standard input when no file is named)
//
// --digits N writes every number rounded to N significant digits (1 to 17), the form of the
// golden logs in tests/golden. --search chooses how the eclipse searches step (default fast);
// both methods give the same log.
#include <charconv>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "ReplayScript.h"
#include "RoundedLog.h"

namespace {

// Passes whole lines on to another stream with their numbers rounded.
class RoundingLineBuffer : public std::streambuf {
 public:
  RoundingLineBuffer(std::ostream& out, int digits) : out_(out), digits_(digits) {}
  ~RoundingLineBuffer() override { Flush(); }
  void Flush() {
    if (!line_.empty()) out_ << mirato::RoundedLogLine(line_, digits_);
    line_.clear();
    out_.flush();
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    if (ch == '\n') {
      out_ << mirato::RoundedLogLine(line_, digits_) << '\n';
      line_.clear();
    } else {
      line_ += ch;
    }
    return c;
  }

 private:
  std::ostream& out_;
  int digits_;
  std::string line_;
};

int Usage() {
  std::cerr << "usage: mirato_replay [--digits N] [--search fast|reference] [script]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  int digits = 0;
  mirato::SearchMethod search = mirato::SearchMethod::Fast;
  int next = 1;
  for (; next + 1 < argc; next += 2) {
    const std::string_view option(argv[next]), text(argv[next + 1]);
    if (option == "--digits") {
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
      if (error != std::errc() || end != text.data() + text.size() || digits < 1 || digits > 17) {
        return Usage();
      }
    } else if (option == "--search") {
      if (text != "fast" && text != "reference") return Usage();
      search = text == "fast" ? mirato::SearchMethod::Fast : mirato::SearchMethod::Reference;
    } else {
      break;
    }
  }
  if (next < argc && std::string_view(argv[next]).starts_with("--")) return Usage();
  if (argc - next > 1) return Usage();

  RoundingLineBuffer rounding(std::cout, digits);
  std::ostream rounded(&rounding);
  std::ostream& out = digits > 0 ? rounded : std::cout;

  mirato::EventLog log(&out);
  log.SetKeepLines(false);
  mirato::ReplaySession session(log);
  session.Program().SetSearchMethod(search);
  std::string error;
  bool ok = false;
  if (next < argc) {
    std::ifstream script(argv[next]);
    if (!script) {
      std::cerr << "mirato_replay: cannot open " << argv[next] << '\n';
      return 2;
    }
    ok = session.RunScript(script, &error);
  } else {
    ok = session.RunScript(std::cin, &error);
  }
  out.flush();
  rounding.Flush();
  std::cout.flush();
  if (!ok) {
    std::cerr << "mirato_replay: " << error << '\n';
    return 1;
  }
  return 0;
}
