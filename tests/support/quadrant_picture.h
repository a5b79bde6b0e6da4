// A test picture whose four quadrants are red, green, blue and fully transparent (ARGB,
// top-down), so that stretching and transparency show exactly where each pixel went.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<uint32_t> Quadrants(int w, int h) {
  std::vector<uint32_t> p(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p[size_t(y) * w + x] = x < w / 2 ? (y < h / 2 ? 0xFFFF0000 : 0xFF00FF00) : (y < h / 2 ? 0xFF0000FF : 0x00000000);
  return p;
}
