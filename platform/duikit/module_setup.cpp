// DuiModuleSetup: GDI+, the Windows version, the kit's window class, default icons and cursor.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "platform/duikit/binding_state.h"
#include "platform/duikit/duikit.h"

namespace {

void RecordVersion(duikit::BindingState& b) {
  // GetVersionEx lies to programs without a manifest entry; the kernel does not.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  auto get = ntdll ? reinterpret_cast<RtlGetVersionFn>(GetProcAddress(ntdll, "RtlGetVersion")) : nullptr;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  if (get && get(&info) == 0) {
    b.windowsMajor = info.dwMajorVersion;
    b.windowsMinor = info.dwMinorVersion;
  }
}

HICON LoadAppIcon(HINSTANCE instance, int size) {
  auto icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  return icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace

void DuiModuleSetup() {
  duikit::BindingState& b = duikit::Binding();
  if (b.setUp) return;
  b.setUp = true;
  // GDI+ stays up for the life of the process, so its token is never needed again.
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  RecordVersion(b);
  b.instance = GetModuleHandleW(nullptr);
  b.largeIcon = LoadAppIcon(b.instance, GetSystemMetrics(SM_CXICON));
  b.smallIcon = LoadAppIcon(b.instance, GetSystemMetrics(SM_CXSMICON));
  b.arrow = LoadCursorW(nullptr, IDC_ARROW);

  // The message box and the kit's own windows; the engine puts its procedure in at binding.
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = b.instance;
  wc.hIcon = b.largeIcon;
  wc.hIconSm = b.smallIcon;
  wc.hCursor = b.arrow;
  wc.lpszClassName = duikit::kKitWindowClass;
  RegisterClassExW(&wc);
}
