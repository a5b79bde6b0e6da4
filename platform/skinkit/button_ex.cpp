/*
 * A skinned push button component that lives in its own child window. Create builds the object and
 * its window; the window procedure template sends painting to Paint and other messages to Handle.
 * Handle feeds mouse messages into a ButtonTracker, and the tracker's look picks the skin picture
 * to draw. Scaled faces are cached per look for the current client size, and a click raises its
 * event only after capture and repaint are settled.
 */
#include "platform/skinkit/button_ex.h"

#include <windowsx.h>

#include "platform/common/gbk.h"
#include "platform/common/gdi_raii.h"
#include "platform/skinkit/child_window.h"
#include "platform/skinkit/host_callback.h"
#include "platform/skinkit/surface_bitmap.h"

namespace skinkit {
namespace {
const wchar_t kClassName[] = L"SkinKitButtonEx";

// Takes 0xRRGGBB and reorders it into a COLORREF, which keeps red in its low byte.
COLORREF ColourFromRgb(int32_t rgb) { return RGB((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }
}  // namespace

ButtonEx* ButtonEx::Create(HWND window, const RtEventSource& source, const RtControlDef& def) {
  const SkinKitButtonExRecord* record = RecordOf<SkinKitButtonExRecord>(def);
  // A definition whose properties are not a ButtonEx record is refused; one with no properties
  // gets a default record.
  if (def.properties != nullptr && record == nullptr) return nullptr;
  auto* button = new ButtonEx(source, record ? *record : SkinKitButtonExRecord{});
  // The object goes in as the creation parameter, so the window procedure is bound to it from
  // WM_NCCREATE on.
  button->hwnd_ = CreateChildWindow(kClassName, ChildWindowProc<ButtonEx>, window, def, button);
  if (button->hwnd_ == nullptr) {
    delete button;
    return nullptr;
  }
  return button;
}

ButtonEx::ButtonEx(const RtEventSource& source, const SkinKitButtonExRecord& record)
    : Component(kRtTypeButtonEx, source),
      skin_(Skin::Load(record.skin, kSkinKindButton, "normal")),
      caption_(gbk::ToWide(record.caption)),
      font_(std::make_unique<Font>(record.font)),
      textColour_(record.textColour) {
  if (skin_) {
    // A skin's text.colour overrides the record's colour; the -1 default, or any other negative
    // value, keeps the record's.
    const int32_t rgb = skin_->Value("text.colour", -1);
    if (rgb >= 0) textColour_ = ColourFromRgb(rgb);
  }
}

ButtonEx::~ButtonEx() {
  if (hwnd_ != nullptr) {
    // Clearing the user data first sends any message that arrives during DestroyWindow to
    // DefWindowProc instead of this object.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool ButtonEx::WriteProperty(int32_t property, const RtValue& value) {
  // Only the text property with a text value is taken; anything else returns false and changes
  // nothing.
  if (property != kSkinKitPropertyText || value.type != kRtTypeText) return false;
  caption_ = gbk::ToWide(value.text);
  // Repaints without erasing; Paint draws the background from the parent.
  if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, FALSE);
  return true;
}

const gdi::DibSurface* ButtonEx::Face(ButtonLook look, int w, int h) {
  // A size change drops every cached face, since each one was scaled to the old size.
  if (facesSize_.cx != w || facesSize_.cy != h) {
    faces_.clear();
    facesSize_ = SIZE{w, h};
  }
  auto& face = faces_[static_cast<int>(look)];
  if (!face) {
    const SkinPicture* picture = skin_->Picture(LookPictureName(look));
    // A look that has no picture of its own falls back to the normal picture.
    if (picture == nullptr) picture = skin_->Picture("normal");
    face = std::make_unique<gdi::DibSurface>();
    ToSurface(NineGridScale(picture->bitmap, picture->margins, w, h), *face);
  }
  // A surface that failed to build stays in the cache, so it is not retried at this size, and the
  // null return tells Paint to draw no face.
  return face->Valid() ? face.get() : nullptr;
}

void ButtonEx::PaintPlain(HDC dc, const RECT& rc, ButtonLook look) {
  // The look without a skin: a flat rounded button in system colours.
  const COLORREF fill = look == ButtonLook::kPressed ? RGB(204, 228, 247)
                        : look == ButtonLook::kHover ? RGB(229, 241, 251)
                                                     : RGB(240, 240, 240);
  gdi::ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(fill));
  gdi::ScopedGdiObject<HPEN> pen(
      CreatePen(PS_SOLID, 1, look == ButtonLook::kNormal ? RGB(173, 173, 173) : RGB(0, 120, 215)));
  gdi::ScopedSelectObject selectBrush(dc, brush.get());
  gdi::ScopedSelectObject selectPen(dc, pen.get());
  RoundRect(dc, rc.left, rc.top, rc.right, rc.bottom, 6, 6);
}

void ButtonEx::Paint(HDC dc, const RECT& rc) {
  // The parent's picture goes down first, so the transparent parts of the skin show it.
  PaintParentBackground(hwnd_, dc);
  const ButtonLook look = mouse_.Look();
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  // The skin's pressed.dy moves the glyph and caption down while the button is pressed; the plain
  // look never moves.
  const int dy = look == ButtonLook::kPressed && skin_ ? skin_->Value("pressed.dy", 0) : 0;
  if (skin_) {
    if (const gdi::DibSurface* face = Face(look, w, h)) AlphaDraw(*face, dc, 0, 0, w, h);
    // The glyph stands in for an empty caption.
    const SkinPicture* glyph = caption_.empty() ? skin_->Picture("glyph") : nullptr;
    if (glyph != nullptr) {
      // The glyph surface is built once and kept, since it is drawn at its own size at any button
      // size.
      if (!glyph_) {
        glyph_ = std::make_unique<gdi::DibSurface>();
        ToSurface(glyph->bitmap, *glyph_);
      }
      const int gw = glyph->bitmap.width, gh = glyph->bitmap.height;
      AlphaDraw(*glyph_, dc, (w - gw) / 2, (h - gh) / 2 + dy, gw, gh);
    }
  } else {
    PaintPlain(dc, rc, look);
  }
  RECT box = rc;
  OffsetRect(&box, 0, dy);
  // The caption is drawn over both the skinned and the plain look, centred both ways and moved by
  // dy.
  DrawAlignedText(dc, caption_, box, font_->handle(), textColour_, kSkinKitAlignCentre, kSkinKitAlignCentre, false);
}

bool ButtonEx::Inside(LPARAM lParam) const {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&rc, pt) != FALSE;
}

LRESULT ButtonEx::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // Taken during a transition too: the window's transitions never nest, and its handler decides.
      if (!IsWindowEnabled(hwnd_)) return 0;
      // Capture is taken only for a press inside, so the button still gets moves and the release
      // when the pointer leaves it.
      if (mouse_.Press(Inside(lParam))) SetCapture(hwnd_);
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
      // TME_LEAVE fires once; tracking_ is cleared at WM_MOUSELEAVE, so the next move asks again.
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      {
        const ButtonLook before = mouse_.Look();
        mouse_.Move(Inside(lParam));
        // Repaints only when the look changes, not on every move.
        if (mouse_.Look() != before) InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    case WM_MOUSELEAVE:
      tracking_ = false;
      mouse_.Leave();
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP: {
      const bool click = mouse_.Release(Inside(lParam));
      // Releasing capture brings WM_CAPTURECHANGED, and its CaptureLost finds the tracker already
      // unpressed by Release.
      if (GetCapture() == hwnd_) ReleaseCapture();
      InvalidateRect(hwnd_, nullptr, FALSE);
      // Raised last: the handler may run a transition or have the window destroyed.
      if (click) RaiseEvent(source(), kButtonExEventClicked);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // lParam is the window gaining capture; losing it to any other window abandons the press.
      if (reinterpret_cast<HWND>(lParam) != hwnd_) {
        mouse_.CaptureLost();
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace skinkit
