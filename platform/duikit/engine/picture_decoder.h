// Pictures decoded by GDI+ (which the process has started) from bytes in memory: every frame along
// the time dimension as premultiplied BGRA, and the frame delays the picture carries. The one
// decoder of the engine: image boxes, window backgrounds and theme images.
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

// PNG, JPEG, GIF or BMP bytes; false for no bytes, other formats, bytes that do not decode and
// implausibly large pictures.
bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture* out);

}  // namespace dui
