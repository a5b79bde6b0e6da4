// "可以啊" opens the second answer window modally; once it has gone, the question window may close.
#include "confession/globals.h"
#include "confession/handlers.h"
#include "confession/ids.h"
#include "resources/embedded.h"

namespace {

char kAnswerText[] = "同意不就可以啦 亲爱的 么么哒";

}  // namespace

DUI_CALLBACK(YesClickThunk) { return OnYesClicked(); }

int32_t OnYesClicked() {
  RtByteSet picture = kSelectorIcon2;
  RtText text = kAnswerText;
  ShowAnswerWindow(2, &picture, &text);
  gAgreed = 1;
  return 1;
}

// Copy first, then free the old block, then keep the copy.
void ShowAnswerWindow(int32_t kind, RtByteSet* picture, RtText* text) {
  UnitRef window;
  if (kind == 1) {
    window = UnitRef{kAnswer2Window, kAnswer2WindowUnit, kRtTypeWindow};
  } else if (kind == 2) {
    window = UnitRef{kAnswer3Window, kAnswer3WindowUnit, kRtTypeWindow};
  } else {
    return;
  }
  RtByteSet pictureCopy = RtCopyByteSet(*picture);
  RtFree(gAnswerPicture);
  gAnswerPicture = pictureCopy;
  RtText textCopy = RtCopyText(*text);
  RtFree(gAnswerText);
  gAnswerText = textCopy;
  RtLoadWindow(window, nullptr, true);
}
