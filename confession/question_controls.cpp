// The kit controls laid over the question window's six defined controls.
#include "confession/globals.h"
#include "confession/handlers.h"
#include "confession/ids.h"

namespace {

struct Rect {
  int32_t left, top, width, height;
};

Rect ReadRect(uint32_t unit) {
  Rect r;
  r.left = static_cast<int32_t>(RtReadUnitProperty(kQuestionWindow, unit, 0, -1));
  r.top = static_cast<int32_t>(RtReadUnitProperty(kQuestionWindow, unit, 1, -1));
  r.width = static_cast<int32_t>(RtReadUnitProperty(kQuestionWindow, unit, 2, -1));
  r.height = static_cast<int32_t>(RtReadUnitProperty(kQuestionWindow, unit, 3, -1));
  return r;
}

intptr_t Ref(void* variable) { return reinterpret_cast<intptr_t>(variable); }

void LayLabel(Label* label, uint32_t unit, uint32_t rgb) {
  const Rect r = ReadRect(unit);
  RtText noText = nullptr;
  DuiOpt optional[16] = {};
  optional[0].value = Ref(&noText);
  optional[7].value = Ref(&noText);
  DuiLabelCreate(label, gQuestionWindow, r.left, r.top, r.width, r.height, optional);

  RtText caption = reinterpret_cast<RtText>(RtReadUnitProperty(kQuestionWindow, unit, 8, -1));
  RtFree(DuiLabelText(label, DuiGiven(Ref(&caption))));
  RtFree(caption);
  RtFree(DuiLabelFontFace(label, DuiGiven(Ref(&gDefaultFontFace))));
  DuiLabelFontSize(label, DuiGiven(24));
  DuiLabelAlignment(label, DuiGiven(1));
  DuiLabelTextColour(label, DuiGiven(DuiRgbToArgb(rgb)));
}

void LayImageBox(ImageBox* box, uint32_t unit, int32_t animate) {
  const Rect r = ReadRect(unit);
  RtByteSet picture = reinterpret_cast<RtByteSet>(RtReadUnitProperty(kQuestionWindow, unit, 10, -1));
  RECT* noNineGrid = static_cast<RECT*>(RtAllocate(sizeof(RECT)));
  DuiOpt optional[7] = {};
  optional[0] = DuiGiven(animate);
  optional[4].value = Ref(noNineGrid);
  DuiImageBoxCreate(box, gQuestionWindow, r.left, r.top, r.width, r.height, &picture, optional);
  RtFree(picture);
  RtFree(noNineGrid);
}

void LayButton(Button* button, uint32_t unit, RtText caption) {
  const uint32_t colour = DuiRgbToArgb(0xFF8800);
  const Rect r = ReadRect(unit);
  RtText face = const_cast<char*>("微软雅黑");
  DuiOpt optional[8] = {};
  optional[0] = DuiGiven(Ref(&caption));
  optional[1] = DuiGiven(colour);
  optional[2] = DuiGiven(Ref(&face));
  optional[3] = DuiGiven(20);
  DuiButtonCreate(button, gQuestionWindow, r.left, r.top, r.width, r.height, optional);
}

}  // namespace

void LayQuestionControls() {
  LayLabel(gTitleLabel, kTitleLabelUnit, 0x80FF);
  LayLabel(gQuestionLabel, kQuestionLabelUnit, 0xFF);
  LayImageBox(gStillPicture, kStillPictureUnit, 0);
  LayImageBox(gAnimatedPicture, kAnimatedPictureUnit, 1);
  LayButton(gYesButton, kYesButtonUnit, const_cast<char*>("可以啊"));
  DuiButtonSetOnClick(gYesButton, YesClickThunk, DuiOpt{});
  LayButton(gNoButton, kNoButtonUnit, const_cast<char*>("不行"));
  DuiButtonSetOnMouseMove(gNoButton, NoMouseMoveThunk, DuiOpt{});
}
