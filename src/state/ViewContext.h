#pragma once
// What a view works on: the state record, the window's drawing surface and the window around it,
// and how the eclipse searches step.
#include "platform/Canvas.h"
#include "platform/Shell.h"
#include "state/AppState.h"
#include "state/SearchMethod.h"

namespace mirato {

struct ViewContext {
  AppState& state;
  Canvas& canvas;
  Shell& shell;
  SearchMethod search = SearchMethod::Fast;
};

}  // namespace mirato
