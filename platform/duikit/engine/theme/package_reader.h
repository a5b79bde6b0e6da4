// Checks a theme package's header and inflates its zlib stream.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dui::theme_detail {

struct PackageContents {
  std::string name;               // from the header, up to the first zero byte
  std::vector<uint8_t> inflated;  // XML length, XML, image data
};

// False when the header is not one this reader understands or the stream is damaged.
bool ReadPackage(const uint8_t* data, size_t size, PackageContents* out);

}  // namespace dui::theme_detail
