/*
 * Keeps one DIB section selected into the surface's memory DC. Resize deselects the old bitmap,
 * creates the new top-down 32-bit one, selects it and clears it, and both presenting paths read
 * straight from that DC.
 */
#include "platform/duikit/engine/pixel_surface.h"

#include <cstring>

namespace dui {

// Restores the DC's original bitmap before the members go, so the bitmap is not selected when it
// is deleted.
PixelSurface::~PixelSurface() {
  if (previous_) SelectObject(dc_, previous_);
}

bool PixelSurface::Resize(int width, int height) {
  if (width == width_ && height == height_ && bitmap_.get()) return true;
  // Deselected before bitmap_ is replaced or reset, so no bitmap is deleted while still in the DC.
  if (previous_) SelectObject(dc_, previous_);
  previous_ = nullptr;
  if (width <= 0 || height <= 0) {
    bitmap_.Reset();
    pixels_ = nullptr;
    width_ = height_ = 0;
    return false;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) {
    if (bitmap) DeleteObject(bitmap);
    return false;
  }
  bitmap_.Reset(bitmap);
  previous_ = SelectObject(dc_, bitmap);
  pixels_ = static_cast<uint32_t*>(bits);
  width_ = width;
  height_ = height;
  Clear();
  return true;
}

void PixelSurface::Clear() {
  if (pixels_) std::memset(pixels_, 0, size_t(width_) * height_ * 4);
}

bool PixelSurface::PresentLayered(HWND hwnd, const RECT* changed) const {
  if (!pixels_) return false;
  // Lets pending GDI drawing into the DC finish before the pixels are composited.
  GdiFlush();
  SIZE size{width_, height_};
  POINT origin{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UPDATELAYEREDWINDOWINFO info{sizeof(info), nullptr, nullptr, &size, dc_, &origin, 0, &blend, ULW_ALPHA, changed};
  return UpdateLayeredWindowIndirect(hwnd, &info) != FALSE;
}

void PixelSurface::CopyTo(HDC dc) const {
  if (!pixels_) return;
  GdiFlush();
  BitBlt(dc, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
}

}  // namespace dui
