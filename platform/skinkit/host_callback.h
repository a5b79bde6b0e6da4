// The run time as SkinKit sees it: the callback handed to the library at start-up.
#pragma once

#include <cstdint>

#include "platform/runtime/runtime.h"

namespace skinkit {

void SetHostCallback(RtHostCallback host);  // null at exit

// Raises `event` of the component `source` with two arguments; nothing without a host.
void RaiseEvent(const RtEventSource& source, int32_t event, int32_t arg1 = 0, int32_t arg2 = 0);

// Dispatches pending messages through the host (so that its own message handling applies), or
// with SkinKit's own pump when there is no host.
void DispatchPending();

}  // namespace skinkit
