// Dispatching what is queued for the UI thread without waiting, as a transition does between frames.
#pragma once

namespace skinkit {

// Gets, translates and dispatches every queued message; stops at WM_QUIT and leaves it queued.
void PumpPendingMessages();

}  // namespace skinkit
