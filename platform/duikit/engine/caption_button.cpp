/*
 * Paints a caption button from the theme part that its kind names, drawing plain glyphs when that
 * part has no image, and turns a click into a message to the host's window. The enter, leave,
 * press and release handlers in the header set state_; Paint uses it to choose the state's image
 * or the shade behind the glyph, and Describe reports it for inspection.
 */
#include "platform/duikit/engine/caption_button.h"

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/logic/geometry.h"

namespace dui {

CaptionButton::CaptionButton(Host* host, int captionKind)
    : Element(host, kKindCaptionButton, RECT{0, 0, 0, 0}), captionKind_(captionKind) {}

// Any kind other than close or maximise is treated as minimise.
const char* CaptionButton::PartName() const {
  switch (captionKind_) {
    case kCaptionClose:
      return "CloseButton";
    case kCaptionMaximise:
      return "MaxButton";
    default:
      return "MinButton";
  }
}

int CaptionButton::PreferredWidth() const {
  const ThemePart* part = host()->Part(PartName());
  // With an image, the part's "width" wins, otherwise the image's own width: a 46-pixel normal
  // image and no "width" give 46.
  if (const ThemeImage* image = FindImage(part, "normal")) return part->Int("width", image->width);
  return part ? part->Int("width", kCaptionButtonWidth) : kCaptionButtonWidth;
}

void CaptionButton::Paint(Canvas& canvas) {
  const ThemePart* part = host()->Part(PartName());
  // The state's image comes first, then "normal", so a theme with only a normal image shows it in
  // every state.
  const ThemeImage* image = FindImage(part, ThemeImageName(state_));
  if (!image) image = FindImage(part, "normal");
  if (image) {
    canvas.Stretch(image->pixels.data(), image->width, image->height, rect);
    return;
  }
  // Plain glyphs in white over a shade that follows the state.
  if (state_ == kStateHighlight) canvas.Fill(rect, captionKind_ == kCaptionClose ? 0xFFE81123 : 0x33FFFFFF);
  // Highlight and down never both apply; close gets opaque shades, the other kinds translucent
  // white.
  if (state_ == kStateDown) canvas.Fill(rect, captionKind_ == kCaptionClose ? 0xFFB00E1C : 0x55FFFFFF);
  // The glyphs span about 10 pixels around the centre: a rect from 0 to 32 gives cx 16, so the
  // cross runs from 11 to 21.
  float cx = (rect.left + rect.right) / 2.0f, cy = (rect.top + rect.bottom) / 2.0f;
  const uint32_t white = 0xFFFFFFFF;
  if (captionKind_ == kCaptionClose) {
    canvas.Line(cx - 5, cy - 5, cx + 5, cy + 5, white, 1.5f);
    canvas.Line(cx - 5, cy + 5, cx + 5, cy - 5, white, 1.5f);
  } else if (captionKind_ == kCaptionMaximise) {
    // An 11-pixel square outline: corner radius 0, fill colour 0, white border.
    canvas.RoundRect(RECT{LONG(cx - 5), LONG(cy - 5), LONG(cx + 6), LONG(cy + 6)}, 0, 0, white);
  } else {
    canvas.Line(cx - 5, cy + 0.5f, cx + 5, cy + 0.5f, white, 1.5f);
  }
}

void CaptionButton::OnClick() {
  HWND hwnd = host()->hwnd();
  switch (captionKind_) {
    case kCaptionClose:
      // Posted, so the close is handled after this click handler has returned.
      PostMessageW(hwnd, WM_CLOSE, 0, 0);
      break;
    case kCaptionMaximise:
      // Toggles: a zoomed window is restored, any other is maximised.
      SendMessageW(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, 0);
      break;
    default:
      SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      break;
  }
}

void CaptionButton::Describe(DuiElementInfo* info) const {
  Element::Describe(info);
  info->state = state_;
}

}  // namespace dui
