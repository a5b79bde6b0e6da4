// Native windows and controls from definitions.
#pragma once

#include "platform/runtime/window_registry.h"

// The run time's internals, behind runtime.h.
namespace rt {

// Builds the window hidden, centred on the screen, with all its controls; null when the window or
// any control cannot be made (what was made is destroyed again).
LoadedWindow* BuildWindow(const RtWindowDef& def, HWND owner);

}  // namespace rt
