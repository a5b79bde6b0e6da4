/*
 * Moves pictures between a Bitmap's pixel vector and a DibSurface with straight memory copies, and
 * draws surfaces into a DC with AlphaBlend. Both copies call GdiFlush first, so any GDI drawing
 * still batched for the surface's memory is finished before that memory is read or overwritten.
 */
#include "platform/skinkit/surface_bitmap.h"

#include <algorithm>
#include <cstring>

namespace skinkit {

bool ToSurface(const Bitmap& picture, gdi::DibSurface& surface) {
  if (!surface.Resize(picture.width, picture.height)) return false;
  GdiFlush();
  std::memcpy(surface.pixels(), picture.pixels.data(), picture.pixels.size() * sizeof(Pixel));
  return true;
}

Bitmap ToBitmap(const gdi::DibSurface& surface) {
  Bitmap out(surface.width(), surface.height());
  // An invalid surface still gives a Bitmap of its reported size, left as the Bitmap constructor
  // made it.
  if (!surface.Valid()) return out;
  GdiFlush();
  std::memcpy(out.pixels.data(), surface.pixels(), out.pixels.size() * sizeof(Pixel));
  return out;
}

void AlphaDraw(const gdi::DibSurface& surface, HDC dc, int x, int y, int w, int h, int opacity) {
  if (surface.Valid()) AlphaCopy(dc, x, y, w, h, surface.dc(), 0, 0, surface.width(), surface.height(), opacity);
}

bool AlphaCopy(HDC dc, int dx, int dy, int dw, int dh, HDC source, int sx, int sy, int sw, int sh, int opacity) {
  // An empty rectangle on either side, or an opacity of 0 or less, draws nothing and returns
  // false; an opacity above 255 is clamped, so 300 draws like 255.
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || opacity <= 0) return false;
  // AC_SRC_ALPHA makes AlphaBlend weigh each source pixel by its own alpha, which it expects
  // premultiplied.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::min(opacity, 255)), AC_SRC_ALPHA};
  return AlphaBlend(dc, dx, dy, dw, dh, source, sx, sy, sw, sh, blend) != FALSE;
}

}  // namespace skinkit
