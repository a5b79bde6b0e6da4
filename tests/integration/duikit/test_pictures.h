// Pictures made in memory for the tests: PNG (RGBA) and animated GIF, as byte sets.
#pragma once

#include <cstdint>
#include <vector>

namespace kit_test {

// Non-premultiplied ARGB pixels, top-down.
std::vector<uint8_t> MakePng(int width, int height, const std::vector<uint32_t>& argb);

struct GifFrame {
  std::vector<uint8_t> indices;  // width * height palette indices
  int delayHundredths;
};
// A palette of up to 256 RGB colours; index 255 is transparent when `transparent255` is set.
std::vector<uint8_t> MakeGif(int width, int height, const std::vector<uint32_t>& paletteRgb,
                             const std::vector<GifFrame>& frames, bool transparent255 = false);

// The bytes behind a byte set header {1, length}.
std::vector<uint8_t> AsByteSet(const std::vector<uint8_t>& bytes);

}  // namespace kit_test
