#include "platform/skinkit/button_tracker.h"

#include <gtest/gtest.h>

#include <string>

namespace skinkit {
namespace {

// A script of mouse events: D/d press inside/outside, U/u release inside/outside, M/m move
// inside/outside, L leave, C capture lost.
struct Outcome {
  int clicks = 0;
  ButtonLook look = ButtonLook::kNormal;
};

Outcome Play(const std::string& script) {
  ButtonTracker t;
  Outcome run;
  for (char c : script) {
    switch (c) {
      case 'D':
        t.Press(true);
        break;
      case 'd':
        t.Press(false);
        break;
      case 'U':
        run.clicks += t.Release(true);
        break;
      case 'u':
        run.clicks += t.Release(false);
        break;
      case 'M':
        t.Move(true);
        break;
      case 'm':
        t.Move(false);
        break;
      case 'L':
        t.Leave();
        break;
      case 'C':
        t.CaptureLost();
        break;
    }
  }
  run.look = t.Look();
  return run;
}

TEST(ButtonTracker, ClicksOnlyOnReleaseOverAfterPressOn) {
  struct Case {
    const char* script;
    int clicks;
    ButtonLook look;
  };
  const Case cases[] = {
      {"", 0, ButtonLook::kNormal},     {"M", 0, ButtonLook::kHover},     {"MD", 0, ButtonLook::kPressed},
      {"MDU", 1, ButtonLook::kHover},   {"MDmu", 0, ButtonLook::kNormal},  // dragged off and released outside
      {"MDmMU", 1, ButtonLook::kHover},                                    // dragged off and back
      {"MDmL", 0, ButtonLook::kNormal},                                    // pressed look only while over it
      {"MDCU", 0, ButtonLook::kHover},                                     // press abandoned
      {"U", 0, ButtonLook::kHover},                                        // release without a press
      {"dU", 0, ButtonLook::kHover},                                       // press elsewhere
      {"MDUDU", 2, ButtonLook::kHover}, {"MDLU", 1, ButtonLook::kHover},   // a leave while pressed does not cancel
      {"MDUL", 1, ButtonLook::kNormal},
  };
  for (const Case& c : cases) {
    Outcome run = Play(c.script);
    EXPECT_EQ(run.clicks, c.clicks) << c.script;
    EXPECT_EQ(static_cast<int>(run.look), static_cast<int>(c.look)) << c.script;
  }
}

}  // namespace
}  // namespace skinkit
