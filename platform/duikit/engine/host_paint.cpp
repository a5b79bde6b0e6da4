// The window's back buffer: background, caption strip, elements in stacking order, border.
#include <algorithm>
#include <cmath>

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/icon_pixels.h"
#include "platform/duikit/engine/logic/geometry.h"

namespace dui {

namespace {

constexpr uint32_t kFallbackCaption = 0xFF3A7BD5;

HICON SmallIconOf(HWND hwnd) {
  HICON icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICONSM));
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICON));
  if (!icon) icon = Engine().host.smallIcon;
  return icon;
}

// Clears what lies outside quarter circles of the given radius at the four corners.
void CutCorners(uint32_t* pixels, int w, int h, int radius) {
  radius = std::min({radius, w / 2, h / 2});
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      double dx = radius - x - 0.5, dy = radius - y - 0.5;
      if (dx * dx + dy * dy <= double(radius) * radius) continue;
      pixels[size_t(y) * w + x] = 0;
      pixels[size_t(y) * w + (w - 1 - x)] = 0;
      pixels[size_t(h - 1 - y) * w + x] = 0;
      pixels[size_t(h - 1 - y) * w + (w - 1 - x)] = 0;
    }
  }
}

}  // namespace

void Host::EnsureBuffer() {
  RECT r{};
  GetClientRect(hwnd_, &r);
  buffer_.Resize(std::max(1, Width(r)), std::max(1, Height(r)));
}

RECT Host::ClientRect() const { return Deflate(RECT{0, 0, buffer_.width(), buffer_.height()}, borderInset_); }

void Host::Invalidate() {
  if (destroyed_) return;
  Render();
  Present();
}

void Host::Render() {
  EnsureBuffer();
  if (!buffer_.pixels()) return;
  buffer_.Clear();
  Canvas canvas(buffer_.pixels(), buffer_.width(), buffer_.height());
  PaintBackground(canvas);
  PaintCaption(canvas);
  RECT client = ClientRect();
  for (auto& e : elements_) {
    if (!e->visible || !Intersects(e->rect, client)) continue;
    canvas.SetClip(Intersection(e->rect, client));
    e->Paint(canvas);
  }
  canvas.ResetClip();
  PaintBorder(canvas);
  if (cornerRadius_ > 0) CutCorners(buffer_.pixels(), buffer_.width(), buffer_.height(), cornerRadius_);
}

void Host::Present() {
  if (effectDepth_ > 0 || destroyed_ || !buffer_.pixels()) return;
  if (GetWindowLongW(hwnd_, GWL_EXSTYLE) & WS_EX_LAYERED)
    buffer_.PresentLayered(hwnd_);
  else
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void Host::PaintBackground(Canvas& canvas) {
  RECT client = ClientRect();
  int alpha = alpha_ < 0 ? 255 : alpha_;
  uint32_t a = ((background_ >> 24) * uint32_t(alpha) + 127) / 255;
  canvas.Fill(client, (background_ & 0xFFFFFF) | a << 24);
  if (backgroundImage_.empty()) return;
  int w = backgroundWidth_, h = backgroundHeight_;
  switch (fillType_) {
    case 0:  // natural size at the top-left corner
      canvas.Draw(backgroundImage_.data(), w, h, client.left, client.top);
      break;
    case 1:  // tiled
      for (int y = client.top; y < client.bottom; y += h)
        for (int x = client.left; x < client.right; x += w) canvas.Draw(backgroundImage_.data(), w, h, x, y);
      break;
    case 3: {  // nine-grid
      ThemeImage image{w, h, backgroundImage_};
      canvas.NineGrid(image, backgroundGrid_, client);
      break;
    }
    case 4:  // centred
      canvas.Draw(backgroundImage_.data(), w, h, client.left + (Width(client) - w) / 2,
                  client.top + (Height(client) - h) / 2);
      break;
    default:  // stretched
      canvas.Stretch(backgroundImage_.data(), w, h, client);
      break;
  }
}

void Host::PaintCaption(Canvas& canvas) {
  if (captionHeight_ <= 0) return;
  RECT client = ClientRect();
  RECT strip{client.left, client.top, client.right, client.top + captionHeight_};
  canvas.SetClip(strip);
  const ThemePart* caption = Part("Caption");
  // One colour whether active or not: the caption buttons' images carry the strip's colour.
  uint32_t colour = caption ? caption->Colour("background", kFallbackCaption) : kFallbackCaption;
  canvas.Fill(strip, colour);
  if (const ThemeImage* image = FindImage(caption, "normal")) canvas.NineGrid(*image, caption->Rect("gird"), strip);

  int textLeft = strip.left + (caption ? caption->Rect("margin").left : 8);
  if (showIcon) {
    RECT iconRect = CaptionIconRect(borderInset_, captionHeight_);
    HICON icon = SmallIconOf(hwnd_);
    if (icon != iconSource_) {
      iconSource_ = icon;
      iconPixels_ = IconPixels(icon, 16);
    }
    if (!iconPixels_.empty()) canvas.Draw(iconPixels_.data(), 16, 16, iconRect.left, iconRect.top);
    textLeft = iconRect.right + 6;
  }
  int textRight = strip.right - 4;
  for (Element* b : captionButtons_) textRight = std::min(textRight, int(b->rect.left) - 4);

  int length = GetWindowTextLengthW(hwnd_);
  std::wstring title(size_t(std::max(0, length)) + 1, L'\0');
  title.resize(GetWindowTextW(hwnd_, &title[0], length + 1));
  const FontSpec& fontSpec = Engine().defaultFont;
  if (!titleFont_ || titleFace_ != fontSpec.face || titleSize_ != fontSpec.size) {
    titleFont_ = MakeFont(fontSpec);
    titleFace_ = fontSpec.face;
    titleSize_ = fontSpec.size;
  }
  const Gdiplus::Font* font = titleFont_.get();
  if (font && !title.empty()) {
    TextLayout how;
    how.trimming = Gdiplus::StringTrimmingEllipsisCharacter;
    how.hint = Engine().textHint;
    canvas.Text(title, *font, RECT{textLeft, strip.top, textRight, strip.bottom},
                caption ? caption->Colour("text", 0xFFFFFFFF) : 0xFFFFFFFF, how);
  }
  canvas.ResetClip();
}

void Host::PaintBorder(Canvas& canvas) {
  if (!borderInset_ || borderColours_.empty()) return;
  int w = buffer_.width(), h = buffer_.height();
  // One pixel along the edge; with several colours, the edges take them in turn from the top.
  auto colour = [&](size_t i) { return borderColours_[i % borderColours_.size()]; };
  canvas.Fill(RECT{0, 0, w, 1}, colour(0));
  canvas.Fill(RECT{w - 1, 0, w, h}, colour(1));
  canvas.Fill(RECT{0, h - 1, w, h}, colour(2));
  canvas.Fill(RECT{0, 0, 1, h}, colour(3));
}

}  // namespace dui
