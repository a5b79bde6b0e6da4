// Runs a window transition: frames drawn from the window's own image into a cleared 32-bit image
// and presented with per-pixel alpha, messages dispatched between frames.
#pragma once

#include <cstdint>
#include <windows.h>

#include "platform/skinkit/bitmap.h"
#include "platform/skinkit/transition_frames.h"

namespace skinkit {

// Animates `window` (w x h = ownImage's size) with `effect` in `mode`; blocks until the last
// frame and returns 0. Does nothing for w or h below 1, an effect code it does not know, or when
// the off-screen images cannot be made. Stops early only if the window is destroyed meanwhile.
int32_t RunTransition(HWND window, const Bitmap& ownImage, int32_t effect, TransitionMode mode);

}  // namespace skinkit
