// Taking down a window built from a definition. Whichever road its end takes (the deferred request
// of RtDestroyWindow, a close, the exit sequence, a modal loop left by WM_QUIT), the windows that
// its modal load disabled get their earlier enabled state back.
#pragma once

#include <vector>

#include "platform/runtime/window_registry.h"

// The run time's internals, behind runtime.h.
namespace rt {

// Gives the windows that the window's modal load disabled their earlier state back, then destroys it.
void DestroyLoadedWindow(HWND window);
void RestoreDisabledWindows(LoadedWindow& window);
// Windows that no longer exist are left alone.
void EnableAgain(const std::vector<DisabledWindow>& windows);

}  // namespace rt
