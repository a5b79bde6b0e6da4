// Times a dodge of "不行": from a mouse move posted over it to the window presented with the
// button at its new top and its new caption, against one plain repaint of the same window; and
// counts the drawings and presents that a dodge costs.
//   dodge_bench [runs, default 200]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "question_window.h"
#include "timing.h"

namespace {

bench::QuestionWindow* gQ = nullptr;
int gDodges = 0;
int gPresents = 0;

const char* const kPleas[] = {"答应我嘛", "房子写你名", "不藏私房钱", "你是我见过的",
                              "最美丽",   "最善良",     "的女孩",     "同意一下嘛"};

BOOL WINAPI CountedUpdateLayeredWindowIndirect(HWND hwnd, const UPDATELAYEREDWINDOWINFO* info) {
  ++gPresents;
  return UpdateLayeredWindowIndirect(hwnd, info);
}

FARPROC Resolve(const char*, const char* name, intptr_t) {
  if (IS_INTRESOURCE(name) || std::strcmp(name, "UpdateLayeredWindowIndirect") != 0) return nullptr;
  return reinterpret_cast<FARPROC>(&CountedUpdateLayeredWindowIndirect);
}

// As the program does: a new top, up by any distance or down by more than 105, then a plea.
int32_t __stdcall OnNoMouseMove(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                                intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) {
  const int32_t top = DuiButtonTop(&gQ->no, {});
  int32_t next;
  do next = 1 + std::rand() % 275;
  while (next >= top && next <= top + 105);
  DuiButtonTop(&gQ->no, DuiGiven(next));
  kit_test::Text plea(kPleas[gDodges++ % 8]);
  DuiButtonCaption(&gQ->no, plea.Ref());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 200;
  const uintptr_t engine = bench::StartEngine(Resolve);
  bench::QuestionWindow q;
  gQ = &q;
  bench::LayQuestionWindow(q);
  DuiButtonSetOnMouseMove(&q.no, OnNoMouseMove, {});
  DuiWindowShow(&q.window, 1, {}, {}, {}, DuiGiven(3), {}, {}, {}, {});
  // The program's order: everything is laid before the show, which draws before the fade shows it.
  const int rendersBeforeShown = bench::Renders(engine, q.hwnd);
  kit_test::PumpUntil([&] { return bench::EffectLogInfo(engine, q.hwnd).finished != 0; });
  // The real pointer rests on the background, or the system would report it leaving the window.
  RECT frame;
  GetWindowRect(q.hwnd, &frame);
  const POINT rest{20, 320};
  SetCursorPos(frame.left + rest.x, frame.top + rest.y);
  kit_test::Pump(100);

  const int warmUp = 5;
  std::vector<double> dodge, repaint, ratio;
  int renders = 0, presents = 0;
  for (int i = 0; i < warmUp + runs; ++i) {
    // Each move enters the button afresh from the background, as the pointer does.
    SendMessageW(q.hwnd, WM_MOUSEMOVE, 0, kit_test::Lp(rest.x, rest.y));
    bench::Drain();
    const int top = DuiButtonTop(&q.no, {});
    const int rendersBefore = bench::Renders(engine, q.hwnd), presentsBefore = gPresents;
    const double start = bench::NowMs();
    PostMessageW(q.hwnd, WM_MOUSEMOVE, 0, kit_test::Lp(bench::kNoButton.left + 77, top + 28));
    // The window is drawn and presented when the move's handling returns.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      if (msg.message == WM_MOUSEMOVE && msg.hwnd == q.hwnd) break;
    }
    const double presented = bench::NowMs();
    if (i >= warmUp) {
      dodge.push_back(presented - start);
      renders += bench::Renders(engine, q.hwnd) - rendersBefore;
      presents += gPresents - presentsBefore;
    }
    bench::Drain();

    const double plain = bench::NowMs();
    bench::RepaintWhole(q);
    if (i >= warmUp) {
      repaint.push_back(bench::NowMs() - plain);
      ratio.push_back(dodge.back() / repaint.back());
    }
    bench::Drain();
  }

  const bench::Summary d = bench::Summarise(dodge), r = bench::Summarise(repaint), p = bench::Summarise(ratio);
  std::printf("DuiKit question window 778x336: dodges of the No button, %d runs (%d dodges seen)\n", runs,
              gDodges - warmUp);
  std::printf("%-34s %d\n", "drawings before first shown", rendersBeforeShown);
  std::printf("%-34s %.2f drawings, %.2f presents\n", "per dodge", double(renders) / runs, double(presents) / runs);
  bench::PrintSummary("move over the button -> presented", d);
  bench::PrintSummary("one plain repaint + present", r);
  std::printf("%-34s ratio of medians %.2f; per run: median %.2f  min %.2f  max %.2f\n", "dodge / plain repaint",
              d.median / r.median, p.median, p.min, p.max);
  DestroyWindow(q.hwnd);
  DuiFreeMemoryModule(engine);
  return 0;
}
