/*
 * Turns a plan into the flat list of steps that RunTransition walks. Each frame is a present, a
 * dispatch, a sleep and, when the plan asks for it, a second dispatch. Show mode first makes the
 * window visible, either blank or after presenting the first frame. Hide mode ends by moving the
 * window past the screen's corner, and both modes end by presenting the window's own image.
 */
#include "platform/skinkit/transition_steps.h"

namespace skinkit {

std::vector<Step> TransitionSteps(const TransitionPlan& plan, TransitionMode mode) {
  std::vector<Step> steps;
  auto frameSteps = [&](int i) {
    steps.push_back({StepKind::kPresentFrame, i});
    steps.push_back({StepKind::kDispatch});
    steps.push_back({StepKind::kSleep});
    if (plan.dispatchAfterSleep) steps.push_back({StepKind::kDispatch});
  };
  const int count = static_cast<int>(plan.frames.size());
  if (mode == TransitionMode::kShow) {
    // An empty frame list always takes the blank path, since there is no frame 0 to present.
    if (plan.showMoment == ShowMoment::kBeforeFirstFrame || count == 0) {
      // A layered window shows whatever it last presented: make that nothing.
      steps.push_back({StepKind::kPresentBlank});
      steps.push_back({StepKind::kShow});
    } else {
      // Frame 0 is presented before the show, and the loop below presents it again.
      steps.push_back({StepKind::kPresentFrame, 0});
      steps.push_back({StepKind::kDispatch});
      steps.push_back({StepKind::kSleep});
      steps.push_back({StepKind::kDispatch});
      steps.push_back({StepKind::kShow});
    }
    for (int i = 0; i < count; ++i) frameSteps(i);
  } else {
    for (int i = 0; i < count; ++i) frameSteps(i);
    // Moved away before the own image is presented, so that full picture is never seen on screen
    // at the end of a hide.
    steps.push_back({StepKind::kMoveAway});
    steps.push_back({StepKind::kDispatch});
  }
  steps.push_back({StepKind::kPresentOwn});
  return steps;
}

}  // namespace skinkit
