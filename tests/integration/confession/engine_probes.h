// What the scenario reads of the kit engine that the program itself mapped: its elements and its
// windows' effect logs, through the engine's entry points for tests.
#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

#include "platform/duikit/engine/engine_api.h"

struct EffectLog {
  DuiEffectLogInfo info{};  // type 0 when the engine recorded no effect
  std::vector<DuiEffectFrameRecord> frames;
};

DuiElementInfo InspectElement(intptr_t element);
// The window's last effect.
EffectLog ReadEffectLog(HWND window);
// The elements that exist and were made after `element`, oldest first.
std::vector<DuiElementInfo> ElementsMadeAfter(intptr_t element);

// Watches the messages sent on this thread while it lives. As soon as the program has mapped the
// engine, and so before the question window is shown, it has the engine record effects; when the
// question window is destroyed, it keeps the window's last effect, the closing one.
class EngineWatch {
 public:
  EngineWatch();
  ~EngineWatch();
  EngineWatch(const EngineWatch&) = delete;
  EngineWatch& operator=(const EngineWatch&) = delete;

  const EffectLog& ClosingEffect() const { return closingEffect_; }

 private:
  static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam);
  void See(const CWPSTRUCT& message);

  HHOOK hook_ = nullptr;
  bool recording_ = false;
  EffectLog closingEffect_;
};
