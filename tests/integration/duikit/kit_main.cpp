// The window tests' main: one engine for the whole program, mapped from the embedded image.
#include <gtest/gtest.h>

#include "kit_support.h"

namespace {

class KitEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { kit_test::StartKit(); }
  void TearDown() override { kit_test::StopKit(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new KitEnvironment);
  return RUN_ALL_TESTS();
}
