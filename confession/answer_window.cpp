// The answer windows: a transition chosen by the stored picture, the sound, the text, the drag
// and OK. The two windows share one design and differ only in their identifiers.
#include "confession/globals.h"
#include "confession/handlers.h"
#include "confession/ids.h"
#include "platform/skinkit/skinkit.h"
#include "resources/embedded.h"

namespace {

struct AnswerWindow {
  uint32_t window, windowUnit, windowEx, label;
};
constexpr AnswerWindow kFirstAnswer{kAnswer2Window, kAnswer2WindowUnit, kAnswer2WindowExUnit, kAnswer2LabelUnit};
constexpr AnswerWindow kSecondAnswer{kAnswer3Window, kAnswer3WindowUnit, kAnswer3WindowExUnit, kAnswer3LabelUnit};

struct Selector {
  uint8_t* icon;
  int32_t opening, closing;
};
const Selector kSelectors[] = {
    {kSelectorIcon1, kEffectFade, kEffectFade},
    {kSelectorIcon2, kEffectTurnIn, kEffectTurnAway},
    {kSelectorIcon3, kEffectZoomIn, kEffectSqueezeOut},
};

// A second OK during the closing transition must not act on the window the first destroys.
bool gClosing[2] = {false, false};

void RunTransition(const AnswerWindow& w, int32_t effect, int32_t mode) {
  const UnitRef windowEx{w.window, w.windowEx, kRtTypeWindowEx};
  const RtValue args[] = {RtUnitValue(windowEx), RtIntValue(kWindowExTransition), RtIntValue(effect), RtIntValue(mode)};
  RtCallLibraryCommand(kSkinKitWindowExExecCommand, args, 4);
}

void OnCreated(const AnswerWindow& w, bool& closing) {
  int32_t effect;
  if (!PickAnswerEffect(gAnswerPicture, EffectColumn::kOpening, &effect)) return;
  closing = false;
  RunTransition(w, effect, kTransitionShow);
  const RtValue sound[] = {RtByteSetValue(kAnswerSound), RtBoolValue(false)};
  RtCallCommand(kRtCommandPlaySound, sound, 2);
  RtWriteUnitProperty(w.window, w.label, kRtPropertyCaption, -1, reinterpret_cast<intptr_t>(gAnswerText), 0);
}

void OnOk(const AnswerWindow& w, bool& closing) {
  int32_t effect;
  if (closing || !PickAnswerEffect(gAnswerPicture, EffectColumn::kClosing, &effect)) return;
  closing = true;
  RunTransition(w, effect, kTransitionHide);
  RtDestroyWindow(UnitRef{w.window, w.windowUnit, kRtTypeWindow});
}

void OnLabelDrag(const AnswerWindow& w) {
  RtSendMessage(UnitRef{w.window, w.windowUnit, kRtTypeWindow}, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace

bool PickAnswerEffect(RtByteSet picture, EffectColumn column, int32_t* effect) {
  const int32_t length = RtByteSetLength(picture);
  for (const Selector& s : kSelectors) {
    if (length != RtByteSetLength(s.icon)) continue;
    if (RtCompareBytes(RtByteSetBytes(picture), RtByteSetBytes(s.icon), length) != 0) continue;
    *effect = column == EffectColumn::kOpening ? s.opening : s.closing;
    return true;
  }
  return false;
}

void OnAnswer3Created() { OnCreated(kSecondAnswer, gClosing[1]); }
void OnAnswer2Created() { OnCreated(kFirstAnswer, gClosing[0]); }
void OnAnswer3Ok() { OnOk(kSecondAnswer, gClosing[1]); }
void OnAnswer2Ok() { OnOk(kFirstAnswer, gClosing[0]); }
void OnAnswer3LabelDrag(int32_t, int32_t) { OnLabelDrag(kSecondAnswer); }
void OnAnswer2LabelDrag(int32_t, int32_t) { OnLabelDrag(kFirstAnswer); }
