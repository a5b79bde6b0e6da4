// PNG files made in memory by libpng from straight-alpha pixels given as 0xAARRGGBB, top-down.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

inline std::vector<uint8_t> MakePng(int width, int height, const std::vector<uint32_t>& argb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB as it lies in little-endian memory
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, argb.data(), 0, nullptr)) return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, argb.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}
