// Loading windows from their definitions, destroying them, and naming them by UnitRef.
#include "platform/runtime/definitions.h"
#include "platform/runtime/lifecycle.h"
#include "platform/runtime/message_loops.h"
#include "platform/runtime/window_builder.h"
#include "platform/runtime/window_procedure.h"
#include "platform/runtime/window_teardown.h"

using namespace rt;

namespace {
// Builds the window, raises its created event and shows the window if it outlived the handler.
// Returns its handle, which may name nothing any more, or null when it could not be built.
HWND Load(const RtWindowDef& def, HWND owner) {
  LoadedWindow* window = BuildWindow(def, owner);
  if (!window) return nullptr;
  HWND handle = window->handle;
  RtDispatchEvent(def.windowId, def.unitId, kEventCreated);
  if (FindLoadedWindow(handle)) {
    ShowWindow(handle, SW_SHOW);
    // A created handler may have shown it without activating it; showing it again activates nothing.
    SetForegroundWindow(handle);
  }
  return handle;
}

// A window that is loaded and not on its way out is brought forward instead of built again.
bool BringForward(uint32_t windowId) {
  LoadedWindow* window = FindLoadedWindow(windowId);
  if (!window || window->closing) return false;
  if (IsIconic(window->handle))
    ShowWindow(window->handle, SW_RESTORE);
  else
    SetActiveWindow(window->handle);
  return true;
}

void DisableOtherWindows(HWND modal) {
  std::vector<DisabledWindow> disabled;
  for (HWND other : LoadedWindowHandles()) {
    if (other == modal) continue;
    disabled.push_back({other, IsWindowEnabled(other) != FALSE});
    EnableWindow(other, FALSE);
  }
  LoadedWindow* window = FindLoadedWindow(modal);
  if (window)
    window->disabled = std::move(disabled);
  else
    EnableAgain(disabled);  // gone while the others were being disabled
}

HWND UnitHandle(const UnitRef& unit) {
  LoadedWindow* window = FindLoadedWindow(unit.windowId);
  if (!window) return nullptr;
  if (unit.unitId == window->def->unitId) return window->handle;
  LoadedControl* control = FindLoadedControl(*window, unit.unitId);
  return control ? control->handle : nullptr;
}
}  // namespace

void RtLoadStartWindow(uint32_t windowId) {
  if (BringForward(windowId)) return;
  const RtWindowDef* def = FindWindowDef(windowId);
  if (!def || !Load(*def, nullptr)) RtFatalError(L"载入启动窗口失败");
}

bool RtLoadWindow(const UnitRef& window, HWND parent, bool modal) {
  if (BringForward(window.windowId)) return true;
  const RtWindowDef* def = FindWindowDef(window.windowId);
  if (!def) return false;
  // A modal window without a parent belongs to the hidden owner, which keeps it off the task bar.
  HWND owner = parent ? parent : modal ? HiddenOwnerWindow() : nullptr;
  HWND active = GetActiveWindow();
  HWND handle = Load(*def, owner);
  if (!handle) return false;
  if (modal && FindLoadedWindow(handle)) {
    DisableOtherWindows(handle);
    RunModalLoop(handle);
    // Left by WM_QUIT with the window still there: the others must not stay disabled.
    if (LoadedWindow* left = FindLoadedWindow(handle)) RestoreDisabledWindows(*left);
    // The window that had the keyboard before gets it back, whichever window the system chose.
    if (active && IsWindow(active) && IsWindowEnabled(active) && !FindLoadedWindow(handle)) SetForegroundWindow(active);
  }
  return true;
}

void RtDestroyWindow(const UnitRef& window, RtOptionalInt immediately) {
  LoadedWindow* loaded = FindLoadedWindow(window.windowId);
  if (!loaded) return;
  if (immediately.given && immediately.value) {
    DestroyLoadedWindow(loaded->handle);
    return;
  }
  loaded->closing = PostMessageW(loaded->handle, kMsgDestroyDeferred, 0, 0) != FALSE;
}

HWND RtGetWindowHandle(const UnitRef& window) { return UnitHandle(window); }

intptr_t RtSendMessage(const UnitRef& window, int32_t message, intptr_t wParam, intptr_t lParam) {
  HWND handle = UnitHandle(window);
  return handle ? SendMessageW(handle, static_cast<UINT>(message), static_cast<WPARAM>(wParam), lParam) : 0;
}
