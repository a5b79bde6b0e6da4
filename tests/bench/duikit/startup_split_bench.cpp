// Where the question window's start-up goes, stamped step by step in one fresh process, in the
// program's order: the binding's set-up (GDI+, the kit's class), mapping the engine, initialising
// it (theme A, the default font), the window with theme B and its six controls, the show, and the
// opening fade until the window is shown and until it is over.
//   startup_split_bench
#include <cstdio>
#include <vector>

#include "platform/duikit/engine_image.h"
#include "question_window.h"
#include "timing.h"

namespace {

// Milliseconds from the process's creation to now, on the system clock.
double SinceProcessStart() {
  FILETIME created, exited, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  auto ticks = [](const FILETIME& t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
  return double(ticks(now) - ticks(created)) / 1e4;
}

}  // namespace

int main() {
  const double atMain = SinceProcessStart();
  struct Stamp {
    const char* what;
    double ms;
  };
  std::vector<Stamp> stamps;
  double last = bench::NowMs();
  auto stamp = [&](const char* what) {
    const double now = bench::NowMs();
    stamps.push_back({what, now - last});
    last = now;
  };

  static RtByteSet image = const_cast<uint8_t*>(kDuiEngineImage);
  static std::vector<uint8_t> themeA = kit_test::ThemeA();
  static uint8_t emptyBytes[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  kit_test::Text face("微软雅黑");
  DuiModuleSetup();
  stamp("binding set-up (GDI+, class)");
  const uintptr_t engine = DuiLoadMemoryModule(DuiByteSetData(&image), nullptr, 0);
  stamp("engine mapped");
  RtByteSet theme = themeA.data(), empty = emptyBytes;
  DuiEngineInit(engine, DuiGiven(1), &theme, {}, &empty, face.Ref(), DuiGiven(15), {}, DuiGiven(5), {}, {}, {});
  stamp("engine initialised (theme A, font)");
  kit_test::RegisterTestWindowClass();
  bench::QuestionWindow q;
  bench::LayQuestionWindow(q);
  stamp("window, theme B, six controls");
  DuiWindowShow(&q.window, 1, {}, {}, {}, DuiGiven(3), {}, {}, {}, {});
  stamp("show (drawn once)");
  const int rendersBeforeShown = bench::Renders(engine, q.hwnd);
  kit_test::PumpUntil([&] { return IsWindowVisible(q.hwnd) != FALSE; });
  stamp("loop runs, window shown");
  kit_test::PumpUntil([&] { return bench::EffectLogInfo(engine, q.hwnd).finished != 0; });
  stamp("opening fade over");

  std::printf("question window start-up, one fresh process (drawings before shown: %d)\n", rendersBeforeShown);
  std::printf("  %-36s %8.1f ms\n", "process created -> main", atMain);
  double total = atMain;
  for (const Stamp& s : stamps) {
    std::printf("  %-36s %8.1f ms\n", s.what, s.ms);
    total += s.ms;
  }
  std::printf("  %-36s %8.1f ms\n", "total", total);
  DestroyWindow(q.hwnd);
  DuiFreeMemoryModule(engine);
  return 0;
}
