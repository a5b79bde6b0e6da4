// The arguments of WindowExExecCommand as the run time passes them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/runtime.h"

namespace skinkit {

struct ExecCommand {
  int32_t number = 0;
  std::vector<int32_t> args;
};

// Reads [a unit value naming the component,] the command number, then int arguments; nullopt
// when the number is missing or an argument is not an int.
std::optional<ExecCommand> ParseExecCommand(const RtValue* args, int32_t count);

}  // namespace skinkit
