#include "platform/duikit/engine/opening_runner.h"

#include <vector>

namespace dui {

namespace {

std::vector<OpeningRun*>* gRuns = nullptr;  // owned; touched on the UI thread only

void Free(OpeningRun* run) {
  CloseHandle(run->thread);
  CloseHandle(run->ack);
  CloseHandle(run->abort);
  delete run;
}

// Drops runs whose thread has ended.
void Reap() {
  if (!gRuns) return;
  std::vector<OpeningRun*> live;
  for (OpeningRun* run : *gRuns) {
    if (WaitForSingleObject(run->thread, 0) == WAIT_OBJECT_0)
      Free(run);
    else
      live.push_back(run);
  }
  *gRuns = live;
}

// True when the UI thread handled the step; false when aborted or the window is gone.
bool Step(OpeningRun* run, WPARAM step) {
  if (!PostMessageW(run->hwnd, run->message, step, reinterpret_cast<LPARAM>(run))) return false;
  HANDLE handles[2] = {run->ack, run->abort};
  return WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0;
}

double NowMs() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return double(now.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

DWORD WINAPI RunThread(void* parameter) {
  OpeningRun* run = static_cast<OpeningRun*>(parameter);
  if (Step(run, 0)) {
    // Frame i is due i steps after the first step, so the time a frame takes is not added to the
    // wait for the next.
    const double start = NowMs();
    bool going = true;
    for (int i = 1; i <= run->frames && going; ++i) {
      double wait = start + double(i) * run->stepMs - NowMs();
      DWORD ms = wait > 0 ? DWORD(wait + 0.5) : 0;
      going = WaitForSingleObject(run->abort, ms) == WAIT_TIMEOUT && Step(run, WPARAM(i));
    }
    if (going) Step(run, WPARAM(run->frames + 1));
  }
  InterlockedExchange(&run->finished, 1);
  return 0;
}

}  // namespace

OpeningRun* StartOpeningRun(HWND hwnd, UINT message, int stepMs, int frames) {
  Reap();
  OpeningRun* run = new OpeningRun{hwnd, message, stepMs, frames, nullptr, nullptr, nullptr, 0};
  run->ack = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  run->abort = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (run->ack && run->abort) run->thread = CreateThread(nullptr, 0, &RunThread, run, 0, nullptr);
  if (!run->thread) {
    if (run->ack) CloseHandle(run->ack);
    if (run->abort) CloseHandle(run->abort);
    delete run;
    return nullptr;
  }
  if (!gRuns) gRuns = new std::vector<OpeningRun*>;
  gRuns->push_back(run);
  return run;
}

void AcknowledgeStep(OpeningRun* run) {
  if (run) SetEvent(run->ack);
}

void AbortRun(OpeningRun* run) {
  if (run) SetEvent(run->abort);
}

void StopAllRuns() {
  if (!gRuns) return;
  for (OpeningRun* run : *gRuns) {
    SetEvent(run->abort);
    WaitForSingleObject(run->thread, 5000);
    Free(run);
  }
  delete gRuns;
  gRuns = nullptr;
}

}  // namespace dui
