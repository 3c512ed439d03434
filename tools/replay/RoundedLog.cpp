#include "RoundedLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/recording/EventLog.h"

namespace mirato {

namespace {

bool StartsNumber(char c) { return c == '-' || (c >= '0' && c <= '9'); }

bool InNumber(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

std::string Rounded(std::string_view token, int digits) {
  const std::string text(token);
  const double value = std::strtod(text.c_str(), nullptr);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return JsonNumber(std::strtod(buffer, nullptr));
}

}  // namespace

std::string RoundedLogLine(std::string_view line, int digits) {
  std::string out;
  out.reserve(line.size());
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '"') {  // a string, with its escapes, unchanged
      const std::size_t start = i++;
      while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
      i = std::min(i + 1, line.size());
      out.append(line.substr(start, i - start));
    } else if (StartsNumber(c)) {
      const std::size_t start = i;
      while (i < line.size() && InNumber(line[i])) ++i;
      out += Rounded(line.substr(start, i - start), digits);
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace mirato
