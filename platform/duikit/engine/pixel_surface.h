// A 32-bpp premultiplied top-down DIB section: the window's back buffer, and the canvas that the
// effects present. It can be selected into a memory DC for UpdateLayeredWindow or BitBlt.
#pragma once

#include <cstdint>
#include <windows.h>

#include "platform/common/gdi_raii.h"

namespace dui {

class PixelSurface {
 public:
  PixelSurface() = default;
  PixelSurface(const PixelSurface&) = delete;
  PixelSurface& operator=(const PixelSurface&) = delete;

  // Keeps the pixels when the size is unchanged; false when the bitmap cannot be made.
  bool Resize(int width, int height);
  void Clear();

  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* pixels() const { return pixels_; }
  HBITMAP bitmap() const { return bitmap_.get(); }

  // Shows the surface as the layered window's whole image at constant alpha 255.
  bool PresentLayered(HWND hwnd) const;
  // Copies the surface to a device context at (0, 0).
  void CopyTo(HDC dc) const;

 private:
  int width_ = 0, height_ = 0;
  uint32_t* pixels_ = nullptr;  // owned by bitmap_
  gdi::ScopedGdiObject<HBITMAP> bitmap_;
};

}  // namespace dui
