/*
 * Turns an icon into premultiplied pixels with real coverage. The icon is drawn on black and on
 * white, and the difference in green gives the alpha. For example, green 200 on white and 72 on
 * black give alpha 255 - 128 = 127. Colour comes from the black drawing, capped at alpha.
 */
#include "platform/duikit/engine/icon_pixels.h"

#include <algorithm>

#include "platform/common/dib_surface.h"

namespace dui {

namespace {

// The fill is the background the icon is drawn over. GdiFlush makes sure the pixels are written
// before they are read.
bool DrawOn(HICON icon, int size, uint32_t fill, gdi::DibSurface* surface) {
  if (!surface->Resize(size, size)) return false;
  std::fill(surface->pixels(), surface->pixels() + size * size, fill);
  BOOL ok = DrawIconEx(surface->dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  GdiFlush();
  return ok != FALSE;
}

}  // namespace

std::vector<uint32_t> IconPixels(HICON icon, int size) {
  std::vector<uint32_t> out;
  // A null icon, a size of zero or less, or a failed drawing gives an empty vector.
  if (!icon || size <= 0) return out;
  gdi::DibSurface black, white;
  if (!DrawOn(icon, size, 0xFF000000, &black) || !DrawOn(icon, size, 0xFFFFFFFF, &white)) return out;
  out.resize(size_t(size) * size);
  for (size_t i = 0; i < out.size(); ++i) {
    uint32_t b = black.pixels()[i], w = white.pixels()[i];
    int alpha = 255 - std::clamp(int((w >> 8) & 0xFF) - int((b >> 8) & 0xFF), 0, 255);
    auto c = [&](int shift) { return std::min(alpha, int((b >> shift) & 0xFF)); };
    out[i] = uint32_t(alpha) << 24 | uint32_t(c(16)) << 16 | uint32_t(c(8)) << 8 | uint32_t(c(0));
  }
  return out;
}

}  // namespace dui
