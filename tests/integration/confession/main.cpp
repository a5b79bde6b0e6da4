// The run time and the kit are set up once per process, as the program's main routine does.
#include <gtest/gtest.h>

#include "confession/handlers.h"
#include "platform/duikit/duikit.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The real pointer stays off the windows, so that only the script's moves reach them.
  SetCursorPos(0, 0);
  RtInitialize();
  ConstructGlobals();
  DuiModuleSetup();
  return RUN_ALL_TESTS();
}
