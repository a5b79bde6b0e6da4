// Pictures decoded by GDI+ from bytes in memory (through an IStream): every frame along the time
// dimension as premultiplied BGRA, and the frame delays the picture carries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dui {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::vector<uint32_t>> frames;
  std::vector<int32_t> delays;  // hundredths of a second, as stored
};

// False for no bytes or bytes that do not decode.
bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture* out);

}  // namespace dui
