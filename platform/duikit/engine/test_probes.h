// What tests read of the engine: a window's settings and back buffer, an element, the default
// font, and each window's last effect. The effect log records only once a test has asked for it
// (InspectRecordEffects); the program never asks and pays nothing for it.
#pragma once

#include <vector>

#include "platform/duikit/engine/engine_api.h"
#include "platform/duikit/engine/logic/effect_frames.h"

namespace dui {

bool RecordingEffects();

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
