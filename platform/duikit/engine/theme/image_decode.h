// Decodes an image stored in a theme package with GDI+ (which the process has started).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/duikit/engine/theme/theme.h"

namespace dui::theme_detail {

// PNG, BMP, GIF or JPEG bytes to premultiplied BGRA; false when undecodable or implausibly large.
bool DecodeImage(const uint8_t* bytes, size_t size, ThemeImage* out);

}  // namespace dui::theme_detail
