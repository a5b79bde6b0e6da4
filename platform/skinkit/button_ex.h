// ButtonEx: a push button drawn from a "按钮" skin. Raises event 0 when the left button is
// released over it after being pressed on it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <windows.h>

#include "platform/common/dib_surface.h"
#include "platform/skinkit/button_tracker.h"
#include "platform/skinkit/component.h"
#include "platform/skinkit/skin.h"
#include "platform/skinkit/skinkit.h"
#include "platform/skinkit/text.h"

namespace skinkit {

class ButtonEx : public Component {
 public:
  static ButtonEx* Create(HWND window, const RtEventSource& source, const RtControlDef& def);
  ~ButtonEx() override;

  bool WriteProperty(int32_t property, const RtValue& value) override;
  HWND hwnd() const { return hwnd_; }
  bool skinned() const { return skin_.has_value(); }

 private:
  ButtonEx(const RtEventSource& source, const SkinKitButtonExRecord& record);
  template <typename T>
  friend LRESULT CALLBACK ChildWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc, const RECT& rc);
  void PaintPlain(HDC dc, const RECT& rc, ButtonLook look);
  const gdi::DibSurface* Face(ButtonLook look, int w, int h);
  bool Inside(LPARAM lParam) const;

  HWND hwnd_ = nullptr;  // the OS owns it; cleared at WM_NCDESTROY
  std::optional<Skin> skin_;
  std::wstring caption_;
  std::unique_ptr<Font> font_;
  COLORREF textColour_;
  ButtonTracker mouse_;
  bool tracking_ = false;
  std::map<int, std::unique_ptr<gdi::DibSurface>> faces_;  // scaled skin pictures by look, current size
  std::unique_ptr<gdi::DibSurface> glyph_;
  SIZE facesSize_{0, 0};
};

}  // namespace skinkit
