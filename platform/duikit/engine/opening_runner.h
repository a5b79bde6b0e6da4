// The thread that paces an asynchronous opening effect. It owns no window state: it posts one
// step message per frame to the window and waits until the window's thread has handled it, so
// that every drawing happens on the UI thread and the first step waits for its message loop.
#pragma once

#include <windows.h>

namespace dui {

struct OpeningRun {
  HWND hwnd;
  UINT message;
  int stepMs;
  int frames;
  HANDLE thread;
  HANDLE ack;    // auto-reset: the UI thread handled a step
  HANDLE abort;  // manual-reset: stop now
  volatile LONG finished;
};

// Steps: 0 prepare, 1..frames the frames, frames + 1 finish. Null when no thread can be started.
OpeningRun* StartOpeningRun(HWND hwnd, UINT message, int stepMs, int frames);
void AcknowledgeStep(OpeningRun* run);
void AbortRun(OpeningRun* run);
// Stops every run and waits for its thread; for the engine's unloading.
void StopAllRuns();

}  // namespace dui
