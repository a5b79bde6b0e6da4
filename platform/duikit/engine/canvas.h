// Drawing onto a premultiplied pixel buffer: fills, images and nine-grids in software, text and
// anti-aliased shapes through GDI+ on the same memory. Everything stays inside the clip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <windows.h>
#include "platform/duikit/engine/gdiplus_include.h"

#include "platform/duikit/engine/theme/theme.h"

namespace dui {

struct TextLayout {
  int alignment = 0;  // 0 near, 1 centre, 2 far
  bool centreVertically = true;
  bool wrap = false;
  bool showPrefix = false;  // "&" underlines the next character instead of showing
  int trimming = 0;         // GDI+ StringTrimming
  int hint = 1;             // GDI+ TextRenderingHint
};

class Canvas {
 public:
  // Nothing is drawn outside `bounds`, whatever the clip.
  Canvas(uint32_t* pixels, int width, int height, const RECT& bounds);
  Canvas(uint32_t* pixels, int width, int height) : Canvas(pixels, width, height, RECT{0, 0, width, height}) {}
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Clears the bounds to fully transparent.
  void Clear();
  void SetClip(const RECT& clip);
  void ResetClip();

  void Fill(const RECT& r, uint32_t argb);
  // A premultiplied image stretched over `dest`.
  void Stretch(const uint32_t* pixels, int w, int h, const RECT& dest);
  void Draw(const uint32_t* pixels, int w, int h, int x, int y);
  void NineGrid(const ThemeImage& image, const RECT& grid, const RECT& dest);
  void Text(const std::wstring& text, const Gdiplus::Font& font, const RECT& layout, uint32_t argb,
            const TextLayout& how);
  // Measures text laid out `width` wide (wrapping) or unbounded (one line) with `width` <= 0.
  SIZE Measure(const std::wstring& text, const Gdiplus::Font& font, int width, int hint);
  void RoundRect(const RECT& r, float radius, uint32_t fill, uint32_t border);
  void Line(float x1, float y1, float x2, float y2, uint32_t argb, float width);
  void LinearGradient(const RECT& r, uint32_t from, uint32_t to, int mode);

 private:
  Gdiplus::Graphics& Graphics();
  void Sync();
  uint32_t* pixels_;
  int width_, height_;
  RECT bounds_;
  RECT clip_;
  std::unique_ptr<Gdiplus::Bitmap> bitmap_;
  std::unique_ptr<Gdiplus::Graphics> graphics_;
};

}  // namespace dui
