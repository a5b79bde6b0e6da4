/*
 * Stores the callback given at start-up and routes events and message dispatch through it; with
 * none set, events are dropped and pending messages go through PumpPendingMessages instead.
 */
#include "platform/skinkit/host_callback.h"

#include "platform/skinkit/message_pump.h"

namespace skinkit {
namespace {
RtHostCallback gHostCallback = nullptr;  // UI thread only
}

void SetHostCallback(RtHostCallback host) { gHostCallback = host; }

void RaiseEvent(const RtEventSource& source, int32_t event, int32_t arg1, int32_t arg2) {
  if (gHostCallback == nullptr) return;
  // The host gets the address of this stack array, so it must read both arguments before it
  // returns.
  const int32_t args[2] = {arg1, arg2};
  gHostCallback(kRtHostRaiseEvent, reinterpret_cast<intptr_t>(&source), event, reinterpret_cast<intptr_t>(args));
}

void DispatchPending() {
  if (gHostCallback != nullptr) {
    gHostCallback(kRtHostDispatchPending, 0, 0, 0);
  } else {
    PumpPendingMessages();
  }
}

}  // namespace skinkit
