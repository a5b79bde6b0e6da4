// The pure parts of the run time are tested without any window; the link still needs a set.
#include "platform/runtime/runtime.h"

const RtDefinitionSet gRtDefinitions{kRtDefinitionMagic, kRtDefinitionVersion, nullptr, 0, nullptr, 0};
