#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "platform/skinkit/button_ex.h"
#include "platform/skinkit/child_window.h"

namespace skinkit_test {
namespace {

class ButtonExTest : public testing::Test {
 protected:
  void SetUp() override {
    ShowWindow(window.hwnd, SW_SHOWNA);
    Drain();
  }
  // D press inside, U release inside, u release outside (the capture still reports it),
  // m/M move outside/inside, C another window takes the capture.
  int Clicks(const std::string& script) {
    host.events.clear();
    const LPARAM inside = MAKELPARAM(100, 20), outside = MAKELPARAM(100, 80);
    for (char c : script) {
      switch (c) {
        case 'D': SendMessageW(window.okHwnd, WM_LBUTTONDOWN, MK_LBUTTON, inside); break;
        case 'U': SendMessageW(window.okHwnd, WM_LBUTTONUP, 0, inside); break;
        case 'u': SendMessageW(window.okHwnd, WM_LBUTTONUP, 0, outside); break;
        case 'M': SendMessageW(window.okHwnd, WM_MOUSEMOVE, MK_LBUTTON, inside); break;
        case 'm': SendMessageW(window.okHwnd, WM_MOUSEMOVE, MK_LBUTTON, outside); break;
        case 'C': SetCapture(window.labelHwnd); ReleaseCapture(); break;
      }
    }
    int clicks = 0;
    for (const RaisedEvent& e : host.events) {
      EXPECT_EQ(e.windowId, kWindowId);
      EXPECT_EQ(e.unitId, kOkUnit);
      EXPECT_EQ(e.event, kButtonExEventClicked);
      ++clicks;
    }
    return clicks;
  }

  FakeHost host;
  AnswerWindow window;
};

TEST_F(ButtonExTest, ClickIsAReleaseOverItAfterAPressOnIt) {
  struct Case {
    const char* script;
    int clicks;
  };
  const Case cases[] = {
      {"DU", 1}, {"Du", 0}, {"U", 0}, {"DmMU", 1}, {"DmU", 1}, {"DCU", 0}, {"DUDU", 2}, {"DuU", 0}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Clicks(c.script), c.clicks) << c.script;
}

TEST_F(ButtonExTest, HoldsTheMouseWhilePressed) {
  ASSERT_NE(window.okHwnd, nullptr);
  SendMessageW(window.okHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  EXPECT_EQ(GetCapture(), window.okHwnd);
  SendMessageW(window.okHwnd, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  EXPECT_NE(GetCapture(), window.okHwnd);
}

TEST_F(ButtonExTest, EventIsRaisedOnlyAfterTheButtonIsDoneWithTheRelease) {
  // The handler of a real program may run a transition or have everything destroyed.
  host.onEvent = [this](const RaisedEvent&) {
    EXPECT_NE(GetCapture(), window.okHwnd);
    gSkinKitLibrary.destroy(window.ok);
    window.ok = nullptr;
  };
  EXPECT_EQ(Clicks("DU"), 1);
  EXPECT_FALSE(IsWindow(window.okHwnd));
}

TEST_F(ButtonExTest, PressesDuringATransitionAreIgnored) {
  skinkit::MarkInTransition(window.hwnd, true);
  EXPECT_EQ(Clicks("DU"), 0);
  skinkit::MarkInTransition(window.hwnd, false);
  EXPECT_EQ(Clicks("DU"), 1);
}

TEST_F(ButtonExTest, UsesTheSkinAndFallsBackWithoutOne) {
  auto* ok = static_cast<skinkit::ButtonEx*>(static_cast<skinkit::Component*>(window.ok));
  EXPECT_TRUE(ok->skinned());
  AnswerWindowOptions options = DefaultOptions();
  std::vector<uint8_t> damaged(options.buttonSkin.data, options.buttonSkin.data + options.buttonSkin.size);
  damaged[damaged.size() / 2] ^= 0x40;
  options.buttonSkin.data = damaged.data();
  AnswerWindow plain(options);
  auto* plainOk = static_cast<skinkit::ButtonEx*>(static_cast<skinkit::Component*>(plain.ok));
  ASSERT_NE(plainOk, nullptr);
  EXPECT_FALSE(plainOk->skinned());
  // It still works as a button.
  host.events.clear();
  SendMessageW(plain.okHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(plain.okHwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(host.events.size(), 1u);
}

}  // namespace
}  // namespace skinkit_test
