// Pictures onto and off the kits' DIB surface, and a surface drawn into a DC with per-pixel alpha.
#pragma once

#include <windows.h>

#include "platform/common/dib_surface.h"
#include "platform/skinkit/bitmap.h"

namespace skinkit {

// Makes `surface` the size of `picture` and copies the picture onto it; false when the surface
// cannot be made (or the picture is empty).
bool ToSurface(const Bitmap& picture, gdi::DibSurface& surface);
Bitmap ToBitmap(const gdi::DibSurface& surface);

// Draws the whole surface into `dc` at dest, scaled, with per-pixel alpha at opacity / 255.
void AlphaDraw(const gdi::DibSurface& surface, HDC dc, int x, int y, int w, int h, int opacity = 255);

// Per-pixel-alpha copy of `source` rectangle into `dc` at the dest rectangle.
bool AlphaCopy(HDC dc, int dx, int dy, int dw, int dh, HDC source, int sx, int sy, int sw, int sh, int opacity);

}  // namespace skinkit
