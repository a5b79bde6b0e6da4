// A 32-bit top-down DIB section selected into its own memory DC: the off-screen images of the
// kit (the window's own image, transition images, back buffers, scaled skin pictures).
#pragma once

#include <windows.h>

#include "platform/skinkit/bitmap.h"

namespace skinkit {

class DibSurface {
 public:
  DibSurface() = default;
  ~DibSurface();
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  // False when the bitmap or its DC cannot be made (or w or h is below 1).
  bool Create(int w, int h);
  bool CreateFrom(const Bitmap& picture);
  bool Valid() const { return dc_ != nullptr; }

  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Pixel* bits() const { return bits_; }

  void Clear();                          // fully transparent
  void CopyFrom(const Bitmap& picture);  // same size only
  Bitmap ToBitmap() const;

  // Draws the whole surface into `dc` at dest, scaled, with per-pixel alpha at opacity / 255.
  void AlphaDraw(HDC dc, int x, int y, int w, int h, int opacity = 255) const;

 private:
  void Release();
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  Pixel* bits_ = nullptr;
  int width_ = 0, height_ = 0;
};

// Per-pixel-alpha copy of `source` rectangle into `dc` at the dest rectangle.
bool AlphaCopy(HDC dc, int dx, int dy, int dw, int dh, HDC source, int sx, int sy, int sw, int sh, int opacity);

}  // namespace skinkit
