/*
 * Gives back the enabled state saved by a modal load, then destroys the window.
 */
#include "platform/runtime/window_teardown.h"

using namespace rt;

void rt::EnableAgain(const std::vector<DisabledWindow>& windows) {
  for (const DisabledWindow& d : windows) {
    if (IsWindow(d.handle)) EnableWindow(d.handle, d.wasEnabled);
  }
}

void rt::RestoreDisabledWindows(LoadedWindow& window) {
  // Taken out first: enabling sends messages that may come back here.
  std::vector<DisabledWindow> disabled = std::move(window.disabled);
  // A moved-from vector is left in an unspecified state; clear makes it empty, so a re-entrant
  // call finds nothing to restore.
  window.disabled.clear();
  EnableAgain(disabled);
}

void rt::DestroyLoadedWindow(HWND handle) {
  // The record may already be gone; the window is destroyed either way.
  if (LoadedWindow* window = FindLoadedWindow(handle)) RestoreDisabledWindows(*window);
  DestroyWindow(handle);
}
