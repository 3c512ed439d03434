#pragma once
// What a view works on: the state record, the window's drawing surface and the window around it,
// and how the eclipse searches step.
#include "app/AppState.h"
#include "app/SearchMethod.h"
#include "platform/Canvas.h"
#include "platform/Shell.h"

namespace mirato {

struct ViewContext {
  AppState& state;
  Canvas& canvas;
  Shell& shell;
  SearchMethod search = SearchMethod::Fast;
};

}  // namespace mirato
