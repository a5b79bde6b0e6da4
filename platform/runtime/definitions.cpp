/*
 * Checks the definition set once, then answers lookups against whichever set UseDefinitions made
 * active. DefinitionsReadable must pass first, because the finders trust the tables: the counts
 * match the pointers, every binding has a handler, and every library has all five entry points.
 * The finders scan linearly and give null for unknown ids; with no active set, window and library
 * lookups give null.
 */
#include "platform/runtime/definitions.h"

#include <algorithm>
#include <vector>

using namespace rt;

namespace {
// The set that the window and library lookups read; it is null before UseDefinitions and after
// ReleaseDefinitions.
const RtDefinitionSet* gActive;

template <typename T>
bool TablePresent(const T* table, int32_t count) {
  // A table may be null only when it is empty; a negative count is rejected, so the loops never
  // see one.
  return count >= 0 && (count == 0 || table);
}

bool BindingsUsable(const RtEventBinding* bindings, int32_t count) {
  if (!TablePresent(bindings, count)) return false;
  // RtDispatchEvent calls one of the two handlers, so a binding with neither could not be
  // dispatched.
  return std::all_of(bindings, bindings + count, [](const RtEventBinding& b) { return b.noArgs || b.twoArgs; });
}

bool LibraryUsable(const RtLibrary* library) {
  return library && library->notify && library->create && library->destroy && library->writeProperty &&
         library->command;
}

bool ControlUsable(const RtDefinitionSet& set, const RtControlDef& control) {
  if (!BindingsUsable(control.bindings, control.bindingCount)) return false;
  // Controls the run time builds itself need their property block; any other control needs a
  // library whose family matches its type.
  if (IsRuntimeControl(control.type)) return control.properties != nullptr;
  return FindLibrary(set, control.type) != nullptr;
}

// Taken by value, so sorting leaves the caller's order alone; sorted neighbours reveal duplicates,
// e.g. {7,3,7} sorts to {3,7,7} and fails.
bool AllUnique(std::vector<uint32_t> ids) {
  std::sort(ids.begin(), ids.end());
  return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}
}  // namespace

bool rt::IsRuntimeControl(uint32_t type) {
  return type == kRtTypeLabel || type == kRtTypePictureBox || type == kRtTypePushButton;
}

bool rt::DefinitionsReadable(const RtDefinitionSet& set) {
  if (set.magic != kRtDefinitionMagic || set.version != kRtDefinitionVersion) return false;
  if (!TablePresent(set.windows, set.windowCount) || !TablePresent(set.libraries, set.libraryCount)) return false;
  if (!std::all_of(set.libraries, set.libraries + set.libraryCount, LibraryUsable)) return false;
  std::vector<uint32_t> windowIds, unitIds;
  for (int32_t i = 0; i < set.windowCount; ++i) {
    const RtWindowDef& window = set.windows[i];
    // Windows and their controls share one unit-id space, which FindBinding relies on to tell a
    // window's own bindings from a control's.
    if (window.type != kRtTypeWindow || !BindingsUsable(window.bindings, window.bindingCount)) return false;
    if (!TablePresent(window.controls, window.controlCount)) return false;
    windowIds.push_back(window.windowId);
    unitIds.push_back(window.unitId);
    for (int32_t c = 0; c < window.controlCount; ++c) {
      if (!ControlUsable(set, window.controls[c])) return false;
      unitIds.push_back(window.controls[c].unitId);
    }
  }
  return AllUnique(std::move(windowIds)) && AllUnique(std::move(unitIds));
}

void rt::UseDefinitions(const RtDefinitionSet& set) { gActive = &set; }

void rt::ReleaseDefinitions() { gActive = nullptr; }

const RtWindowDef* rt::FindWindowDef(uint32_t windowId) {
  if (!gActive) return nullptr;
  const RtWindowDef* end = gActive->windows + gActive->windowCount;
  const RtWindowDef* found =
      std::find_if(gActive->windows, end, [windowId](const RtWindowDef& w) { return w.windowId == windowId; });
  return found == end ? nullptr : found;
}

const RtControlDef* rt::FindControlDef(const RtWindowDef& window, uint32_t unitId) {
  const RtControlDef* end = window.controls + window.controlCount;
  const RtControlDef* found =
      std::find_if(window.controls, end, [unitId](const RtControlDef& c) { return c.unitId == unitId; });
  return found == end ? nullptr : found;
}

const RtEventBinding* rt::FindBinding(uint32_t windowId, uint32_t unitId, int32_t event) {
  const RtWindowDef* window = FindWindowDef(windowId);
  if (!window) return nullptr;
  const RtEventBinding* bindings = window->bindings;
  int32_t count = window->bindingCount;
  if (unitId != window->unitId) {
    const RtControlDef* control = FindControlDef(*window, unitId);
    if (!control) return nullptr;
    bindings = control->bindings;
    count = control->bindingCount;
  }
  const RtEventBinding* end = bindings + count;
  const RtEventBinding* found =
      std::find_if(bindings, end, [event](const RtEventBinding& b) { return b.event == event; });
  return found == end ? nullptr : found;
}

const RtLibrary* rt::FindLibrary(const RtDefinitionSet& set, uint32_t type) {
  for (int32_t i = 0; i < set.libraryCount; ++i) {
    // The family is the top 16 bits of the type, e.g. type 0x00030001 matches family 3; null
    // entries are skipped and the first match wins.
    if (set.libraries[i] && set.libraries[i]->typeFamily == type >> 16) return set.libraries[i];
  }
  return nullptr;
}

const RtLibrary* rt::FindLibrary(uint32_t type) { return gActive ? FindLibrary(*gActive, type) : nullptr; }
