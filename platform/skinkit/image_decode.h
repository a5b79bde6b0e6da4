// Decodes the PNG and JPEG pictures of a skin into premultiplied 32-bit pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/skinkit/bitmap.h"

namespace skinkit {

// Pictures larger than this on either side are refused: a skin never needs them, and a damaged
// header must not make us allocate gigabytes.
constexpr int kMaxImageSide = 4096;

// PNG (libpng's simplified API) or JPEG (libjpeg), told apart by their signatures; nullopt for
// anything else or a picture that does not decode.
std::optional<Bitmap> DecodeImage(const uint8_t* data, size_t size);

}  // namespace skinkit
