// Support for DuiKit's window tests: the engine mapped from the embedded image and initialised as
// the program does, plain host windows whose own procedure records what reaches it, message
// pumping, and read-only views of the engine's state through its inspection entry points.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/duikit/duikit.h"
#include "platform/duikit/engine/engine_api.h"

namespace kit_test {

// Maps the engine, initialises it like the program (theme A, "微软雅黑" 15, hint 5) and keeps it
// for the whole test program; freed at the end.
void StartKit();
void StopKit();
uintptr_t EngineBase();

// What reached a test window's own procedure, the one the kit replaces.
struct WindowLog {
  bool destroyOnClose = true;
  int closes = 0;
  bool visibleAtClose = false;
  int captionDrags = 0;  // WM_NCLBUTTONDOWN with HTCAPTION, not acted on
  int sysMinimise = 0;
  int destroyed = 0;
  std::vector<UINT> timers;
};

void RegisterTestWindowClass();
// A captioned top-level window with a minimise box, 778 by 336 at (100, 100), not shown.
HWND MakeWindow(WindowLog* log, const wchar_t* title = L"来自一位喜欢你的小哥哥",
                DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
// DuiWindowBindHandle with the program's arguments and theme B, then no border and alpha 255.
bool BindLikeTheProgram(DuiWindow* window, HWND hwnd);
const std::vector<uint8_t>& ThemeA();
const std::vector<uint8_t>& ThemeB();

void Pump(int milliseconds);
// Handles messages until `done`, asked after each one, or the limit; the limit only keeps a broken
// test from hanging. Asked after each message, it stops in the state waited for even when the
// messages come in a burst (a late opening fade posts each step as soon as the last is handled).
bool PumpUntil(const std::function<bool()>& done, int limitMs = 5000);

DuiWindowInfo WindowInfo(HWND hwnd);
DuiElementInfo ElementInfo(intptr_t element);
DuiFontInfo DefaultFont();
std::vector<uint32_t> BackBuffer(HWND hwnd, int* width = nullptr, int* height = nullptr);
// What the display shows at a point of the screen, as 0x00RRGGBB: what was presented, not what
// the back buffer holds.
uint32_t ScreenPixel(int x, int y);
std::vector<DuiEffectFrameRecord> EffectLog(HWND hwnd, DuiEffectLogInfo* info);

// A text variable for "by reference" arguments: keeps the GBK bytes alive.
struct Text {
  explicit Text(const char* gbk) : bytes(gbk), text(const_cast<char*>(bytes.c_str())) {}
  std::string bytes;
  RtText text;
  DuiOpt Ref() { return DuiGiven(reinterpret_cast<intptr_t>(&text)); }
};

inline intptr_t Lp(int x, int y) { return intptr_t(MAKELPARAM(x, y)); }

}  // namespace kit_test
