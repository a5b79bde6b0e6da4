/*
 * Tests the skin kit's ButtonEx component inside an AnswerWindow from the harness, with a FakeHost
 * recording the events the library raises. The fixture shows the window without activating it and
 * drives the OK button by sending mouse messages straight to its handle, counting the clicked
 * events raised. Other tests cover mouse capture, raising the event only once the button is done
 * with the release so the handler may destroy it, clicks during a transition, caption drawing, and
 * the fallback when the skin cannot be used.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "platform/skinkit/button_ex.h"
#include "platform/skinkit/window_ex.h"

namespace skinkit_test {
namespace {

class ButtonExTest : public testing::Test {
 protected:
  void SetUp() override {
    // SW_SHOWNA shows the window without taking activation from whatever holds it.
    ShowWindow(window.hwnd, SW_SHOWNA);
    Drain();
  }
  // D press inside, U release inside, u release outside (the capture still reports it),
  // m/M move outside/inside, C another window takes the capture.
  int Clicks(const std::string& script) {
    host.events.clear();
    // Both points are in the button's client coordinates. The OK button is 44 pixels high, so y =
    // 20 lies on it and y = 80 lies below it.
    const LPARAM inside = MAKELPARAM(100, 20), outside = MAKELPARAM(100, 80);
    for (char c : script) {
      switch (c) {
        case 'D':
          SendMessageW(window.okHwnd, WM_LBUTTONDOWN, MK_LBUTTON, inside);
          break;
        case 'U':
          SendMessageW(window.okHwnd, WM_LBUTTONUP, 0, inside);
          break;
        case 'u':
          SendMessageW(window.okHwnd, WM_LBUTTONUP, 0, outside);
          break;
        case 'M':
          SendMessageW(window.okHwnd, WM_MOUSEMOVE, MK_LBUTTON, inside);
          break;
        case 'm':
          SendMessageW(window.okHwnd, WM_MOUSEMOVE, MK_LBUTTON, outside);
          break;
        case 'C':
          // Taking the capture into the label and releasing it makes the button lose capture in
          // the middle of a press.
          SetCapture(window.labelHwnd);
          ReleaseCapture();
          break;
      }
    }
    int clicks = 0;
    // Every recorded event must be OK's clicked event on kWindowId. Anything else fails the test
    // instead of being counted.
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
  // "DmU" counts once because only the release point matters. "DCU" counts nothing because losing
  // capture cancels the press. In "DuU" the outside release ends the press, so the later U has
  // nothing to complete.
  const Case cases[] = {
      {"DU", 1}, {"Du", 0}, {"U", 0}, {"DmMU", 1}, {"DmU", 1}, {"DCU", 0}, {"DUDU", 2}, {"DuU", 0}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Clicks(c.script), c.clicks) << c.script;
}

TEST_F(ButtonExTest, HoldsTheMouseWhilePressed) {
  ASSERT_NE(window.okHwnd, nullptr);
  // A press anywhere on the button takes the capture, and the release hands it back.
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

// A click between the frames of a transition reaches the handler at once; a transition that the
// handler starts then on the same window does nothing, since transitions never nest.
TEST_F(ButtonExTest, AClickDuringATransitionIsRaisedAndStartsNoSecondOne) {
  std::vector<bool> layeredAtClick;
  int nestedDispatches = -1;
  host.onEvent = [&](const RaisedEvent&) {
    // Records whether the window is layered at the moment of the click, which is true only while
    // the transition runs.
    layeredAtClick.push_back((GetWindowLongPtrW(window.hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0);
    const int before = host.dispatchRequests;
    // The nested call must return 0 and add no dispatch requests to the host.
    EXPECT_EQ(window.Transition(kEffectTurnAway, kTransitionHide).int32, 0);
    nestedDispatches = host.dispatchRequests - before;
  };
  const LPARAM inside = MAKELPARAM(100, 20);
  // Press and release are posted rather than sent, so they are dispatched while the following
  // Transition runs its frames.
  PostMessageW(window.okHwnd, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  PostMessageW(window.okHwnd, WM_LBUTTONUP, 0, inside);
  window.Transition(kEffectTurnAway, kTransitionHide);
  EXPECT_EQ(layeredAtClick, std::vector<bool>{true});
  EXPECT_EQ(nestedDispatches, 0);
}

TEST_F(ButtonExTest, CaptionReplacesTheSkinsGlyph) {
  // window.windowEx is converted to Component* first and only then down to WindowEx*.
  auto* windowEx = static_cast<skinkit::WindowEx*>(static_cast<skinkit::Component*>(window.windowEx));
  const skinkit::Bitmap withGlyph = windowEx->RenderOwnImage();
  RtValue caption{};
  caption.text = const_cast<char*>("好");
  caption.type = kRtTypeText;
  // The text property is accepted, while property 0 is refused with false.
  EXPECT_TRUE(gSkinKitLibrary.writeProperty(window.ok, kSkinKitPropertyText, caption));
  EXPECT_FALSE(gSkinKitLibrary.writeProperty(window.ok, 0, caption));
  const skinkit::Bitmap withCaption = windowEx->RenderOwnImage();
  // Only the button's middle changes: the glyph gives way to the caption.
  int changedInOk = 0, changedElsewhere = 0;
  // Scans the whole 307 by 227 window image. OK occupies x 6 to 300 and y 177 to 220, from its
  // definition 6, 177, 295, 44.
  for (int y = 0; y < 227; ++y) {
    for (int x = 0; x < 307; ++x) {
      const bool differs = withGlyph.At(x, y) != withCaption.At(x, y);
      const bool inOk = x >= 6 && x < 301 && y >= 177 && y < 221;
      (inOk ? changedInOk : changedElsewhere) += differs;
    }
  }
  EXPECT_GT(changedInOk, 50);
  EXPECT_EQ(changedElsewhere, 0);
}

TEST_F(ButtonExTest, UsesTheSkinAndFallsBackWithoutOne) {
  auto* ok = static_cast<skinkit::ButtonEx*>(static_cast<skinkit::Component*>(window.ok));
  EXPECT_TRUE(ok->skinned());
  AnswerWindowOptions options = DefaultOptions();
  // A copy of the skin bytes has one bit flipped in its middle byte, so the skin cannot be used.
  // The copy lives in the test so the pointer stays valid while plain is built.
  std::vector<uint8_t> damaged(options.buttonSkin.data, options.buttonSkin.data + options.buttonSkin.size);
  damaged[damaged.size() / 2] ^= 0x40;
  options.buttonSkin.data = damaged.data();
  AnswerWindow plain(options);
  auto* plainOk = static_cast<skinkit::ButtonEx*>(static_cast<skinkit::Component*>(plain.ok));
  ASSERT_NE(plainOk, nullptr);
  EXPECT_FALSE(plainOk->skinned());
  // It still works as a button.
  host.events.clear();
  // Without a skin, the button still turns a press and release into exactly one event.
  SendMessageW(plain.okHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(plain.okHwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(host.events.size(), 1u);
}

}  // namespace
}  // namespace skinkit_test
