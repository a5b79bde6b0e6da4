/*
 * Plain arithmetic for placing a label's text: AlignedTop gives the block's vertical offset and
 * TextFlags the DrawText flags for horizontal alignment and wrapping.
 */
#include "platform/skinkit/text_layout.h"

#include <windows.h>

namespace skinkit {

int AlignedTop(SkinKitAlign vertical, int boxHeight, int textHeight) {
  // A block exactly as tall as the box also starts at 0.
  if (textHeight >= boxHeight) return 0;
  switch (vertical) {
    case kSkinKitAlignCentre:
      // Rounds down: a box 41 high and a text 16 high give 12.
      return (boxHeight - textHeight) / 2;
    case kSkinKitAlignFar:
      return boxHeight - textHeight;
    default:
      return 0;
  }
}

uint32_t TextFlags(SkinKitAlign horizontal, bool wordWrap) {
  // DT_NOPREFIX draws '&' as itself instead of underlining the character after it.
  uint32_t flags = DT_NOPREFIX;
  flags |= wordWrap ? (DT_WORDBREAK | DT_EDITCONTROL) : DT_SINGLELINE;
  switch (horizontal) {
    case kSkinKitAlignCentre:
      flags |= DT_CENTER;
      break;
    case kSkinKitAlignFar:
      flags |= DT_RIGHT;
      break;
    default:
      flags |= DT_LEFT;
      break;
  }
  return flags;
}

}  // namespace skinkit
