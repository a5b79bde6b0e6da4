#include "platform/duikit/engine/logic/pixels.h"

#include <algorithm>
#include <cmath>

namespace dui {

namespace {

inline int Channel(uint32_t p, int shift) { return int(p >> shift) & 0xFF; }

inline uint32_t Pack(int a, int r, int g, int b) {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// Contributions of source pixels to one destination coordinate.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> AxisTaps(int srcSize, int dstSize) {
  std::vector<Taps> taps(dstSize);
  double scale = double(dstSize) / srcSize;
  double radius = scale < 1.0 ? 1.0 / scale : 1.0;
  for (int d = 0; d < dstSize; ++d) {
    double centre = (d + 0.5) / scale - 0.5;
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
  auto m = [a](int c) { return (c * a + 127) / 255; };
  return Pack(a, m(Channel(argb, 16)), m(Channel(argb, 8)), m(Channel(argb, 0)));
}

uint32_t ScaleOpacity(uint32_t p, int opacity) {
  if (opacity >= 255) return p;
  if (opacity <= 0) return 0;
  auto m = [opacity](int c) { return (c * opacity + 127) / 255; };
  return Pack(m(Channel(p, 24)), m(Channel(p, 16)), m(Channel(p, 8)), m(Channel(p, 0)));
}

PixelImage Resize(const uint32_t* src, int sw, int sh, int dw, int dh) {
  PixelImage out;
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
          return std::min(255, Channel(sp, shift) + (Channel(dp, shift) * inv + 127) / 255);
        };
        d[px] = Pack(mix(24), mix(16), mix(8), mix(0));
      }
    }
  }
}

void FillOver(uint32_t* dst, int dw, int dh, const RECT& r, uint32_t argb, const RECT& clip) {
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

void ComposeEffectFrame(const uint32_t* image, int w, int h, int opacity, const RECT& dest, uint32_t* canvas) {
  std::fill(canvas, canvas + size_t(w) * h, 0u);
  int dw = dest.right - dest.left, dh = dest.bottom - dest.top;
  if (dw <= 0 || dh <= 0 || opacity <= 0) return;
  const uint32_t* source = image;
  PixelImage scaled;
  if (dw != w || dh != h) {
    scaled = Resize(image, w, h, dw, dh);
    source = scaled.pixels.data();
  }
  int x0 = std::max(0, int(dest.left)), y0 = std::max(0, int(dest.top));
  int x1 = std::min(w, int(dest.right)), y1 = std::min(h, int(dest.bottom));
  for (int y = y0; y < y1; ++y) {
    const uint32_t* s = source + size_t(y - dest.top) * dw - dest.left;
    uint32_t* d = canvas + size_t(y) * w;
    for (int x = x0; x < x1; ++x) d[x] = ScaleOpacity(s[x], opacity);
  }
}

}  // namespace dui
