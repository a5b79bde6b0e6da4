// Software pixel work on premultiplied BGRA, top-down images: resampling, blending and the
// effect frames. Deterministic, so tests can check exact values.
#pragma once

#include <cstdint>
#include <vector>
#include <windows.h>

namespace dui {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

uint32_t Premultiply(uint32_t argb);
// Every channel of a premultiplied pixel scaled by opacity / 255, rounded.
uint32_t ScaleOpacity(uint32_t premultiplied, int opacity);

// Resamples to dw by dh: a tent filter as wide as a source pixel when enlarging and as wide as a
// destination pixel when shrinking, so both directions stay smooth. Edges are clamped.
PixelImage Resize(const uint32_t* src, int sw, int sh, int dw, int dh);

// Source-over of a premultiplied image at (x, y) onto dst, only inside `clip`.
void BlendOver(uint32_t* dst, int dw, int dh, const uint32_t* src, int sw, int sh, int x, int y, const RECT& clip);
// Source-over of a plain ARGB colour over a rectangle, only inside `clip`.
void FillOver(uint32_t* dst, int dw, int dh, const RECT& r, uint32_t argb, const RECT& clip);

// One frame of a window effect: the image (w by h) drawn into `dest` of `canvas` (also w by h),
// scaled bilinearly when `dest` is not the whole window, at `opacity`, and cut off at the canvas's
// edges; what it leaves uncovered is fully transparent.
void ComposeEffectFrame(const uint32_t* image, int w, int h, int opacity, const RECT& dest, uint32_t* canvas);

}  // namespace dui
