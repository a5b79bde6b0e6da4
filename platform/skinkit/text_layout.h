// Where a label's text block goes, as plain arithmetic.
#pragma once

#include <cstdint>

#include "platform/skinkit/skinkit.h"

namespace skinkit {

// Top of a text block `textHeight` high in a box `boxHeight` high; a block taller than the box
// starts at the top so that its first line stays readable.
int AlignedTop(SkinKitAlign vertical, int boxHeight, int textHeight);

// DrawText flags for the horizontal alignment and wrapping (never DT_VCENTER: it does not work
// with wrapped text, so the caller places the block with AlignedTop).
uint32_t TextFlags(SkinKitAlign horizontal, bool wordWrap);

}  // namespace skinkit
