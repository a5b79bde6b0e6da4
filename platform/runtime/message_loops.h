// The run time's message loops: the main one, the nested one of modal loads, and the pending-message pump.
#pragma once

#include <windows.h>

// The run time's internals, behind runtime.h.
namespace rt {

// Set by RtRunMessageLoop; from then on the destruction of the last loaded window posts WM_QUIT.
bool MessageLoopStarted();
// Runs until `window` is destroyed or WM_QUIT arrives; a WM_QUIT is posted again for the outer loops.
void RunModalLoop(HWND window);

}  // namespace rt
