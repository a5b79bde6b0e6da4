#include "platform/skinkit/transition_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/skinkit/skinkit.h"

namespace skinkit {
namespace {

// The steps as a compact string: B blank, F<n> frame, S show, D dispatch, Z sleep, M move, O own.
std::string Script(int effect, TransitionMode mode) {
  auto plan = PlanTransition(effect, mode, 307, 227);
  std::string out;
  for (const Step& s : TransitionSteps(*plan, mode)) {
    switch (s.kind) {
      case StepKind::kPresentBlank:
        out += "B ";
        break;
      case StepKind::kPresentFrame:
        out += "F" + std::to_string(s.frame) + " ";
        break;
      case StepKind::kShow:
        out += "S ";
        break;
      case StepKind::kDispatch:
        out += "D ";
        break;
      case StepKind::kSleep:
        out += "Z ";
        break;
      case StepKind::kMoveAway:
        out += "M ";
        break;
      case StepKind::kPresentOwn:
        out += "O ";
        break;
    }
  }
  return out;
}

TEST(TransitionSteps, OrderPerEffectAndMode) {
  struct Case {
    int effect;
    TransitionMode mode;
    std::string script;
  };
  const Case cases[] = {
      // The turn shows the window fully transparent before its first frame.
      {kEffectTurnIn, TransitionMode::kShow, "B S F0 D Z F1 D Z F2 D Z F3 D Z F4 D Z F5 D Z O "},
      // The fade and the zoom show it after presenting their first frame once more.
      {kEffectFade, TransitionMode::kShow, "F0 D Z D S F0 D Z D F1 D Z D F2 D Z D F3 D Z D F4 D Z D F5 D Z D O "},
      {kEffectZoomIn, TransitionMode::kShow, "F0 D Z D S F0 D Z D F1 D Z D F2 D Z D F3 D Z D F4 D Z D F5 D Z D O "},
      // Hide mode: the frames, then out of view, one more dispatch, and the own image.
      {kEffectTurnAway, TransitionMode::kHide, "F0 D Z F1 D Z F2 D Z F3 D Z F4 D Z F5 D Z M D O "},
      {kEffectFade, TransitionMode::kHide, "F0 D Z F1 D Z F2 D Z F3 D Z F4 D Z F5 D Z F6 D Z M D O "},
      {kEffectSqueezeOut, TransitionMode::kHide, "F0 D Z F1 D Z F2 D Z F3 D Z F4 D Z F5 D Z F6 D Z M D O "},
      // The kit's own effects show first, like the turn.
      {kEffectWipeIn, TransitionMode::kShow, "B S F0 D Z F1 D Z F2 D Z F3 D Z F4 D Z F5 D Z O "},
      {kEffectWipeIn, TransitionMode::kHide, "F0 D Z F1 D Z F2 D Z F3 D Z F4 D Z F5 D Z M D O "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Script(c.effect, c.mode), c.script) << "effect " << c.effect << " mode " << static_cast<int>(c.mode);
  }
}

// Every effect in show mode shows exactly once and never moves; in hide mode it moves once and
// never shows. Every present is followed by a dispatch and a sleep, and the last step presents
// the window's own image.
TEST(TransitionSteps, InvariantsOfEveryEffect) {
  for (int effect = -14; effect <= -1; ++effect) {
    for (auto mode : {TransitionMode::kShow, TransitionMode::kHide}) {
      SCOPED_TRACE(testing::Message() << effect << " mode " << static_cast<int>(mode));
      auto plan = PlanTransition(effect, mode, 307, 227);
      auto steps = TransitionSteps(*plan, mode);
      int shows = 0, moves = 0;
      for (size_t i = 0; i < steps.size(); ++i) {
        shows += steps[i].kind == StepKind::kShow;
        moves += steps[i].kind == StepKind::kMoveAway;
        if (steps[i].kind == StepKind::kPresentFrame) {
          ASSERT_LT(i + 2, steps.size());
          EXPECT_EQ(steps[i + 1].kind, StepKind::kDispatch);
          EXPECT_EQ(steps[i + 2].kind, StepKind::kSleep);
        }
      }
      EXPECT_EQ(shows, mode == TransitionMode::kShow ? 1 : 0);
      EXPECT_EQ(moves, mode == TransitionMode::kHide ? 1 : 0);
      EXPECT_EQ(steps.back().kind, StepKind::kPresentOwn);
    }
  }
}

}  // namespace
}  // namespace skinkit
