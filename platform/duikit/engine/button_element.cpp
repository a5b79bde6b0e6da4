/*
 * Implements a push button. Enter, leave, press, release and focus-loss events move it between
 * three states, and pressed_ keeps track of a press while the pointer is outside. Paint draws the
 * theme image for the state, or else the "normal" image, or else a built-in rounded face, and then
 * the centred caption. Moving the button or changing its caption invalidates it. The font is built
 * on first paint and kept.
 */
#include "platform/duikit/engine/button_element.h"

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/logic/geometry.h"
#include "platform/duikit/engine/record_text.h"

namespace dui {

namespace {

// Without a theme entry: a rounded face whose fill and outline follow the state.
struct Fallback {
  uint32_t fill, border;
};
// Indexed by ButtonState: normal, highlight, down.
const Fallback kFallback[3] = {{0xFFF4F7FB, 0xFFB8C4D6}, {0xFFE6F0FF, 0xFF6FA3E0}, {0xFFCFE0F7, 0xFF3A7BD5}};

}  // namespace

const char* ThemeImageName(ButtonState state) {
  static const char* const kNames[3] = {"normal", "highlight", "down"};
  // Indexes the table directly, so `state` must be 0, 1 or 2.
  return kNames[state];
}

ButtonElement::ButtonElement(Host* host, const RECT& bounds, const DuiButtonParams& p, const char* part)
    : Element(host, kKindButton, bounds), part_(part), caption_(p.caption ? p.caption : L""), colour_(p.textColour) {
  visible = p.visible != 0;
  font_ = Engine().defaultFont;
  // A null or empty face falls back to the default face, and the result is passed through
  // WithAvailableFace with the default face as the alternative; size and style replace the
  // defaults.
  if (p.ownFont) {
    font_.face = p.face && *p.face ? p.face : Engine().defaultFont.face;
    font_ = WithAvailableFace(font_, Engine().defaultFont.face);
    font_.size = p.fontSize;
    font_.style = p.fontStyle;
  }
}

// Coming back while still pressed shows the down state again.
void ButtonElement::OnEnter() { state_ = pressed_ ? kStateDown : kStateHighlight; }

void ButtonElement::OnLeave() {
  if (!pressed_) state_ = kStateNormal;
}

void ButtonElement::OnPress() {
  pressed_ = true;
  state_ = kStateDown;
}

void ButtonElement::OnRelease() {
  pressed_ = false;
  state_ = kStateHighlight;
}

void ButtonElement::OnFocusLost() {
  pressed_ = false;
  state_ = kStateNormal;
}

void ButtonElement::OnClick() {
  if (onClick) onClick();
}

int ButtonElement::SetTop(int top) {
  if (top != rect.top) {
    // Both the old and the new rectangle are invalidated, so no trace is left where the button
    // was.
    Invalidate();  // where it was
    rect = Offset(rect, 0, top - rect.top);
    Invalidate();
  }
  return rect.top;
}

void ButtonElement::SetCaption(const std::wstring& caption) {
  caption_ = caption;
  Invalidate();
}

const Gdiplus::Font* ButtonElement::Font() {
  // Built on first use; while MakeDrawingFont gives nothing, each call tries again.
  if (!cachedFont_) cachedFont_ = MakeDrawingFont(font_);
  return cachedFont_.get();
}

void ButtonElement::Paint(Canvas& canvas) {
  const ThemePart* part = host() ? host()->Part(part_) : nullptr;
  const ThemeImage* image = FindImage(part, ThemeImageName(state_));
  if (!image) image = FindImage(part, "normal");
  RECT margin{4, 2, 4, 2};
  if (image) {
    canvas.NineGrid(*image, part->Rect(kNineGridAttribute), rect);
    margin = part->Rect("margin");
  } else {
    canvas.RoundRect(rect, 4.0f, kFallback[state_].fill, kFallback[state_].border);
  }
  const Gdiplus::Font* font = Font();
  // Without a font, only the face is drawn.
  if (!font) return;
  // One line, never wrapped or cut: a caption wider than the theme's margins spreads into them,
  // still centred, as far as the button's own edges.
  RECT text = Deflate(rect, margin);
  text = WidenedToFit(text, canvas.Measure(caption_, *font, 0, textHint).cx, rect);
  if (state_ == kStateDown) text = Offset(text, 1, 1);
  TextLayout how;
  how.alignment = 1;
  how.showPrefix = true;
  how.hint = textHint;
  canvas.Text(caption_, *font, text, colour_, how);
}

void ButtonElement::Describe(DuiElementInfo* info) const {
  Element::Describe(info);
  info->state = state_;
  CopyWide(font_.face, info->fontFace);
  info->fontSize = font_.size;
  info->fontStyle = font_.style;
  info->textColour = colour_;
  CopyWide(caption_, info->text);
}

}  // namespace dui
