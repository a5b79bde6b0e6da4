/*
 * Keeps the run time's callback in a UI-thread global. RaiseEvent hands the host the address of a
 * local two-value array, which is valid only during that call. DispatchPending falls back to
 * SkinKit's own pump when no callback is set.
 */
#include "platform/skinkit/host.h"

#include "platform/skinkit/message_pump.h"

namespace skinkit {
namespace {
RtHostCallback gHost = nullptr;  // UI thread only
}

void SetHost(RtHostCallback host) { gHost = host; }
RtHostCallback Host() { return gHost; }

void RaiseEvent(const RtEventSource& source, int32_t event, int32_t arg1, int32_t arg2) {
  if (gHost == nullptr) return;
  const int32_t args[2] = {arg1, arg2};
  gHost(kRtHostRaiseEvent, reinterpret_cast<intptr_t>(&source), event, reinterpret_cast<intptr_t>(args));
}

void DispatchPending() {
  if (gHost != nullptr) {
    gHost(kRtHostDispatchPending, 0, 0, 0);
  } else {
    PumpPendingMessages();
  }
}

}  // namespace skinkit
