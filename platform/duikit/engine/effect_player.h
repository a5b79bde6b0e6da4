// A kit window's effects: the opening, on the engine's thread (the opening runner posts one step a
// frame) or here, and the closing, here with the thread's messages handled between the frames.
// While an effect shows its frames the host presents nothing of its own.
#pragma once

#include <vector>

#include <windows.h>

#include "platform/duikit/engine/effect_log.h"
#include "platform/duikit/engine/engine_api.h"
#include "platform/duikit/engine/logic/effect_frames.h"
#include "platform/common/dib_surface.h"

namespace dui {

class Host;
struct OpeningRun;

class EffectPlayer {
 public:
  explicit EffectPlayer(Host& host) : host_(host) {}
  EffectPlayer(const EffectPlayer&) = delete;
  EffectPlayer& operator=(const EffectPlayer&) = delete;

  bool running() const { return depth_ > 0; }
  const EffectLog& log() const { return log_; }

  // Shows the window with an opening effect; type 0 shows it plainly.
  void Open(const DuiEffectParams& effect);
  // Plays a closing effect on a shown window; returns when it is over.
  void Close(const DuiEffectParams& effect);
  // A step that the opening thread posted.
  void OnStep(OpeningRun* run, WPARAM step);
  void AbortOpening();

 private:
  // Ends an opening under way, makes the window layered and draws its image: the effect's frames.
  std::vector<EffectFrame> Prepare(int type, bool opening, const EffectTiming& timing);
  // Plays the frames on this thread, handling its messages between them; returns when they are over.
  void PlayHere(bool opening, const EffectTiming& timing, const std::vector<EffectFrame>& frames);
  void DrawFrame(const EffectFrame& frame, int easing);
  void PresentTransparent();
  bool WaitPumping(LARGE_INTEGER deadline);

  Host& host_;
  gdi::DibSurface canvas_;  // the frames
  int depth_ = 0;
  OpeningRun* opening_ = nullptr;  // not owned; the runner's registry owns it
  std::vector<EffectFrame> openingFrames_;
  int openingEasing_ = 1;
  bool openingPeriod_ = false;  // the opening run raised the timer resolution
  bool quitSeen_ = false;
  int quitCode_ = 0;
  EffectLog log_;
};

}  // namespace dui
