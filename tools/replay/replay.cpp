// mirato-replay: runs a script of user events against the program without a window and prints
// one JSON object per line for every operation (docs/replay.md).
//
//   mirato_replay [script]     (the script from standard input when no file is named)
#include <fstream>
#include <iostream>

#include "ReplayScript.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  mirato::EventLog log(&std::cout);
  log.SetKeepLines(false);
  mirato::ReplaySession session(log);
  std::string error;
  bool ok = false;
  if (argc > 1) {
    std::ifstream script(argv[1]);
    if (!script) {
      std::cerr << "mirato_replay: cannot open " << argv[1] << '\n';
      return 2;
    }
    ok = session.RunScript(script, &error);
  } else {
    ok = session.RunScript(std::cin, &error);
  }
  std::cout.flush();
  if (!ok) {
    std::cerr << "mirato_replay: " << error << '\n';
    return 1;
  }
  return 0;
}
