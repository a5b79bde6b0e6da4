// Start-up and the exit sequence shared by a normal end and a fatal error.
#pragma once

#include <windows.h>

// The run time's internals, behind runtime.h.
namespace rt {

// Owns modally loaded windows so that they get no task-bar button; null before RtInitialize.
HWND HiddenOwnerWindow();
// Loaded windows destroyed, definitions released, exit callbacks in registration order, libraries
// told of the exit, hidden owner window destroyed, OLE uninitialised. Runs at most once.
void RunExitSequence();
void DropExitCallbacks();

}  // namespace rt
