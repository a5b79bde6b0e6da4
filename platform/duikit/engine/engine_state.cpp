/*
 * Keeps one process-wide EngineState behind a pointer that CreateEngineState makes once and
 * DestroyEngineState deletes, with the easing fallback and the handle-to-element registry built on
 * it.
 */
#include "platform/duikit/engine/engine_state.h"

namespace dui {

namespace {
EngineState* gEngine = nullptr;  // owned; see CreateEngineState
}

// Only valid between CreateEngineState and DestroyEngineState.
EngineState& Engine() { return *gEngine; }

void CreateEngineState() {
  if (gEngine) return;
  gEngine = new EngineState;
  // The start-up default font, until the program sets one: 12 pixels, regular.
  gEngine->defaultFont.face = L"宋体";
  // Zero when registration fails; the host's dispatch ignores a zero message.
  gEngine->effectMessage = RegisterWindowMessageW(L"DuiKitEngineEffectStep");
}

void DestroyEngineState() {
  delete gEngine;
  gEngine = nullptr;
}

double Ease(int curve, double t) {
  if (gEngine && gEngine->host.ease) return gEngine->host.ease(curve, t);
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  // Clamped, then scaled to 0–100: t 0.25 gives 25, t 1.7 gives 100.
  return 100.0 * t;
}

intptr_t RegisterElement(Element* element) {
  // Erased ids are never handed out again.
  intptr_t id = gEngine->nextElementId++;
  gEngine->elements[id] = element;
  return id;
}

void UnregisterElement(intptr_t id) {
  if (gEngine) gEngine->elements.erase(id);
}

Element* FindElement(intptr_t id) {
  if (!gEngine) return nullptr;
  auto it = gEngine->elements.find(id);
  return it == gEngine->elements.end() ? nullptr : it->second;
}

}  // namespace dui
