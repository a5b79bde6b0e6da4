/*
 * Turns the bytes of a skin picture into a Bitmap. DecodeImage picks PNG or JPEG by the leading
 * signature bytes, and each decoder refuses a declared size of zero or above kMaxImageSide before
 * allocating pixels. PNG goes through libpng's simplified API into straight BGRA that is then
 * premultiplied. JPEG goes through libjpeg into BGRA rows, with error exits turned into a longjmp
 * back into the decoder, and every pixel is made fully opaque.
 */
#include "platform/skinkit/image_decode.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace skinkit {
namespace {

std::optional<Bitmap> DecodePng(const uint8_t* data, size_t size) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return std::nullopt;
  // Checked before the buffer below is sized from the dimensions the header claims.
  if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide || image.height > kMaxImageSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint8_t> straight(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, straight.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height));
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    const uint8_t* p = &straight[i * 4];
    // libpng's BGRA order puts blue, green, red and alpha at bytes 0 to 3; they are passed here as
    // alpha, red, green, blue.
    out.pixels[i] = PremultipliedPixel(p[3], p[2], p[1], p[0]);
  }
  return out;
}

struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

// err points at the mgr member, which comes first in JpegError, so the cast reaches the jmp_buf
// stored after it.
void OnJpegError(j_common_ptr info) { longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void OnJpegMessage(j_common_ptr) {}  // warnings are not worth a console line

// Decodes into `rows` (BGRA); kept free of objects with destructors because errors longjmp out.
bool DecodeJpegRows(const uint8_t* data, size_t size, std::vector<uint8_t>* rows, int* width, int* height) {
  jpeg_decompress_struct info;
  std::memset(&info, 0, sizeof info);  // so that destroying after an early error is safe
  JpegError error;
  info.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = OnJpegError;
  error.mgr.output_message = OnJpegMessage;
  // setjmp returns nonzero when OnJpegError jumps back here from any libjpeg call below.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxImageSide ||
      info.image_height > kMaxImageSide) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  *width = static_cast<int>(info.output_width);
  *height = static_cast<int>(info.output_height);
  rows->resize(static_cast<size_t>(*width) * *height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rows->data() + static_cast<size_t>(info.output_scanline) * *width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  // A cut-off picture only warns and comes out grey at the bottom: a damaged skin all the same.
  const bool clean = error.mgr.num_warnings == 0;
  jpeg_destroy_decompress(&info);
  return clean;
}

std::optional<Bitmap> DecodeJpeg(const uint8_t* data, size_t size) {
  std::vector<uint8_t> rows;
  int width = 0, height = 0;
  if (!DecodeJpegRows(data, size, &rows, &width, &height)) return std::nullopt;
  Bitmap out(width, height);
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    const uint8_t* p = &rows[i * 4];
    // JPEG has no alpha, so every pixel is opaque and needs no premultiplying.
    out.pixels[i] = MakePixel(255, p[2], p[1], p[0]);
  }
  return out;
}

}  // namespace

std::optional<Bitmap> DecodeImage(const uint8_t* data, size_t size) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (data == nullptr) return std::nullopt;
  if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return DecodePng(data, size);
  // A JPEG file starts with the FF D8 start-of-image marker, followed by the FF of the next
  // marker.
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return DecodeJpeg(data, size);
  return std::nullopt;
}

}  // namespace skinkit
