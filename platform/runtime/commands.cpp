// Commands called by number with typed arguments: the run time's own and those of its libraries.
#include "platform/runtime/window_registry.h"

using namespace rt;

namespace {
// Scalar type codes have the top bit set; a unit's type code does not.
bool NamesUnit(const RtValue& value) { return !(value.type & 0x80000000u) && value.unit; }
}  // namespace

RtValue RtCallCommand(int32_t command, const RtValue* args, int32_t count) {
  if (command != kRtCommandPlaySound || !args || count < 1 || args[0].type != kRtTypeByteSet) return RtValue{};
  const bool loop = count >= 2 && args[1].int32 != 0;
  return RtBoolValue(RtPlaySound(args[0].bytes, loop));
}

RtValue RtCallLibraryCommand(int32_t commandIndex, const RtValue* args, int32_t count) {
  if (!args || count < 1 || !NamesUnit(args[0])) return RtValue{};
  LoadedWindow* window = FindLoadedWindow(args[0].unit->windowId);
  LoadedControl* control = window ? FindLoadedControl(*window, args[0].unit->unitId) : nullptr;
  if (!control || !control->component) return RtValue{};
  return control->library->command(control->component, commandIndex, args + 1, count - 1);
}
