#include "platform/runtime/window_registry.h"

#include <algorithm>
#include <memory>

namespace {
std::vector<std::unique_ptr<LoadedWindow>> gWindows;  // in load order

template <typename Match>
LoadedWindow* FindNewest(Match match) {
  auto found = std::find_if(gWindows.rbegin(), gWindows.rend(), [&](const auto& w) { return match(*w); });
  return found == gWindows.rend() ? nullptr : found->get();
}
}  // namespace

LoadedWindow& AddLoadedWindow(const RtWindowDef& def) {
  gWindows.push_back(std::make_unique<LoadedWindow>());
  gWindows.back()->def = &def;
  return *gWindows.back();
}

void ForgetLoadedWindow(const LoadedWindow* window) {
  auto found = std::find_if(gWindows.begin(), gWindows.end(), [&](const auto& w) { return w.get() == window; });
  if (found != gWindows.end()) gWindows.erase(found);
}

LoadedWindow* FindLoadedWindow(HWND handle) {
  if (!handle) return nullptr;
  return FindNewest([handle](const LoadedWindow& w) { return w.handle == handle; });
}

LoadedWindow* FindLoadedWindow(uint32_t windowId) {
  return FindNewest([windowId](const LoadedWindow& w) { return w.def->windowId == windowId; });
}

LoadedControl* FindLoadedControl(LoadedWindow& window, uint32_t unitId) {
  auto found = std::find_if(window.controls.begin(), window.controls.end(),
                            [unitId](const LoadedControl& c) { return c.def->unitId == unitId; });
  return found == window.controls.end() ? nullptr : &*found;
}

LoadedControl* FindLoadedControl(LoadedWindow& window, HWND handle) {
  if (!handle) return nullptr;
  auto found = std::find_if(window.controls.begin(), window.controls.end(),
                            [handle](const LoadedControl& c) { return c.handle == handle; });
  return found == window.controls.end() ? nullptr : &*found;
}

std::vector<HWND> LoadedWindowHandles() {
  std::vector<HWND> handles;
  for (const auto& w : gWindows) {
    if (w->handle) handles.push_back(w->handle);
  }
  return handles;
}

bool AnyLoadedWindow() { return !gWindows.empty(); }
