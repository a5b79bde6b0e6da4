#include "platform/duikit/engine/picture_decoder.h"

#include <cstring>
#include <memory>

#include <windows.h>
#include "platform/duikit/engine/gdiplus_include.h"

namespace dui {

namespace {

// Pictures beyond this many pixels per frame are refused rather than exhausting memory.
constexpr int64_t kMaxPixels = 64LL * 1024 * 1024;

class ScopedStream {
 public:
  ScopedStream(const uint8_t* data, size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return;
    void* p = GlobalLock(memory);
    if (!p) {
      GlobalFree(memory);
      return;
    }
    std::memcpy(p, data, size);
    GlobalUnlock(memory);
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream_))) {
      GlobalFree(memory);
      stream_ = nullptr;
    }
  }
  ~ScopedStream() {
    if (stream_) stream_->Release();
  }
  ScopedStream(const ScopedStream&) = delete;
  ScopedStream& operator=(const ScopedStream&) = delete;
  IStream* get() const { return stream_; }

 private:
  IStream* stream_ = nullptr;
};

bool CopyFrame(Gdiplus::Bitmap& bitmap, int width, int height, std::vector<uint32_t>* out) {
  Gdiplus::Rect rect(0, 0, width, height);
  Gdiplus::BitmapData data{};
  if (bitmap.LockBits(&rect, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) return false;
  out->resize(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    std::memcpy(out->data() + size_t(y) * width, static_cast<const uint8_t*>(data.Scan0) + ptrdiff_t(y) * data.Stride,
                size_t(width) * 4);
  bitmap.UnlockBits(&data);
  return true;
}

std::vector<int32_t> FrameDelays(Gdiplus::Bitmap& bitmap) {
  std::vector<int32_t> delays;
  UINT size = bitmap.GetPropertyItemSize(PropertyTagFrameDelay);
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
  if (!data || size == 0) return false;
  ScopedStream stream(data, size);
  if (!stream.get()) return false;
  Gdiplus::Bitmap bitmap(stream.get());
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return false;
  int width = int(bitmap.GetWidth()), height = int(bitmap.GetHeight());
  if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxPixels) return false;
  GUID timeDimension = Gdiplus::FrameDimensionTime;
  UINT frames = bitmap.GetFrameCount(&timeDimension);
  if (frames == 0) frames = 1;
  for (UINT i = 0; i < frames; ++i) {
    if (frames > 1 && bitmap.SelectActiveFrame(&timeDimension, i) != Gdiplus::Ok) break;
    std::vector<uint32_t> pixels;
    if (!CopyFrame(bitmap, width, height, &pixels)) break;
    out->frames.push_back(std::move(pixels));
  }
  if (out->frames.empty()) return false;
  out->width = width;
  out->height = height;
  if (out->frames.size() > 1) out->delays = FrameDelays(bitmap);
  return true;
}

}  // namespace dui
