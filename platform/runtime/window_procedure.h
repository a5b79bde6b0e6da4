// The window procedure of every window built from a definition. A kit may put its own procedure
// in front and hand on what it does not consume; WM_CLOSE may then reach us with the window hidden.
#pragma once

#include <windows.h>

// The run time's internals, behind runtime.h.
namespace rt {

// Posted by RtDestroyWindow; the window is destroyed when a message loop handles it.
constexpr UINT kMsgDestroyDeferred = WM_APP + 1;

LRESULT CALLBACK RuntimeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace rt
