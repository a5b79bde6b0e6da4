// The parts of the window definitions, assembled into gRtDefinitions.
#pragma once

#include "platform/runtime/runtime.h"

extern const RtControlDef kQuestionControls[6];
extern const RtEventBinding kQuestionWindowBindings[1];

// The two answer windows share one design; index 0 is the first, 1 the second.
extern const RtControlDef kAnswerControls[2][3];
extern const RtEventBinding kAnswerWindowBindings[2][1];
