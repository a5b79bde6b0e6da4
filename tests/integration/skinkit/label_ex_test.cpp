/*
 * Tests the LabelEx component inside an AnswerWindow. A left press raises its event to the
 * FakeHost at once, carrying the position and key flags, and other mouse messages raise nothing.
 * The text property accepts only text values, and the label keeps its defined rectangle. A face
 * that is not installed still draws glyphs at the defined size. Every test builds a fresh host and
 * window.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "platform/skinkit/label_ex.h"
#include "platform/skinkit/window_ex.h"
#include "tests/support/glyph_reading.h"

namespace skinkit_test {
namespace {

class LabelExTest : public testing::Test {
 protected:
  // Declared before window, so the host is built first and destroyed last, after the window's
  // components are released.
  FakeHost host;
  AnswerWindow window;
};

TEST_F(LabelExTest, PressRaisesEventFourAtOnceWithPositionAndKeys) {
  ASSERT_NE(window.labelHwnd, nullptr);
  // MAKELPARAM puts x in the low word and y in the high word. (12, 34) gives 34 * 65536 + 12 =
  // 2228236, which arg1 must carry unchanged.
  const LPARAM at = MAKELPARAM(12, 34);
  // SendMessageW runs the label's procedure synchronously, so the event is recorded by the time it
  // returns.
  SendMessageW(window.labelHwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  // Before any release.
  ASSERT_EQ(host.events.size(), 1u);
  const RaisedEvent& e = host.events[0];
  EXPECT_EQ(e.windowId, kWindowId);
  EXPECT_EQ(e.unitId, kLabelUnit);
  EXPECT_EQ(e.event, kLabelExEventPressed);
  EXPECT_EQ(e.arg1, static_cast<int32_t>(at));
  EXPECT_EQ(e.arg2, MK_LBUTTON);
  // The release adds nothing; the event belongs to the press alone.
  SendMessageW(window.labelHwnd, WM_LBUTTONUP, 0, at);
  EXPECT_EQ(host.events.size(), 1u);
}

TEST_F(LabelExTest, OnlyLeftPressesRaiseEvents) {
  struct Case {
    UINT message;
    WPARAM keys;
    size_t events;
  };
  const Case cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON, 1},
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 1},
      {WM_LBUTTONUP, 0, 0},
      {WM_RBUTTONDOWN, MK_RBUTTON, 0},
      {WM_MOUSEMOVE, 0, 0},
      {WM_MBUTTONDOWN, MK_MBUTTON, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so each count covers one message only.
    host.events.clear();
    SendMessageW(window.labelHwnd, c.message, c.keys, MAKELPARAM(5, 5));
    ASSERT_EQ(host.events.size(), c.events) << c.message;
    if (c.events) {
      // arg2 carries wParam's key flags as given, MK_SHIFT included.
      EXPECT_EQ(host.events[0].arg2, static_cast<int32_t>(c.keys));
    }
  }
}

TEST_F(LabelExTest, EveryPressRaisesItsOwnEvent) {
  for (int i = 0; i < 3; ++i) {
    SendMessageW(window.labelHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(i, i));
    SendMessageW(window.labelHwnd, WM_LBUTTONUP, 0, MAKELPARAM(i, i));
  }
  ASSERT_EQ(host.events.size(), 3u);
  // The third press, at (2, 2), carries its own position.
  EXPECT_EQ(host.events[2].arg1, static_cast<int32_t>(MAKELPARAM(2, 2)));
}

TEST_F(LabelExTest, TextPropertyReplacesTheText) {
  // The opaque handle is a Component pointer, and the double cast reaches LabelEx through that
  // base.
  auto* label = static_cast<skinkit::LabelEx*>(static_cast<skinkit::Component*>(window.label));
  EXPECT_EQ(label->text(), "");
  EXPECT_TRUE(window.WriteLabel("同意不就可以啦 亲爱的 么么哒"));
  EXPECT_EQ(label->text(), "同意不就可以啦 亲爱的 么么哒");
  EXPECT_EQ(label->text().size(), 28u);  // GBK bytes
  // A text value with a null pointer clears the text rather than being refused.
  RtValue empty{};
  empty.type = kRtTypeText;
  EXPECT_TRUE(gSkinKitLibrary.writeProperty(window.label, kSkinKitPropertyText, empty));
  EXPECT_EQ(label->text(), "");
}

TEST_F(LabelExTest, OtherPropertiesAndValueTypesAreRefused) {
  RtValue text{};
  text.text = const_cast<char*>("x");
  text.type = kRtTypeText;
  // In turn: an unknown property number, an int where text is wanted, a component that is not a
  // label, and no component at all.
  EXPECT_FALSE(gSkinKitLibrary.writeProperty(window.label, 9, text));
  EXPECT_FALSE(gSkinKitLibrary.writeProperty(window.label, kSkinKitPropertyText, RtIntValue(5)));
  EXPECT_FALSE(gSkinKitLibrary.writeProperty(window.windowEx, kSkinKitPropertyText, text));
  EXPECT_FALSE(gSkinKitLibrary.writeProperty(nullptr, kSkinKitPropertyText, text));
}

// A press between the frames of a transition raises the event at once, as any press does.
TEST_F(LabelExTest, APressDuringATransitionRaisesItsEventAtOnce) {
  std::vector<bool> layeredAtPress;
  // Samples the layered style at the moment the press event is raised.
  host.onEvent = [&](const RaisedEvent&) {
    layeredAtPress.push_back((GetWindowLongPtrW(window.hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0);
  };
  // Posted, not sent, so it waits in the queue until the transition asks the host to dispatch.
  PostMessageW(window.labelHwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  window.Transition(kEffectTurnIn, kTransitionShow);
  // Exactly one press was seen, and the window was layered at that moment.
  EXPECT_EQ(layeredAtPress, std::vector<bool>{true});
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].unitId, kLabelUnit);
}

TEST_F(LabelExTest, StaysInItsDefinedRectangleOverTheWholeWindow) {
  RECT w, l;
  GetWindowRect(window.hwnd, &w);
  GetWindowRect(window.labelHwnd, &l);
  // Offsets are taken from the window rectangle, which is where the skinned window's client area
  // starts.
  EXPECT_EQ(l.left - w.left, 31);
  EXPECT_EQ(l.top - w.top, 73);
  EXPECT_EQ(l.right - l.left, 248);
  EXPECT_EQ(l.bottom - l.top, 87);
}

// The answer text as it shows in the window's own image, where the label stands: the dark pixels.
glyph_reading::InkMap AnswerTextInk(AnswerWindow& window) {
  // Writes the text first, so both windows compared below render the same string.
  window.WriteLabel("同意不就可以啦 亲爱的 么么哒");
  const skinkit::Bitmap own =
      static_cast<skinkit::WindowEx*>(static_cast<skinkit::Component*>(window.windowEx))->RenderOwnImage();
  std::vector<skinkit::Pixel> label;
  // Copies the label's 248 x 87 rectangle at (31, 73) row by row, matching the width and height
  // passed to InkMap.
  for (int y = 73; y < 73 + 87; ++y)
    for (int x = 31; x < 31 + 248; ++x) label.push_back(own.At(x, y));
  return glyph_reading::InkMap(label, 248, 87, [](skinkit::Pixel p) {
    // A pixel is ink when every channel is below 128, so anti-aliased edges lighter than mid grey
    // drop out.
    return skinkit::PixelRed(p) < 128 && skinkit::PixelGreen(p) < 128 && skinkit::PixelBlue(p) < 128;
  });
}

// A face that is not installed draws in a face with Chinese glyphs at the size defined, as the
// installed face does: not as boxes, not smaller.
TEST(LabelExFaces, AFaceThatIsNotInstalledShowsTheGlyphsAtTheDefinedSize) {
  FakeHost host;
  // Both windows share one host, and the second differs only in labelFace.
  AnswerWindow installed;
  AnswerWindowOptions options = DefaultOptions();
  options.labelFace = "没有这个字体XYZ";
  AnswerWindow missing(options);
  const glyph_reading::InkMap expected = AnswerTextInk(installed);
  const glyph_reading::InkMap ink = AnswerTextInk(missing);
  // Twelve different characters; a piece may be part of one.
  EXPECT_GE(expected.DistinctShapes(), 10);
  EXPECT_GE(ink.DistinctShapes(), 10);
  // Heights must agree within 1 pixel and widths within 8, so a fallback drawn at a smaller size
  // fails.
  EXPECT_NEAR(ink.Box().height(), expected.Box().height(), 1);
  EXPECT_NEAR(ink.Box().width(), expected.Box().width(), 8);
}

}  // namespace
}  // namespace skinkit_test
