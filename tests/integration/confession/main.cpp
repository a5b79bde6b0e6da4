// The run time and the kit are set up once per process, as the program's main routine does.
#include <gtest/gtest.h>

#include "confession/handlers.h"
#include "platform/duikit/duikit.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  RtInitialize();
  ConstructGlobals();
  DuiModuleSetup();
  return RUN_ALL_TESTS();
}
