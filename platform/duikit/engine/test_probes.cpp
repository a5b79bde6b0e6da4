#include "platform/duikit/engine/test_probes.h"

#include <algorithm>

#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"

namespace dui {

namespace {

bool gRecording = false;

Host* LiveHost(HWND hwnd) {
  Host* h = Host::From(hwnd);
  return h && !h->destroyed() ? h : nullptr;
}

}  // namespace

bool RecordingEffects() { return gRecording; }

void EffectLog::Start(int type, bool opening, const EffectTiming& timing) {
  if (!gRecording) return;
  info_ = DuiEffectLogInfo{};
  info_.type = type;
  info_.opening = opening;
  info_.stepMs = timing.stepMs;
  info_.frameCount = timing.frameCount;
  frames_.clear();
}

void EffectLog::Frame(const EffectFrame& frame, int easing) {
  if (!gRecording) return;
  frames_.push_back(DuiEffectFrameRecord{frame.index, frame.t, frame.opacity, frame.dest, Ease(easing, frame.t)});
  info_.framesDrawn = int32_t(frames_.size());
}

void EffectLog::Shown(bool visible) { info_.shownBeforeFirstFrame = visible ? 1 : 0; }

void EffectLog::TransparentAtEnd() { info_.transparentAtEnd = 1; }

void EffectLog::Finished(bool completed) { info_.finished = completed ? 1 : 0; }

int EffectLog::Copy(DuiEffectLogInfo* info, DuiEffectFrameRecord* frames, int capacity) const {
  if (info) {
    uint32_t size = info->size;
    *info = info_;
    info->size = size;
  }
  int n = std::min<int>(capacity, int(frames_.size()));
  for (int i = 0; i < n && frames; ++i) frames[i] = frames_[i];
  return int(frames_.size());
}

}  // namespace dui

using namespace dui;

extern "C" {

#define DUI_ENGINE_DECLARE_EXPORT(ordinal, name, result, params) result DuiE_##name params;
DUI_ENGINE_ENTRY_POINTS(DUI_ENGINE_DECLARE_EXPORT)
#undef DUI_ENGINE_DECLARE_EXPORT

void DuiE_InspectRecordEffects() { gRecording = true; }

int32_t DuiE_InspectWindow(HWND window, DuiWindowInfo* info) {
  Host* h = LiveHost(window);
  if (!h || !info || info->size != sizeof(*info)) return 0;
  h->Describe(info);
  return 1;
}

int32_t DuiE_InspectPixels(HWND window, uint32_t* pixels, int32_t width, int32_t height) {
  Host* h = LiveHost(window);
  if (!h || !pixels) return 0;
  // What a hidden window would show once drawn.
  if (h->dirty()) h->Render();
  const PixelSurface& buffer = h->buffer();
  if (width != buffer.width() || height != buffer.height() || !buffer.pixels()) return 0;
  std::copy(buffer.pixels(), buffer.pixels() + size_t(width) * height, pixels);
  return 1;
}

int32_t DuiE_InspectEffectLog(HWND window, DuiEffectLogInfo* info, DuiEffectFrameRecord* frames, int32_t capacity) {
  Host* h = LiveHost(window);
  if (!h || (info && info->size != sizeof(*info))) return 0;
  return h->effects().log().Copy(info, frames, capacity);
}

int32_t DuiE_InspectElement(intptr_t element, DuiElementInfo* info) {
  Element* e = FindElement(element);
  if (!e || !info || info->size != sizeof(*info)) return 0;
  e->Describe(info);
  return 1;
}

int32_t DuiE_InspectDefaultFont(DuiFontInfo* info) {
  if (!info || info->size != sizeof(*info)) return 0;
  CopyWide(Engine().defaultFont.face, info->face, 64);
  info->fontSize = Engine().defaultFont.size;
  info->fontStyle = Engine().defaultFont.style;
  info->textHint = Engine().textHint;
  return 1;
}

}  // extern "C"
