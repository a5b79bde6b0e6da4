// WindowEx: skins the whole window it is created on (frame, background, close button), keeps the
// window's own image and runs the window's transitions.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <windows.h>

#include "platform/common/dib_surface.h"
#include "platform/skinkit/bitmap.h"
#include "platform/skinkit/button_tracker.h"
#include "platform/skinkit/component.h"
#include "platform/skinkit/skin.h"
#include "platform/skinkit/skinkit.h"
#include "platform/skinkit/text.h"
#include "platform/skinkit/window_look.h"

namespace skinkit {

class WindowEx : public Component {
 public:
  // Subclasses `window`; null when that fails.
  static WindowEx* Create(HWND window, const RtEventSource& source, const RtControlDef& def);
  ~WindowEx() override;

  RtValue Command(int32_t commandIndex, const RtValue* args, int32_t count) override;
  void Release() override;

  // The window with all its child components as a premultiplied picture of its whole size; the
  // alpha is the skin's shape.
  Bitmap RenderOwnImage();
  int32_t Transition(int32_t effect, int32_t mode);

  HWND window() const { return window_; }
  bool skinned() const { return skin_.has_value(); }
  const WindowLayout& layout() const { return layout_; }

 private:
  WindowEx(const RtEventSource& source, const SkinKitWindowExRecord& record);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleCloseMouse(UINT message, LPARAM lParam);
  // Whether the window shows the composed picture that Present gives it (layered by this kit).
  bool PresentsItself() const;
  void Present();
  void Refresh();
  void PaintClient(HDC dc, bool live);
  SIZE WindowSize() const;
  POINT ClientOrigin() const;  // the client area's top-left in window coordinates

  HWND window_ = nullptr;  // not owned; cleared at WM_NCDESTROY
  std::optional<Skin> skin_;
  std::optional<Skin> closeSkin_;
  std::unique_ptr<Font> font_;
  Bitmap background_;     // with the shape's alpha
  gdi::DibSurface flat_;  // the background made opaque, for painting
  SIZE lookSize_{0, 0};
  WindowLayout layout_;
  std::map<int, std::unique_ptr<gdi::DibSurface>> closeFaces_;
  ButtonTracker close_;
  bool tracking_ = false;
  bool busy_ = false;            // in a transition
  bool madeLayered_ = false;     // the window was made layered here, and is given back unlayered
  bool releasePending_ = false;  // the run time released us during the transition
};

}  // namespace skinkit
