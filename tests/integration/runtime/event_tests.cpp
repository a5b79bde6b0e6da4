/*
 * Drives the fixture windows with real window messages and with the library host callback, then
 * compares the recorded Events() log. It covers the close sequence, Esc, button clicks, events
 * raised by libraries, the pending-message pump and RtSendMessage. Each bound handler appends one
 * Event, and gOnEvent lets a test act from inside a handler.
 */
#include "tests/integration/runtime/runtime_test.h"

using namespace fixture;

namespace {
using RuntimeEvents = RuntimeTest;

// Keeps the log's order. For example, a log of (plain, unit, 0), (plain, button, 0), (plain, unit,
// 12) gives {0, 12} for the plain window's unit.
std::vector<int32_t> WindowEvents(uint32_t window, uint32_t unit) {
  std::vector<int32_t> events;
  for (const Event& e : Events()) {
    if (e.window == window && e.unit == unit) events.push_back(e.event);
  }
  return events;
}

TEST_F(RuntimeEvents, CloseRaisesEvents12Then1AndDestroysTheWindow) {
  // A kit in front of the run time's procedure may hide the window before passing WM_CLOSE on.
  for (bool hiddenFirst : {false, true}) {
    // The log is shared across passes, so each pass clears it; the 0 expected below then comes
    // from this pass's Load.
    Events().clear();
    HWND window = Load(kPlain);
    if (hiddenFirst) ShowWindow(window, SW_HIDE);
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WindowEvents(kPlain, kPlainUnit), (std::vector<int32_t>{0, 12, 1})) << hiddenFirst;
    EXPECT_FALSE(IsWindow(window)) << hiddenFirst;
    EXPECT_EQ(Handle(kPlain), nullptr);
  }
}

// gOnEvent runs after event 12 is recorded, so destroying the window there means event 1 is never
// raised.
TEST_F(RuntimeEvents, ACloseHandlerThatDestroysTheWindowEndsTheClose) {
  HWND window = Load(kPlain);
  gOnEvent = [](const Event& e) {
    if (e.event == 12) RtDestroyWindow(Window(kPlain), {1, 1});
  };
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WindowEvents(kPlain, kPlainUnit), (std::vector<int32_t>{0, 12}));
  EXPECT_FALSE(IsWindow(window));
}

// kQuiet binds only event 0, so no close handler exists to act on the close.
TEST_F(RuntimeEvents, UnboundCloseEventsAllowTheClose) {
  HWND window = Load(kQuiet);
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(RuntimeEvents, EscInTheRunTimesLoopClosesOnlyWindowsWhoseDefinitionSaysSo) {
  struct EscCase {
    uint32_t window, target;  // the window, and the unit that has the key
    bool closes;
  };
  const EscCase cases[] = {{kPlain, kPlainUnit, true}, {kPlain, kPlainButton, true}, {kQuiet, kQuietUnit, false}};
  for (const EscCase& c : cases) {
    Events().clear();
    // Stays true unless the fallback finds the window still loaded.
    bool closed = true;
    // The outer callback runs inside the modal loop, so the key and then the fallback are queued
    // behind it in that order.
    PostToLoop([&] {
      PostMessageW(Handle(c.window, c.target), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
      PostToLoop([&] {  // after the key; the loop is over by then if the key closed the window
        // If the key closed the window, this runs after the loop has ended or not at all, and
        // closed stays true.
        if (!Handle(c.window)) return;
        closed = false;
        RtDestroyWindow(Window(c.window));
      });
    });
    // Returns only once the window is gone, either by the key or by the fallback.
    RtLoadWindow(Window(c.window), nullptr, true);  // a modal load runs the run time's loop
    DrainMessages();
    EXPECT_EQ(closed, c.closes) << std::hex << c.target;
    // Through the close path, with its events.
    EXPECT_EQ(CountEvents(kPlain, kPlainUnit, 12), c.closes ? 1 : 0) << std::hex << c.target;
  }
}

TEST_F(RuntimeEvents, PushButtonClicksRaiseEvent0OfTheButton) {
  Load(kPlain);
  SendMessageW(Handle(kPlain, kPlainButton), BM_CLICK, 0, 0);
  EXPECT_EQ(CountEvents(kPlain, kPlainButton, 0), 1);

  // The question window's hidden buttons report clicks all the same.
  HWND question = Load(kQuestion);
  for (uint32_t button : {kButton1, kButton2}) {
    HWND control = Handle(kQuestion, button);
    // Sent to the parent in the form of the button's BN_CLICKED notification.
    SendMessageW(question, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
    EXPECT_EQ(CountEvents(kQuestion, button, 0), 1) << std::hex << button;
  }
  // Other notifications are not clicks.
  HWND control = Handle(kQuestion, kButton1);
  // BN_SETFOCUS leaves the count at 1.
  SendMessageW(question, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_SETFOCUS), reinterpret_cast<LPARAM>(control));
  EXPECT_EQ(CountEvents(kQuestion, kButton1, 0), 1);
}

TEST_F(RuntimeEvents, LibrariesRaiseEventsThroughTheHostCallback) {
  RtHostCallback host = Library().host;
  ASSERT_NE(host, nullptr);  // handed over by RtInitialize
  Load(kAnswer);
  const RtEventSource label{kAnswer, kLabelEx}, button{kAnswer, kButtonEx};
  const int32_t args[2] = {0x00200010, MK_LBUTTON};
  // args points to two ints, which reach the bound arguments handler as arg1 and arg2. Event 7 has
  // no binding, so it returns 1 and records nothing.
  EXPECT_EQ(host(kRtHostRaiseEvent, reinterpret_cast<intptr_t>(&label), 4, reinterpret_cast<intptr_t>(args)), 1);
  EXPECT_EQ(host(kRtHostRaiseEvent, reinterpret_cast<intptr_t>(&button), 0, 0), 1);
  EXPECT_EQ(host(kRtHostRaiseEvent, reinterpret_cast<intptr_t>(&button), 7, 0), 1);  // not bound
  // The first entry is the answer window's event 0 from Load.
  EXPECT_EQ(Events(), (std::vector<Event>{{kAnswer, kAnswerUnit, 0, 0, 0},
                                          {kAnswer, kLabelEx, 4, 0x00200010, MK_LBUTTON},
                                          {kAnswer, kButtonEx, 0, 0, 0}}));
}

TEST_F(RuntimeEvents, EventsOfWindowsThatNoLongerExistAreNotRaised) {
  Load(kAnswer);
  RtDestroyWindow(Window(kAnswer), {1, 1});
  Events().clear();
  const RtEventSource button{kAnswer, kButtonEx};
  EXPECT_EQ(Library().host(kRtHostRaiseEvent, reinterpret_cast<intptr_t>(&button), 0, 0), 1);
  // Both paths still return 1 for a window that is gone.
  EXPECT_EQ(RtDispatchEvent(kAnswer, kAnswerUnit, 0), 1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(RuntimeEvents, LibrariesCanHaveQueuedMessagesDispatched) {
  int ran = 0;
  PostToLoop([&ran] { ++ran; });
  PostToLoop([&ran] { ++ran; });
  // Queued behind the two callbacks; the pump stops before it, so both callbacks run and the quit
  // stays queued.
  PostQuitMessage(0);
  Library().host(kRtHostDispatchPending, 0, 0, 0);
  EXPECT_EQ(ran, 2);
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));  // left for the loops
}

TEST_F(RuntimeEvents, SendMessageReachesTheNamedWindowAndReturnsItsResult) {
  HWND window = Load(kPlain);
  // Each ref is resolved to the loaded window or control; a ref to an unloaded window returns 0.
  EXPECT_EQ(RtSendMessage(Window(kPlain), WM_GETTEXTLENGTH, 0, 0), 2);  // "普通"
  wchar_t text[8]{};
  RtSendMessage(Unit(kPlain, kPlainButton), WM_GETTEXT, 8, reinterpret_cast<intptr_t>(text));
  EXPECT_STREQ(text, L"按我");
  EXPECT_EQ(RtSendMessage(Window(kAnswer), WM_GETTEXTLENGTH, 0, 0), 0);  // not loaded
  // WM_CLOSE sent this way takes the same close path and destroys the window.
  RtSendMessage(Window(kPlain), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
}
}  // namespace
