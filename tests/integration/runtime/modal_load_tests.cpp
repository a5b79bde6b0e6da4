/*
 * Tests RtLoadWindow with its modal flag set, which runs a nested loop until the loaded window is
 * gone. Before the load, a test queues callbacks with PostToLoop. These callbacks run inside that
 * loop, record what they see into locals, and then end the window in some way. After the load
 * returns, the test checks what was restored. Tests that loop over cases call TearDown and SetUp
 * between passes so each pass starts afresh.
 */
#include <atomic>
#include <thread>

#include "tests/integration/runtime/runtime_test.h"

using namespace fixture;

namespace {
using ModalLoad = RuntimeTest;

// What the loop saw while the modal window was up.
struct Seen {
  // Defaults are the opposite of what the tests expect, so a Look that never ran fails every
  // check, not only the one on ran.
  bool ran = false;
  bool answerVisible = false, answerEnabled = false, plainEnabled = true, quietEnabled = true;
  HWND owner = nullptr;
  LONG_PTR exStyle = 0;
};

// Called from inside the nested loop, while the answer window is up.
void Look(Seen& seen) {
  HWND answer = Handle(kAnswer);
  seen.ran = true;
  seen.answerVisible = IsWindowVisible(answer);
  seen.answerEnabled = IsWindowEnabled(answer);
  seen.plainEnabled = IsWindowEnabled(Handle(kPlain));
  seen.quietEnabled = IsWindowEnabled(Handle(kQuiet));
  seen.owner = GetWindow(answer, GW_OWNER);
  seen.exStyle = GetWindowLongPtrW(answer, GWL_EXSTYLE);
}

struct Ending {
  const char* how;
  std::function<void()> end;
};

TEST_F(ModalLoad, DisablesTheOtherWindowsUntilTheModalWindowIsGoneWhicheverWayItGoes) {
  // Five ways the answer window can go: deferred destruction, immediate destruction, a close
  // message, Esc, and DestroyWindow called past the run time.
  const Ending endings[] = {
      {"deferred destroy", [] { RtDestroyWindow(Window(kAnswer)); }},
      {"immediate destroy",
       [] {
         RtDestroyWindow(Window(kAnswer), {1, 1});
       }},
      {"close request", [] { PostMessageW(Handle(kAnswer), WM_CLOSE, 0, 0); }},
      {"Esc", [] { PostMessageW(Handle(kAnswer), WM_KEYDOWN, VK_ESCAPE, 0x00010001); }},
      {"native destroy", [] { DestroyWindow(Handle(kAnswer)); }},
  };
  for (const Ending& ending : endings) {
    HWND plain = Load(kPlain);
    HWND quiet = Load(kQuiet);
    EnableWindow(quiet, FALSE);  // was disabled before the load: stays so afterwards
    Seen seen;
    // Runs in the nested loop once the answer window is shown.
    PostToLoop([&] {
      Look(seen);
      ending.end();
    });
    // The load returns true whichever ending was used.
    EXPECT_TRUE(RtLoadWindow(Window(kAnswer), nullptr, true)) << ending.how;

    ASSERT_TRUE(seen.ran) << ending.how;
    EXPECT_TRUE(seen.answerVisible) << ending.how;
    EXPECT_TRUE(seen.answerEnabled) << ending.how;
    EXPECT_FALSE(seen.plainEnabled) << ending.how;
    EXPECT_FALSE(seen.quietEnabled) << ending.how;
    EXPECT_EQ(Handle(kAnswer), nullptr) << ending.how;
    // Only windows the load itself disabled are enabled again; quiet was disabled before the load
    // and stays so.
    EXPECT_TRUE(IsWindowEnabled(plain)) << ending.how;
    EXPECT_FALSE(IsWindowEnabled(quiet)) << ending.how;
    // Starts the next ending from a fresh fixture.
    TearDown();
    SetUp();
  }
}

TEST_F(ModalLoad, ModalWindowsBelongToTheHiddenOwnerAndGetNoTaskBarButton) {
  HWND plain = Load(kPlain);
  Seen seen;
  PostToLoop([&] {
    Look(seen);
    RtDestroyWindow(Window(kAnswer));
  });
  RtLoadWindow(Window(kAnswer), nullptr, true);
  ASSERT_TRUE(seen.ran);
  // The owner is neither null nor the plain window, and it is not visible.
  ASSERT_NE(seen.owner, nullptr);
  EXPECT_NE(seen.owner, plain);
  EXPECT_FALSE(IsWindowVisible(seen.owner));
  EXPECT_FALSE(seen.exStyle & WS_EX_APPWINDOW);
  // The answer window is expected to be topmost.
  EXPECT_TRUE(seen.exStyle & WS_EX_TOPMOST);
  // Without a modal loop the window has no owner.
  EXPECT_EQ(GetWindow(Load(kQuiet), GW_OWNER), nullptr);
}

TEST_F(ModalLoad, CreatedHandlerRunsBeforeTheWindowIsShownAndBeforeOthersAreDisabled) {
  HWND plain = Load(kPlain);
  // The start values are the opposite of the expected ones, so a handler that never ran fails both
  // checks.
  bool answerVisible = true, plainEnabled = false;
  gOnEvent = [&](const Event& e) {
    if (e.window != kAnswer || e.event != 0) return;
    answerVisible = IsWindowVisible(Handle(kAnswer));
    plainEnabled = IsWindowEnabled(plain);
  };
  // Ends the modal load once its loop runs.
  PostToLoop([] { RtDestroyWindow(Window(kAnswer)); });
  RtLoadWindow(Window(kAnswer), nullptr, true);
  EXPECT_FALSE(answerVisible);
  EXPECT_TRUE(plainEnabled);
}

TEST_F(ModalLoad, AWindowDestroyedByItsCreatedHandlerReturnsAtOnce) {
  HWND plain = Load(kPlain);
  gOnEvent = [](const Event& e) {
    // Destroyed at once during its created event, so the load returns without waiting in its loop,
    // and plain ends up enabled.
    if (e.window == kAnswer && e.event == 0) RtDestroyWindow(Window(kAnswer), {1, 1});
  };
  EXPECT_TRUE(RtLoadWindow(Window(kAnswer), nullptr, true));
  EXPECT_EQ(Handle(kAnswer), nullptr);
  EXPECT_TRUE(IsWindowEnabled(plain));
}

TEST_F(ModalLoad, AQuitEndsTheNestedLoopAndIsPostedAgainForTheOuterLoops) {
  HWND plain = Load(kPlain);
  // Ends the nested loop with exit code 7. The load still returns true, and the quit is queued
  // again for the outer loop.
  PostToLoop([] { PostQuitMessage(7); });
  EXPECT_TRUE(RtLoadWindow(Window(kAnswer), nullptr, true));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  // The window outlives the loop, and the others are usable again.
  EXPECT_NE(Handle(kAnswer), nullptr);
  EXPECT_TRUE(IsWindowEnabled(plain));
}

TEST_F(ModalLoad, LoadingAWindowThatIsUpBringsItForwardInsteadOfBuildingAnother) {
  // A second load while the modal one runs, as a second click during the opening does.
  for (bool minimised : {false, true}) {
    Events().clear();
    // Opposite start values, as above, so checks fail if the callback never ran.
    bool secondResult = false, iconicAfter = true;
    HWND activeAfter = nullptr;
    PostToLoop([&] {
      // In the second pass the window is minimised first, to check that the second load restores
      // it.
      if (minimised) ShowWindow(Handle(kAnswer), SW_MINIMIZE);
      // A second modal load of the same window returns true without building another.
      secondResult = RtLoadWindow(Window(kAnswer), nullptr, true);
      iconicAfter = IsIconic(Handle(kAnswer));
      activeAfter = GetActiveWindow();
      RtDestroyWindow(Window(kAnswer));
    });
    HWND answer = nullptr;
    gOnEvent = [&answer](const Event& e) {
      if (e.window == kAnswer && e.event == 0) answer = Handle(kAnswer);
    };
    EXPECT_TRUE(RtLoadWindow(Window(kAnswer), nullptr, true));
    EXPECT_TRUE(secondResult) << minimised;
    EXPECT_FALSE(iconicAfter) << minimised;
    if (!minimised) {
      // Checked only when the window was not minimised.
      EXPECT_EQ(activeAfter, answer);
    }
    // One created event and three library components show the window was built only once.
    EXPECT_EQ(CountEvents(kAnswer, kAnswerUnit, 0), 1) << minimised;
    EXPECT_EQ(Library().created.size(), 3u) << minimised;
    TearDown();
    SetUp();
  }
}

TEST_F(ModalLoad, AWindowClosedFromAnotherThreadEndsTheLoopWithoutFurtherMessages) {
  // The close arrives as a sent message, handled inside GetMessage: no posted message follows it.
  const DWORD uiThread = GetCurrentThreadId();
  // A manual-reset event, left unsignalled until the load returns.
  HANDLE loadReturned = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> neededRescue{false};
  std::thread closer;
  PostToLoop([&] {
    HWND answer = Handle(kAnswer);
    // The handle is read on the UI thread and copied into the closer thread.
    closer = std::thread([&, answer] {
      SendMessageW(answer, WM_CLOSE, 0, 0);
      // Waits up to 10 seconds for the load to return.
      if (WaitForSingleObject(loadReturned, 10000) == WAIT_TIMEOUT) {
        neededRescue = true;  // the loop kept waiting; wake it so the test can fail instead of hang
        PostThreadMessageW(uiThread, WM_NULL, 0, 0);
      }
    });
  });
  EXPECT_TRUE(RtLoadWindow(Window(kAnswer), nullptr, true));
  // Releases the closer thread from its wait.
  SetEvent(loadReturned);
  closer.join();
  CloseHandle(loadReturned);
  EXPECT_FALSE(neededRescue);
  EXPECT_EQ(Handle(kAnswer), nullptr);
}

TEST_F(ModalLoad, AWindowOnItsWayOutIsBuiltAnew) {
  HWND first = Load(kPlain);
  // Deferred destruction: the old window is still up but on its way out.
  RtDestroyWindow(Window(kPlain));
  // The load builds a new window rather than reusing the one on its way out, which raises a second
  // created event.
  HWND second = Load(kPlain);
  EXPECT_NE(second, first);
  EXPECT_EQ(CountEvents(kPlain, kPlainUnit, 0), 2);
  // The deferred destruction removes only the first window, and the handle stays the second one.
  RtProcessEvents();
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(IsWindow(second));
  EXPECT_EQ(Handle(kPlain), second);
}

TEST_F(ModalLoad, NestedModalLoadsRestoreEachLevel) {
  HWND plain = Load(kPlain);
  bool answerEnabledInside = true, plainEnabledInside = true, answerAloneEnabledBetween = false;
  PostToLoop([&] {
    // Inside the first modal load (kAnswer), load kQuiet modally on top of it.
    PostToLoop([&] {
      // Inside the inner load, both answer and plain are expected to be disabled.
      answerEnabledInside = IsWindowEnabled(Handle(kAnswer));
      plainEnabledInside = IsWindowEnabled(plain);
      RtDestroyWindow(Window(kQuiet));
    });
    RtLoadWindow(Window(kQuiet), nullptr, true);
    // Taken after the inner load returned: answer is enabled again, while plain is still disabled
    // by the outer load.
    answerAloneEnabledBetween = IsWindowEnabled(Handle(kAnswer)) && !IsWindowEnabled(plain);
    RtDestroyWindow(Window(kAnswer));
  });
  RtLoadWindow(Window(kAnswer), nullptr, true);
  EXPECT_FALSE(answerEnabledInside);
  EXPECT_FALSE(plainEnabledInside);
  EXPECT_TRUE(answerAloneEnabledBetween);
  // After both loads have ended, plain is enabled again.
  EXPECT_TRUE(IsWindowEnabled(plain));
}
}  // namespace
