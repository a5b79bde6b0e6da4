/*
 * Keeps one binding state, made on first use, and hands out the engine table only while
 * engineReady is set.
 */
#include "platform/duikit/binding_state.h"

namespace duikit {

const wchar_t kKitWindowClass[] = L"DuiKitWindow";

BindingState& Binding() {
  static BindingState state;
  return state;
}

const EngineTable* Engine() { return Binding().engineReady ? &Binding().engine : nullptr; }

void EngineUnloaded() {
  Binding().engineReady = false;
  Binding().engine = EngineTable{};
}

}  // namespace duikit
