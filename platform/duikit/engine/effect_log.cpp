/*
 * Records a window's last effect for inspection: Start resets the summary and frame list, Frame
 * appends each drawn frame with its eased value, the flag setters mark showing, the transparent
 * end and completion, and Copy hands all of it out.
 */
#include "platform/duikit/engine/effect_log.h"

#include <algorithm>

#include "platform/duikit/engine/engine_state.h"

namespace dui {

namespace {
// Process-wide and never switched off again.
bool gRecording = false;
}  // namespace

void StartRecordingEffects() { gRecording = true; }

// Only Start and Frame test the recording flag; Shown, TransparentAtEnd and Finished write their
// fields whether recording or not.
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
    // The caller's own size is kept, so the record still says the size the caller declared.
    uint32_t size = info->size;
    *info = info_;
    info->size = size;
  }
  // Copies at most capacity frames, none with a null array, but returns the full count so the
  // caller can tell the list was cut short.
  int n = std::min<int>(capacity, int(frames_.size()));
  for (int i = 0; i < n && frames; ++i) frames[i] = frames_[i];
  return int(frames_.size());
}

}  // namespace dui
