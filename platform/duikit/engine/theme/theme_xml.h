// Reads a theme package's gb2312 XML into parts, attributes and image references.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dui::theme_detail {

struct ImageRef {
  std::string state;
  uint32_t offset = 0;  // from the start of the image data
  uint32_t length = 0;
};

struct PartSource {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<ImageRef> images;
};

struct ThemeDocument {
  std::map<std::string, std::string> attributes;  // of the root element
  std::vector<PartSource> parts;
};

// False when the XML is malformed, its root is not DuiThemesPack, or an <Image> is incomplete.
bool ParseThemeXml(const uint8_t* xml, size_t size, ThemeDocument* out);

}  // namespace dui::theme_detail
