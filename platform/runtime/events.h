// How libraries reach the run time: the callback handed to them at start-up.
#pragma once

#include "platform/runtime/runtime.h"

// The run time's internals, behind runtime.h.
namespace rt {

intptr_t HostRequest(int32_t request, intptr_t a, intptr_t b, intptr_t c);

}  // namespace rt
