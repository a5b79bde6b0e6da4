/*
 * Turns requests from libraries into run-time actions. A raised event goes to the handler bound to
 * its window or control, and a pending-dispatch request calls RtProcessEvents.
 */
#include "platform/runtime/events.h"

#include "platform/runtime/definitions.h"
#include "platform/runtime/window_registry.h"

using namespace rt;

int32_t RtDispatchEvent(uint32_t windowId, uint32_t unitId, int32_t event, int32_t arg1, int32_t arg2) {
  // Events are raised only while their window exists.
  if (!FindLoadedWindow(windowId)) return 1;
  const RtEventBinding* binding = FindBinding(windowId, unitId, event);
  if (!binding) return 1;
  // The two-argument handler wins when both are set; the start-up check guarantees that at least
  // one exists.
  if (binding->twoArgs)
    binding->twoArgs(arg1, arg2);
  else
    binding->noArgs();
  // Handlers give no result, so nothing they do counts as a veto.
  return 1;
}

intptr_t rt::HostRequest(int32_t request, intptr_t a, intptr_t b, intptr_t c) {
  switch (request) {
    case kRtHostRaiseEvent: {
      const auto* source = reinterpret_cast<const RtEventSource*>(a);
      const auto* args = reinterpret_cast<const int32_t*>(c);
      if (!source) return 0;
      // c points at two 32-bit arguments; a null c passes zeros for both.
      return RtDispatchEvent(source->windowId, source->unitId, static_cast<int32_t>(b), args ? args[0] : 0,
                             args ? args[1] : 0);
    }
    case kRtHostDispatchPending:
      RtProcessEvents();
      return 0;
  }
  return 0;
}
