/*
 * Implements the RuntimeTest fixture and its helpers. PostToLoop stores work in a static queue and
 * posts WM_APP + 40 to a hidden message-only probe window. Each such message that ProbeProc
 * receives pops and runs one item, so items run in posting order under whichever loop dispatches
 * them. SetUp resets the event list and the library log but keeps the log's host callback.
 * TearDown destroys every loaded window in kAllWindows, drops unrun work and drains the queue.
 */
#include "tests/integration/runtime/runtime_test.h"

#include <deque>

using namespace fixture;

namespace {
constexpr UINT kMsgRunWork = WM_APP + 40;

// A function-local static is built on first use, so the queue exists before any caller needs it.
std::deque<std::function<void()>>& Pending() {
  static std::deque<std::function<void()>> pending;
  return pending;
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A probe message that arrives after TearDown has cleared the queue finds it empty and falls
  // through to DefWindowProcW.
  if (message == kMsgRunWork && !Pending().empty()) {
    std::function<void()> work = std::move(Pending().front());
    Pending().pop_front();
    work();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND ProbeWindow() {
  // The window is created once per process on first use. HWND_MESSAGE makes it message-only, so it
  // is never shown.
  static HWND probe = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RuntimeTestProbe";
    RegisterClassW(&wc);
    return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  }();
  return probe;
}
}  // namespace

void PostToLoop(std::function<void()> work) {
  Pending().push_back(std::move(work));
  PostMessageW(ProbeWindow(), kMsgRunWork, 0, 0);
}

void DrainMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is discarded so that a quit left by one test cannot end a loop in a later test.
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void RuntimeTest::SetUpTestSuite() {
  // gtest calls this once per suite. The guard keeps RtInitialize to a single call per process,
  // because several suites share this fixture.
  static bool initialised = false;
  if (initialised) return;
  initialised = true;
  RtInitialize();
}

void RuntimeTest::SetUp() {
  Events().clear();
  gOnEvent = nullptr;
  LibraryLog& library = Library();
  // Only the host callback survives the reset; every other field of the log returns to its
  // default.
  RtHostCallback host = library.host;
  library = LibraryLog{};
  library.host = host;
}

void RuntimeTest::TearDown() {
  gOnEvent = nullptr;
  // Destroys each window repeatedly until it has no handle left.
  for (uint32_t id : kAllWindows) {
    while (RtGetWindowHandle(Window(id))) RtDestroyWindow(Window(id), {1, 1});
  }
  Pending().clear();
  DrainMessages();
}

HWND Load(uint32_t windowId) {
  EXPECT_TRUE(RtLoadWindow(Window(windowId), nullptr, false));
  return RtGetWindowHandle(Window(windowId));
}

HWND Handle(uint32_t windowId, uint32_t unitId) { return RtGetWindowHandle(Unit(windowId, unitId)); }

HWND Handle(uint32_t windowId) { return RtGetWindowHandle(Window(windowId)); }

int CountEvents(uint32_t windowId, uint32_t unitId, int32_t event) {
  int count = 0;
  for (const Event& e : Events()) count += e.window == windowId && e.unit == unitId && e.event == event;
  return count;
}
