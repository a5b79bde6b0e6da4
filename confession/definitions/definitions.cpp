// The program's three windows, in the order the definitions list them.
#include "confession/definitions/definitions.h"

#include "confession/ids.h"
#include "platform/skinkit/skinkit.h"

namespace {

const RtWindowDef kWindows[] = {
    {kQuestionWindow, kQuestionWindowUnit, kRtTypeWindow, "来自一位喜欢你的小哥哥", 50, 50, 778, 336, false, true,
     kQuestionControls, 6, kQuestionWindowBindings, 1},
    {kAnswer2Window, kAnswer2WindowUnit, kRtTypeWindow, "", 50, 50, 307, 221, true, true, kAnswerControls[0], 3,
     kAnswerWindowBindings[0], 1},
    {kAnswer3Window, kAnswer3WindowUnit, kRtTypeWindow, "", 50, 50, 307, 227, true, true, kAnswerControls[1], 3,
     kAnswerWindowBindings[1], 1},
};

const RtLibrary* const kLibraries[] = {&gSkinKitLibrary};

}  // namespace

const RtDefinitionSet gRtDefinitions{
    kRtDefinitionMagic, kRtDefinitionVersion, kWindows, 3, kLibraries, 1,
};
