/*
 * Builds the skinned window's background picture and the places of its caption, drag band and
 * close button. WindowBackground nine-grid scales the window skin's "frame" picture to the window
 * size, or draws the plain look when there is no skin or no frame. LayoutWindow reads caption and
 * drag values from the window skin with defaults, and places the close button from the close
 * skin's "normal" picture, measured in from the right edge.
 */
#include "platform/skinkit/window_look.h"

#include <algorithm>

namespace skinkit {
namespace {

// Shared by the plain header band and the unskinned drag height, so the part that drags is the
// part that looks like a header.
constexpr int kPlainHeader = 28;

Pixel Opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

// White card, a soft header band and a thin rose border: finished enough to use, plain enough
// to need nothing from a skin.
Bitmap PlainBackground(int w, int h) {
  Bitmap out(w, h, Opaque(0xFFFFFF));
  // Clamped to h, so a window shorter than the header is band all the way down.
  for (int y = 0; y < std::min(kPlainHeader, h); ++y) {
    for (int x = 0; x < w; ++x) out.At(x, y) = Opaque(0xFBE4EC);
  }
  for (int x = 0; x < w; ++x) {
    out.At(x, 0) = Opaque(0xD98BA6);
    if (h > 1) out.At(x, h - 1) = Opaque(0xD98BA6);
  }
  for (int y = 0; y < h; ++y) {
    out.At(0, y) = Opaque(0xD98BA6);
    if (w > 1) out.At(w - 1, y) = Opaque(0xD98BA6);
  }
  return out;
}

}  // namespace

Bitmap WindowBackground(const Skin* windowSkin, int w, int h) {
  // Zero or negative sizes give an empty Bitmap before any skin is read.
  if (w < 1 || h < 1) return Bitmap();
  const SkinPicture* frame = windowSkin ? windowSkin->Picture("frame") : nullptr;
  if (frame == nullptr) return PlainBackground(w, h);
  return NineGridScale(frame->bitmap, frame->margins, w, h);
}

WindowLayout LayoutWindow(const Skin* windowSkin, const Skin* closeSkin, int w, int h) {
  WindowLayout layout;
  if (windowSkin != nullptr) {
    // A skin without drag.height gives no drag band at all.
    layout.dragHeight = windowSkin->Value("drag.height", 0);
    layout.captionLeft = windowSkin->Value("caption.left", 8);
    layout.captionTop = windowSkin->Value("caption.top", 6);
    layout.captionRgb = static_cast<uint32_t>(windowSkin->Value("caption.colour", 0)) & 0xFFFFFF;
    layout.baseRgb = static_cast<uint32_t>(windowSkin->Value("base.colour", 0xFFFFFF)) & 0xFFFFFF;
  } else {
    layout.dragHeight = kPlainHeader;
    layout.captionLeft = 8;
    layout.captionTop = 6;
    layout.captionRgb = 0x5A2A3A;
  }
  const SkinPicture* close = closeSkin ? closeSkin->Picture("normal") : nullptr;
  if (close != nullptr) {
    // Without a window skin the offsets are 5, not 6. Example: w=400, right=6 and a 20-wide
    // picture put the button's left at 374.
    const int right = windowSkin ? windowSkin->Value("close.right", 6) : 5;
    const int top = windowSkin ? windowSkin->Value("close.top", 6) : 5;
    layout.close = Rect{w - right - close->bitmap.width, top, close->bitmap.width, close->bitmap.height};
  }
  return layout;
}

}  // namespace skinkit
