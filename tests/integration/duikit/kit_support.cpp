#include "kit_support.h"

#include <cstring>

#include "platform/duikit/engine_image.h"

extern "C" const uint8_t kTestThemeA[];
extern "C" const uint8_t kTestThemeB[];

namespace kit_test {

namespace {

uintptr_t gBase = 0;
RtByteSet gImage = const_cast<uint8_t*>(kDuiEngineImage);
const wchar_t kClass[] = L"DuiKitTestWindow";

template <typename Fn>
Fn Proc(int ordinal) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(DuiMemoryModuleProc(gBase, MAKEINTRESOURCEA(ordinal))));
}

std::vector<uint8_t> FromSymbol(const uint8_t* symbol) {
  int32_t header[2];
  std::memcpy(header, symbol, 8);
  return std::vector<uint8_t>(symbol, symbol + 8 + header[1]);
}

LRESULT CALLBACK TestProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* log = reinterpret_cast<WindowLog*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
      break;
    case WM_CLOSE:
      if (log) {
        ++log->closes;
        log->visibleAtClose = IsWindowVisible(hwnd) != FALSE;
      }
      if (!log || log->destroyOnClose) DestroyWindow(hwnd);
      return 0;
    case WM_NCLBUTTONDOWN:
      // Recorded only: the system's move loop would wait for a real button release.
      if (wParam == HTCAPTION) {
        if (log) ++log->captionDrags;
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE && log) ++log->sysMinimise;
      break;
    case WM_TIMER:
      if (log) log->timers.push_back(UINT(wParam));
      return 0;
    case WM_NCDESTROY:
      if (log) ++log->destroyed;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

const std::vector<uint8_t>& ThemeA() {
  static const std::vector<uint8_t> bytes = FromSymbol(kTestThemeA);
  return bytes;
}

const std::vector<uint8_t>& ThemeB() {
  static const std::vector<uint8_t> bytes = FromSymbol(kTestThemeB);
  return bytes;
}

void StartKit() {
  DuiModuleSetup();
  gBase = DuiLoadMemoryModule(DuiByteSetData(&gImage), nullptr, 0);
  static std::vector<uint8_t> themeA = ThemeA();
  static uint8_t emptyBytes[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  RtByteSet theme = themeA.data();
  RtByteSet empty = emptyBytes;
  static Text face("微软雅黑");
  DuiEngineInit(gBase, DuiGiven(1), &theme, {}, &empty, face.Ref(), DuiGiven(15), {}, DuiGiven(5), {}, {}, {});
  Proc<DuiEngineInspectRecordEffectsFn>(kDuiEngineInspectRecordEffects)();
  RegisterTestWindowClass();
}

void RegisterTestWindowClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = TestProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.lpszClassName = kClass;
  RegisterClassExW(&wc);
}

void StopKit() {
  if (gBase) DuiFreeMemoryModule(gBase);
  gBase = 0;
}

uintptr_t EngineBase() { return gBase; }

HWND MakeWindow(WindowLog* log, const wchar_t* title, DWORD style) {
  return CreateWindowExW(0, kClass, title, style, 100, 100, 778, 336, nullptr, nullptr, GetModuleHandleW(nullptr), log);
}

bool BindLikeTheProgram(DuiWindow* window, HWND hwnd) {
  static std::vector<uint8_t> themeB = ThemeB();
  RtByteSet theme = themeB.data();
  RECT zero{};
  void* emptyList = nullptr;
  bool bound = DuiWindowBindHandle(window, {}, hwnd, &theme, {}, nullptr, DuiGiven(0xFFFFFF), DuiGiven(1024), {},
                                   DuiGiven(2), &zero, DuiGiven(1), &emptyList, DuiGiven(0), DuiGiven(1));
  DuiWindowBorderInset(window, DuiGiven(0));
  DuiWindowAlpha(window, DuiGiven(255));
  return bound;
}

void Pump(int milliseconds) {
  DWORD end = GetTickCount() + DWORD(milliseconds);
  PumpUntil([&] { return LONG(GetTickCount() - end) >= 0; }, milliseconds + 1000);
}

bool PumpUntil(const std::function<bool()>& done, int limitMs) {
  DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > DWORD(limitMs)) return false;
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

DuiWindowInfo WindowInfo(HWND hwnd) {
  DuiWindowInfo info{};
  info.size = sizeof(info);
  Proc<DuiEngineInspectWindowFn>(kDuiEngineInspectWindow)(hwnd, &info);
  return info;
}

DuiElementInfo ElementInfo(intptr_t element) {
  DuiElementInfo info{};
  info.size = sizeof(info);
  Proc<DuiEngineInspectElementFn>(kDuiEngineInspectElement)(element, &info);
  return info;
}

DuiFontInfo DefaultFont() {
  DuiFontInfo info{};
  info.size = sizeof(info);
  Proc<DuiEngineInspectDefaultFontFn>(kDuiEngineInspectDefaultFont)(&info);
  return info;
}

std::vector<uint32_t> BackBuffer(HWND hwnd, int* width, int* height) {
  RECT r{};
  GetClientRect(hwnd, &r);
  std::vector<uint32_t> pixels(size_t(r.right) * r.bottom);
  if (!Proc<DuiEngineInspectPixelsFn>(kDuiEngineInspectPixels)(hwnd, pixels.data(), r.right, r.bottom)) pixels.clear();
  if (width) *width = r.right;
  if (height) *height = r.bottom;
  return pixels;
}

uint32_t ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

std::vector<DuiEffectFrameRecord> EffectLog(HWND hwnd, DuiEffectLogInfo* info) {
  DuiEffectLogInfo local{};
  local.size = sizeof(local);
  std::vector<DuiEffectFrameRecord> frames(64);
  int n = Proc<DuiEngineInspectEffectLogFn>(kDuiEngineInspectEffectLog)(hwnd, &local, frames.data(), 64);
  frames.resize(size_t(n < 0 ? 0 : n > 64 ? 64 : n));
  if (info) *info = local;
  return frames;
}

}  // namespace kit_test
