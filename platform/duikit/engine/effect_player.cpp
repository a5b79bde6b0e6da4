/*
 * Plays a Host's opening and closing effects. Prepare ends any opening under way, makes the window
 * layered, renders the back buffer and plans the frames; each frame is composed from that buffer
 * into canvas_ and presented as the layered image. An opening is either paced by a runner thread
 * whose posted steps arrive in OnStep, or played in PlayHere, which waits for each frame's
 * deadline while dispatching the thread's messages. depth_ counts effects under way, which
 * running() reports.
 */
#include "platform/duikit/engine/effect_player.h"

#include <windows.h>
#include <mmsystem.h>

#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/logic/pixels.h"
#include "platform/duikit/engine/opening_runner.h"

namespace dui {

void EffectPlayer::Open(const DuiEffectParams& effect) {
  HWND hwnd = host_.hwnd();
  // Without an effect the window is not made layered: a running opening is ended, then the window
  // is rendered, shown and presented.
  if (effect.type == kEffectNone) {
    AbortOpening();
    host_.Render();
    ShowWindow(hwnd, SW_SHOWNORMAL);
    host_.Present();
    return;
  }
  EffectTiming timing = PlanEffect(effect.type, effect.duration, effect.steps, effect.easing);
  std::vector<EffectFrame> frames = Prepare(effect.type, true, timing);
  if (effect.asynchronous) {
    // A null run means no thread could pace it, and the opening falls through to play here; depth_
    // raised here is lowered by the finishing step or by AbortOpening.
    if (OpeningRun* run = StartOpeningRun(hwnd, Engine().effectMessage, timing.stepMs, int(frames.size()))) {
      opening_ = run;
      openingFrames_ = std::move(frames);
      openingEasing_ = timing.easing;
      ++depth_;
      return;
    }
  }
  // Asked to, or without a thread to pace it: the opening plays here.
  PlayHere(true, timing, frames);
}

void EffectPlayer::Close(const DuiEffectParams& effect) {
  EffectTiming timing = PlanEffect(effect.type, effect.duration, effect.steps, effect.easing);
  // Closing is always played on this thread.
  PlayHere(false, timing, Prepare(effect.type, false, timing));
}

std::vector<EffectFrame> EffectPlayer::Prepare(int type, bool opening, const EffectTiming& timing) {
  AbortOpening();
  host_.MakeLayered();
  host_.Render();
  log_.Start(type, opening, timing);
  const gdi::DibSurface& buffer = host_.buffer();
  return EffectFrames(type, opening, timing, buffer.width(), buffer.height());
}

void EffectPlayer::OnStep(OpeningRun* run, WPARAM step) {
  // Steps of a run that was aborted meanwhile are stale.
  if (!run || run != opening_) return;
  size_t frames = openingFrames_.size();
  // Step 0 shows the window fully transparent, steps 1 to N draw frame step-1, and any later step
  // finishes: with 10 frames, step 11 ends the run.
  if (step == 0) {
    timeBeginPeriod(1);
    openingPeriod_ = true;
    PresentTransparent();
    ShowWindow(host_.hwnd(), SW_SHOWNORMAL);
    log_.Shown(IsWindowVisible(host_.hwnd()) != FALSE);
  } else if (step <= frames) {
    DrawFrame(openingFrames_[step - 1], openingEasing_);
  } else {
    if (openingPeriod_) timeEndPeriod(1);
    openingPeriod_ = false;
    opening_ = nullptr;
    --depth_;
    log_.Finished(true);
    host_.Present();
  }
  // Every step, the finishing one included, is acknowledged.
  AcknowledgeStep(run);
}

void EffectPlayer::AbortOpening() {
  if (!opening_) return;
  AbortRun(opening_);
  // The finish step that would end the fine timer period never comes.
  if (openingPeriod_) timeEndPeriod(1);
  openingPeriod_ = false;
  opening_ = nullptr;
  --depth_;
}

void EffectPlayer::DrawFrame(const EffectFrame& frame, int easing) {
  const gdi::DibSurface& buffer = host_.buffer();
  int w = buffer.width(), h = buffer.height();
  // When the canvas cannot be sized the frame is dropped and not logged.
  if (!canvas_.Resize(w, h)) return;
  // The back buffer is only read, so every frame starts from the same rendered image.
  ComposeEffectFrame(buffer.pixels(), w, h, frame.opacity, frame.dest, canvas_.pixels());
  canvas_.PresentLayered(host_.hwnd());
  log_.Frame(frame, easing);
}

void EffectPlayer::PresentTransparent() {
  const gdi::DibSurface& buffer = host_.buffer();
  if (!canvas_.Resize(buffer.width(), buffer.height())) return;
  canvas_.Clear();
  canvas_.PresentLayered(host_.hwnd());
}

void EffectPlayer::PlayHere(bool opening, const EffectTiming& timing, const std::vector<EffectFrame>& frames) {
  HWND hwnd = host_.hwnd();
  ++depth_;
  // Paired with timeEndPeriod below on every path, since the loop only breaks and never returns.
  timeBeginPeriod(1);
  if (opening) {
    PresentTransparent();
    // An opening shows a transparent image before frame 1; a closing first presents the rendered
    // buffer as the layered image.
    if (!IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_SHOWNORMAL);
    log_.Shown(IsWindowVisible(hwnd) != FALSE);
  } else {
    host_.buffer().PresentLayered(hwnd);
  }
  LARGE_INTEGER start, frequency;
  QueryPerformanceCounter(&start);
  QueryPerformanceFrequency(&frequency);
  bool completed = true;
  for (const EffectFrame& frame : frames) {
    LARGE_INTEGER deadline;
    // Each deadline is measured from the one start, so a late frame does not push the later ones
    // back: stepMs 15 and index 4 give start plus 60 ms in counter ticks.
    deadline.QuadPart = start.QuadPart + frequency.QuadPart * frame.index * timing.stepMs / 1000;
    if (!WaitPumping(deadline)) {
      completed = false;
      break;
    }
    DrawFrame(frame, timing.easing);
  }
  timeEndPeriod(1);
  --depth_;
  // A window destroyed while messages were dispatched gets no final image.
  if (!host_.destroyed()) {
    if (opening) {
      host_.Present();
    } else {
      PresentTransparent();
      log_.TransparentAtEnd();
    }
  }
  log_.Finished(completed);
  // A WM_QUIT taken while pumping is posted again so the loop that waits for it still gets it.
  if (quitSeen_) {
    quitSeen_ = false;
    PostQuitMessage(quitCode_);
  }
}

bool EffectPlayer::WaitPumping(LARGE_INTEGER deadline) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (;;) {
    if (host_.destroyed()) return false;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (now.QuadPart >= deadline.QuadPart) return true;
    // The added millisecond rounds up, so the wait does not wake just short of the deadline: 2.4
    // ms left gives 3.
    DWORD ms = DWORD((deadline.QuadPart - now.QuadPart) * 1000 / frequency.QuadPart + 1);
    // MWMO_INPUTAVAILABLE also wakes for input already in the queue.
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
      // A dispatched message may destroy the window, ending the effect at once.
      if (host_.destroyed()) return false;
    }
  }
}

}  // namespace dui
