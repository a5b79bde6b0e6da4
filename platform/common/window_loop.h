// The message loop that runs while a window lives: the kit engine's, and the binding's own when
// no engine is loaded.
#pragma once

#include <windows.h>

#include <cstdint>

// Takes the UI thread's next message for any of its windows, translates and dispatches it: while
// `window` names a window (tested before each message) when `whileWindowLives`, else until
// WM_QUIT. A WM_QUIT ends the loop and is consumed. Returns the wParam of the last message taken.
inline intptr_t RunWindowLoop(HWND window, bool whileWindowLives) {
  MSG msg{};
  intptr_t last = 0;
  while (!whileWindowLives || IsWindow(window)) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == -1) break;
    last = intptr_t(msg.wParam);
    if (got == 0) break;  // WM_QUIT
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return last;
}
