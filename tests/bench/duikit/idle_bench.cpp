// The question window idling with the kitten animating: the process's CPU time over a stretch of
// its message loop, as a share of one core, and what the engine drew and presented meanwhile.
//   idle_bench [seconds, default 5]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "question_window.h"
#include "timing.h"

namespace {

int gPresents = 0;
long long gPresentedPixels = 0;

BOOL WINAPI CountedUpdateLayeredWindowIndirect(HWND hwnd, const UPDATELAYEREDWINDOWINFO* info) {
  ++gPresents;
  const RECT* r = info->prcDirty;
  gPresentedPixels +=
      r ? (long long)(r->right - r->left) * (r->bottom - r->top) : (long long)info->psize->cx * info->psize->cy;
  return UpdateLayeredWindowIndirect(hwnd, info);
}

FARPROC Resolve(const char*, const char* name, intptr_t) {
  if (IS_INTRESOURCE(name) || std::strcmp(name, "UpdateLayeredWindowIndirect") != 0) return nullptr;
  return reinterpret_cast<FARPROC>(&CountedUpdateLayeredWindowIndirect);
}

double CpuMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto ms = [](const FILETIME& t) { return double((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4; };
  return ms(kernel) + ms(user);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 5;
  const uintptr_t engine = bench::StartEngine(Resolve);
  bench::QuestionWindow q;
  bench::LayQuestionWindow(q);
  bench::OpenAndWait(engine, q);
  kit_test::Pump(300);

  const int renders = bench::Renders(engine, q.hwnd), presents = gPresents;
  gPresentedPixels = 0;
  const double cpu = CpuMs(), start = bench::NowMs();
  // The program's loop: it sleeps in GetMessage until something arrives.
  SetTimer(nullptr, 0, UINT(seconds * 1000), nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER && msg.hwnd == nullptr) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  const double wall = bench::NowMs() - start, used = CpuMs() - cpu;
  const int drawn = bench::Renders(engine, q.hwnd) - renders, shown = gPresents - presents;
  std::printf("DuiKit question window idling with the kitten animating, %.1f s\n", wall / 1000);
  std::printf("  CPU %.1f ms: %.2f%% of one core\n", used, 100 * used / wall);
  std::printf("  %d drawings and %d presents (%.1f a second), %.0f pixels a present (the window has %d)\n", drawn,
              shown, shown * 1000 / wall, shown ? double(gPresentedPixels) / shown : 0.0, 778 * 336);
  DestroyWindow(q.hwnd);
  DuiFreeMemoryModule(engine);
  return 0;
}
