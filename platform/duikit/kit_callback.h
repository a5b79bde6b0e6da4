// A kit callback: the routine that a program registers with DuiKit for a window's or an element's
// event. The kit calls it with fifteen pointer-wide values (the handle, then the message's further
// values or zeros) and acts on its 32-bit result. Shared by the binding's interface and the
// engine's entry points, so that both name one type.
#pragma once

#include <cstdint>

// The fifteen values as a parameter list, named a0 to a14 for a routine that reads them; a routine
// that reads none is not warned about.
#define DUI_CALLBACK_PARAMETERS                                                                   \
  [[maybe_unused]] intptr_t a0, [[maybe_unused]] intptr_t a1, [[maybe_unused]] intptr_t a2,       \
      [[maybe_unused]] intptr_t a3, [[maybe_unused]] intptr_t a4, [[maybe_unused]] intptr_t a5,   \
      [[maybe_unused]] intptr_t a6, [[maybe_unused]] intptr_t a7, [[maybe_unused]] intptr_t a8,   \
      [[maybe_unused]] intptr_t a9, [[maybe_unused]] intptr_t a10, [[maybe_unused]] intptr_t a11, \
      [[maybe_unused]] intptr_t a12, [[maybe_unused]] intptr_t a13, [[maybe_unused]] intptr_t a14

// Declares or defines a routine of that kind: DUI_CALLBACK(OnClose) { return 1; }
#define DUI_CALLBACK(name) int32_t __stdcall name(DUI_CALLBACK_PARAMETERS)

using DuiCallback = int32_t(__stdcall*)(DUI_CALLBACK_PARAMETERS);
