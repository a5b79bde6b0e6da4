// A program whose window definitions cannot be read: RtInitialize ends it.
#include <string>

#include "platform/runtime/runtime.h"

namespace {
void Say(const std::string& line) {
  const std::string text = line + "\n";
  DWORD written;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void ForbiddenExitCallback() { Say("exit-callback"); }
}  // namespace

const RtDefinitionSet gRtDefinitions{kRtDefinitionMagic + 1, kRtDefinitionVersion, nullptr, 0, nullptr, 0};

int ProgramMain() {
  RtRegisterExitCallback(ForbiddenExitCallback);
  RtInitialize();
  Say("survived");
  return 0;
}
