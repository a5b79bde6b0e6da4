// Native windows and controls from definitions.
#pragma once

#include "platform/runtime/window_registry.h"

// Builds the window hidden, centred on the screen, with all its controls; null when the window or
// any control cannot be made (what was made is destroyed again).
LoadedWindow* BuildWindow(const RtWindowDef& def, HWND owner);
