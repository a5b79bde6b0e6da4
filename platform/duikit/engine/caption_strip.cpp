/*
 * Paints the caption strip with the clip set to the strip: the theme's colour, an optional
 * nine-grid image, the window's small icon and the title, trimmed with an ellipsis before
 * textRight. The icon's pixels are kept and converted again only when the icon handle changes, and
 * the title font is kept until the engine's default face or size changes. The clip is reset at the
 * end so later drawing is not confined to the strip.
 */
#include "platform/duikit/engine/caption_strip.h"

#include <algorithm>

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/icon_pixels.h"

namespace dui {

namespace {

constexpr uint32_t kFallbackCaption = 0xFF3A7BD5;

// Tries the small icon by message, then the class's small icon, the big icon by message, the
// class's big icon and finally the engine host's small icon; it can still be null.
HICON SmallIconOf(HWND hwnd) {
  HICON icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICONSM));
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICON));
  if (!icon) icon = Engine().host.smallIcon;
  return icon;
}

}  // namespace

void CaptionStrip::Paint(Canvas& canvas, HWND hwnd, const ThemePart* caption, const RECT& strip, const RECT& iconRect,
                         bool showIcon, int textRight) {
  canvas.SetClip(strip);
  // One colour whether active or not: the caption buttons' images carry the strip's colour.
  uint32_t colour = caption ? caption->Colour("background", kFallbackCaption) : kFallbackCaption;
  canvas.Fill(strip, colour);
  if (const ThemeImage* image = FindImage(caption, "normal"))
    canvas.NineGrid(*image, caption->Rect(kNineGridAttribute), strip);

  // The title starts at the theme's left margin, or 8 pixels in without a theme part; with the
  // icon shown it starts 6 pixels right of iconRect.
  int textLeft = strip.left + (caption ? caption->Rect("margin").left : 8);
  if (showIcon) {
    HICON icon = SmallIconOf(hwnd);
    if (icon != iconSource_) {
      iconSource_ = icon;
      iconPixels_ = IconPixels(icon, 16);
    }
    // Always drawn 16 by 16 at iconRect's top-left corner; without pixels the icon is skipped but
    // the title still starts after iconRect.
    if (!iconPixels_.empty()) canvas.Draw(iconPixels_.data(), 16, 16, iconRect.left, iconRect.top);
    textLeft = iconRect.right + 6;
  }

  int length = GetWindowTextLengthW(hwnd);
  // One extra character for the terminator; the max keeps a negative length from sizing the
  // buffer.
  std::wstring title(size_t(std::max(0, length)) + 1, L'\0');
  // Trimmed to the characters actually copied, so a failed call leaves an empty title and no text
  // is drawn.
  title.resize(GetWindowTextW(hwnd, &title[0], length + 1));
  const FontSpec& fontSpec = Engine().defaultFont;
  if (!titleFont_ || titleFace_ != fontSpec.face || titleSize_ != fontSpec.size) {
    titleFont_ = MakeDrawingFont(fontSpec);
    titleFace_ = fontSpec.face;
    titleSize_ = fontSpec.size;
  }
  if (titleFont_ && !title.empty()) {
    TextLayout how;
    how.trimming = Gdiplus::StringTrimmingEllipsisCharacter;
    how.hint = Engine().textHint;
    canvas.Text(title, *titleFont_, RECT{textLeft, strip.top, textRight, strip.bottom},
                caption ? caption->Colour("text", 0xFFFFFFFF) : 0xFFFFFFFF, how);
  }
  canvas.ResetClip();
}

}  // namespace dui
