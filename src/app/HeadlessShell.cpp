#include "app/HeadlessShell.h"

#include <utility>

namespace mirato {

HeadlessShell::HeadlessShell(std::string yearAnswer) : answer_(std::move(yearAnswer)) {
  for (const ControlSpec& control : AllControls()) {
    texts_[control.id] = std::string(control.caption);
  }
}

std::string HeadlessShell::Text(ControlId id) const { return texts_.at(id); }

std::string HeadlessShell::AskText(const std::string&, const std::string&, const std::string&) {
  if (asked_) return {};
  asked_ = true;
  return answer_;
}

}  // namespace mirato
