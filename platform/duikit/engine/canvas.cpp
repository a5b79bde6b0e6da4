/*
 * Draws onto a caller's 32-bit premultiplied ARGB buffer, kept within bounds clipped to the buffer
 * and within a clip inside those bounds. Fills, blends, stretches and nine-grids write the pixels
 * directly through helpers. Text, rounded rectangles, lines and gradients use a GDI+ Graphics,
 * created on first need over the same buffer. Each step flushes GDI+ so the two ways of drawing
 * see each other's pixels, and the destructor flushes once more. The buffer must outlive the
 * canvas.
 */
#include "platform/duikit/engine/canvas.h"

#include <algorithm>

#include "platform/duikit/engine/logic/geometry.h"
#include "platform/duikit/engine/logic/pixels.h"

namespace dui {

namespace {

Gdiplus::Color ToColor(uint32_t argb) { return Gdiplus::Color(Gdiplus::ARGB(argb)); }

Gdiplus::RectF ToRectF(const RECT& r) {
  return Gdiplus::RectF(Gdiplus::REAL(r.left), Gdiplus::REAL(r.top), Gdiplus::REAL(Width(r)), Gdiplus::REAL(Height(r)));
}

}  // namespace

// Bounds are cut to the buffer: {-5, 0, 50, 50} on a 40 by 30 buffer becomes {0, 0, 40, 30}. The
// clip starts equal to the bounds.
Canvas::Canvas(uint32_t* pixels, int width, int height, const RECT& bounds)
    : pixels_(pixels),
      width_(width),
      height_(height),
      bounds_(Intersection(bounds, RECT{0, 0, width, height})),
      clip_(bounds_) {}

Canvas::~Canvas() { Sync(); }

// The clip never reaches outside the bounds; a Graphics made later takes clip_ when it is created.
void Canvas::SetClip(const RECT& clip) {
  clip_ = Intersection(clip, bounds_);
  if (graphics_) graphics_->SetClip(ToRectF(clip_));
}

// Makes every pixel inside the bounds transparent zero, whatever the clip.
void Canvas::Clear() {
  Sync();
  for (int y = bounds_.top; y < bounds_.bottom; ++y)
    std::fill(pixels_ + size_t(y) * width_ + bounds_.left, pixels_ + size_t(y) * width_ + bounds_.right, 0u);
}

void Canvas::ResetClip() { SetClip(bounds_); }

Gdiplus::Graphics& Canvas::Graphics() {
  if (!graphics_) {
    // The bitmap wraps the caller's pixels in place with a stride of width * 4, so GDI+ draws
    // straight into the buffer.
    bitmap_ = std::make_unique<Gdiplus::Bitmap>(width_, height_, width_ * 4, PixelFormat32bppPARGB,
                                                reinterpret_cast<BYTE*>(pixels_));
    graphics_ = std::make_unique<Gdiplus::Graphics>(bitmap_.get());
    graphics_->SetPageUnit(Gdiplus::UnitPixel);
    graphics_->SetClip(ToRectF(clip_));
  }
  return *graphics_;
}

// GDI+ may batch; software drawing that follows must see its pixels.
void Canvas::Sync() {
  if (graphics_) graphics_->Flush(Gdiplus::FlushIntentionSync);
}

void Canvas::Fill(const RECT& r, uint32_t argb) {
  Sync();
  FillOver(pixels_, width_, height_, r, argb, clip_);
}

void Canvas::Stretch(const uint32_t* pixels, int w, int h, const RECT& dest) {
  if (!pixels || Width(dest) <= 0 || Height(dest) <= 0) return;
  Sync();
  // Same size means a direct blend; otherwise the source is resized first.
  if (w == Width(dest) && h == Height(dest)) {
    BlendOver(pixels_, width_, height_, pixels, w, h, dest.left, dest.top, clip_);
    return;
  }
  PixelImage scaled = Resize(pixels, w, h, Width(dest), Height(dest));
  BlendOver(pixels_, width_, height_, scaled.pixels.data(), scaled.width, scaled.height, dest.left, dest.top, clip_);
}

void Canvas::Draw(const uint32_t* pixels, int w, int h, int x, int y) {
  if (!pixels) return;
  Sync();
  BlendOver(pixels_, width_, height_, pixels, w, h, x, y, clip_);
}

void Canvas::NineGrid(const ThemeImage& image, const RECT& grid, const RECT& dest) {
  for (const Slice& s : NineGridSlices(image.width, image.height, grid, dest)) {
    int w = Width(s.source), h = Height(s.source);
    // Each slice is copied into a packed w by h buffer, since Stretch takes contiguous rows.
    std::vector<uint32_t> piece(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        piece[size_t(y) * w + x] = image.pixels[size_t(s.source.top + y) * image.width + s.source.left + x];
    Stretch(piece.data(), w, h, s.dest);
  }
}

void Canvas::Text(const std::wstring& text, const Gdiplus::Font& font, const RECT& layout, uint32_t argb,
                  const TextLayout& how) {
  if (text.empty() || Width(layout) <= 0 || Height(layout) <= 0) return;
  Gdiplus::Graphics& g = Graphics();
  Gdiplus::StringFormat format;
  format.SetAlignment(how.alignment == 1   ? Gdiplus::StringAlignmentCenter
                      : how.alignment == 2 ? Gdiplus::StringAlignmentFar
                                           : Gdiplus::StringAlignmentNear);
  format.SetLineAlignment(how.centreVertically ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
  format.SetHotkeyPrefix(how.showPrefix ? Gdiplus::HotkeyPrefixShow : Gdiplus::HotkeyPrefixNone);
  format.SetTrimming(Gdiplus::StringTrimming(how.trimming));
  if (!how.wrap) format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHint(how.hint));
  // Text is clipped to its own rectangle as well as to the canvas's clip.
  Gdiplus::Region saved;
  g.GetClip(&saved);
  g.IntersectClip(ToRectF(layout));
  Gdiplus::SolidBrush brush(ToColor(argb));
  g.DrawString(text.c_str(), INT(text.size()), &font, ToRectF(layout), &format, &brush);
  g.SetClip(&saved);
  Sync();
}

SIZE Canvas::Measure(const std::wstring& text, const Gdiplus::Font& font, int width, int hint) {
  if (text.empty()) return SIZE{0, 0};
  Gdiplus::Graphics& g = Graphics();
  g.SetTextRenderingHint(Gdiplus::TextRenderingHint(hint));
  Gdiplus::StringFormat format;
  if (width <= 0) format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
  Gdiplus::RectF bounds;
  // A width of 0 or less measures one unwrapped line in an effectively unbounded box.
  Gdiplus::REAL w = width > 0 ? Gdiplus::REAL(width) : Gdiplus::REAL(1 << 20);
  g.MeasureString(text.c_str(), INT(text.size()), &font, Gdiplus::RectF(0, 0, w, Gdiplus::REAL(1 << 20)), &format,
                  &bounds);
  // Rounds up to whole pixels: 12.2 becomes 13, while 12.0 stays 12.
  return SIZE{LONG(bounds.Width + 0.999f), LONG(bounds.Height + 0.999f)};
}

void Canvas::RoundRect(const RECT& r, float radius, uint32_t fill, uint32_t border) {
  Gdiplus::Graphics& g = Graphics();
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::RectF f = ToRectF(r);
  // Shrinking by one keeps the 1-pixel outline inside `r`.
  f.Width -= 1;
  f.Height -= 1;
  float d = radius * 2;
  Gdiplus::GraphicsPath path;
  if (d <= 0) {
    path.AddRectangle(f);
  } else {
    // The four corner arcs go clockwise from the top left; straight edges join them when the
    // figure closes.
    path.AddArc(f.X, f.Y, d, d, 180, 90);
    path.AddArc(f.X + f.Width - d, f.Y, d, d, 270, 90);
    path.AddArc(f.X + f.Width - d, f.Y + f.Height - d, d, d, 0, 90);
    path.AddArc(f.X, f.Y + f.Height - d, d, d, 90, 90);
    path.CloseFigure();
  }
  // A zero alpha byte skips the fill, so 0x00FFFFFF draws nothing; the border follows the same
  // rule.
  if (fill >> 24) {
    Gdiplus::SolidBrush brush(ToColor(fill));
    g.FillPath(&brush, &path);
  }
  if (border >> 24) {
    Gdiplus::Pen pen(ToColor(border), 1.0f);
    g.DrawPath(&pen, &path);
  }
  g.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
  Sync();
}

void Canvas::Line(float x1, float y1, float x2, float y2, uint32_t argb, float width) {
  Gdiplus::Graphics& g = Graphics();
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::Pen pen(ToColor(argb), width);
  g.DrawLine(&pen, x1, y1, x2, y2);
  g.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
  Sync();
}

void Canvas::LinearGradient(const RECT& r, uint32_t from, uint32_t to, int mode) {
  if (Width(r) <= 0 || Height(r) <= 0) return;
  Gdiplus::Graphics& g = Graphics();
  // `mode & 3` keeps the value within the four LinearGradientMode directions.
  Gdiplus::LinearGradientBrush brush(ToRectF(r), ToColor(from), ToColor(to), Gdiplus::LinearGradientMode(mode & 3));
  g.FillRectangle(&brush, ToRectF(r));
  Sync();
}

}  // namespace dui
