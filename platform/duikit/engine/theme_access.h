// The engine's view of theme packages: the parser's interface, and a loader that never fails loudly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/duikit/engine/theme/theme.h"

namespace dui {

// Null for no data or a package that does not parse; a null theme draws plain fallbacks.
std::unique_ptr<Theme> LoadTheme(const uint8_t* data, size_t size, const wchar_t* password);

// Null-safe look-ups.
const ThemePart* FindPart(const Theme* theme, const char* name);
const ThemeImage* FindImage(const ThemePart* part, const char* state);

}  // namespace dui
