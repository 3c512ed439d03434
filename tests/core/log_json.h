#pragma once
// Reading the replay's log in tests: one JSON value per line, as docs/replay.md describes it.
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirato {

// One JSON value of a log line.
struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> fields;

  const Json& operator[](std::string_view key) const {
    for (const auto& [name, value] : fields) {
      if (name == key) return value;
    }
    static const Json missing;
    return missing;
  }
  const Json& operator[](std::size_t index) const { return items.at(index); }
  bool Has(std::string_view key) const { return (*this)[key].kind != Kind::Null; }
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  Json Value() {
    Json value;
    const char c = Peek();
    if (c == '{') {
      value.kind = Json::Kind::Object;
      Expect('{');
      while (Peek() != '}') {
        std::string key = String();
        Expect(':');
        value.fields.emplace_back(std::move(key), Value());
        if (Peek() == ',') Expect(',');
      }
      Expect('}');
    } else if (c == '[') {
      value.kind = Json::Kind::Array;
      Expect('[');
      while (Peek() != ']') {
        value.items.push_back(Value());
        if (Peek() == ',') Expect(',');
      }
      Expect(']');
    } else if (c == '"') {
      value.kind = Json::Kind::String;
      value.text = String();
    } else if (text_.substr(at_, 4) == "true" || text_.substr(at_, 5) == "false") {
      value.kind = Json::Kind::Bool;
      value.boolean = text_[at_] == 't';
      at_ += value.boolean ? 4 : 5;
    } else {
      value.kind = Json::Kind::Number;
      const std::string rest(text_.substr(at_));
      char* end = nullptr;
      value.number = std::strtod(rest.c_str(), &end);
      if (end == rest.c_str()) throw std::runtime_error("bad JSON value: " + rest);
      at_ += static_cast<std::size_t>(end - rest.c_str());
    }
    return value;
  }

 private:
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void Expect(char c) {
    if (Peek() != c) throw std::runtime_error(std::string("expected ") + c);
    ++at_;
  }
  // The log escapes only quotes, backslashes and control characters.
  std::string String() {
    Expect('"');
    std::string out;
    while (Peek() != '"') {
      char c = text_[at_++];
      if (c == '\\') {
        c = text_[at_++];
        if (c == 'n') c = '\n';
        else if (c == 't') c = '\t';
        else if (c == 'r') c = '\r';
        else if (c == 'u') {
          c = static_cast<char>(std::stoi(std::string(text_.substr(at_, 4)), nullptr, 16));
          at_ += 4;
        }
      }
      out += c;
    }
    Expect('"');
    return out;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace mirato
