// Deferred destruction and the pending-message pump.
#include "platform/runtime/window_procedure.h"
#include "tests/integration/runtime/runtime_test.h"

using namespace fixture;

using namespace rt;

namespace {
using Loops = RuntimeTest;

TEST_F(Loops, DeferredDestructionWaitsForTheNextLoopTurn) {
  HWND window = Load(kPlain);
  RtDestroyWindow(Window(kPlain));
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(Handle(kPlain), window);  // still loaded until the loop runs
  RtDestroyWindow(Window(kPlain));    // asking twice changes nothing
  RtProcessEvents();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(Handle(kPlain), nullptr);
  // Destruction is no close: no close event is raised.
  EXPECT_EQ(CountEvents(kPlain, kPlainUnit, 12), 0);
  EXPECT_EQ(CountEvents(kPlain, kPlainUnit, 1), 0);
}

TEST_F(Loops, TheDestroyMessageActsOnlyOnARequestOfTheRunTime) {
  // A kit in front of the window may pass on a message of the same number that it uses itself.
  HWND window = Load(kPlain);
  PostMessageW(window, kMsgDestroyDeferred, 0, 0);
  RtProcessEvents();
  EXPECT_TRUE(IsWindow(window));
}

TEST_F(Loops, DestroyingSomethingNotLoadedDoesNothing) {
  RtDestroyWindow(Window(kAnswer));
  RtDestroyWindow(Window(kAnswer), {1, 1});
  EXPECT_EQ(RtGetWindowHandle(Window(0x5200FFFF)), nullptr);
}

TEST_F(Loops, GivenButZeroImmediatelyStillDefers) {
  HWND window = Load(kPlain);
  RtDestroyWindow(Window(kPlain), {0, 1});
  EXPECT_TRUE(IsWindow(window));
  RtProcessEvents();
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Loops, ProcessEventsDispatchesWhatIsQueuedAndStopsBeforeAQuit) {
  struct QuitCase {
    const char* how;
    bool quitAmongTheMessages;
    int ranBeforeQuit;
  };
  for (const QuitCase& c : {QuitCase{"PostQuitMessage", false, 2}, QuitCase{"WM_QUIT in the queue", true, 1}}) {
    int ran = 0;
    PostToLoop([&ran] { ++ran; });
    if (c.quitAmongTheMessages)
      PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 5, 0);
    else
      PostQuitMessage(5);
    PostToLoop([&ran] { ++ran; });
    RtProcessEvents();
    EXPECT_EQ(ran, c.ranBeforeQuit) << c.how;
    MSG msg;
    // The quit is the next message and is still there.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << c.how;
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT)) << c.how;
    EXPECT_EQ(msg.wParam, 5u) << c.how;
    RtProcessEvents();
    EXPECT_EQ(ran, 2) << c.how;
  }
}

TEST_F(Loops, ProcessEventsReturnsWhenNothingIsQueued) {
  DrainMessages();
  RtProcessEvents();
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(Loops, WithoutTheMainLoopTheLastWindowsDestructionPostsNoQuit) {
  Load(kPlain);
  Load(kQuiet);
  RtDestroyWindow(Window(kPlain), {1, 1});
  RtDestroyWindow(Window(kQuiet));
  RtProcessEvents();
  EXPECT_EQ(Handle(kQuiet), nullptr);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}
}  // namespace
