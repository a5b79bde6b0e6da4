/*
 * Calls program callbacks only at committed, executable, accessible addresses. It packs the handle
 * and the extra values into fifteen arguments, led by the user data's address when that is
 * non-zero.
 */
#include "platform/duikit/engine/callbacks.h"

#include <windows.h>

namespace dui {

bool IsExecutableAddress(const void* address) {
  if (!address) return false;
  MEMORY_BASIC_INFORMATION info{};
  if (VirtualQuery(address, &info, sizeof(info)) != sizeof(info)) return false;
  if (info.State != MEM_COMMIT || (info.Protect & (PAGE_GUARD | PAGE_NOACCESS))) return false;
  return (info.Protect & (PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY)) != 0;
}

int32_t KeyState() {
  int32_t state = 0;
  // GetKeyState is negative while the key is down; Ctrl and Alt together give 5.
  if (GetKeyState(VK_CONTROL) < 0) state |= 1;
  if (GetKeyState(VK_SHIFT) < 0) state |= 2;
  if (GetKeyState(VK_MENU) < 0) state |= 4;
  return state;
}

int32_t InvokeCallback(const EventBinding& binding, intptr_t handle, const intptr_t* rest, int restCount) {
  if (!IsExecutableAddress(reinterpret_cast<const void*>(binding.callback))) return 0;
  intptr_t a[15] = {};
  int n = 0;
  // The address of the binding's own field is passed, not its value.
  if (binding.userData) a[n++] = reinterpret_cast<intptr_t>(&binding.userData);
  a[n++] = handle;
  // Values past fifteen arguments are dropped: with user data, at most 13 of `rest` are passed.
  for (int i = 0; i < restCount && n < 15; ++i) a[n++] = rest[i];
  return binding.callback(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                          a[14]);
}

}  // namespace dui
