// A 32-bpp premultiplied top-down DIB section: the window's back buffer, and the canvas that the
// effects present, kept selected into a memory DC of its own for UpdateLayeredWindow and BitBlt.
#pragma once

#include <cstdint>
#include <windows.h>

#include "platform/common/gdi_raii.h"

namespace dui {

class PixelSurface {
 public:
  PixelSurface() = default;
  ~PixelSurface();
  PixelSurface(const PixelSurface&) = delete;
  PixelSurface& operator=(const PixelSurface&) = delete;

  // Keeps the pixels when the size is unchanged; false when the bitmap cannot be made.
  bool Resize(int width, int height);
  void Clear();

  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* pixels() const { return pixels_; }
  HDC dc() const { return dc_; }  // the bitmap is selected into it

  // Shows the surface as the layered window's image at constant alpha 255; with `changed`, only
  // that part of the image is taken over.
  bool PresentLayered(HWND hwnd, const RECT* changed = nullptr) const;
  // Copies the surface to a device context at (0, 0).
  void CopyTo(HDC dc) const;

 private:
  int width_ = 0, height_ = 0;
  uint32_t* pixels_ = nullptr;  // owned by bitmap_
  gdi::ScopedGdiObject<HBITMAP> bitmap_;
  // Holds the bitmap selected for as long as it lives: presenting makes no DC of its own.
  gdi::ScopedMemoryDC dc_{nullptr};
  HGDIOBJ previous_ = nullptr;
};

}  // namespace dui
