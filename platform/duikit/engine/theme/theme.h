#pragma once
#include <windows.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
namespace dui {
// The attribute that holds a part's nine-grid insets ("l,t,r,b"), spelt as the format spells it.
constexpr char kNineGridAttribute[] = "gird";
// A decoded image: premultiplied BGRA, top-down rows.
struct ThemeImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};
struct ThemePart {
  std::string name;                               // element name, e.g. "Caption", "Button", "GlowButton", "CloseButton"
  std::map<std::string, std::string> attributes;  // UTF-8 values
  std::map<std::string, ThemeImage> images;       // by state: "normal", "highlight", "down", ...
  int Int(const char* attribute, int fallback) const;
  RECT Rect(const char* attribute) const;                           // "l,t,r,b"; all zero when absent or malformed
  uint32_t Colour(const char* attribute, uint32_t fallback) const;  // "#RRGGBB" or "#AARRGGBB" -> ARGB
  const ThemeImage* Image(const char* state) const;                 // null when absent
};
class Theme {
 public:
  // Parses a package held in memory; null when it is damaged in any way (never crashes, never reads out of bounds).
  static std::unique_ptr<Theme> Load(const uint8_t* data, size_t size, const wchar_t* password);
  const ThemePart* Part(const char* partName) const;  // null when absent
  std::vector<ThemePart> parts;
  std::string name;                               // the package's name from its header, e.g. "question"
  std::map<std::string, std::string> attributes;  // the DuiThemesPack element's own attributes, UTF-8
};
// A part's image for a state; null for no part, no such image, or one whose pixels do not fill it.
const ThemeImage* FindImage(const ThemePart* part, const char* state);
}  // namespace dui
