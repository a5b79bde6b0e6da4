// The order in which a transition presents frames, shows or moves the window, dispatches messages
// and sleeps; the Win32 side only walks the list.
#pragma once

#include <vector>

#include "platform/skinkit/transition_frames.h"

namespace skinkit {

enum class StepKind {
  kPresentBlank,  // present a fully transparent image
  kPresentFrame,  // draw plan frame `frame` and present it
  kShow,          // show the window, not activated
  kDispatch,      // dispatch pending messages without waiting
  kSleep,         // the frame delay
  kMoveAway,      // move the window beyond the screen's bottom-right corner
  kPresentOwn,    // present the window's own image at full size
};

struct Step {
  StepKind kind;
  int frame = -1;
  bool operator==(const Step& o) const { return kind == o.kind && frame == o.frame; }
};

constexpr int kFrameDelayMs = 10;
// How far past the screen's bottom-right corner kMoveAway puts the window's top-left corner.
constexpr int kMoveAwayMargin = 100;

std::vector<Step> TransitionSteps(const TransitionPlan& plan, TransitionMode mode);

}  // namespace skinkit
