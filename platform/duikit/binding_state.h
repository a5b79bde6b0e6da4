// The binding's process-wide state: what DuiModuleSetup prepared, and the engine's entry points
// as DuiEngineInit found them in the mapped image, until the engine says it is unloaded. UI
// thread only.
//
// Nothing here is tied to a window: a kit object keeps its window's handle and asks the engine,
// which ties its hosts to the windows; nothing of the binding is deleted late.
#pragma once

#include <cstdint>

#include <windows.h>

#include "platform/duikit/engine/engine_api.h"

namespace duikit {

struct EngineTable {
#define DUIKIT_ENGINE_MEMBER(ordinal, name, result, params) DuiEngine##name##Fn name = nullptr;
  DUI_ENGINE_ENTRY_POINTS(DUIKIT_ENGINE_MEMBER)
#undef DUIKIT_ENGINE_MEMBER
};

struct BindingState {
  bool setUp = false;
  unsigned windowsMajor = 0, windowsMinor = 0;
  HINSTANCE instance = nullptr;
  HICON largeIcon = nullptr, smallIcon = nullptr;
  HCURSOR arrow = nullptr;
  bool engineReady = false;
  EngineTable engine;
};

extern const wchar_t kKitWindowClass[];

BindingState& Binding();
// The engine's entry points, or null before a successful DuiEngineInit and once the engine is
// unloaded.
const EngineTable* Engine();
// The engine's notice that it is being unloaded: its entry points are forgotten.
void EngineUnloaded();

}  // namespace duikit
