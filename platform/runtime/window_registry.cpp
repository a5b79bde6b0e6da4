/*
 * Keeps the records of the live windows in one vector, in load order. Each record sits behind its
 * own unique_ptr, so its address stays fixed while others are added or erased. Lookups by handle
 * or by definition id search from the newest record, so a later load of the same definition wins.
 */
#include "platform/runtime/window_registry.h"

#include <algorithm>
#include <memory>

using namespace rt;

namespace {
std::vector<std::unique_ptr<LoadedWindow>> gWindows;  // in load order

template <typename Match>
LoadedWindow* FindNewest(Match match) {
  // Reverse iterators: the match added last is the one returned.
  auto found = std::find_if(gWindows.rbegin(), gWindows.rend(), [&](const auto& w) { return match(*w); });
  return found == gWindows.rend() ? nullptr : found->get();
}
}  // namespace

LoadedWindow& rt::AddLoadedWindow(const RtWindowDef& def) {
  gWindows.push_back(std::make_unique<LoadedWindow>());
  gWindows.back()->def = &def;
  return *gWindows.back();
}

void rt::ForgetLoadedWindow(const LoadedWindow* window) {
  auto found = std::find_if(gWindows.begin(), gWindows.end(), [&](const auto& w) { return w.get() == window; });
  if (found != gWindows.end()) gWindows.erase(found);
}

LoadedWindow* rt::FindLoadedWindow(HWND handle) {
  // A null handle never matches, not even records whose window is not created yet and still hold
  // nullptr.
  if (!handle) return nullptr;
  return FindNewest([handle](const LoadedWindow& w) { return w.handle == handle; });
}

LoadedWindow* rt::FindLoadedWindow(uint32_t windowId) {
  return FindNewest([windowId](const LoadedWindow& w) { return w.def->windowId == windowId; });
}

LoadedControl* rt::FindLoadedControl(LoadedWindow& window, uint32_t unitId) {
  auto found = std::find_if(window.controls.begin(), window.controls.end(),
                            [unitId](const LoadedControl& c) { return c.def->unitId == unitId; });
  // Points into the controls vector, so it stays valid only until that vector changes.
  return found == window.controls.end() ? nullptr : &*found;
}

LoadedControl* rt::FindLoadedControl(LoadedWindow& window, HWND handle) {
  if (!handle) return nullptr;
  auto found = std::find_if(window.controls.begin(), window.controls.end(),
                            [handle](const LoadedControl& c) { return c.handle == handle; });
  return found == window.controls.end() ? nullptr : &*found;
}

std::vector<HWND> rt::LoadedWindowHandles() {
  std::vector<HWND> handles;
  for (const auto& w : gWindows) {
    // Records whose window has no handle yet are left out.
    if (w->handle) handles.push_back(w->handle);
  }
  return handles;
}

bool rt::AnyLoadedWindow() { return !gWindows.empty(); }
