/*
 * Decodes PNG, JPEG, GIF or BMP bytes held in memory into premultiplied 32-bit frames.
 * DecodePicture first checks the leading bytes with KnownSignature, hands the bytes to a GDI+
 * bitmap through a memory stream and refuses pictures over the size limits. It then selects each
 * frame of the time dimension in turn and lets CopyFrame lock and copy it row by row. Delays are
 * read by FrameDelays only once more than one frame was copied.
 */
#include "platform/duikit/engine/picture_decoder.h"

#include <shlwapi.h>
#include <wrl/client.h>

#include <climits>
#include <cstring>
#include <memory>

#include "platform/duikit/engine/gdiplus_include.h"

namespace dui {

namespace {

// Pictures beyond these sizes are refused rather than exhausting memory.
constexpr UINT kMaxSide = 8192;
// 16u << 20 is 16,777,216 pixels, so 4096 x 4096 passes exactly while 8192 x 8192, though within
// kMaxSide on both sides, is refused.
constexpr uint64_t kMaxPixels = 16u << 20;

// Raster formats only: GDI+ would otherwise also play metafiles and other exotic containers.
bool KnownSignature(const uint8_t* b, size_t n) {
  static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (n >= 8 && std::memcmp(b, png, 8) == 0) return true;
  if (n >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) return true;
  if (n >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) return true;
  return n >= 2 && b[0] == 'B' && b[1] == 'M';
}

bool CopyFrame(Gdiplus::Bitmap& bitmap, UINT width, UINT height, std::vector<uint32_t>* out) {
  // Allocated before locking so that a failed allocation leaves nothing locked.
  out->resize(size_t(width) * height);
  Gdiplus::Rect rect(0, 0, INT(width), INT(height));
  Gdiplus::BitmapData data{};
  if (bitmap.LockBits(&rect, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) return false;
  const bool ok = data.Scan0 && data.Width == width && data.Height == height &&
                  (data.Stride >= INT(width * 4) || -data.Stride >= INT(width * 4));
  if (ok) {
    const uint8_t* row = static_cast<const uint8_t*>(data.Scan0);
    // Adding a negative stride walks a bottom-up buffer upward, so the rows land top-down either
    // way.
    for (UINT y = 0; y < height; ++y, row += data.Stride)
      std::memcpy(out->data() + size_t(y) * width, row, size_t(width) * 4);
  }
  bitmap.UnlockBits(&data);
  return ok;
}

std::vector<int32_t> FrameDelays(Gdiplus::Bitmap& bitmap) {
  std::vector<int32_t> delays;
  UINT size = bitmap.GetPropertyItemSize(PropertyTagFrameDelay);
  // A size below the item header means there is no usable delay property, and the delays stay
  // empty.
  if (size < sizeof(Gdiplus::PropertyItem)) return delays;
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[size]);
  auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.get());
  if (bitmap.GetPropertyItem(PropertyTagFrameDelay, size, item) != Gdiplus::Ok || !item->value) return delays;
  const auto* values = static_cast<const int32_t*>(item->value);
  for (ULONG i = 0; i < item->length / 4; ++i) delays.push_back(values[i]);
  return delays;
}

}  // namespace

bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture* out) {
  *out = DecodedPicture{};
  // SHCreateMemStream takes a UINT length, hence the UINT_MAX limit.
  if (!data || size == 0 || size > UINT_MAX || !KnownSignature(data, size)) return false;
  // The stream outlives the bitmap: GDI+ may read from it until the image is gone.
  Microsoft::WRL::ComPtr<IStream> stream;
  stream.Attach(SHCreateMemStream(data, UINT(size)));
  if (!stream) return false;
  Gdiplus::Bitmap bitmap(stream.Get());
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return false;
  const UINT width = bitmap.GetWidth(), height = bitmap.GetHeight();
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || uint64_t(width) * height > kMaxPixels)
    return false;
  GUID timeDimension = Gdiplus::FrameDimensionTime;
  UINT frames = bitmap.GetFrameCount(&timeDimension);
  // A picture without a time dimension reports zero frames and is read as one.
  if (frames == 0) frames = 1;
  for (UINT i = 0; i < frames; ++i) {
    // A failed select or copy stops the loop but keeps the frames already copied; decoding fails
    // only when none were copied.
    if (frames > 1 && bitmap.SelectActiveFrame(&timeDimension, i) != Gdiplus::Ok) break;
    std::vector<uint32_t> pixels;
    if (!CopyFrame(bitmap, width, height, &pixels)) break;
    out->frames.push_back(std::move(pixels));
  }
  if (out->frames.empty()) return false;
  out->width = int(width);
  out->height = int(height);
  if (out->frames.size() > 1) out->delays = FrameDelays(bitmap);
  return true;
}

}  // namespace dui
