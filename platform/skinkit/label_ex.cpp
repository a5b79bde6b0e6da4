/*
 * A skinned text label. Create reads the control's property record, or uses defaults when there is
 * none, and makes a child window with ChildWindowProc<LabelEx> as its procedure. Ownership then
 * passes to the run time through Component. The text is kept both as the GBK string the run time
 * writes and as its wide form used for drawing. When the record asks for state colours, mouse
 * messages feed a ButtonTracker whose look picks the text colour at paint time.
 */
#include "platform/skinkit/label_ex.h"

#include <windowsx.h>

#include "platform/common/gbk.h"
#include "platform/skinkit/child_window.h"
#include "platform/skinkit/host_callback.h"

namespace skinkit {
namespace {
const wchar_t kClassName[] = L"SkinKitLabelEx";

SkinKitLabelExRecord DefaultRecord() {
  SkinKitLabelExRecord r{};
  r.textColour = RGB(0, 0, 0);
  r.horizontal = kSkinKitAlignNear;
  r.vertical = kSkinKitAlignNear;
  return r;
}
}  // namespace

LabelEx* LabelEx::Create(HWND window, const RtEventSource& source, const RtControlDef& def) {
  const SkinKitLabelExRecord* record = RecordOf<SkinKitLabelExRecord>(def);
  // A properties pointer whose record has the wrong size is refused rather than drawn with
  // defaults; only a definition with no properties at all gets the defaults.
  if (def.properties != nullptr && record == nullptr) return nullptr;  // a record of another layout
  auto* label = new LabelEx(source, record ? *record : DefaultRecord());
  label->hwnd_ = CreateChildWindow(kClassName, ChildWindowProc<LabelEx>, window, def, label);
  if (label->hwnd_ == nullptr) {
    delete label;
    return nullptr;
  }
  return label;
}

LabelEx::LabelEx(const RtEventSource& source, const SkinKitLabelExRecord& record)
    : Component(kRtTypeLabelEx, source), record_(record) {
  text_ = record.text ? record.text : "";
  wide_ = gbk::ToWide(text_.c_str());
  // text_ holds its own copy, so record_ keeps no pointer into the definition.
  record_.text = nullptr;  // the definition's pointer is not ours to keep
  font_ = std::make_unique<Font>(record.font);
}

LabelEx::~LabelEx() {
  if (hwnd_ != nullptr) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool LabelEx::WriteProperty(int32_t property, const RtValue& value) {
  if (property != kSkinKitPropertyText || value.type != kRtTypeText) return false;
  // A null text clears the label rather than failing.
  text_ = value.text ? value.text : "";
  wide_ = gbk::ToWide(text_.c_str());
  if (hwnd_ != nullptr) {
    InvalidateRect(hwnd_, nullptr, FALSE);
    // UpdateWindow repaints at once instead of waiting for the queued WM_PAINT.
    UpdateWindow(hwnd_);
  }
  return true;
}

COLORREF LabelEx::CurrentColour() const {
  // Without state colours, hover and press never change the colour.
  if (!record_.stateColours) return record_.textColour;
  switch (mouse_.Look()) {
    case ButtonLook::kPressed:
      return record_.pressedColour;
    case ButtonLook::kHover:
      return record_.hoverColour;
    default:
      return record_.textColour;
  }
}

void LabelEx::Paint(HDC dc, const RECT& rc) {
  PaintParentBackground(hwnd_, dc);
  DrawAlignedText(dc, wide_, rc, font_->handle(), CurrentColour(), record_.horizontal, record_.vertical,
                  record_.wordWrap);
}

LRESULT LabelEx::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      if (record_.stateColours) {
        mouse_.Press(true);
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      // Raised last: the handler may start a move loop or destroy the window.
      RaiseEvent(source(), kLabelExEventPressed, static_cast<int32_t>(lParam), static_cast<int32_t>(wParam));
      return 0;
    }
    case WM_LBUTTONUP:
      if (record_.stateColours) {
        mouse_.Release(true);
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    case WM_MOUSEMOVE:
      // Tracking is requested only from the normal look, so one request covers the whole stay
      // until WM_MOUSELEAVE.
      if (record_.stateColours && mouse_.Look() == ButtonLook::kNormal) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
        TrackMouseEvent(&track);
        mouse_.Move(true);
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    case WM_MOUSELEAVE:
      if (record_.stateColours) {
        mouse_.Leave();
        mouse_.CaptureLost();
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace skinkit
