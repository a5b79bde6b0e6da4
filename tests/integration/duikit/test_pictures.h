// Pictures made in memory for the tests: animated GIF (PNG: tests/support/png_file.h), as byte sets.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/png_file.h"

namespace kit_test {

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
