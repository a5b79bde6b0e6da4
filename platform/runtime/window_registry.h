// The windows built from definitions that exist right now. Records live from the window's
// creation to its WM_NCDESTROY; look them up again after anything that may dispatch messages.
#pragma once

#include <vector>

#include "platform/runtime/runtime.h"

// The run time's internals, behind runtime.h.
namespace rt {

struct LoadedControl {
  const RtControlDef* def;
  HWND handle = nullptr;               // the run time's own kinds
  const RtLibrary* library = nullptr;  // library components
  void* component = nullptr;           // owned by the library
};

struct DisabledWindow {
  HWND handle;
  bool wasEnabled;
};

struct LoadedWindow {
  const RtWindowDef* def;
  HWND handle = nullptr;
  bool closing = false;  // a deferred destruction is on its way
  std::vector<LoadedControl> controls;
  std::vector<HFONT> fonts;              // owned
  std::vector<DisabledWindow> disabled;  // what this window's modal load disabled
};

LoadedWindow& AddLoadedWindow(const RtWindowDef& def);
// Does nothing for a record that is gone already.
void ForgetLoadedWindow(const LoadedWindow* window);
LoadedWindow* FindLoadedWindow(HWND handle);
// The newest window loaded from that definition.
LoadedWindow* FindLoadedWindow(uint32_t windowId);
LoadedControl* FindLoadedControl(LoadedWindow& window, uint32_t unitId);
LoadedControl* FindLoadedControl(LoadedWindow& window, HWND handle);
std::vector<HWND> LoadedWindowHandles();
bool AnyLoadedWindow();

}  // namespace rt
