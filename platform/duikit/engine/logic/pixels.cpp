/*
 * Software drawing on 32-bit premultiplied pixels, with alpha in the top byte, then red, green and
 * blue, stored row by row with the width as stride. Resize runs a separable tent filter into a
 * float buffer, one axis at a time. BlendOver and FillOver do integer source-over, clipped to both
 * the canvas and a clip rectangle. ComposeEffectFrame does integer bilinear sampling and opacity,
 * working on two channels per 32-bit operation.
 */
#include "platform/duikit/engine/logic/pixels.h"

#include <algorithm>
#include <cmath>

namespace dui {

namespace {

// Shift 24 gives alpha, 16 red, 8 green and 0 blue.
inline int Channel(uint32_t p, int shift) { return int(p >> shift) & 0xFF; }

inline uint32_t Pack(int a, int r, int g, int b) {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// Contributions of source pixels to one destination coordinate.
struct Taps {
  // Source index of the first weight. It may lie outside the image and is clamped when used.
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> AxisTaps(int srcSize, int dstSize) {
  std::vector<Taps> taps(dstSize);
  double scale = double(dstSize) / srcSize;
  // When shrinking, the filter widens to cover one destination pixel's span in source pixels.
  double radius = scale < 1.0 ? 1.0 / scale : 1.0;
  for (int d = 0; d < dstSize; ++d) {
    double centre = (d + 0.5) / scale - 0.5;
    // lo and hi leave out the endpoints, whose weight would be zero. Shrinking 4 to 2, d 0 has
    // centre 0.5 and radius 2, so taps run from -1 to 2 with weights 0.25, 0.75, 0.75 and 0.25,
    // normalised to 0.125, 0.375, 0.375 and 0.125.
    int lo = int(std::floor(centre - radius)) + 1;
    int hi = int(std::ceil(centre + radius)) - 1;
    if (hi < lo) hi = lo;
    Taps& t = taps[d];
    t.first = lo;
    double sum = 0;
    for (int s = lo; s <= hi; ++s) {
      double w = 1.0 - std::fabs(s - centre) / radius;
      if (w < 0) w = 0;
      t.weights.push_back(float(w));
      sum += w;
    }
    // A zero total falls back to the nearest source pixel at full weight.
    if (sum <= 0) {
      t.weights.assign(1, 1.0f);
      t.first = int(std::lround(centre));
    } else {
      for (float& w : t.weights) w = float(w / sum);
    }
  }
  return taps;
}

inline uint32_t Clamp255(float v) {
  int i = int(v + 0.5f);
  return uint32_t(i < 0 ? 0 : i > 255 ? 255 : i);
}

}  // namespace

uint32_t Premultiply(uint32_t argb) {
  int a = Channel(argb, 24);
  if (a == 255) return argb;
  // Rounded division turns 0x80FF0000 into 0x80800000. Alpha 0 leaves all three colour channels at
  // 0.
  auto m = [a](int c) { return (c * a + 127) / 255; };
  return Pack(a, m(Channel(argb, 16)), m(Channel(argb, 8)), m(Channel(argb, 0)));
}

PixelImage Resize(const uint32_t* src, int sw, int sh, int dw, int dh) {
  PixelImage out;
  // A null source or any non-positive size gives an empty image with width and height 0.
  if (!src || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return out;
  out.width = dw;
  out.height = dh;
  out.pixels.assign(size_t(dw) * dh, 0);
  if (sw == dw && sh == dh) {
    std::copy(src, src + size_t(sw) * sh, out.pixels.begin());
    return out;
  }
  std::vector<Taps> xt = AxisTaps(sw, dw), yt = AxisTaps(sh, dh);
  // Horizontal pass into float channels, then vertical.
  std::vector<float> mid(size_t(dw) * sh * 4);
  for (int y = 0; y < sh; ++y) {
    const uint32_t* row = src + size_t(y) * sw;
    for (int x = 0; x < dw; ++x) {
      float acc[4] = {0, 0, 0, 0};
      const Taps& t = xt[x];
      for (size_t k = 0; k < t.weights.size(); ++k) {
        int s = std::clamp(t.first + int(k), 0, sw - 1);
        uint32_t p = row[s];
        float w = t.weights[k];
        acc[0] += w * Channel(p, 24);
        acc[1] += w * Channel(p, 16);
        acc[2] += w * Channel(p, 8);
        acc[3] += w * Channel(p, 0);
      }
      float* m = &mid[(size_t(y) * dw + x) * 4];
      std::copy(acc, acc + 4, m);
    }
  }
  for (int y = 0; y < dh; ++y) {
    const Taps& t = yt[y];
    for (int x = 0; x < dw; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < t.weights.size(); ++k) {
        int s = std::clamp(t.first + int(k), 0, sh - 1);
        const float* m = &mid[(size_t(s) * dw + x) * 4];
        float w = t.weights[k];
        for (int c = 0; c < 4; ++c) acc[c] += w * m[c];
      }
      uint32_t a = Clamp255(acc[0]);
      // Rounding must not leave a colour channel above alpha.
      uint32_t r = std::min(a, Clamp255(acc[1])), g = std::min(a, Clamp255(acc[2])), b = std::min(a, Clamp255(acc[3]));
      out.pixels[size_t(y) * dw + x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  return out;
}

void BlendOver(uint32_t* dst, int dw, int dh, const uint32_t* src, int sw, int sh, int x, int y, const RECT& clip) {
  int x0 = std::max({0, x, int(clip.left)}), y0 = std::max({0, y, int(clip.top)});
  int x1 = std::min({dw, x + sw, int(clip.right)}), y1 = std::min({dh, y + sh, int(clip.bottom)});
  for (int py = y0; py < y1; ++py) {
    uint32_t* d = dst + size_t(py) * dw;
    // s is offset by -x so that s[px] reads source column px - x.
    const uint32_t* s = src + size_t(py - y) * sw - x;
    for (int px = x0; px < x1; ++px) {
      uint32_t sp = s[px];
      int a = Channel(sp, 24);
      if (a == 255) {
        d[px] = sp;
      } else if (a != 0 || sp != 0) {
        uint32_t dp = d[px];
        int inv = 255 - a;
        auto mix = [&](int shift) {
          // Source plus destination times (255 - a) / 255, rounded. The min keeps a channel from
          // passing 255.
          return std::min(255, Channel(sp, shift) + (Channel(dp, shift) * inv + 127) / 255);
        };
        d[px] = Pack(mix(24), mix(16), mix(8), mix(0));
      }
    }
  }
}

void FillOver(uint32_t* dst, int dw, int dh, const RECT& r, uint32_t argb, const RECT& clip) {
  // The colour is premultiplied once. Alpha 0 then leaves the destination unchanged.
  uint32_t p = Premultiply(argb);
  int x0 = std::max({0, int(r.left), int(clip.left)}), y0 = std::max({0, int(r.top), int(clip.top)});
  int x1 = std::min({dw, int(r.right), int(clip.right)}), y1 = std::min({dh, int(r.bottom), int(clip.bottom)});
  if (x1 <= x0 || y1 <= y0) return;
  int a = Channel(p, 24);
  for (int py = y0; py < y1; ++py) {
    uint32_t* d = dst + size_t(py) * dw;
    for (int px = x0; px < x1; ++px) {
      if (a == 255) {
        d[px] = p;
      } else if (a != 0) {
        uint32_t dp = d[px];
        int inv = 255 - a;
        auto mix = [&](int shift) { return std::min(255, Channel(p, shift) + (Channel(dp, shift) * inv + 127) / 255); };
        d[px] = Pack(mix(24), mix(16), mix(8), mix(0));
      }
    }
  }
}

namespace {

// Each channel of a premultiplied pixel times opacity / 255, rounded: two channels at a time, each
// in its own 16-bit lane, with the exact division by 255 of x + 128 as (t + (t >> 8)) >> 8.
inline uint32_t ScaleLanes(uint32_t p, uint32_t opacity) {
  uint32_t rb = (p & 0x00FF00FF) * opacity + 0x00800080;
  uint32_t ag = ((p >> 8) & 0x00FF00FF) * opacity + 0x00800080;
  rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  // After the multiply the ag lanes already sit at bits 8 and 24, so they need only the mask and
  // no shift back. For 255 at opacity 128: 32768, plus 128 is 32896, and shifting by 8 gives 128.
  ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
  return rb | ag;
}

// p * (256 - w) + q * w, over 256, two channels at a time.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t w) {
  // w runs from 0 to 256: 0 gives p and 256 gives q. As in ScaleLanes, the ag pair is masked
  // without a shift back.
  uint32_t rb = ((p & 0x00FF00FF) * (256 - w) + (q & 0x00FF00FF) * w) >> 8;
  uint32_t ag = ((p >> 8) & 0x00FF00FF) * (256 - w) + ((q >> 8) & 0x00FF00FF) * w;
  return (rb & 0x00FF00FF) | (ag & 0xFF00FF00);
}

// For each destination coordinate of a `size`-long axis scaled to `scaled`, the source index and
// the weight (0 to 256) of the one after it: bilinear, centres aligned, edges clamped.
struct LinearTap {
  int index;
  uint32_t weight;
};

std::vector<LinearTap> LinearTaps(int size, int scaled) {
  std::vector<LinearTap> taps(static_cast<size_t>(scaled));
  for (int d = 0; d < scaled; ++d) {
    // Scaling 2 to 4 gives centres -0.25, 0.25, 0.75 and 1.25, and taps {0,0}, {0,64}, {0,192} and
    // {1,0}.
    double centre = (d + 0.5) * size / scaled - 0.5;
    // At the edges the weight is 0, so the clamped neighbour makes no difference.
    if (centre <= 0) {
      taps[d] = {0, 0};
    } else if (centre >= size - 1) {
      taps[d] = {size - 1, 0};
    } else {
      int i = int(centre);
      taps[d] = {i, uint32_t(std::lround((centre - i) * 256))};
    }
  }
  return taps;
}

}  // namespace

uint32_t ScaleOpacity(uint32_t p, int opacity) {
  if (opacity >= 255) return p;
  if (opacity <= 0) return 0;
  return ScaleLanes(p, uint32_t(opacity));
}

void ComposeEffectFrame(const uint32_t* image, int w, int h, int opacity, const RECT& dest, uint32_t* canvas) {
  int dw = dest.right - dest.left, dh = dest.bottom - dest.top;
  int x0 = std::max(0, int(dest.left)), y0 = std::max(0, int(dest.top));
  int x1 = std::min(w, int(dest.right)), y1 = std::min(h, int(dest.bottom));
  // Nothing is visible with an empty destination, zero opacity or a destination wholly off the
  // canvas, and the canvas is left fully transparent.
  if (dw <= 0 || dh <= 0 || opacity <= 0 || x1 <= x0 || y1 <= y0) {
    std::fill(canvas, canvas + size_t(w) * h, 0u);
    return;
  }
  // Only what the image leaves uncovered is cleared.
  std::fill(canvas, canvas + size_t(y0) * w, 0u);
  std::fill(canvas + size_t(y1) * w, canvas + size_t(w) * h, 0u);
  const uint32_t a = uint32_t(std::min(opacity, 255));
  // A destination the size of the canvas needs no resampling: each visible row is copied, or
  // scaled by opacity.
  if (dw == w && dh == h) {
    for (int y = y0; y < y1; ++y) {
      const uint32_t* s = image + size_t(y) * w;
      uint32_t* d = canvas + size_t(y) * w;
      if (a == 255)
        std::copy(s, s + w, d);
      else
        for (int x = 0; x < w; ++x) d[x] = ScaleLanes(s[x], a);
    }
    return;
  }
  std::vector<LinearTap> xs = LinearTaps(w, dw), ys = LinearTaps(h, dh);
  for (int y = y0; y < y1; ++y) {
    uint32_t* d = canvas + size_t(y) * w;
    // Columns beside the destination are cleared row by row, since the fills above cover only the
    // rows outside it.
    std::fill(d, d + x0, 0u);
    std::fill(d + x1, d + w, 0u);
    // Taps are indexed by position inside dest, so a destination that starts off the canvas skips
    // its hidden taps.
    const LinearTap& ty = ys[size_t(y - dest.top)];
    const uint32_t* row0 = image + size_t(ty.index) * w;
    const uint32_t* row1 = image + size_t(std::min(ty.index + 1, h - 1)) * w;
    for (int x = x0; x < x1; ++x) {
      const LinearTap& tx = xs[size_t(x - dest.left)];
      int next = std::min(tx.index + 1, w - 1);
      uint32_t top = Lerp(row0[tx.index], row0[next], tx.weight);
      uint32_t bottom = Lerp(row1[tx.index], row1[next], tx.weight);
      // Interpolates across on two rows, then between them. Opacity is applied last.
      uint32_t p = Lerp(top, bottom, ty.weight);
      d[x] = a == 255 ? p : ScaleLanes(p, a);
    }
  }
}

}  // namespace dui
