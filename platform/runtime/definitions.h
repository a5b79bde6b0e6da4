// The window definitions in use: checked once at start-up, looked up by id afterwards.
#pragma once

#include "platform/runtime/runtime.h"

// The run time's internals, behind runtime.h.
namespace rt {

// Event numbers that the run time raises itself.
constexpr int32_t kEventCreated = 0;      // a window, once it and its controls exist
constexpr int32_t kEventClicked = 0;      // a push button
constexpr int32_t kEventCloseQuery = 12;  // a window asked to close
constexpr int32_t kEventClose = 1;        // a window about to close

// True when the set can be used as it is: magic and version, tables present, ids unique, every
// binding with a handler, every control of a kind that the run time or one of the libraries builds.
bool DefinitionsReadable(const RtDefinitionSet& set);

void UseDefinitions(const RtDefinitionSet& set);
// After this no window can be loaded and no event finds its handler.
void ReleaseDefinitions();

bool IsRuntimeControl(uint32_t type);
const RtWindowDef* FindWindowDef(uint32_t windowId);
const RtControlDef* FindControlDef(const RtWindowDef& window, uint32_t unitId);
const RtEventBinding* FindBinding(uint32_t windowId, uint32_t unitId, int32_t event);
const RtLibrary* FindLibrary(const RtDefinitionSet& set, uint32_t type);
const RtLibrary* FindLibrary(uint32_t type);

}  // namespace rt
