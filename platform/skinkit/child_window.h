// What LabelEx and ButtonEx share as child windows of a skinned window: creation, painting over
// the parent's skin, and whether the window is in a transition.
#pragma once

#include <functional>
#include <windows.h>

#include "platform/runtime/runtime.h"

namespace skinkit {

// Creates a visible child of `parent` at the control's rectangle; `self` arrives in the window
// procedure's WM_NCCREATE as lpCreateParams. The class is registered on first use.
HWND CreateChildWindow(const wchar_t* className, WNDPROC proc, HWND parent, const RtControlDef& def, void* self);

// Fills `dc` (the child's client coordinates) with what the parent draws behind the child.
void PaintParentBackground(HWND child, HDC dc);

// WM_PAINT through a back buffer: `paint` draws the whole client area into the buffer's DC.
void BufferedPaint(HWND hwnd, const std::function<void(HDC, const RECT&)>& paint);

// Sent to the top-level window after a child component has painted: a window that shows a
// composed picture of itself (WindowEx) composes it anew.
UINT ChildPaintedMessage();

// The window procedure of a child component T: the object arrives with WM_NCCREATE and leaves
// at WM_NCDESTROY, painting goes through a back buffer to T::Paint, and every other message goes
// to T::Handle.
template <typename T>
LRESULT CALLBACK ChildWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  self->hwnd_ = hwnd;  // messages arrive before CreateWindowEx has returned the handle
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      BufferedPaint(hwnd, [self](HDC dc, const RECT& rc) { self->Paint(dc, rc); });
      SendMessageW(GetAncestor(hwnd, GA_ROOT), ChildPaintedMessage(), 0, 0);
      return 0;
    case WM_PRINTCLIENT: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      self->Paint(reinterpret_cast<HDC>(wParam), rc);
      return 0;
    }
  }
  return self->Handle(message, wParam, lParam);
}

}  // namespace skinkit
