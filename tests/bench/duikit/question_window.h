// The question window as the program lays it out, for the DuiKit benchmark programs: 778 by 336,
// bound with theme B, the two labels, the still picture, the animated kitten and the two buttons.
#pragma once

#include "kit_support.h"

namespace bench {

// Maps the engine and initialises it like the program; `resolver` may stand in for imports.
uintptr_t StartEngine(DuiImportResolver resolver = nullptr);
DuiEffectLogInfo EffectLogInfo(uintptr_t engine, HWND hwnd);
// How often the engine has drawn the window's back buffer, whole or in part.
int Renders(uintptr_t engine, HWND hwnd);

struct QuestionWindow {
  kit_test::WindowLog log;
  HWND hwnd = nullptr;
  DuiWindow window;
  Label title, question;
  ImageBox still, kitten;
  Button yes, no;
};

constexpr RECT kNoButton{331, 208, 331 + 155, 208 + 56};

// Lays `q` out, not shown, with the closing effect 3. Closing hides it and keeps it.
void LayQuestionWindow(QuestionWindow& q);
// The opening effect 1 as the program starts it (on the engine's thread), waited for.
bool OpenAndWait(uintptr_t engine, QuestionWindow& q);
// One plain repaint: the whole back buffer drawn and presented once.
void RepaintWhole(QuestionWindow& q);
// Dispatches what is queued without waiting.
void Drain();

}  // namespace bench
