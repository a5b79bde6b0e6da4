#include "platform/runtime/window_builder.h"

#include "platform/common/gbk.h"
#include "platform/runtime/definitions.h"
#include "platform/runtime/window_procedure.h"

using namespace rt;

namespace {
constexpr wchar_t kWindowClass[] = L"RtDefinedWindow";
// Fixed single border, caption with system menu and close button, minimise box, no maximise box.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

bool RegisterWindowClass() {
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = RuntimeWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kWindowClass;
    return RegisterClassExW(&wc);
  }();
  return atom != 0;
}

HFONT CreateLabelFont(const RtFontDef& font) {
  return CreateFontW(-font.height, 0, 0, 0, font.weight, font.italic, font.underline, font.strikeOut, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.face);
}

DWORD LabelStyle(const RtLabelProps& label) {
  DWORD style = SS_NOPREFIX;
  if (label.centredHorizontally)
    style |= SS_CENTER;
  else
    style |= label.singleLine ? SS_LEFTNOWORDWRAP : SS_LEFT;
  if (label.centredVertically) style |= SS_CENTERIMAGE;
  return style;
}

HWND CreateChild(HWND parent, const RtControlDef& def, int id, const wchar_t* cls, const char* caption,
                 DWORD kindStyle) {
  DWORD style = WS_CHILD | kindStyle;
  if (def.visible) style |= WS_VISIBLE;
  if (def.disabled) style |= WS_DISABLED;
  if (def.tabStop) style |= WS_TABSTOP;
  return CreateWindowExW(0, cls, gbk::ToWide(caption).c_str(), style, def.left, def.top, def.width, def.height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// The run time's own kinds: a label, a picture box that only holds its picture (read back through
// the picture property) and a push button.
HWND CreateNativeControl(LoadedWindow& window, const RtControlDef& def, int id) {
  switch (def.type) {
    case kRtTypeLabel: {
      const auto& label = *static_cast<const RtLabelProps*>(def.properties);
      HFONT font = CreateLabelFont(label.font);
      if (!font) return nullptr;
      window.fonts.push_back(font);
      HWND handle = CreateChild(window.handle, def, id, L"STATIC", label.caption, LabelStyle(label));
      if (handle) SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      return handle;
    }
    case kRtTypePictureBox:
      return CreateChild(window.handle, def, id, L"STATIC", nullptr, SS_LEFT);
    case kRtTypePushButton: {
      const auto& button = *static_cast<const RtButtonProps*>(def.properties);
      HWND handle = CreateChild(window.handle, def, id, L"BUTTON", button.caption,
                                button.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
      if (handle) SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
      return handle;
    }
  }
  return nullptr;
}

LoadedControl BuildControl(LoadedWindow& window, const RtControlDef& def, int id) {
  LoadedControl made{&def};
  if (IsRuntimeControl(def.type)) {
    made.handle = CreateNativeControl(window, def, id);
  } else if ((made.library = FindLibrary(def.type))) {
    const RtEventSource source{window.def->windowId, def.unitId};
    made.component = made.library->create(def.type, window.handle, source, def);
  }
  return made;
}

bool BuildControls(HWND handle) {
  LoadedWindow* window = FindLoadedWindow(handle);
  for (int32_t i = 0; window && i < window->def->controlCount; ++i) {
    LoadedControl made = BuildControl(*window, window->def->controls[i], i + 1);
    // A library may run messages while it builds; the window must still be there.
    window = FindLoadedWindow(handle);
    if (!window || (!made.handle && !made.component)) {
      if (made.component) made.library->destroy(made.component);
      return false;
    }
    window->controls.push_back(made);
  }
  return window != nullptr;
}

// Where a window of that outer size stands centred on the screen.
POINT CentredOrigin(int width, int height) {
  return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}
}  // namespace

LoadedWindow* rt::BuildWindow(const RtWindowDef& def, HWND owner) {
  if (!RegisterWindowClass()) return nullptr;
  // Every window opens centred on the screen; the defined left and top are not used.
  const POINT origin = CentredOrigin(def.width, def.height);
  LoadedWindow& record = AddLoadedWindow(def);
  HWND handle =
      CreateWindowExW(def.alwaysOnTop ? WS_EX_TOPMOST : 0, kWindowClass, gbk::ToWide(def.caption).c_str(), kWindowStyle,
                      origin.x, origin.y, def.width, def.height, owner, nullptr, GetModuleHandleW(nullptr), &record);
  if (!handle) {
    ForgetLoadedWindow(&record);
    return nullptr;
  }
  // The system may have narrowed a window larger than the screen: centre the size it really got.
  RECT got;
  GetWindowRect(handle, &got);
  const int width = got.right - got.left, height = got.bottom - got.top;
  if (width != def.width || height != def.height) {
    const POINT centred = CentredOrigin(width, height);
    SetWindowPos(handle, nullptr, centred.x, centred.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!BuildControls(handle)) {
    DestroyWindow(handle);
    return nullptr;
  }
  return FindLoadedWindow(handle);
}
