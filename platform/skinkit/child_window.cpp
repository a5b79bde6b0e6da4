/*
 * Helpers for the kit's child windows: registering the class and creating the window, drawing the
 * parent behind the child, and painting through a back buffer. BufferedPaint hands a memory DC to
 * the paint callback. PaintParentBackground makes the parent print itself into that DC, shifted to
 * where the child sits.
 */
#include "platform/skinkit/child_window.h"

#include "platform/common/dib_surface.h"

namespace skinkit {
HWND CreateChildWindow(const wchar_t* className, WNDPROC proc, HWND parent, const RtControlDef& def, void* self) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // The class is registered with the first procedure passed under that name; later calls reuse it
  // as it is.
  if (!GetClassInfoExW(instance, className, &existing)) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    if (!RegisterClassExW(&wc)) return nullptr;
  }
  // Visible whatever the definition says: the kit, not the run time, shows its components.
  return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, def.left, def.top, def.width,
                         def.height, parent, nullptr, instance, self);
}

void PaintParentBackground(HWND child, HDC dc) {
  RECT rc;
  GetClientRect(child, &rc);
  FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));  // for a parent that does not print itself
  HWND parent = GetParent(child);
  if (parent == nullptr) return;
  POINT origin{0, 0};
  // The child's origin in the parent's client coordinates. Moving the viewport by its negative
  // lines the parent's drawing up with the child.
  MapWindowPoints(child, parent, &origin, 1);
  POINT old;
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, &old);
  // A parent that ignores WM_PRINTCLIENT leaves the button-face fill behind the child.
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

void BufferedPaint(HWND hwnd, const std::function<void(HDC, const RECT&)>& paint) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  gdi::DibSurface buffer;
  // A zero-size or failed buffer falls back to painting straight onto the window DC.
  if (buffer.Resize(rc.right - rc.left, rc.bottom - rc.top)) {
    paint(buffer.dc(), rc);
    // Copies the whole buffer, so paint must cover the whole client area.
    BitBlt(dc, 0, 0, buffer.width(), buffer.height(), buffer.dc(), 0, 0, SRCCOPY);
  } else {
    paint(dc, rc);
  }
  EndPaint(hwnd, &ps);
}

UINT ChildPaintedMessage() {
  // The static registers the name once per process; RegisterWindowMessage gives the same number
  // for the same string in every module.
  static const UINT message = RegisterWindowMessageW(L"SkinKit.ChildPainted");
  return message;
}

}  // namespace skinkit
