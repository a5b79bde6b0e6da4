#include "platform/skinkit/transition_steps.h"

#include <algorithm>
#include <cmath>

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
    if (plan.showMoment == ShowMoment::kBeforeFirstFrame || count == 0) {
      // A layered window shows whatever it last presented: make that nothing.
      steps.push_back({StepKind::kPresentBlank});
      steps.push_back({StepKind::kShow});
    } else {
      steps.push_back({StepKind::kPresentFrame, 0});
      steps.push_back({StepKind::kDispatch});
      steps.push_back({StepKind::kSleep});
      steps.push_back({StepKind::kDispatch});
      steps.push_back({StepKind::kShow});
    }
    for (int i = 0; i < count; ++i) frameSteps(i);
  } else {
    for (int i = 0; i < count; ++i) frameSteps(i);
    steps.push_back({StepKind::kMoveAway});
    steps.push_back({StepKind::kDispatch});
  }
  steps.push_back({StepKind::kPresentOwn});
  return steps;
}

FlatFrame ClipFrame(const FlatFrame& frame, int w, int h) {
  FlatFrame out = frame;
  const Rect& d = frame.dest;
  if (!d.Drawable() || !frame.source.Drawable()) {
    out.dest = Rect{};
    return out;
  }
  const int left = std::max(d.left, 0), top = std::max(d.top, 0);
  const int right = std::min(d.left + d.width, w), bottom = std::min(d.top + d.height, h);
  if (right <= left || bottom <= top) {
    out.dest = Rect{};
    return out;
  }
  const double sx = static_cast<double>(frame.source.width) / d.width;
  const double sy = static_cast<double>(frame.source.height) / d.height;
  auto at = [](double v) { return static_cast<int>(std::lround(v)); };
  const int srcLeft = frame.source.left + at((left - d.left) * sx);
  const int srcTop = frame.source.top + at((top - d.top) * sy);
  const int srcRight = frame.source.left + at((right - d.left) * sx);
  const int srcBottom = frame.source.top + at((bottom - d.top) * sy);
  out.dest = Rect{left, top, right - left, bottom - top};
  out.source = Rect{srcLeft, srcTop, std::max(srcRight - srcLeft, 1), std::max(srcBottom - srcTop, 1)};
  return out;
}

}  // namespace skinkit
