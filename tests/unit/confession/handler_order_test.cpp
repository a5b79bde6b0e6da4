// What the answer windows' handlers and the dodge ask of the platform, and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/embedded.h"
#include "confession/globals.h"
#include "confession/handlers.h"
#include "tests/unit/confession/recording_platform.h"

namespace {

using Log = std::vector<std::string>;

class HandlerOrder : public testing::Test {
 protected:
  void SetUp() override {
    recording::log.clear();
    recording::draws.clear();
    recording::duringTransition = nullptr;
    gAnswerPicture = kSelectorIcon2;
    gAnswerText = text_;
  }
  char text_[8] = "answer";
};

TEST_F(HandlerOrder, OpeningRunsTheTransitionThenTheSoundThenTheText) {
  OnAnswer3Created();
  EXPECT_EQ(recording::log, (Log{"transition -13 show", "transition ends", "sound once", "property 8 answer"}));
}

TEST_F(HandlerOrder, OpeningWithAPictureThatSelectsNothingDoesNothing) {
  uint8_t other[] = {1, 0, 0, 0, 2, 0, 0, 0, 'b', 'x'};
  for (RtByteSet picture : {static_cast<RtByteSet>(nullptr), static_cast<RtByteSet>(other)}) {
    gAnswerPicture = picture;
    OnAnswer3Created();
    OnAnswer3Ok();
  }
  EXPECT_EQ(recording::log, Log{});
}

// OK pressed again while the closing turn dispatches messages is ignored: one turn, one destroy.
TEST_F(HandlerOrder, ASecondOkDuringTheClosingTurnIsIgnored) {
  OnAnswer3Created();
  recording::log.clear();
  recording::duringTransition = [] { OnAnswer3Ok(); };
  OnAnswer3Ok();
  EXPECT_EQ(recording::log, (Log{"transition -14 hide", "transition ends", "destroy"}));
}

TEST_F(HandlerOrder, TheLabelPressMovesTheWindowByItsCaption) {
  OnAnswer3LabelDrag(0, 0);
  EXPECT_EQ(recording::log, Log{"message 161"});
}

// Every draw of a pick comes right after a seeding of its own, rejected draws included.
TEST(PickDodgeTopOrder, SeedsBeforeEveryDraw) {
  recording::log.clear();
  recording::draws = {208, 250, 100, 7};  // from 208: the band and everything above are refused
  EXPECT_EQ(PickDodgeTop(208), 100);
  EXPECT_EQ(recording::log, (Log{"seed", "draw 1..275", "seed", "draw 1..275", "seed", "draw 1..275"}));
}

}  // namespace
