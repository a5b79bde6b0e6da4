#include "platform/skinkit/command_args.h"

namespace skinkit {
namespace {
// Unit values carry a window or control type code: no data-type bit (0x80000000).
bool IsUnitValue(const RtValue& v) { return (v.type & 0x80000000u) == 0 && v.type != 0; }
}  // namespace

std::optional<ExecCommand> ParseExecCommand(const RtValue* args, int32_t count) {
  if (args == nullptr || count <= 0) return std::nullopt;
  int32_t i = 0;
  // The run time may hand over the whole argument list, with the unit that named us first.
  if (IsUnitValue(args[0])) ++i;
  if (i >= count || args[i].type != kRtTypeInt) return std::nullopt;
  ExecCommand command;
  command.number = args[i++].int32;
  for (; i < count; ++i) {
    if (args[i].type != kRtTypeInt) return std::nullopt;
    command.args.push_back(args[i].int32);
  }
  return command;
}

}  // namespace skinkit
