/*
 * Runs the run time's three message loops: the main loop, the nested loop of a modal load, which
 * turns until its window's record is gone, and a pump for messages already queued. The first two
 * send every message through Dispatch, which first lets Esc close a window.
 */
#include "platform/runtime/message_loops.h"

#include "platform/runtime/window_registry.h"

using namespace rt;

namespace {
bool gLoopStarted;

// Esc in a loaded window whose definition lets Esc close it asks the window to close.
bool ClosedByEscape(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE || !msg.hwnd) return false;
  // The key goes to the focused control; the definition belongs to its top-level window.
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  LoadedWindow* window = FindLoadedWindow(root);
  if (!window || !window->def->escCloses) return false;
  SendMessageW(root, WM_CLOSE, 0, 0);
  return true;
}

void Dispatch(const MSG& msg) {
  if (ClosedByEscape(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}
}  // namespace

bool rt::MessageLoopStarted() { return gLoopStarted; }

void RtRunMessageLoop() {
  gLoopStarted = true;
  // With no window loaded, nothing would ever post the WM_QUIT that ends the loop.
  if (!AnyLoadedWindow()) return;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
}

void rt::RunModalLoop(HWND window) {
  MSG msg;
  while (FindLoadedWindow(window)) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    // -1 is a GetMessageW failure; the loop ends without posting anything.
    if (got == -1) return;
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Dispatch(msg);
  }
}

void RtProcessEvents() {
  MSG msg;
  // The first look leaves the message queued, so a WM_QUIT stays for the loop that must end on it.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return;
    if (msg.message == WM_QUIT) {  // posted between the two looks
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}
