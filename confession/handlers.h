// The program's handlers. Window-definition handlers are called by the run time; the *Thunk
// routines are the kit callbacks, each forwarding to its body and returning the body's result.
#pragma once

#include <cstdint>

#include "platform/duikit/kit_callback.h"
#include "platform/runtime/runtime.h"

// Start-up and exit.
void ConstructGlobals();
void DestroyGlobals();

// The question window.
void OnMainWindowCreated();
void LayQuestionControls();

// The dodging "不行".
int32_t OnNoMouseMove();
int32_t PickDodgeTop(int32_t currentTop);
DUI_CALLBACK(NoMouseMoveThunk);

// The close refusal.
int32_t OnMainWindowClose();
DUI_CALLBACK(CloseCallbackThunk);
void OnNativeYesClick();
void OnNativeNoClick();

// The answer windows.
int32_t OnYesClicked();
DUI_CALLBACK(YesClickThunk);
void ShowAnswerWindow(int32_t kind, RtByteSet* picture, RtText* text);

enum class EffectColumn { kOpening, kClosing };
// The transition chosen by the stored picture; false when it matches no selector icon.
bool PickAnswerEffect(RtByteSet picture, EffectColumn column, int32_t* effect);

void OnAnswer3Created();
void OnAnswer2Created();
void OnAnswer3Ok();
void OnAnswer2Ok();
void OnAnswer3LabelDrag(int32_t position, int32_t keys);
void OnAnswer2LabelDrag(int32_t position, int32_t keys);
