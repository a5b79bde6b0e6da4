// Premultiplied 32-bit pictures (BGRA in memory, as GDI's 32-bit DIBs) and the pixel work done
// on them without any window: nine-grid scaling, compositing and alpha masks.
#pragma once

#include <cstdint>
#include <vector>

namespace skinkit {

// A pixel as a 32-bit value: 0xAARRGGBB with the colour premultiplied by alpha.
using Pixel = uint32_t;

inline uint8_t PixelAlpha(Pixel p) { return static_cast<uint8_t>(p >> 24); }
inline uint8_t PixelRed(Pixel p) { return static_cast<uint8_t>(p >> 16); }
inline uint8_t PixelGreen(Pixel p) { return static_cast<uint8_t>(p >> 8); }
inline uint8_t PixelBlue(Pixel p) { return static_cast<uint8_t>(p); }
inline Pixel MakePixel(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}
// Premultiplies a straight colour.
Pixel PremultipliedPixel(uint8_t a, uint8_t r, uint8_t g, uint8_t b);

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // rows top-down

  Bitmap() = default;
  Bitmap(int w, int h, Pixel fill = 0);
  bool Empty() const { return width <= 0 || height <= 0; }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct Margins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// One axis of a nine-grid: how a source run of `source` pixels with fixed ends `nearEnd` and
// `farEnd` maps onto `target` pixels. When the target is too short for both ends they shrink in
// proportion and the middle vanishes.
struct GridAxis {
  int nearSource, farSource;  // source widths of the fixed ends
  int nearTarget, farTarget;  // their widths in the target
};
GridAxis PlanGridAxis(int source, int nearEnd, int farEnd, int target);

// Scales `source` to w x h keeping the margins unscaled (bilinear within each cell).
Bitmap NineGridScale(const Bitmap& source, const Margins& margins, int w, int h);

// Scales the whole picture to w x h (bilinear).
Bitmap Scale(const Bitmap& source, int w, int h);

// Draws `source` over `target` with its top-left at (x, y), at opacity / 255; clipped.
void CompositeOver(Bitmap& target, const Bitmap& source, int x, int y, int opacity = 255);

// Every pixel made opaque by laying the picture over a solid colour (0xRRGGBB).
Bitmap Flatten(const Bitmap& source, uint32_t rgb);

// The picture given the alpha of `mask` (same size): colour scaled by mask alpha / 255.
void ApplyAlphaMask(Bitmap& target, const Bitmap& mask);

// Rows of runs whose alpha is at least `threshold`, as rectangles one pixel high, left to right,
// top to bottom; the window region of a shaped window.
struct Span {
  int left, top, right, bottom;
};
std::vector<Span> OpaqueSpans(const Bitmap& source, uint8_t threshold);

}  // namespace skinkit
