/*
 * Tests the WindowEx transition command, driven through AnswerWindow::Transition and watched
 * through the FakeHost. The tests compare the number of dispatch requests with the dispatch steps
 * of the same plan, and check the state each transition leaves the window in. They also cover
 * posted messages, quit requests, nesting, release or destruction midway, zero sizes, unknown
 * codes and refused commands. onDispatch hooks act between frames. A watcher window records, for
 * each WM_APP, whether the answer window was layered. TearDown removes any leftover WM_QUIT so it
 * does not stop the next test's pumps.
 */
#include <gtest/gtest.h>

#include <set>

#include "harness.h"
#include "platform/skinkit/message_pump.h"
#include "platform/skinkit/transition_steps.h"

namespace skinkit_test {
namespace {

using skinkit::TransitionMode;

// Counts the dispatch steps of a plan for a 307 x 227 window, so it matches only windows of the
// default size. Any mode other than show counts as hide.
int ExpectedDispatches(int effect, int mode) {
  const auto m = mode == kTransitionShow ? TransitionMode::kShow : TransitionMode::kHide;
  auto plan = skinkit::PlanTransition(effect, m, 307, 227);
  int n = 0;
  for (const auto& step : skinkit::TransitionSteps(*plan, m)) n += step.kind == skinkit::StepKind::kDispatch;
  return n;
}

bool Layered(HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

// Where a hide leaves the window: 100 pixels past the bottom-right corner of the primary screen.
POINT OffScreen() { return POINT{GetSystemMetrics(SM_CXSCREEN) + 100, GetSystemMetrics(SM_CYSCREEN) + 100}; }

// Records, for each WM_APP it gets, whether the answer window was in its transition then.
std::vector<bool> gSeenInTransition;
// Set by each test before the watcher sees messages; the pump test sets it to null and does not
// check the recorded flags.
HWND gWatched = nullptr;
LRESULT CALLBACK WatchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) {
    gSeenInTransition.push_back(Layered(gWatched));
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class TransitionTest : public testing::Test {
 protected:
  void TearDown() override {
    MSG msg;
    // Needed because PumpPendingMessages stops at a WM_QUIT, as
    // PumpStopsAtAQuitPostedBetweenMessages shows.
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
  FakeHost host;
};

TEST_F(TransitionTest, ShowModeShowsTheWindowWithoutActivatingIt) {
  HWND other = CreatePlainWindow(L"other");
  ShowWindow(other, SW_SHOW);
  // Both calls, then Drain, so activation has settled on other before the answer window exists.
  SetForegroundWindow(other);
  SetActiveWindow(other);
  Drain();
  ASSERT_EQ(GetActiveWindow(), other);

  AnswerWindow window;
  ASSERT_FALSE(IsWindowVisible(window.hwnd));
  ASSERT_TRUE(Layered(window.hwnd));  // the kit presents the window itself from the start
  RtValue result = window.Transition(kEffectTurnIn, kTransitionShow);
  EXPECT_EQ(result.type, static_cast<uint32_t>(kRtTypeInt));
  // A transition answers int 0; refused commands answer -1, as OtherCommandsAreRefused shows.
  EXPECT_EQ(result.int32, 0);
  Drain();
  EXPECT_TRUE(IsWindowVisible(window.hwnd));
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_TRUE(Layered(window.hwnd));  // presented the same way before, during and after: no switch
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // GetWindowRgn returns ERROR when the window has no region, so any other result means the shape
  // was set again.
  EXPECT_NE(GetWindowRgn(window.hwnd, region), ERROR);  // the rounded shape is back
  DeleteObject(region);
  DestroyWindow(other);
}

// Every effect in either mode plays all its frames, dispatching between them, and leaves the
// window where its mode leads it.
TEST_F(TransitionTest, EveryEffectRunsToItsEndInBothModes) {
  // Effects -14 to -1; codes outside this range do nothing, as UnknownEffectsAndModesDoNothing
  // checks.
  for (int effect = -14; effect <= -1; ++effect) {
    for (int mode : {kTransitionShow, kTransitionHide}) {
      SCOPED_TRACE(testing::Message() << "effect " << effect << " mode " << mode);
      // A fresh window for each case, so one case's final position cannot carry into the next.
      AnswerWindow window;
      if (mode == kTransitionHide) {
        // Hide cases start from a window that is shown without being activated.
        ShowWindow(window.hwnd, SW_SHOWNA);
        Drain();
      }
      RECT before;
      GetWindowRect(window.hwnd, &before);
      host.dispatchRequests = 0;
      EXPECT_EQ(window.Transition(effect, mode).int32, 0);
      EXPECT_EQ(host.dispatchRequests, ExpectedDispatches(effect, mode));
      Drain();
      // Visible even after a hide, because a hide moves the window off screen rather than hiding
      // it.
      EXPECT_TRUE(IsWindowVisible(window.hwnd));
      EXPECT_TRUE(Layered(window.hwnd));
      RECT after;
      GetWindowRect(window.hwnd, &after);
      if (mode == kTransitionShow) {
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
      } else {
        EXPECT_EQ(after.left, OffScreen().x);
        EXPECT_EQ(after.top, OffScreen().y);
        EXPECT_EQ(after.right - after.left, 307);  // moved, not resized
      }
    }
  }
}

TEST_F(TransitionTest, RandomEffectIsOneOfTheFirstTwelve) {
  std::set<int> possible;
  // Collects the dispatch counts of the twelve candidates; the count a random pick makes must
  // match one of them.
  for (int effect = -12; effect <= -1; ++effect) possible.insert(ExpectedDispatches(effect, kTransitionShow));
  AnswerWindow window;
  EXPECT_EQ(window.Transition(kEffectRandom, kTransitionShow).int32, 0);
  EXPECT_TRUE(possible.count(host.dispatchRequests)) << host.dispatchRequests;
  EXPECT_TRUE(IsWindowVisible(window.hwnd));
}

TEST_F(TransitionTest, PostedMessagesAreDispatchedDuringTheTransition) {
  AnswerWindow window;
  gWatched = window.hwnd;
  gSeenInTransition.clear();
  HWND watcher = CreatePlainWindow(L"watcher", WatchProc);
  // n counts from 0, so 2 is the third dispatch. The message posted then is pumped while the
  // transition is still running.
  host.onDispatch = [watcher](int n) {
    if (n == 2) PostMessageW(watcher, WM_APP, 0, 0);  // arrives between later frames
  };
  PostMessageW(watcher, WM_APP, 0, 0);  // queued before the command
  window.Transition(kEffectTurnIn, kTransitionShow);
  // Two entries by the time Transition returns, so both messages were dispatched inside it while
  // the window was layered.
  EXPECT_EQ(gSeenInTransition, (std::vector<bool>{true, true}));
  DestroyWindow(watcher);
}

TEST_F(TransitionTest, QuitRequestStaysQueuedAndTheTransitionStillEnds) {
  AnswerWindow window;
  gWatched = window.hwnd;
  gSeenInTransition.clear();
  HWND watcher = CreatePlainWindow(L"watcher", WatchProc);
  PostMessageW(watcher, WM_APP, 0, 0);
  // Posted after the WM_APP, which the pump still dispatches.
  PostQuitMessage(7);
  EXPECT_EQ(window.Transition(kEffectTurnIn, kTransitionShow).int32, 0);
  // Every dispatch step still asks the host, even with a quit pending.
  EXPECT_EQ(host.dispatchRequests, ExpectedDispatches(kEffectTurnIn, kTransitionShow));
  EXPECT_EQ(gSeenInTransition, (std::vector<bool>{true}));  // what came before the quit was dispatched
  MSG msg;
  // The quit is still queued with its exit code 7.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_TRUE(IsWindowVisible(window.hwnd));
  DestroyWindow(watcher);
}

TEST_F(TransitionTest, PumpStopsAtAQuitPostedBetweenMessages) {
  gWatched = nullptr;
  gSeenInTransition.clear();
  HWND watcher = CreatePlainWindow(L"watcher", WatchProc);
  Drain();
  PostMessageW(watcher, WM_APP, 0, 0);
  // PostThreadMessageW queues this WM_QUIT in posted order, between the two WM_APP messages.
  PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 3, 0);
  PostMessageW(watcher, WM_APP, 0, 0);
  // Called directly, without a transition, to test the pump on its own.
  skinkit::PumpPendingMessages();
  EXPECT_EQ(gSeenInTransition.size(), 1u);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  // With the quit removed, a second pump reaches the message that was behind it.
  skinkit::PumpPendingMessages();
  EXPECT_EQ(gSeenInTransition.size(), 2u);  // the one behind the quit waited its turn
  DestroyWindow(watcher);
}

TEST_F(TransitionTest, NothingHappensForAZeroSizeTarget) {
  AnswerWindowOptions options = DefaultOptions();
  // WS_POPUP has no caption or border, so the window can really be 0 wide or 0 high; a captioned
  // window would be held to a minimum size.
  options.style = WS_POPUP;
  for (auto [w, h] : {std::pair{0, 0}, {0, 227}, {307, 0}}) {
    options.width = w;
    options.height = h;
    AnswerWindow window(options);
    ASSERT_NE(window.windowEx, nullptr);
    host.dispatchRequests = 0;
    EXPECT_EQ(window.Transition(kEffectTurnIn, kTransitionShow).int32, 0);
    EXPECT_EQ(host.dispatchRequests, 0);
    EXPECT_FALSE(IsWindowVisible(window.hwnd));
  }
}

// Codes that would be a routine's address, and modes that do not exist, do nothing at all.
TEST_F(TransitionTest, UnknownEffectsAndModesDoNothing) {
  struct Case {
    int effect, mode;
  };
  // 0, 5 and -15 fall outside the -14 to -1 effects. The -13 cases pair a known effect with modes
  // that are neither show nor hide.
  const Case cases[] = {{0, 1}, {5, 1}, {-15, 1}, {0x00401000, 2}, {-13, 0}, {-13, 3}};
  for (const Case& c : cases) {
    AnswerWindow window;
    host.dispatchRequests = 0;
    EXPECT_EQ(window.Transition(c.effect, c.mode).int32, 0) << c.effect << " " << c.mode;
    EXPECT_EQ(host.dispatchRequests, 0);
    EXPECT_FALSE(IsWindowVisible(window.hwnd));
  }
}

TEST_F(TransitionTest, OtherCommandsAreRefused) {
  AnswerWindow window;
  // 20020 replaces the transition code; the later calls use the wrong command number, the wrong
  // component and too few values. Each answers -1.
  const RtValue args[] = {RtIntValue(20020), RtIntValue(-13), RtIntValue(1)};
  EXPECT_EQ(gSkinKitLibrary.command(window.windowEx, kSkinKitWindowExExecCommand, args, 3).int32, -1);
  const RtValue transition[] = {RtIntValue(kWindowExTransition), RtIntValue(-13), RtIntValue(1)};
  EXPECT_EQ(gSkinKitLibrary.command(window.windowEx, 2, transition, 3).int32, -1);
  EXPECT_EQ(gSkinKitLibrary.command(window.ok, kSkinKitWindowExExecCommand, transition, 3).int32, -1);
  EXPECT_EQ(gSkinKitLibrary.command(window.windowEx, kSkinKitWindowExExecCommand, transition, 2).int32, -1);
  EXPECT_EQ(host.dispatchRequests, 0);
}

// A second OK press during the closing transition must not start another on the same window.
TEST_F(TransitionTest, ATransitionDoesNotNestOnItsWindow) {
  AnswerWindow window;
  ShowWindow(window.hwnd, SW_SHOWNA);
  int nestedResult = -1;
  // At the second dispatch, while the closing turn runs, a fade is asked for on the same window.
  // It answers 0 and adds no dispatches of its own.
  host.onDispatch = [&](int n) {
    if (n == 1) nestedResult = window.Transition(kEffectFade, kTransitionHide).int32;
  };
  window.Transition(kEffectTurnAway, kTransitionHide);
  EXPECT_EQ(nestedResult, 0);
  EXPECT_EQ(host.dispatchRequests, ExpectedDispatches(kEffectTurnAway, kTransitionHide));
}

TEST_F(TransitionTest, ReleasingTheComponentMidwayIsSafe) {
  AnswerWindow window;
  void* windowEx = window.windowEx;
  host.onDispatch = [&](int n) {
    // Destroys the component from inside its own transition, at the second dispatch.
    if (n == 1) window.ReleaseWindowEx();
  };
  const UnitRef unit{kWindowId, kWindowExUnit, kRtTypeWindowEx};
  // The same values Transition builds, with -13 and 1 for kEffectTurnIn and kTransitionShow, as
  // the expected count below shows.
  const RtValue args[] = {RtUnitValue(unit), RtIntValue(kWindowExTransition), RtIntValue(-13), RtIntValue(1)};
  EXPECT_EQ(gSkinKitLibrary.command(windowEx, kSkinKitWindowExExecCommand, args, 4).int32, 0);
  EXPECT_EQ(host.dispatchRequests, ExpectedDispatches(kEffectTurnIn, kTransitionShow));
  // After release, the window no longer carries the layered style.
  EXPECT_FALSE(Layered(window.hwnd));
}

TEST_F(TransitionTest, WindowDestroyedMidwayEndsTheTransition) {
  AnswerWindow window;
  host.onDispatch = [&](int n) {
    // Destroyed at the second dispatch; the count of 2 shows the transition asks for nothing after
    // that.
    if (n == 1) DestroyWindow(window.hwnd);
  };
  EXPECT_EQ(window.Transition(kEffectTurnIn, kTransitionShow).int32, 0);
  EXPECT_EQ(host.dispatchRequests, 2);
  EXPECT_FALSE(IsWindow(window.hwnd));
}

COLORREF ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return c;
}

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

// The frames reach the screen: while the first turn frame (70 degrees) is up, the window's left
// part shows what was behind it and its middle shows the card.
TEST_F(TransitionTest, FramesAreWhatTheScreenShows) {
  AnswerWindow window;
  RECT rc;
  GetWindowRect(window.hwnd, &rc);
  // 116 pixels down falls within the label's band, 73 to 160.
  const int midY = rc.top + 116;
  // What the screen shows behind the still hidden window, read before the transition starts.
  const COLORREF behind = ScreenPixel(rc.left + 50, midY);
  COLORREF left = CLR_INVALID, middle = CLR_INVALID, finalMiddle = CLR_INVALID;
  host.onDispatch = [&](int n) {
    if (n == 0) {
      left = ScreenPixel(rc.left + 50, midY);
      middle = ScreenPixel(rc.left + 153, midY);
    }
  };
  window.Transition(kEffectTurnIn, kTransitionShow);
  Drain();
  // Read after the end at the same left point, which the window now covers.
  finalMiddle = ScreenPixel(rc.left + 50, midY);
  EXPECT_EQ(left, behind);
  // 3 * 230 = 690, an average of at least 230 per channel.
  EXPECT_GE(Brightness(middle), 3 * 230);       // the white text panel
  EXPECT_GE(Brightness(finalMiddle), 3 * 230);  // and the whole window at the end
}

// A window that is layered with an overall opacity of its own keeps it, and the frames use it.
TEST_F(TransitionTest, WindowsOwnOpacityIsUsedAndKept) {
  AnswerWindow window;
  // The test sets its own layered style and alpha of 200 before the transition.
  SetWindowLongPtrW(window.hwnd, GWL_EXSTYLE, GetWindowLongPtrW(window.hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window.hwnd, 0, 200, LWA_ALPHA);
  RECT rc;
  GetWindowRect(window.hwnd, &rc);
  COLORREF middle = CLR_INVALID;
  host.onDispatch = [&](int n) {
    if (n == 5) middle = ScreenPixel(rc.left + 153, rc.top + 116);  // the last frame, at 0 degrees
  };
  EXPECT_EQ(window.Transition(kEffectTurnIn, kTransitionShow).int32, 0);
  // Over black, white at alpha 200 reads 255 * 200 / 255 = 200 in red; the margin of 6 allows for
  // rounding.
  EXPECT_NEAR(GetRValue(middle), 200, 6);  // white at 200 / 255, over the black screen
  EXPECT_TRUE(Layered(window.hwnd));
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window.hwnd, nullptr, &alpha, &flags));
  // The window's own alpha and LWA_ALPHA flag outlast the transition.
  EXPECT_EQ(alpha, 200);
  EXPECT_TRUE(flags & LWA_ALPHA);
}

}  // namespace
}  // namespace skinkit_test
