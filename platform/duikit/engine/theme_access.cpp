/*
 * LoadTheme refuses null or empty data and passes a null password to Theme::Load as empty text.
 * FindPart and FindImage return null for a null input, and FindImage also drops images too small
 * for their stated size.
 */
#include "platform/duikit/engine/theme_access.h"

namespace dui {

std::unique_ptr<Theme> LoadTheme(const uint8_t* data, size_t size, const wchar_t* password) {
  if (!data || size == 0) return nullptr;
  return Theme::Load(data, size, password ? password : L"");
}

const ThemePart* FindPart(const Theme* theme, const char* name) { return theme ? theme->Part(name) : nullptr; }

const ThemeImage* FindImage(const ThemePart* part, const char* state) {
  const ThemeImage* image = part ? part->Image(state) : nullptr;
  if (image &&
      (image->width <= 0 || image->height <= 0 || image->pixels.size() < size_t(image->width) * size_t(image->height)))
    return nullptr;
  return image;
}

}  // namespace dui
