// The kit window: what binding does to a window, its caption strip, the close convention, the
// caption buttons, moving by the background, alpha and border, and the window loop.
#include <gtest/gtest.h>

#include <vector>

#include "kit_support.h"

namespace {

using namespace kit_test;

// Records what CloseCallback saw: how often it ran, all 15 arguments of its last call, and the
// value it answers, which tests set before sending WM_CLOSE.
struct CloseCalls {
  int count = 0;
  int32_t result = 1;
  intptr_t args[15] = {};
} gClose;

int32_t __stdcall CloseCallback(intptr_t a0, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4, intptr_t a5,
                                intptr_t a6, intptr_t a7, intptr_t a8, intptr_t a9, intptr_t a10, intptr_t a11,
                                intptr_t a12, intptr_t a13, intptr_t a14) {
  // Keeps every argument so tests can check that those after the user data and the handle are
  // zero.
  const intptr_t all[15] = {a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14};
  ++gClose.count;
  for (int i = 0; i < 15; ++i) gClose.args[i] = all[i];
  return gClose.result;
}

class KitWindow : public ::testing::Test {
 protected:
  // Each test starts with a cleared record and a new window bound the way the program binds it. A
  // failed assertion here ends the test.
  void SetUp() override {
    gClose = CloseCalls{};
    hwnd = MakeWindow(&log);
    ASSERT_TRUE(hwnd);
    ASSERT_TRUE(BindLikeTheProgram(&window, hwnd));
  }
  void TearDown() override {
    // Tests that close the window may already have destroyed it.
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
  // Reads the whole back buffer to get one pixel, row-major with row length w. An empty buffer
  // gives 0.
  uint32_t Pixel(int x, int y) {
    int w = 0;
    std::vector<uint32_t> p = BackBuffer(hwnd, &w);
    return p.empty() ? 0 : p[size_t(y) * w + x];
  }
  WindowLog log;
  DuiWindow window;
  HWND hwnd = nullptr;
};

TEST_F(KitWindow, BindingReplacesTheProcedureAndTakesAwayCaptionAndBorder) {
  // Binding installs its own window procedure, so the window's procedure no longer matches its
  // class's.
  EXPECT_NE(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), GetClassLongPtrW(hwnd, GCLP_WNDPROC));
  LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_CAPTION);
  EXPECT_FALSE(style & WS_THICKFRAME);
  RECT outer, client;
  GetWindowRect(hwnd, &outer);
  GetClientRect(hwnd, &client);
  // With neither caption nor frame, the outer size equals the client size of 778 by 336.
  EXPECT_EQ(outer.right - outer.left, 778);
  EXPECT_EQ(outer.bottom - outer.top, 336);
  EXPECT_EQ(client.right, 778);
  EXPECT_EQ(client.bottom, 336);
  EXPECT_FALSE(IsWindowVisible(hwnd));  // binding shows nothing
}

// Binding fails for a window that is already bound, whether through the same DuiWindow or another
// one, and for a handle that is not a window.
TEST_F(KitWindow, ABoundWindowIsNotBoundAgain) {
  RECT zero{};
  EXPECT_FALSE(
      DuiWindowBindHandle(&window, {}, hwnd, nullptr, {}, nullptr, {}, {}, {}, {}, &zero, {}, nullptr, {}, {}));
  DuiWindow other;
  EXPECT_FALSE(DuiWindowBindHandle(&other, {}, hwnd, nullptr, {}, nullptr, {}, {}, {}, {}, &zero, {}, nullptr, {}, {}));
  EXPECT_FALSE(DuiWindowBindHandle(&other, {}, reinterpret_cast<HWND>(intptr_t(0x7654)), nullptr, {}, nullptr, {}, {},
                                   {}, {}, &zero, {}, nullptr, {}, {}));
}

TEST_F(KitWindow, CaptionStripFromThemeBWithCloseAndMinimiseFromTheRight) {
  DuiWindowInfo info = WindowInfo(hwnd);
  EXPECT_EQ(info.captionHeight, 30);
  ASSERT_EQ(info.captionButtonCount, 2);
  EXPECT_EQ(info.captionButtonKinds[0], 1);  // close
  EXPECT_EQ(info.captionButtonKinds[1], 4);  // minimise
  // The close button sits at the right edge of the 30-pixel strip, and the minimise button
  // directly to its left.
  EXPECT_EQ(info.captionButtonRects[0].right, 778);
  EXPECT_EQ(info.captionButtonRects[0].top, 0);
  EXPECT_EQ(info.captionButtonRects[0].bottom, 30);
  EXPECT_EQ(info.captionButtonRects[1].right, info.captionButtonRects[0].left);
  EXPECT_EQ(info.hasOwnTheme, 1);
  EXPECT_EQ(info.background, 0xFFFFFFFFu);
  EXPECT_EQ(info.cornerRadius, 0);
  EXPECT_EQ(info.borderInset, 0);
  EXPECT_EQ(info.aeroKept, 0);  // not on 6.0, and no alpha at binding
}

TEST_F(KitWindow, BackBufferShowsStripIconTitleAndWhiteBody) {
  const uint32_t strip = 0xFFFF7B8F;  // theme B's caption colour
  // Checks the strip colour at the top and at (2, 2), white in the body, and white at the last
  // pixel, so the corner is not rounded.
  EXPECT_EQ(Pixel(400, 5), strip);
  EXPECT_EQ(Pixel(400, 200), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(2, 2), strip);
  EXPECT_EQ(Pixel(777, 335), 0xFFFFFFFFu);  // square corners
  int w = 0;
  std::vector<uint32_t> p = BackBuffer(hwnd, &w);
  // The icon's 16 by 16 at (7, 7) differs from the strip; the title is white on it.
  int iconPixels = 0, whiteTitle = 0;
  // At least 41 of the icon's 256 pixels must differ from the strip colour, and more than 30 white
  // pixels must lie in the strip to the icon's right.
  for (int y = 7; y < 23; ++y)
    for (int x = 7; x < 23; ++x) iconPixels += p[size_t(y) * w + x] != strip;
  for (int y = 0; y < 30; ++y)
    for (int x = 24; x < 300; ++x) whiteTitle += p[size_t(y) * w + x] == 0xFFFFFFFF;
  EXPECT_GT(iconPixels, 40);
  EXPECT_GT(whiteTitle, 30);
  // Row 31 is the first row below the strip. Each of its 778 pixels is checked, and x is reported
  // on failure.
  for (int x = 0; x < 778; ++x) EXPECT_EQ(p[size_t(31) * w + x], 0xFFFFFFFFu) << x;  // nothing below the strip
}

TEST_F(KitWindow, AlphaMakesTheWindowLayeredWithoutRegion) {
  DuiWindowInfo info = WindowInfo(hwnd);
  EXPECT_EQ(info.layered, 1);
  EXPECT_EQ(info.alpha, 255);
  EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // GetWindowRgn answers ERROR when the window has no region, so the layered window keeps its
  // plain rectangle.
  EXPECT_EQ(GetWindowRgn(hwnd, region), ERROR);
  DeleteObject(region);
  EXPECT_EQ(DuiWindowAlpha(&window, {}), 255);  // left out: the alpha in force
  // Giving 128 sets the alpha and returns the new value.
  EXPECT_EQ(DuiWindowAlpha(&window, DuiGiven(128)), 128);
  EXPECT_EQ(Pixel(400, 200), 0x80808080u);  // white at half alpha, premultiplied
}

TEST(KitWindowAlpha, LeftOutAtBindingTheWindowIsNotLayered) {
  WindowLog log;
  HWND hwnd = MakeWindow(&log);
  DuiWindow window;
  RECT zero{};
  // The argument to which the border test gives 255 is left out here. The window also falls back
  // to the default theme, with its 26-pixel strip.
  ASSERT_TRUE(DuiWindowBindHandle(&window, {}, hwnd, nullptr, {}, nullptr, DuiGiven(0xFFFFFF), DuiGiven(1024), {}, {},
                                  &zero, {}, nullptr, DuiGiven(0), {}));
  EXPECT_FALSE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_EQ(WindowInfo(hwnd).alpha, -1);
  EXPECT_EQ(WindowInfo(hwnd).hasOwnTheme, 0);  // the default theme, package A
  EXPECT_EQ(WindowInfo(hwnd).captionHeight, 26);
  DestroyWindow(hwnd);
}

TEST(KitWindowBorder, BorderColoursSetTheFlagAndTheInsetTurnsItOff) {
  WindowLog log;
  HWND hwnd = MakeWindow(&log);
  DuiWindow window;
  RECT zero{};
  // An RtArray of one RgbColour, red.
  struct {
    // Laid out as the kit's array: dimension count, element count, then the one element. The
    // colour 0x0000FF reads back below as ARGB 0xFFFF0000, so red sits in the low byte of the
    // value.
    int32_t dimensions = 1, size = 1;
    intptr_t colour = 0x0000FF;
  } list;
  // The binding receives the address of a pointer to the array.
  void* reference = &list;
  ASSERT_TRUE(DuiWindowBindHandle(&window, {}, hwnd, nullptr, {}, nullptr, DuiGiven(0xFFFFFF), DuiGiven(1024),
                                  DuiGiven(255), {}, &zero, {}, &reference, DuiGiven(0), {}));
  EXPECT_EQ(DuiWindowBorderInset(&window, {}), 1);
  int w = 0;
  // In row 200, the left-edge pixel is the red border.
  EXPECT_EQ(BackBuffer(hwnd, &w)[size_t(200) * w + 0], 0xFFFF0000u);
  EXPECT_EQ(WindowInfo(hwnd).captionButtonRects[0].right, 777);  // drawing keeps one pixel inside
  // Setting the inset to 0 removes the border, and the same pixel turns white.
  EXPECT_EQ(DuiWindowBorderInset(&window, DuiGiven(0)), 0);
  EXPECT_EQ(BackBuffer(hwnd, &w)[size_t(200) * w + 0], 0xFFFFFFFFu);
  DestroyWindow(hwnd);
}

TEST_F(KitWindow, CloseAnsweredOneIsRefusedWithoutEffect) {
  DuiWindowSetOnClose(&window, CloseCallback, {});
  DuiWindowSetCloseEffect(&window, 3, {}, {}, {}, DuiGiven(3), {}, {}, {});
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  gClose.result = 1;
  // With answer 1, WM_CLOSE returns 1 and goes no further. The callback got the handle first and
  // 14 zeros, and neither the close effect nor the replaced procedure ran.
  EXPECT_EQ(SendMessageW(hwnd, WM_CLOSE, 0, 0), 1);
  EXPECT_EQ(gClose.count, 1);
  EXPECT_EQ(gClose.args[0], reinterpret_cast<intptr_t>(hwnd));
  for (int i = 1; i < 15; ++i) EXPECT_EQ(gClose.args[i], 0) << i;
  EXPECT_EQ(log.closes, 0);  // the replaced procedure never saw it
  EXPECT_TRUE(IsWindowVisible(hwnd));
  DuiEffectLogInfo effect{};
  EXPECT_TRUE(EffectLog(hwnd, &effect).empty());
  EXPECT_EQ(effect.opening, 0);
  EXPECT_EQ(effect.type, 0);
}

TEST_F(KitWindow, CloseAnsweredOtherwisePlaysTheEffectHidesAndPassesItOn) {
  log.destroyOnClose = false;
  DuiWindowSetOnClose(&window, CloseCallback, {});
  DuiWindowSetCloseEffect(&window, 3, {}, {}, {}, DuiGiven(3), {}, {}, {});
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  // Any answer other than 1 lets the close go on. destroyOnClose is off so the same window is
  // reused, and SW_SHOWNA shows it again because each close hides it.
  for (int32_t result : {0, 2, -1}) {
    gClose = CloseCalls{};
    gClose.result = result;
    log.closes = 0;
    ShowWindow(hwnd, SW_SHOWNA);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(gClose.count, 1);
    EXPECT_EQ(log.closes, 1) << result;
    EXPECT_FALSE(log.visibleAtClose) << "hidden before the replaced procedure sees WM_CLOSE";
    DuiEffectLogInfo info{};
    std::vector<DuiEffectFrameRecord> frames = EffectLog(hwnd, &info);
    EXPECT_EQ(info.type, 3);
    EXPECT_EQ(info.opening, 0);
    EXPECT_EQ(info.stepMs, 13);
    EXPECT_EQ(info.finished, 1);
    EXPECT_EQ(info.transparentAtEnd, 1);
    // Opacity falls by 16 or 17 at each 13 ms step across the 15 frames.
    const int opacities[] = {238, 221, 205, 188, 172, 155, 138, 122, 105, 89, 72, 56, 39, 22, 6};
    // d is how much narrower each frame is than 778, with its top moved down by d / 2. Frame 0 is
    // 774 wide with top 2, and frame 14 is 796 wide with top −9.
    const int d[] = {4, 8, 6, 4, 2, 0, -2, -4, -6, -8, -10, -12, -14, -16, -18};
    ASSERT_EQ(frames.size(), 15u);
    for (int i = 0; i < 15; ++i) {
      EXPECT_EQ(frames[i].opacity, opacities[i]);
      EXPECT_EQ(frames[i].dest.right - frames[i].dest.left, 778 - d[i]);
      EXPECT_EQ(frames[i].dest.top, d[i] / 2);
    }
    // The binding's timeline with curve 3 gives the eased values.
    EXPECT_NEAR(frames[8].eased, 108.42, 0.5);  // t = 0.585
  }
}

// With no callback the close reaches the replaced procedure, which by default destroys the window.
TEST_F(KitWindow, CloseWithoutCallbackGoesThroughAndTheWindowIsDestroyed) {
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(log.closes, 1);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(KitWindow, CloseCallbackGetsTheAddressOfItsUserDataFirst) {
  // When user data is given, the first argument points at it and the window handle moves to second
  // place.
  DuiWindowSetOnClose(&window, CloseCallback, DuiGiven(4321));
  gClose.result = 1;
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  ASSERT_NE(gClose.args[0], 0);
  EXPECT_EQ(*reinterpret_cast<const intptr_t*>(gClose.args[0]), 4321);
  EXPECT_EQ(gClose.args[1], reinterpret_cast<intptr_t>(hwnd));
  for (int i = 2; i < 15; ++i) EXPECT_EQ(gClose.args[i], 0) << i;
}

TEST_F(KitWindow, ANonExecutableCallbackCountsAsZero) {
  // The callback given points at data, not code. The close still reaches the replaced procedure,
  // as with an answer of 0.
  static intptr_t data[4] = {};
  DuiWindowSetOnClose(&window, reinterpret_cast<DuiCallback>(reinterpret_cast<void*>(data)), {});
  log.destroyOnClose = false;
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(log.closes, 1);
}

TEST_F(KitWindow, ACloseDuringTheClosingEffectJoinsIt) {
  log.destroyOnClose = false;
  DuiWindowSetOnClose(&window, CloseCallback, {});
  DuiWindowSetCloseEffect(&window, 3, {}, {}, {}, DuiGiven(3), {}, {}, {});
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  gClose.result = 0;
  // The posted close arrives while the sent close's effect is playing. It neither asks the
  // callback again nor reaches the procedure a second time.
  PostMessageW(hwnd, WM_CLOSE, 0, 0);  // dispatched during the first effect's waits
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(gClose.count, 1);
  EXPECT_EQ(log.closes, 1);
}

TEST_F(KitWindow, CloseCaptionButtonPostsWmCloseAndMinimiseMinimises) {
  DuiWindowSetOnClose(&window, CloseCallback, {});
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  DuiWindowInfo info = WindowInfo(hwnd);
  RECT close = info.captionButtonRects[0], minimise = info.captionButtonRects[1];
  int cx = (close.left + close.right) / 2, cy = (close.top + close.bottom) / 2;
  // Clicks the middle of the close button. The WM_CLOSE it posts arrives only when messages are
  // pumped, and the default answer 1 keeps the window.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Lp(cx, cy));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, Lp(cx, cy));
  EXPECT_EQ(gClose.count, 0);  // posted, not sent
  EXPECT_TRUE(PumpUntil([] { return gClose.count == 1; }));
  EXPECT_TRUE(IsWindow(hwnd));  // refused
  // Pressing a caption button starts no drag.
  EXPECT_EQ(log.captionDrags, 0);
  int mx = (minimise.left + minimise.right) / 2;
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Lp(mx, cy));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, Lp(mx, cy));
  // The minimise button goes through the system minimise, which the log records.
  EXPECT_EQ(log.sysMinimise, 1);
  EXPECT_TRUE(IsIconic(hwnd));
}

// The window as the display shows it: its caption strip and its white body at their places.
bool ShowsItsPicture(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  // ScreenPixel compares plain RGB, without the alpha byte that the back buffer holds. The strip,
  // the body and the bottom-right corner must all show at the window's full 778 by 336.
  return r.right - r.left == 778 && r.bottom - r.top == 336 && ScreenPixel(r.left + 400, r.top + 5) == 0xFF7B8F &&
         ScreenPixel(r.left + 400, r.top + 200) == 0xFFFFFF && ScreenPixel(r.left + 777, r.top + 335) == 0xFFFFFF;
}

TEST_F(KitWindow, MinimisedItKeepsItsPictureAndSizeAndDrawsNothingUntilRestored) {
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  ASSERT_TRUE(PumpUntil([&] { return ShowsItsPicture(hwnd); }));
  ShowWindow(hwnd, SW_MINIMIZE);
  Pump(100);
  ASSERT_TRUE(IsIconic(hwnd));
  // Takes a render count while minimised; the alpha change below must not raise it.
  const int renders = WindowInfo(hwnd).renders;
  DuiWindowAlpha(&window, DuiGiven(255));  // a change to draw
  Pump(100);
  EXPECT_EQ(WindowInfo(hwnd).renders, renders);
  WINDOWPLACEMENT place{};
  place.length = sizeof(place);
  // The restore size stays 778 by 336 while the window is minimised.
  GetWindowPlacement(hwnd, &place);
  EXPECT_EQ(place.rcNormalPosition.right - place.rcNormalPosition.left, 778);
  EXPECT_EQ(place.rcNormalPosition.bottom - place.rcNormalPosition.top, 336);

  ShowWindow(hwnd, SW_RESTORE);  // as the run time does when a loaded window is loaded again
  // Restoring renders exactly once, before any message is pumped, and the back buffer has its full
  // size again.
  EXPECT_EQ(WindowInfo(hwnd).renders, renders + 1);
  int w = 0, h = 0;
  BackBuffer(hwnd, &w, &h);
  EXPECT_EQ(w, 778);
  EXPECT_EQ(h, 336);
  EXPECT_TRUE(PumpUntil([&] { return ShowsItsPicture(hwnd); }));
}

TEST_F(KitWindow, HiddenThenShownItShowsItsWholePictureAgain) {
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  ASSERT_TRUE(PumpUntil([&] { return ShowsItsPicture(hwnd); }));
  ShowWindow(hwnd, SW_HIDE);
  Pump(100);
  // The text changes while the window is hidden. After showing, the whole picture must come back,
  // not only the strip.
  SetWindowTextW(hwnd, L"答应我嘛");  // changes the caption strip only
  ShowWindow(hwnd, SW_SHOW);
  EXPECT_TRUE(PumpUntil([&] { return ShowsItsPicture(hwnd); }));
}

TEST_F(KitWindow, AMinimisedWindowClosesWithoutItsEffect) {
  log.destroyOnClose = false;
  DuiWindowSetOnClose(&window, CloseCallback, {});
  DuiWindowSetCloseEffect(&window, 3, {}, {}, {}, DuiGiven(3), {}, {}, {});
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  ShowWindow(hwnd, SW_MINIMIZE);
  gClose.result = 0;
  // When minimised, an accepted close skips the close effect entirely: no frames are logged and
  // the type is 0.
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(log.closes, 1);
  DuiEffectLogInfo info{};
  EXPECT_TRUE(EffectLog(hwnd, &info).empty());
  EXPECT_EQ(info.type, 0);
}

TEST_F(KitWindow, AMinimisedWindowIsAllCaption) {
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  // In the normal window a body point is client area. Once minimised, a point near the corner is
  // caption, which lets the system handle the double click below.
  EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(100 + 400, 100 + 200)), HTCLIENT);
  ShowWindow(hwnd, SW_MINIMIZE);
  RECT r{};
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(r.left + 2, r.top + 2)), HTCAPTION);
  // A double click on it restores it, where no taskbar would.
  SendMessageW(hwnd, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(r.left + 2, r.top + 2));
  EXPECT_FALSE(IsIconic(hwnd));
}

TEST_F(KitWindow, PressOnTheBackgroundOrTheStripMovesTheWindow) {
  // The body, the strip away from its buttons, and a point near the bottom-left corner each start
  // one caption drag.
  for (POINT p : {POINT{400, 200}, POINT{300, 15}, POINT{2, 330}}) {
    int before = log.captionDrags;
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Lp(p.x, p.y));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, Lp(p.x, p.y));
    EXPECT_EQ(log.captionDrags, before + 1) << p.x << "," << p.y;
  }
}

TEST_F(KitWindow, RunLoopEndsOnWmQuitAndConsumesIt) {
  PostQuitMessage(7);
  // The loop returns the WM_QUIT exit code, here 7.
  EXPECT_EQ(DuiRunWindowLoop(DuiGiven(reinterpret_cast<intptr_t>(hwnd))), 7);
  MSG msg;
  // The quit message was removed, so it cannot end a later loop.
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(KitWindow, RunLoopEndsWhenTheWindowIsGone) {
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  // The posted close is handled inside the loop. With no callback the window is destroyed and the
  // loop returns.
  PostMessageW(hwnd, WM_CLOSE, 0, 0);
  DuiRunWindowLoop(DuiGiven(reinterpret_cast<intptr_t>(hwnd)));
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(log.destroyed, 1);
}

}  // namespace
