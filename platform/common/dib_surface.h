// A 32-bpp premultiplied top-down DIB section kept selected into a memory DC of its own, for GDI
// drawing, direct pixel work, BitBlt and UpdateLayeredWindow: the kits' back buffers, effect and
// transition images, and scaled skin pictures.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "platform/common/gdi_raii.h"

namespace gdi {

class DibSurface {
 public:
  DibSurface() = default;
  ~DibSurface() {
    if (previous_) SelectObject(dc_, previous_);
  }
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  // Keeps the pixels when the size is unchanged, else makes a fully transparent bitmap of that
  // size. False, and the surface empty, when it cannot be made (or width or height is below 1).
  bool Resize(int width, int height) {
    if (width == width_ && height == height_ && bitmap_.get()) return true;
    if (previous_) SelectObject(dc_, previous_);
    previous_ = nullptr;
    bitmap_.Reset();
    pixels_ = nullptr;
    width_ = height_ = 0;
    if (width < 1 || height < 1 || !dc_) return false;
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

  // Fully transparent; GDI's pending drawing on it is finished first.
  void Clear() {
    if (!pixels_) return;
    GdiFlush();
    std::memset(pixels_, 0, size_t(width_) * height_ * sizeof(uint32_t));
  }

  bool Valid() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* pixels() const { return pixels_; }  // 0xAARRGGBB; GdiFlush before reading GDI's drawing
  HDC dc() const { return dc_; }                // the bitmap is selected into it

  // Shows the surface as the layered window's picture where the window stands, with per-pixel
  // alpha at opacity / 255; with `changed`, only that part of the picture is taken over.
  bool PresentLayered(HWND hwnd, const RECT* changed = nullptr, BYTE opacity = 255) const {
    if (!pixels_) return false;
    GdiFlush();
    SIZE size{width_, height_};
    POINT origin{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
    UPDATELAYEREDWINDOWINFO info{sizeof(info), nullptr, nullptr, &size, dc_, &origin, 0, &blend, ULW_ALPHA, changed};
    return UpdateLayeredWindowIndirect(hwnd, &info) != FALSE;
  }

  // Copies the surface to `dc` at (0, 0).
  void CopyTo(HDC dc) const {
    if (!pixels_) return;
    GdiFlush();
    BitBlt(dc, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
  }

 private:
  int width_ = 0, height_ = 0;
  uint32_t* pixels_ = nullptr;  // owned by bitmap_
  ScopedGdiObject<HBITMAP> bitmap_;
  // Holds the bitmap selected for as long as it lives: presenting makes no DC of its own.
  ScopedMemoryDC dc_{nullptr};
  HGDIOBJ previous_ = nullptr;
};

}  // namespace gdi
