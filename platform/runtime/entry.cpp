// The process entry of the program: its main routine, then the run time's exit sequence.
#include "platform/runtime/lifecycle.h"
#include "platform/runtime/runtime.h"

using namespace rt;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  ProgramMain();
  RunExitSequence();
  ExitProcess(0);
}
