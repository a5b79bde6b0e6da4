// LabelEx: a text over the window's skin. Raises event 4 at once when the left button goes down.
#pragma once

#include <memory>
#include <string>
#include <windows.h>

#include "platform/skinkit/button_tracker.h"
#include "platform/skinkit/component.h"
#include "platform/skinkit/skinkit.h"
#include "platform/skinkit/text.h"

namespace skinkit {

class LabelEx : public Component {
 public:
  // Null when the window cannot be made.
  static LabelEx* Create(HWND window, const RtEventSource& source, const RtControlDef& def);
  ~LabelEx() override;

  bool WriteProperty(int32_t property, const RtValue& value) override;
  HWND hwnd() const { return hwnd_; }
  const std::string& text() const { return text_; }  // GBK

 private:
  LabelEx(const RtEventSource& source, const SkinKitLabelExRecord& record);
  template <typename T>
  friend LRESULT CALLBACK ChildWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc, const RECT& rc);
  COLORREF CurrentColour() const;

  HWND hwnd_ = nullptr;  // the OS owns it; cleared at WM_NCDESTROY
  SkinKitLabelExRecord record_;
  std::string text_;
  std::wstring wide_;
  std::unique_ptr<Font> font_;
  ButtonTracker mouse_;  // only for the state colours
};

}  // namespace skinkit
