#include "platform/skinkit/message_pump.h"

#include <windows.h>

namespace skinkit {

// A window that posts to itself on every message would keep the queue full forever; a transition
// must still end, so one pass dispatches at most this many.
constexpr int kMaxMessagesPerPump = 10000;

void PumpPendingMessages() {
  MSG msg;
  for (int i = 0; i < kMaxMessagesPerPump && PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); ++i) {
    if (msg.message == WM_QUIT) return;
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // A quit request arrived between the peek and the get: put it back for the outer loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (got == -1) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace skinkit
