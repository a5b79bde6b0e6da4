// Opens the answer window on the screen as the program does, for looking at it:
//   skinkit_demo [milliseconds to stay open, default 4000] [effect in] [effect out]
#include <cstdlib>

#include "harness.h"

int main(int argc, char** argv) {
  const int stay = argc > 1 ? std::atoi(argv[1]) : 4000;
  const int in = argc > 2 ? std::atoi(argv[2]) : kEffectTurnIn;
  const int out = argc > 3 ? std::atoi(argv[3]) : kEffectTurnAway;
  skinkit_test::FakeHost host;
  skinkit_test::AnswerWindow window;
  window.Transition(in, kTransitionShow);
  window.WriteLabel("同意不就可以啦 亲爱的 么么哒");
  ShowWindow(window.hwnd, SW_SHOW);
  const DWORD end = GetTickCount() + stay;
  while (GetTickCount() < end) {
    skinkit_test::Drain();
    Sleep(10);
  }
  window.Transition(out, kTransitionHide);
  return 0;
}
