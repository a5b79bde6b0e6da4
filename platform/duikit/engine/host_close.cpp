// The close convention: the program's close callback may refuse a close; otherwise the closing
// effect plays, the window hides and the replaced procedure gets WM_CLOSE. And the show.
#include "platform/duikit/engine/host.h"

namespace dui {

void Host::SetOnClose(DuiEngineCallback callback, intptr_t userData) {
  closeBinding_ = EventBinding{callback, userData};
}

void Host::SetCloseEffect(const DuiEffectParams& effect) { closeEffect_ = effect; }

int Host::Show(const DuiEffectParams& effect) {
  Use use(this);
  effects_.Open(effect);
  return 1;
}

LRESULT Host::OnClose(WPARAM wParam, LPARAM lParam) {
  Use use(this);
  if (closeOverride) {
    if (closeOverride()) return 0;
    return PassOn(WM_CLOSE, wParam, lParam);
  }
  // A close that arrives while the closing effect plays joins the one under way.
  if (closing_) return 0;
  if (closeBinding_.callback) {
    int32_t result = InvokeCallback(closeBinding_, reinterpret_cast<intptr_t>(hwnd_), nullptr, 0);
    if (destroyed_) return 0;
    if (result == 1) return 1;
  }
  closing_ = true;
  // A minimised window is not drawn: it goes without its effect.
  if (closeEffect_.type != kEffectNone && IsWindowVisible(hwnd_) && !IsIconic(hwnd_)) effects_.Close(closeEffect_);
  closing_ = false;
  if (destroyed_) return 0;
  ShowWindow(hwnd_, SW_HIDE);
  // Should the window be shown again, it shows its image, not the effect's last frame.
  Present();
  return PassOn(WM_CLOSE, wParam, lParam);
}

}  // namespace dui
