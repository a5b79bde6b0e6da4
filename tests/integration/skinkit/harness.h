// A stand-in for the run time: a host callback that records raised events and dispatches pending
// messages, and an answer window (307 x 227, caption and fixed border) with SkinKit's components.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include <windows.h>

#include "platform/skinkit/skinkit.h"

namespace skinkit_test {

struct RaisedEvent {
  uint32_t windowId, unitId;
  int32_t event, arg1, arg2;
};

class FakeHost {
 public:
  FakeHost();   // hands the callback to the library
  ~FakeHost();  // and takes it back

  static intptr_t Callback(int32_t request, intptr_t a, intptr_t b, intptr_t c);

  std::vector<RaisedEvent> events;
  int dispatchRequests = 0;
  std::function<void(const RaisedEvent&)> onEvent;  // runs as the event's handler would
  std::function<void(int)> onDispatch;              // runs before each dispatch, with its number

 private:
  static FakeHost* current_;
};

constexpr uint32_t kWindowId = 0x52018851;
constexpr uint32_t kLabelUnit = 0x160188b1;
constexpr uint32_t kOkUnit = 0x160188b2;
constexpr uint32_t kWindowExUnit = 0x160188b3;

struct AnswerWindowOptions {
  SkinKitSkin windowSkin;
  SkinKitSkin secondSkin;
  SkinKitSkin buttonSkin;
  const char* labelFace = "微软雅黑";  // GBK
  int width = 307, height = 227;
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
};
// The embedded skins, as the answer windows' definitions give them.
AnswerWindowOptions DefaultOptions();

class AnswerWindow {
 public:
  explicit AnswerWindow(const AnswerWindowOptions& options = DefaultOptions());
  ~AnswerWindow();
  AnswerWindow(const AnswerWindow&) = delete;
  AnswerWindow& operator=(const AnswerWindow&) = delete;

  RtValue Transition(int32_t effect, int32_t mode);
  bool WriteLabel(const char* gbkText);
  void ReleaseWindowEx();  // as the run time does when it is done with the component

  HWND hwnd = nullptr;
  void* label = nullptr;
  void* ok = nullptr;
  void* windowEx = nullptr;
  HWND labelHwnd = nullptr;
  HWND okHwnd = nullptr;

 private:
  SkinKitLabelExRecord labelRecord_{};
  SkinKitButtonExRecord okRecord_{};
  SkinKitWindowExRecord windowRecord_{};
  RtLibraryRecord labelProps_{}, okProps_{}, windowProps_{};
};

// A plain visible window of our own, e.g. to hold the activation.
HWND CreatePlainWindow(const wchar_t* title, WNDPROC proc = nullptr);

// Child windows of `parent` in creation order.
std::vector<HWND> Children(HWND parent);

// Dispatches what is queued without waiting.
void Drain();

}  // namespace skinkit_test
