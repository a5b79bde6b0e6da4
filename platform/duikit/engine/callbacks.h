// Calling the program's kit callbacks: fifteen pointer-wide values, the element or window handle
// first (after the address of the user data, when there is user data). A null or non-executable
// address is not called and counts as a zero result.
#pragma once

#include <cstdint>

#include "platform/duikit/engine/engine_api.h"

namespace dui {

struct EventBinding {
  DuiEngineCallback callback = nullptr;
  intptr_t userData = 0;  // given when non-zero
};

bool IsExecutableAddress(const void* address);

// The key state at the moment of the call: Ctrl 1, Shift 2, Alt 4.
int32_t KeyState();

// Calls with `handle` then the values in `rest`, zeros after. The binding must stay where it is
// for the call, since its user data is passed by address.
int32_t InvokeCallback(const EventBinding& binding, intptr_t handle, const intptr_t* rest, int restCount);

}  // namespace dui
