// The skinned window's background and the places of its frame parts, from the skins or, without
// a usable window skin, the plain look.
#pragma once

#include <cstdint>

#include "platform/skinkit/bitmap.h"
#include "platform/skinkit/skin.h"
#include "platform/skinkit/rect.h"

namespace skinkit {

struct WindowLayout {
  int dragHeight = 0;  // the band at the top that moves the window when dragged
  Rect close;          // the close button; empty without one
  int captionLeft = 0, captionTop = 0;
  uint32_t captionRgb = 0;      // 0xRRGGBB
  uint32_t baseRgb = 0xFFFFFF;  // what the background's translucent pixels are flattened onto
};

// The background at w x h, premultiplied; its alpha is the window's shape.
Bitmap WindowBackground(const Skin* windowSkin, int w, int h);

WindowLayout LayoutWindow(const Skin* windowSkin, const Skin* closeSkin, int w, int h);

}  // namespace skinkit
