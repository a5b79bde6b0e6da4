/*
 * Tests the WindowEx component on an AnswerWindow. The skin fills the whole window, with the
 * client area starting at the frame's corner. The component's own image shows rounded corners, the
 * OK skin and centred text. Damaged or missing window skins fall back to a plain, fully opaque
 * look that can still transition. Mismatched records, unknown types and a null parent create
 * nothing. Hit tests make the top band a caption, and the close box posts WM_CLOSE only when both
 * press and release land inside it. Releasing the component removes the window's region.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "platform/skinkit/window_ex.h"

namespace skinkit_test {
namespace {

using skinkit::Bitmap;
using skinkit::Pixel;
using skinkit::PixelAlpha;
using skinkit::PixelBlue;
using skinkit::PixelGreen;
using skinkit::PixelRed;

skinkit::WindowEx* WindowExOf(const AnswerWindow& w) {
  // The handle is a Component pointer, and the cast reaches WindowEx through that base.
  return static_cast<skinkit::WindowEx*>(static_cast<skinkit::Component*>(w.windowEx));
}

// Counts the pixels in r that pass test; r is half-open, so right and bottom are excluded.
int CountIn(const Bitmap& b, const RECT& r, bool (*test)(Pixel)) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += test(b.At(x, y));
  return n;
}

// Dark means an average channel value under 110. Pink means red over 180 and at least 61 above
// green.
bool Dark(Pixel p) { return PixelRed(p) + PixelGreen(p) + PixelBlue(p) < 3 * 110; }
bool Pink(Pixel p) { return PixelRed(p) > PixelGreen(p) + 60 && PixelRed(p) > 180; }

// The same rectangles AnswerWindow defines. The label's right is 31 + 248 = 279 and its bottom 73
// + 87 = 160.
const RECT kLabel{31, 73, 31 + 248, 73 + 87};
const RECT kOk{6, 177, 6 + 295, 177 + 44};

class WindowExTest : public testing::Test {
 protected:
  FakeHost host;
};

TEST_F(WindowExTest, SkinCoversTheWholeWindow) {
  AnswerWindow window;
  ASSERT_NE(window.windowEx, nullptr);
  EXPECT_TRUE(WindowExOf(window)->skinned());
  RECT client, frame;
  GetClientRect(window.hwnd, &client);
  GetWindowRect(window.hwnd, &frame);
  // The client size equals the whole window size: with the skin on, no frame or caption remains.
  EXPECT_EQ(client.right, 307);
  EXPECT_EQ(client.bottom, 227);
  POINT origin{0, 0};
  ClientToScreen(window.hwnd, &origin);
  EXPECT_EQ(origin.x, frame.left);
  EXPECT_EQ(origin.y, frame.top);
  RECT ok;
  GetWindowRect(window.okHwnd, &ok);
  EXPECT_EQ(ok.left - frame.left, 6);
  EXPECT_EQ(ok.top - frame.top, 177);
}

TEST_F(WindowExTest, OwnImageShowsTheCardTheButtonAndTheText) {
  AnswerWindow window;
  Bitmap before = WindowExOf(window)->RenderOwnImage();
  ASSERT_EQ(before.width, 307);
  ASSERT_EQ(before.height, 227);
  // Alpha 0 at opposite corners and 255 in the middle show the card's shape is cut into the image.
  EXPECT_EQ(PixelAlpha(before.At(0, 0)), 0);  // rounded corners
  EXPECT_EQ(PixelAlpha(before.At(306, 226)), 0);
  EXPECT_EQ(PixelAlpha(before.At(150, 110)), 255);
  // More than half of the 295 * 44 = 12980 button pixels must be pink.
  EXPECT_GT(CountIn(before, kOk, Pink), 295 * 44 / 2);  // the OK skin is drawn
  // No dark pixels before the write, so those counted afterwards come from the text.
  EXPECT_EQ(CountIn(before, kLabel, Dark), 0);          // no text yet

  window.WriteLabel("同意不就可以啦 亲爱的 么么哒");
  Bitmap after = WindowExOf(window)->RenderOwnImage();
  const int dark = CountIn(after, kLabel, Dark);
  EXPECT_GT(dark, 100);
  // Centred both ways: the text's dark pixels sit around the label's middle.
  long sx = 0, sy = 0;
  for (int y = kLabel.top; y < kLabel.bottom; ++y)
    for (int x = kLabel.left; x < kLabel.right; ++x)
      if (Dark(after.At(x, y))) sx += x, sy += y;
  // The label's middle is (155, 116); the ink may sit up to 20 pixels off across and 8 down.
  EXPECT_NEAR(sx / dark, (kLabel.left + kLabel.right) / 2, 20);
  EXPECT_NEAR(sy / dark, (kLabel.top + kLabel.bottom) / 2, 8);
}

TEST_F(WindowExTest, DamagedOrMissingSkinsGiveThePlainLook) {
  const AnswerWindowOptions good = DefaultOptions();
  std::vector<uint8_t> flipped(good.windowSkin.data, good.windowSkin.data + good.windowSkin.size);
  // Flips one bit, 100 bytes from the end of a copy, leaving the resource data untouched.
  flipped[flipped.size() - 100] ^= 0x08;
  struct Case {
    const char* what;
    SkinKitSkin skin;
  };
  // A changed byte, half the data, no data, a skin of another kind, and the right data with its
  // first name changed; every one must be refused.
  const Case cases[] = {
      {"one byte changed", SkinKitSkin{nullptr, nullptr, flipped.data(), good.windowSkin.size}},
      {"cut short", SkinKitSkin{nullptr, nullptr, good.windowSkin.data, good.windowSkin.size / 2}},
      {"no data", SkinKitSkin{nullptr, nullptr, nullptr, 0}},
      {"a button skin", good.buttonSkin},
      {"named otherwise", SkinKitSkin{"别的皮肤", "窗口", good.windowSkin.data, good.windowSkin.size}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswerWindowOptions options = good;
    options.windowSkin = c.skin;
    AnswerWindow window(options);
    ASSERT_NE(window.windowEx, nullptr);
    EXPECT_FALSE(WindowExOf(window)->skinned());
    Bitmap own = WindowExOf(window)->RenderOwnImage();
    ASSERT_EQ(own.width, 307);
    // The fallback image has no transparency; every pixel is opaque, corners included.
    for (Pixel p : own.pixels) ASSERT_EQ(PixelAlpha(p), 255);
    ShowWindow(window.hwnd, SW_SHOWNA);
    UpdateWindow(window.hwnd);
    // The plain look still runs a hide transition to its end.
    EXPECT_EQ(window.Transition(kEffectTurnIn, kTransitionHide).int32, 0);
  }
}

TEST_F(WindowExTest, RecordsOfAnotherLayoutAndUnknownTypesBuildNothing) {
  AnswerWindow window;
  // Zeros, more than any kind's record holds; only the sizes given differ below.
  alignas(8) uint8_t record[256]{};
  const int32_t windowEx = sizeof(SkinKitWindowExRecord), labelEx = sizeof(SkinKitLabelExRecord),
                buttonEx = sizeof(SkinKitButtonExRecord);
  struct Case {
    const char* what;
    uint32_t type;
    int32_t size;
  };
  // Each kind given a record a word short of its own, and each of the other kinds' records.
  const Case cases[] = {
      {"WindowEx, short", kRtTypeWindowEx, windowEx - 4},  {"WindowEx, LabelEx's", kRtTypeWindowEx, labelEx},
      {"WindowEx, ButtonEx's", kRtTypeWindowEx, buttonEx}, {"LabelEx, short", kRtTypeLabelEx, labelEx - 4},
      {"LabelEx, WindowEx's", kRtTypeLabelEx, windowEx},   {"LabelEx, ButtonEx's", kRtTypeLabelEx, buttonEx},
      {"ButtonEx, short", kRtTypeButtonEx, buttonEx - 4},  {"ButtonEx, WindowEx's", kRtTypeButtonEx, windowEx},
      {"ButtonEx, LabelEx's", kRtTypeButtonEx, labelEx},
  };
  const RtEventSource source{kWindowId, 1};
  for (const Case& c : cases) {
    RtLibraryRecord other{record, c.size};
    RtControlDef def{};
    def.properties = &other;
    EXPECT_EQ(gSkinKitLibrary.create(c.type, window.hwnd, source, def), nullptr) << c.what;
  }
  // An unknown type and a null parent also give nullptr.
  EXPECT_EQ(gSkinKitLibrary.create(0x20009, window.hwnd, source, RtControlDef{}), nullptr);
  EXPECT_EQ(gSkinKitLibrary.create(kRtTypeLabelEx, nullptr, source, RtControlDef{}), nullptr);
}

TEST_F(WindowExTest, HitTestsLetTheTopBandMoveTheWindow) {
  AnswerWindow window;
  RECT frame;
  GetWindowRect(window.hwnd, &frame);
  const skinkit::WindowLayout& layout = WindowExOf(window)->layout();
  // WM_NCHITTEST takes screen coordinates, hence the frame offset.
  auto hit = [&](int x, int y) {
    return SendMessageW(window.hwnd, WM_NCHITTEST, 0, MAKELPARAM(frame.left + x, frame.top + y));
  };
  // The top band, away from the close box, answers caption. Lower down, and on the close box
  // itself, it answers client. Outside the window it answers nowhere.
  EXPECT_EQ(hit(40, 10), HTCAPTION);
  EXPECT_EQ(hit(10, 200), HTCLIENT);
  EXPECT_EQ(hit(layout.close.left + 2, layout.close.top + 2), HTCLIENT);
  EXPECT_EQ(hit(-5, 10), HTNOWHERE);
}

TEST_F(WindowExTest, CloseButtonAsksTheWindowToClose) {
  AnswerWindow window;
  ShowWindow(window.hwnd, SW_SHOWNA);
  Drain();
  const skinkit::Rect close = WindowExOf(window)->layout().close;
  ASSERT_TRUE(close.Drawable());
  // The close box's centre, in client coordinates, which equal window coordinates here.
  const LPARAM on = MAKELPARAM(close.left + close.width / 2, close.top + close.height / 2);
  const LPARAM off = MAKELPARAM(150, 120);
  MSG msg;
  SendMessageW(window.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, on);
  // Pressed on the box but released off it, at (150, 120), so no close follows.
  SendMessageW(window.hwnd, WM_LBUTTONUP, 0, off);
  EXPECT_FALSE(PeekMessageW(&msg, window.hwnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
  SendMessageW(window.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, on);
  SendMessageW(window.hwnd, WM_LBUTTONUP, 0, on);
  // Press and release both inside the box: WM_CLOSE is posted, so it is found in the queue.
  EXPECT_TRUE(PeekMessageW(&msg, window.hwnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(WindowExTest, ReleasingTheComponentGivesTheWindowBack) {
  AnswerWindow window;
  window.ReleaseWindowEx();
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // ERROR means the window no longer has a region.
  EXPECT_EQ(GetWindowRgn(window.hwnd, region), ERROR);
  DeleteObject(region);
  // Painting and closing no longer reach the component.
  ShowWindow(window.hwnd, SW_SHOWNA);
  UpdateWindow(window.hwnd);
  Drain();
}

}  // namespace
}  // namespace skinkit_test
