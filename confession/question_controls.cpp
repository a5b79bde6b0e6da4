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
  r.left = static_cast<int32_t>(RtReadUnitProperty(kQuestionWindow, unit, kRtPropertyLeft, -1));
  r.top = static_cast<int32_t>(RtReadUnitProperty(kQuestionWindow, unit, kRtPropertyTop, -1));
  r.width = static_cast<int32_t>(RtReadUnitProperty(kQuestionWindow, unit, kRtPropertyWidth, -1));
  r.height = static_cast<int32_t>(RtReadUnitProperty(kQuestionWindow, unit, kRtPropertyHeight, -1));
  return r;
}

intptr_t Ref(void* variable) { return reinterpret_cast<intptr_t>(variable); }

void LayLabel(Label* label, uint32_t unit, uint32_t rgb) {
  const Rect r = ReadRect(unit);
  RtText noText = nullptr;
  DuiOpt optional[kDuiLabelSlots] = {};
  optional[kDuiLabelText].value = Ref(&noText);
  optional[kDuiLabelFontFace].value = Ref(&noText);
  DuiLabelCreate(label, gQuestionWindow, r.left, r.top, r.width, r.height, optional);

  RtText caption = reinterpret_cast<RtText>(RtReadUnitProperty(kQuestionWindow, unit, kRtPropertyCaption, -1));
  RtFree(DuiLabelText(label, DuiGiven(Ref(&caption))));
  RtFree(caption);
  RtFree(DuiLabelFontFace(label, DuiGiven(Ref(&gDefaultFontFace))));
  DuiLabelFontSize(label, DuiGiven(24));
  DuiLabelAlignment(label, DuiGiven(1));
  DuiLabelTextColour(label, DuiGiven(DuiRgbToArgb(rgb)));
}

void LayImageBox(ImageBox* box, uint32_t unit, int32_t animate) {
  const Rect r = ReadRect(unit);
  RtByteSet picture = reinterpret_cast<RtByteSet>(RtReadUnitProperty(kQuestionWindow, unit, kRtPropertyPicture, -1));
  RECT* noNineGrid = static_cast<RECT*>(RtAllocate(sizeof(RECT)));
  DuiOpt optional[kDuiImageBoxSlots] = {};
  optional[kDuiImageBoxAnimate] = DuiGiven(animate);
  optional[kDuiImageBoxNineGrid].value = Ref(noNineGrid);
  DuiImageBoxCreate(box, gQuestionWindow, r.left, r.top, r.width, r.height, &picture, optional);
  RtFree(picture);
  RtFree(noNineGrid);
}

void LayButton(Button* button, uint32_t unit, RtText caption) {
  const uint32_t colour = DuiRgbToArgb(0xFF8800);
  const Rect r = ReadRect(unit);
  RtText face = const_cast<char*>("微软雅黑");
  DuiOpt optional[kDuiButtonSlots] = {};
  optional[kDuiButtonCaption] = DuiGiven(Ref(&caption));
  optional[kDuiButtonTextColour] = DuiGiven(colour);
  optional[kDuiButtonFontFace] = DuiGiven(Ref(&face));
  optional[kDuiButtonFontSize] = DuiGiven(20);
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
