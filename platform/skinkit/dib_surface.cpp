/*
 * Owns a 32-bit top-down DIB section selected into a private memory DC, so the same pixels can be
 * drawn with GDI through dc() and written directly through bits(). Create releases whatever was
 * held first, so a surface can be remade at a new size. Clear, CopyFrom and ToBitmap call GdiFlush
 * before touching the pixel memory so that queued GDI drawing lands first. AlphaDraw and AlphaCopy
 * blend with AlphaBlend using the source's per-pixel alpha.
 */
#include "platform/skinkit/dib_surface.h"

#include <algorithm>
#include <cstring>

namespace skinkit {

DibSurface::~DibSurface() { Release(); }

void DibSurface::Release() {
  if (dc_ != nullptr) {
    // The original bitmap goes back into the DC before the DC is deleted, so the section is no
    // longer selected when DeleteObject frees it.
    SelectObject(dc_, oldBitmap_);
    DeleteDC(dc_);
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

bool DibSurface::Create(int w, int h) {
  Release();
  if (w < 1 || h < 1) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  // A negative height makes row 0 the top row, so pixel (x, y) sits at bits_[y * w + x].
  info.bmiHeader.biHeight = -h;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr || bits == nullptr) {
    Release();
    return false;
  }
  dc_ = CreateCompatibleDC(nullptr);
  if (dc_ == nullptr) {
    Release();
    return false;
  }
  oldBitmap_ = SelectObject(dc_, bitmap_);
  bits_ = static_cast<Pixel*>(bits);
  width_ = w;
  height_ = h;
  Clear();
  return true;
}

bool DibSurface::CreateFrom(const Bitmap& picture) {
  if (!Create(picture.width, picture.height)) return false;
  CopyFrom(picture);
  return true;
}

void DibSurface::Clear() {
  if (bits_ == nullptr) return;
  GdiFlush();
  // Every byte zero gives transparent black in all pixels.
  std::memset(bits_, 0, static_cast<size_t>(width_) * height_ * sizeof(Pixel));
}

void DibSurface::CopyFrom(const Bitmap& picture) {
  if (bits_ == nullptr || picture.width != width_ || picture.height != height_) return;
  GdiFlush();
  std::memcpy(bits_, picture.pixels.data(), picture.pixels.size() * sizeof(Pixel));
}

Bitmap DibSurface::ToBitmap() const {
  Bitmap out(width_, height_);
  if (bits_ == nullptr) return out;
  GdiFlush();
  std::memcpy(out.pixels.data(), bits_, out.pixels.size() * sizeof(Pixel));
  return out;
}

void DibSurface::AlphaDraw(HDC dc, int x, int y, int w, int h, int opacity) const {
  if (dc_ != nullptr) AlphaCopy(dc, x, y, w, h, dc_, 0, 0, width_, height_, opacity);
}

bool AlphaCopy(HDC dc, int dx, int dy, int dw, int dh, HDC source, int sx, int sy, int sw, int sh, int opacity) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || opacity <= 0) return false;
  // Opacity above 255 is clamped, so 300 draws as 255; zero or less already returned false above
  // without drawing anything.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::min(opacity, 255)), AC_SRC_ALPHA};
  return AlphaBlend(dc, dx, dy, dw, dh, source, sx, sy, sw, sh, blend) != FALSE;
}

}  // namespace skinkit
