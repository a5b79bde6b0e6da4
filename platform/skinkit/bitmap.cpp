/*
 * Pixel work on premultiplied 0xAARRGGBB bitmaps. Nine-grid scaling uses PlanGridAxis to split
 * each axis into two fixed ends and a stretched middle, then ScaleCell scales each of the nine
 * cells bilinearly; Scale is the case with zero margins. Compositing, flattening and masking work
 * channel by channel through Div255 on products within 0..255*255. OpaqueSpans turns a bitmap's
 * alpha into rectangles one pixel high.
 */
#include "platform/skinkit/bitmap.h"

#include <algorithm>
#include <cmath>

namespace skinkit {
namespace {

// x / 255 rounded, exact for 0 <= x <= 255 * 255.
inline uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Interpolates each of the four channels on its own and rounds. t = 0 gives a and t = 1 gives b.
// Example: channels 0 and 255 at t = 0.5 give lround(127.5) = 128.
inline Pixel Lerp(Pixel a, Pixel b, double t) {
  auto mix = [t](uint32_t u, uint32_t v) {
    return static_cast<uint32_t>(std::lround(u + (static_cast<double>(v) - u) * t));
  };
  return (mix(a >> 24, b >> 24) << 24) | (mix((a >> 16) & 255, (b >> 16) & 255) << 16) |
         (mix((a >> 8) & 255, (b >> 8) & 255) << 8) | mix(a & 255, b & 255);
}

// Bilinear copy of the source cell [sx0, sx1) x [sy0, sy1) onto the target cell; a cell of equal
// size is copied exactly.
void ScaleCell(const Bitmap& src, int sx0, int sy0, int sw, int sh, Bitmap& dst, int dx0, int dy0, int dw, int dh) {
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  const double fx = static_cast<double>(sw) / dw, fy = static_cast<double>(sh) / dh;
  for (int y = 0; y < dh; ++y) {
    // Maps the centre of the target pixel into source coordinates, clamped at the edges. Example:
    // sh = 2, dh = 4, fy = 0.5; y = 0 gives -0.25, clamped to 0, y = 1 gives 0.25, and y = 3 gives
    // 1.25, clamped to 1.
    double sy = std::clamp((y + 0.5) * fy - 0.5, 0.0, sh - 1.0);
    int y0 = static_cast<int>(sy);
    // On the last source row y1 equals y0, so no read falls outside the cell.
    int y1 = std::min(y0 + 1, sh - 1);
    double ty = sy - y0;
    for (int x = 0; x < dw; ++x) {
      double sx = std::clamp((x + 0.5) * fx - 0.5, 0.0, sw - 1.0);
      int x0 = static_cast<int>(sx);
      int x1 = std::min(x0 + 1, sw - 1);
      double tx = sx - x0;
      Pixel top = Lerp(src.At(sx0 + x0, sy0 + y0), src.At(sx0 + x1, sy0 + y0), tx);
      Pixel bottom = Lerp(src.At(sx0 + x0, sy0 + y1), src.At(sx0 + x1, sy0 + y1), tx);
      dst.At(dx0 + x, dy0 + y) = Lerp(top, bottom, ty);
    }
  }
}

}  // namespace

// Example: a = 128, r = 255 gives Div255(32640) = 128.
Pixel PremultipliedPixel(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return MakePixel(a, static_cast<uint8_t>(Div255(r * a)), static_cast<uint8_t>(Div255(g * a)),
                   static_cast<uint8_t>(Div255(b * a)));
}

// Negative sizes become 0, which gives an empty bitmap with no pixels.
Bitmap::Bitmap(int w, int h, Pixel fill)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(static_cast<size_t>(width) * height, fill) {}

GridAxis PlanGridAxis(int source, int nearEnd, int farEnd, int target) {
  // Margins larger than the picture come from a damaged skin: keep them inside it.
  nearEnd = std::clamp(nearEnd, 0, std::max(source, 0));
  // farEnd is limited to what nearEnd leaves, so the two ends never overlap in the source.
  farEnd = std::clamp(farEnd, 0, std::max(source - nearEnd, 0));
  GridAxis axis{nearEnd, farEnd, nearEnd, farEnd};
  // A zero or negative target keeps the source widths but maps both ends to nothing.
  if (target <= 0) return GridAxis{nearEnd, farEnd, 0, 0};
  // Example: source 40, ends 10 and 20, target 15; nearTarget = 15 * 10 / 30 = 5, farTarget = 10,
  // and the middle gets 0. The 64-bit product avoids overflow.
  if (nearEnd + farEnd > target) {
    axis.nearTarget = static_cast<int>(static_cast<int64_t>(target) * nearEnd / (nearEnd + farEnd));
    axis.farTarget = target - axis.nearTarget;
  }
  return axis;
}

Bitmap NineGridScale(const Bitmap& source, const Margins& margins, int w, int h) {
  Bitmap out(w, h);
  if (source.Empty() || out.Empty()) return out;
  GridAxis ax = PlanGridAxis(source.width, margins.left, margins.right, w);
  GridAxis ay = PlanGridAxis(source.height, margins.top, margins.bottom, h);
  // Four edges per axis bound the three cells. A cell with zero width on either side is skipped by
  // ScaleCell.
  const int sx[4] = {0, ax.nearSource, source.width - ax.farSource, source.width};
  const int dx[4] = {0, ax.nearTarget, w - ax.farTarget, w};
  const int sy[4] = {0, ay.nearSource, source.height - ay.farSource, source.height};
  const int dy[4] = {0, ay.nearTarget, h - ay.farTarget, h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      ScaleCell(source, sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row], out, dx[col], dy[row],
                dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
    }
  }
  return out;
}

Bitmap Scale(const Bitmap& source, int w, int h) { return NineGridScale(source, Margins{}, w, h); }

void CompositeOver(Bitmap& target, const Bitmap& source, int x, int y, int opacity) {
  // Premultiplied source-over: each channel is src * opacity + dst * (255 - src alpha * opacity),
  // all divided by 255 and capped at 255.
  opacity = std::clamp(opacity, 0, 255);
  if (opacity == 0) return;
  // Clips the source rectangle to the target. A source lying wholly outside gives x1 <= x0 or y1
  // <= y0, and no pixel is touched.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + source.width, target.width);
  const int y1 = std::min(y + source.height, target.height);
  for (int ty = y0; ty < y1; ++ty) {
    for (int tx = x0; tx < x1; ++tx) {
      Pixel s = source.At(tx - x, ty - y);
      uint32_t sa = Div255((s >> 24) * opacity);
      // A source pixel that ends up fully transparent leaves the target pixel as it was.
      if (sa == 0) continue;
      Pixel d = target.At(tx, ty);
      uint32_t keep = 255 - sa;
      uint32_t out = 0;
      // Shift 24 blends alpha with the same formula as the colours.
      for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sc = Div255(((s >> shift) & 255) * opacity);
        uint32_t dc = (d >> shift) & 255;
        out |= std::min<uint32_t>(sc + Div255(dc * keep), 255) << shift;
      }
      target.At(tx, ty) = out;
    }
  }
}

Bitmap Flatten(const Bitmap& source, uint32_t rgb) {
  Bitmap out(source.width, source.height);
  for (size_t i = 0; i < source.pixels.size(); ++i) {
    Pixel s = source.pixels[i];
    // Since the source is premultiplied, the solid colour adds in proportion to the transparency,
    // and the result's alpha is forced to 255.
    uint32_t keep = 255 - (s >> 24);
    uint32_t out_pixel = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
      uint32_t c = ((s >> shift) & 255) + Div255(((rgb >> shift) & 255) * keep);
      out_pixel |= std::min<uint32_t>(c, 255) << shift;
    }
    out.pixels[i] = out_pixel;
  }
  return out;
}

void ApplyAlphaMask(Bitmap& target, const Bitmap& mask) {
  // If the sizes differ, the target is left untouched.
  if (target.width != mask.width || target.height != mask.height) return;
  for (size_t i = 0; i < target.pixels.size(); ++i) {
    uint32_t m = mask.pixels[i] >> 24;
    Pixel p = target.pixels[i];
    uint32_t out = 0;
    // Scales all four channels, alpha included, so the colour stays premultiplied.
    for (int shift = 0; shift < 32; shift += 8) out |= Div255(((p >> shift) & 255) * m) << shift;
    target.pixels[i] = out;
  }
}

std::vector<Span> OpaqueSpans(const Bitmap& source, uint8_t threshold) {
  std::vector<Span> spans;
  for (int y = 0; y < source.height; ++y) {
    int x = 0;
    while (x < source.width) {
      while (x < source.width && PixelAlpha(source.At(x, y)) < threshold) ++x;
      int start = x;
      while (x < source.width && PixelAlpha(source.At(x, y)) >= threshold) ++x;
      if (x > start) spans.push_back(Span{start, y, x, y + 1});
    }
  }
  return spans;
}

}  // namespace skinkit
