/*
 * Reads, for the tests, the kit engine that the program mapped at gEngineBase, through its test
 * entry points, each looked up by ordinal on every call. A probe that comes back null gives an
 * empty result instead of a call. EngineWatch hooks the messages sent on this thread and reaches
 * its one live instance through gWatch. The first message seen once the engine is mapped turns
 * effect recording on. The question window's WM_DESTROY takes a copy of that window's effect log
 * before the window is gone.
 */
#include "tests/integration/confession/engine_probes.h"

#include <algorithm>

#include "confession/globals.h"

namespace {

// Far more elements than the message boxes of one run make.
constexpr intptr_t kElementsSearched = 1000;
// The frame buffer's capacity. The engine's returned count is clamped to 0..64, so a negative or
// larger count never leaves unfilled or missing entries.
constexpr int32_t kFramesKept = 64;

EngineWatch* gWatch = nullptr;

template <typename Fn>
Fn Probe(int ordinal) {
  // Callers test the result for null before calling it, so an engine without this entry point
  // reads as empty.
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(DuiMemoryModuleProc(gEngineBase, MAKEINTRESOURCEA(ordinal))));
}

}  // namespace

DuiElementInfo InspectElement(intptr_t element) {
  DuiElementInfo info{};
  info.size = sizeof info;
  if (auto inspect = Probe<DuiEngineInspectElementFn>(kDuiEngineInspectElement)) inspect(element, &info);
  return info;
}

EffectLog ReadEffectLog(HWND window) {
  EffectLog log;
  log.info.size = sizeof log.info;
  auto read = Probe<DuiEngineInspectEffectLogFn>(kDuiEngineInspectEffectLog);
  if (!read) return log;
  log.frames.resize(kFramesKept);
  const int32_t count = read(window, &log.info, log.frames.data(), kFramesKept);
  // A negative count (for example -1) empties the log, and a count of 80 keeps the 64 frames the
  // buffer holds.
  log.frames.resize(std::clamp(count, 0, kFramesKept));
  return log;
}

// The engine numbers its elements in the order it makes them.
std::vector<DuiElementInfo> ElementsMadeAfter(intptr_t element) {
  std::vector<DuiElementInfo> found;
  auto inspect = Probe<DuiEngineInspectElementFn>(kDuiEngineInspectElement);
  for (intptr_t id = element + 1; inspect && id <= element + kElementsSearched; ++id) {
    DuiElementInfo info{};
    info.size = sizeof info;
    if (inspect(id, &info)) found.push_back(info);
  }
  return found;
}

EngineWatch::EngineWatch() {
  gWatch = this;
  // The hook covers this thread only. Sent reaches this object through gWatch, so only one
  // EngineWatch may live at a time.
  hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Sent, nullptr, GetCurrentThreadId());
}

EngineWatch::~EngineWatch() {
  if (hook_) UnhookWindowsHookEx(hook_);
  gWatch = nullptr;
}

LRESULT CALLBACK EngineWatch::Sent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && gWatch) gWatch->See(*reinterpret_cast<const CWPSTRUCT*>(lParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void EngineWatch::See(const CWPSTRUCT& message) {
  // Nothing can be probed before the program maps the engine. recording_ makes the record call
  // happen once, on the first message after mapping.
  if (!gEngineBase) return;
  if (!recording_) {
    recording_ = true;
    if (auto record = Probe<DuiEngineInspectRecordEffectsFn>(kDuiEngineInspectRecordEffects)) record();
  }
  // WM_DESTROY is sent while the window still exists, so the engine can still report its last
  // effect here.
  if (message.message == WM_DESTROY && message.hwnd == gQuestionWindow) closingEffect_ = ReadEffectLog(message.hwnd);
}
