// Each window's last effect as tests read it (the inspection entry points). Nothing is recorded
// until a test switches recording on, so the program, which never does, pays nothing for it.
#pragma once

#include <vector>

#include "platform/duikit/engine/engine_api.h"
#include "platform/duikit/engine/logic/effect_frames.h"

namespace dui {

// From now on, for every window, for the rest of the process.
void StartRecordingEffects();

class EffectLog {
 public:
  void Start(int type, bool opening, const EffectTiming& timing);
  void Frame(const EffectFrame& frame, int easing);
  void Shown(bool visible);
  void TransparentAtEnd();
  void Finished(bool completed);
  int Copy(DuiEffectLogInfo* info, DuiEffectFrameRecord* frames, int capacity) const;

 private:
  DuiEffectLogInfo info_{};
  std::vector<DuiEffectFrameRecord> frames_;
};

}  // namespace dui
