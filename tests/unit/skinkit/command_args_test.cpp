/*
 * Tests ParseExecCommand, which reads a run of runtime values into a command number followed by
 * its int arguments. A leading unit value may be present or absent. A value of the wrong type, a
 * null pointer, or a run with no number is refused.
 */
#include "platform/skinkit/command_args.h"

#include <gtest/gtest.h>

#include "platform/skinkit/skinkit.h"

namespace skinkit {
namespace {

TEST(CommandArgs, ReadsTheTransitionWithOrWithoutTheUnitFirst) {
  const UnitRef unit{0x52018851, 0x160188b3, kRtTypeWindowEx};
  const RtValue withUnit[] = {RtUnitValue(unit), RtIntValue(kWindowExTransition), RtIntValue(kEffectTurnIn),
                              RtIntValue(kTransitionShow)};
  // Skipping the first element starts the run at the command number. Both layouts must give the
  // same number and the two remaining ints as the arguments.
  for (int skip : {0, 1}) {
    auto command = ParseExecCommand(withUnit + skip, 4 - skip);
    ASSERT_TRUE(command) << skip;
    EXPECT_EQ(command->number, kWindowExTransition);
    EXPECT_EQ(command->args, (std::vector<int32_t>{kEffectTurnIn, kTransitionShow}));
  }
}

TEST(CommandArgs, RefusesMalformedArguments) {
  const UnitRef unit{1, 2, kRtTypeWindowEx};
  RtValue text{};
  text.type = kRtTypeText;
  struct Case {
    const char* what;
    std::vector<RtValue> args;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"only the unit", {RtUnitValue(unit)}},
      {"number not an int", {RtUnitValue(unit), RtBoolValue(true)}},
      {"argument not an int", {RtIntValue(kWindowExTransition), RtIntValue(-13), text}},
  };
  for (const Case& c : cases) {
    // A bool in place of the number, or a text value among the arguments, is enough to refuse the
    // whole run.
    EXPECT_FALSE(ParseExecCommand(c.args.data(), static_cast<int32_t>(c.args.size()))) << c.what;
  }
  EXPECT_FALSE(ParseExecCommand(nullptr, 3));
  // The temporary vector lives until the end of the full expression, so its data pointer stays
  // valid during the call. A number on its own yields a command with no arguments.
  auto bare = ParseExecCommand(std::vector<RtValue>{RtIntValue(7)}.data(), 1);
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->args.empty());
}

}  // namespace
}  // namespace skinkit
