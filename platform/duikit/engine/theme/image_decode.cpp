/*
 * Decodes one theme image from memory into a ThemeImage of premultiplied top-down pixels through
 * the flat GDI+ functions. The path matches the engine's picture decoder: signature check, memory
 * stream, GDI+ bitmap, size limits, then a single LockBits copy, with only the first frame read.
 * Stream and Bitmap release their handle when they go out of scope, so every early return frees
 * what was made.
 */
#include "platform/duikit/engine/theme/image_decode.h"

// Order matters: GDI+ needs the COM declarations first.
#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>
#include <shlwapi.h>

#include <climits>
#include <cstring>
#include <utility>
#include <vector>

namespace dui::theme_detail {
namespace {

namespace gp = Gdiplus::DllExports;

constexpr UINT kMaxSide = 8192;
// At most 16,777,216 pixels in all, so 8192 x 8192, at the side limit in both directions, is
// refused.
constexpr uint64_t kMaxPixels = 16u << 20;

// Raster formats only: GDI+ would otherwise also play metafiles and other exotic containers.
bool KnownSignature(const uint8_t* b, size_t n) {
  static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (n >= 8 && std::memcmp(b, png, 8) == 0) return true;
  if (n >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) return true;
  if (n >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) return true;
  return n >= 2 && b[0] == 'B' && b[1] == 'M';
}

struct Stream {
  IStream* p = nullptr;
  ~Stream() {
    if (p) p->Release();
  }
};

struct Bitmap {
  Gdiplus::GpBitmap* p = nullptr;
  ~Bitmap() {
    if (p) gp::GdipDisposeImage(p);
  }
};

}  // namespace

bool DecodeImage(const uint8_t* bytes, size_t size, ThemeImage* out) {
  if (!bytes || size == 0 || size > UINT_MAX || !KnownSignature(bytes, size)) return false;
  // The stream outlives the bitmap: GDI+ may read from it until the image is disposed.
  Stream stream;
  stream.p = SHCreateMemStream(bytes, UINT(size));
  if (!stream.p) return false;
  // Declared after stream, so it is destroyed first, which keeps the stream alive for as long as
  // GDI+ holds the bitmap.
  Bitmap bitmap;
  if (gp::GdipCreateBitmapFromStream(stream.p, &bitmap.p) != Gdiplus::Ok || !bitmap.p) return false;
  UINT width = 0, height = 0;
  if (gp::GdipGetImageWidth(bitmap.p, &width) != Gdiplus::Ok ||
      gp::GdipGetImageHeight(bitmap.p, &height) != Gdiplus::Ok)
    return false;
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || uint64_t(width) * height > kMaxPixels)
    return false;

  // Allocated before locking so that a failed allocation leaves nothing locked.
  std::vector<uint32_t> pixels(size_t(width) * height);
  Gdiplus::GpRect rect(0, 0, INT(width), INT(height));
  Gdiplus::BitmapData data{};
  if (gp::GdipBitmapLockBits(bitmap.p, &rect, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
    return false;
  bool ok = data.Scan0 && data.Width == width && data.Height == height &&
            (data.Stride >= INT(width * 4) || -data.Stride >= INT(width * 4));
  if (ok) {
    const uint8_t* row = static_cast<const uint8_t*>(data.Scan0);
    // Adding a negative stride walks a bottom-up buffer upward, so the rows land top-down either
    // way.
    for (UINT y = 0; y < height; ++y, row += data.Stride)
      std::memcpy(&pixels[size_t(y) * width], row, size_t(width) * 4);
  }
  gp::GdipBitmapUnlockBits(bitmap.p, &data);
  // out is written only on success, so a failed decode leaves it as it was.
  if (!ok) return false;
  out->width = int(width);
  out->height = int(height);
  out->pixels = std::move(pixels);
  return true;
}

}  // namespace dui::theme_detail
