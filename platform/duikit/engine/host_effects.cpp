// The close convention and the window effects: opening on the engine's thread or here, closing
// here with the thread's messages handled between the frames.
#include <algorithm>
#include <cmath>

#include <windows.h>
#include <mmsystem.h>

#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/logic/pixels.h"
#include "platform/duikit/engine/opening_runner.h"

namespace dui {

// Stores the program's close callback and its user data; OnClose calls it before any closing
// effect.
void Host::SetOnClose(DuiEngineCallback callback, intptr_t userData) {
  closeBinding_ = EventBinding{callback, userData};
}

void Host::SetCloseEffect(const DuiEffectParams& effect) { closeEffect_ = effect; }

// A close callback that returns 1 refuses the close, and the window stays as it is. A callback
// that destroys the window ends the handling with 0. Otherwise the closing effect plays, the
// window hides, and only then does WM_CLOSE go on.
LRESULT Host::OnClose(WPARAM wParam, LPARAM lParam) {
  Use use(this);
  if (closeOverride) {
    if (closeOverride()) return 0;
    return PassOn(WM_CLOSE, wParam, lParam);
  }
  // A close that arrives while the closing effect plays joins the one under way.
  if (closing_) return 0;
  if (closeBinding_.callback) {
    int32_t result = InvokeCallback(closeBinding_, reinterpret_cast<intptr_t>(hwnd_), nullptr, 0);
    if (destroyed_) return 0;
    if (result == 1) return 1;
  }
  closing_ = true;
  // The closing effect plays here and pumps messages. A WM_CLOSE dispatched meanwhile finds
  // closing_ set and returns 0.
  if (closeEffect_.type != kEffectNone && IsWindowVisible(hwnd_)) {
    EffectTiming timing = PlanEffect(closeEffect_.type, closeEffect_.duration, closeEffect_.steps, closeEffect_.easing);
    PlayHere(closeEffect_.type, false, timing);
  }
  closing_ = false;
  if (destroyed_) return 0;
  ShowWindow(hwnd_, SW_HIDE);
  // Should the window be shown again, it shows its image, not the effect's last frame.
  Present();
  return PassOn(WM_CLOSE, wParam, lParam);
}

// Renders first so every path starts from a current image. A synchronous effect blocks in
// PlayHere. An asynchronous one stores its frames and easing for OnEffectStep, and leaves the
// steps to the opening run. If that run cannot start, the effect plays here after all.
// effectDepth_ stays raised until the finish step or AbortOpening.
int Host::Show(const DuiEffectParams& effect) {
  Use use(this);
  Render();
  if (effect.type == kEffectNone) {
    AbortOpening();
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    Present();
    return 1;
  }
  EffectTiming timing = PlanEffect(effect.type, effect.duration, effect.steps, effect.easing);
  if (!effect.asynchronous) {
    PlayHere(effect.type, true, timing);
    return 1;
  }
  AbortOpening();
  MakeLayered();
  Render();
  openingFrames_ = EffectFrames(effect.type, true, timing, buffer_.width(), buffer_.height());
  openingEasing_ = timing.easing;
  StartLog(effect.type, true, timing);
  OpeningRun* run = StartOpeningRun(hwnd_, Engine().effectMessage, timing.stepMs, int(openingFrames_.size()));
  if (!run) {
    PlayHere(effect.type, true, timing);
    return 1;
  }
  opening_ = run;
  ++effectDepth_;
  return 1;
}

// Step 0 shows the window fully transparent and starts the 1 ms timer period. Steps 1 to frames
// draw frames[step - 1], and any later step finishes the run. With 10 frames, the steps are 0,
// then 1 to 10, then 11. Every step that matches the current run is acknowledged.
void Host::OnEffectStep(OpeningRun* run, WPARAM step) {
  // Steps of a run that was aborted meanwhile are stale.
  if (!run || run != opening_) return;
  size_t frames = openingFrames_.size();
  if (step == 0) {
    timeBeginPeriod(1);
    openingPeriod_ = true;
    PresentTransparent();
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    log_.shownBeforeFirstFrame = IsWindowVisible(hwnd_) ? 1 : 0;
  } else if (step <= frames) {
    DrawFrame(openingFrames_[step - 1], openingEasing_);
  } else {
    if (openingPeriod_) timeEndPeriod(1);
    openingPeriod_ = false;
    opening_ = nullptr;
    --effectDepth_;
    log_.finished = 1;
    Present();
  }
  AcknowledgeStep(run);
}

// Undoes what Show set up for an asynchronous run, including its share of effectDepth_.
void Host::AbortOpening() {
  if (!opening_) return;
  AbortRun(opening_);
  // The finish step that would end the fine timer period never comes.
  if (openingPeriod_) timeEndPeriod(1);
  openingPeriod_ = false;
  opening_ = nullptr;
  --effectDepth_;
}

void Host::StartLog(int type, bool opening, const EffectTiming& timing) {
  log_ = DuiEffectLogInfo{};
  log_.type = type;
  log_.opening = opening;
  log_.stepMs = timing.stepMs;
  log_.frameCount = timing.frameCount;
  logFrames_.clear();
}

// If the canvas cannot take the buffer's size, the frame is neither drawn nor logged.
void Host::DrawFrame(const EffectFrame& frame, int easing) {
  int w = buffer_.width(), h = buffer_.height();
  if (!canvas_.Resize(w, h)) return;
  ComposeEffectFrame(buffer_.pixels(), w, h, frame.opacity, frame.dest, canvas_.pixels());
  canvas_.PresentLayered(hwnd_);
  logFrames_.push_back(DuiEffectFrameRecord{frame.index, frame.t, frame.opacity, frame.dest, Ease(easing, frame.t)});
  log_.framesDrawn = int32_t(logFrames_.size());
}

void Host::PresentTransparent() {
  if (!canvas_.Resize(buffer_.width(), buffer_.height())) return;
  canvas_.Clear();
  canvas_.PresentLayered(hwnd_);
}

// Any asynchronous opening is aborted first, since both paths share the canvas, the log and
// effectDepth_. An opening starts from a transparent window, and a closing starts from the full
// image.
void Host::PlayHere(int type, bool opening, const EffectTiming& timing) {
  AbortOpening();
  MakeLayered();
  Render();
  std::vector<EffectFrame> frames = EffectFrames(type, opening, timing, buffer_.width(), buffer_.height());
  StartLog(type, opening, timing);
  ++effectDepth_;
  timeBeginPeriod(1);
  if (opening) {
    PresentTransparent();
    if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOWNORMAL);
    log_.shownBeforeFirstFrame = IsWindowVisible(hwnd_) ? 1 : 0;
  } else {
    buffer_.PresentLayered(hwnd_);
  }
  LARGE_INTEGER start, frequency;
  QueryPerformanceCounter(&start);
  QueryPerformanceFrequency(&frequency);
  bool completed = true;
  for (const EffectFrame& frame : frames) {
    LARGE_INTEGER deadline;
    // Frame i is due i * stepMs after the start: with stepMs 20, frame 3 is due at 60 ms.
    deadline.QuadPart = start.QuadPart + frequency.QuadPart * frame.index * timing.stepMs / 1000;
    if (!WaitPumping(deadline)) {
      completed = false;
      break;
    }
    DrawFrame(frame, timing.easing);
  }
  timeEndPeriod(1);
  --effectDepth_;
  // At the end an opening shows the real image, and a closing leaves the window transparent.
  if (!destroyed_) {
    if (opening) {
      Present();
    } else {
      PresentTransparent();
      log_.transparentAtEnd = 1;
    }
  }
  log_.finished = completed ? 1 : 0;
  // A WM_QUIT taken while waiting is posted again only now, once the effect is over.
  if (quitSeen_) {
    quitSeen_ = false;
    PostQuitMessage(quitCode_);
  }
}

// Returns true once the deadline passes. It returns false as soon as the window is destroyed or
// WM_QUIT arrives.
bool Host::WaitPumping(LARGE_INTEGER deadline) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (;;) {
    if (destroyed_) return false;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (now.QuadPart >= deadline.QuadPart) return true;
    // The wait rounds up: 2.5 ms left truncates to 2, plus 1 gives 3, so it does not wake early.
    DWORD ms = DWORD((deadline.QuadPart - now.QuadPart) * 1000 / frequency.QuadPart + 1);
    MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        // The loop that waits for it gets it back once the effect is over.
        quitSeen_ = true;
        quitCode_ = int(msg.wParam);
        return false;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      if (destroyed_) return false;
    }
  }
}

}  // namespace dui
