/*
 * Routes the messages of every window built from a definition to run-time events and teardown.
 * WM_CLOSE dispatches the close-query and close events before destroying the window, and the
 * deferred request destroys it only while the record's closing flag is set. WM_DESTROY re-enables
 * what the modal load disabled and lets each library destroy its component; WM_NCDESTROY drops the
 * registry record, frees its fonts and may end the message loop. The record is looked up by handle
 * for each message and again after any event dispatch, because a handler may have destroyed the
 * window.
 */
#include "platform/runtime/window_procedure.h"

#include "platform/runtime/definitions.h"
#include "platform/runtime/message_loops.h"
#include "platform/runtime/window_teardown.h"

using namespace rt;

namespace {
// Stops at the first dispatch that returns false, so a close-query handler that refuses keeps the
// window; the window is destroyed only when both events pass and it still exists.
void Close(HWND handle) {
  const RtWindowDef& def = *FindLoadedWindow(handle)->def;
  for (int32_t event : {kEventCloseQuery, kEventClose}) {
    // A handler may have destroyed the window already.
    if (!RtDispatchEvent(def.windowId, def.unitId, event) || !FindLoadedWindow(handle)) return;
  }
  DestroyLoadedWindow(handle);
}

void Clicked(LoadedWindow& window, HWND button) {
  if (LoadedControl* control = FindLoadedControl(window, button)) {
    RtDispatchEvent(window.def->windowId, control->def->unitId, kEventClicked);
  }
}

// Returns 0 for anything that is not one of our labels, so the caller falls through to default
// colouring. For a label, the nonzero system brush becomes the result of WM_CTLCOLORSTATIC; a
// system colour brush needs no freeing.
LRESULT LabelColours(LoadedWindow& window, HDC dc, HWND control) {
  LoadedControl* label = FindLoadedControl(window, control);
  if (!label || label->def->type != kRtTypeLabel) return 0;
  SetTextColor(dc, static_cast<const RtLabelProps*>(label->def->properties)->textColour);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void DestroyComponents(LoadedWindow& window) {
  for (LoadedControl& control : window.controls) {
    if (control.component) control.library->destroy(control.component);
    // Cleared after destroy, so a later pass does not hand the same component to the library
    // again.
    control.component = nullptr;
  }
}

// Runs after the default WM_NCDESTROY processing, and the record pointer is not used after
// ForgetLoadedWindow has erased it.
void Forget(HWND handle) {
  LoadedWindow* window = FindLoadedWindow(handle);
  for (HFONT font : window->fonts) DeleteObject(font);
  ForgetLoadedWindow(window);
  // A loop waiting in GetMessage re-tests its window only when a message arrives.
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
  // Quits only when the last window is gone and a loop is running, so windows torn down before the
  // loop starts post no WM_QUIT.
  if (!AnyLoadedWindow() && MessageLoopStarted()) PostQuitMessage(0);
}
}  // namespace

LRESULT CALLBACK rt::RuntimeWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that carries the handle. Storing it in the record passed as
  // lpCreateParams lets FindLoadedWindow match this message and every later one.
  if (message == WM_NCCREATE) {
    static_cast<LoadedWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->handle = handle;
  }
  LoadedWindow* window = FindLoadedWindow(handle);
  // Messages that arrive before WM_NCCREATE, or after the record is forgotten, get only default
  // processing.
  if (!window) return DefWindowProcW(handle, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE:
      Close(handle);
      return 0;
    case kMsgDestroyDeferred:
      // Only our own request: a kit in front may hand on a WM_APP message of its own.
      if (!window->closing) break;
      window->closing = false;
      DestroyLoadedWindow(handle);
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) Clicked(*window, reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      if (LRESULT brush = LabelColours(*window, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
        return brush;
      }
      break;
    case WM_DESTROY:
      RestoreDisabledWindows(*window);
      DestroyComponents(*window);
      return 0;
    case WM_NCDESTROY: {
      // Default processing comes first, and then the record goes, so nothing later in this call
      // touches it.
      const LRESULT result = DefWindowProcW(handle, message, wParam, lParam);
      Forget(handle);
      return result;
    }
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}
