// Times one full repaint and present of the question window, and the frame spacing that the
// opening fade (effect 1) and the closing zoom-fade (effect 3) achieve against their steps.
//   repaint_bench [runs, default 10]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "question_window.h"
#include "timing.h"

namespace {

struct Present {
  double ms;
  int framesDrawnBefore;
};
std::vector<Present> gPresents;
uintptr_t gEngine = 0;

// The engine presents only through UpdateLayeredWindowIndirect: each present is stamped with the
// time and with how many effect frames had been drawn before it.
BOOL WINAPI TimedUpdateLayeredWindowIndirect(HWND hwnd, const UPDATELAYEREDWINDOWINFO* info) {
  const BOOL ok = UpdateLayeredWindowIndirect(hwnd, info);
  if (gEngine) gPresents.push_back({bench::NowMs(), bench::EffectLogInfo(gEngine, hwnd).framesDrawn});
  return ok;
}

FARPROC Resolve(const char*, const char* name, intptr_t) {
  if (IS_INTRESOURCE(name) || std::strcmp(name, "UpdateLayeredWindowIndirect") != 0) return nullptr;
  return reinterpret_cast<FARPROC>(&TimedUpdateLayeredWindowIndirect);
}

// A present is an effect frame when the next present finds one more frame drawn; the gaps
// between frames go to `gaps`, and the run's mean gap is returned.
double FrameSpacing(std::vector<double>* gaps, int* frames) {
  std::vector<double> times;
  for (size_t i = 0; i + 1 < gPresents.size(); ++i)
    if (gPresents[i + 1].framesDrawnBefore == gPresents[i].framesDrawnBefore + 1) times.push_back(gPresents[i].ms);
  *frames = int(times.size());
  for (size_t i = 1; i < times.size(); ++i) gaps->push_back(times[i] - times[i - 1]);
  return times.size() < 2 ? 0 : (times.back() - times.front()) / double(times.size() - 1);
}

void ReportEffect(const char* what, const std::vector<double>& spacing, const std::vector<double>& gaps,
                  const DuiEffectLogInfo& info, int frames) {
  const bench::Summary s = bench::Summarise(spacing);
  bench::PrintSummary(what, s);
  std::printf("%-34s %d frames presented of %d planned, step %d ms, longest single gap %.3f ms\n", "", frames,
              info.frameCount, info.stepMs, bench::Summarise(gaps).max);
  std::printf("%-34s ratio spacing / step: median %.3f  min %.3f  max %.3f\n", "", s.median / info.stepMs,
              s.min / info.stepMs, s.max / info.stepMs);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 10;
  gEngine = bench::StartEngine(Resolve);
  bench::QuestionWindow q;
  bench::LayQuestionWindow(q);

  std::vector<double> opening, closing, openingGaps, closingGaps;
  DuiEffectLogInfo openingInfo{}, closingInfo{};
  int openingFrames = 0, closingFrames = 0;
  for (int run = 0; run < runs; ++run) {
    gPresents.clear();
    bench::OpenAndWait(gEngine, q);
    openingInfo = bench::EffectLogInfo(gEngine, q.hwnd);
    opening.push_back(FrameSpacing(&openingGaps, &openingFrames));
    bench::Drain();
    gPresents.clear();
    SendMessageW(q.hwnd, WM_CLOSE, 0, 0);  // plays the closing effect here, then hides the window
    closingInfo = bench::EffectLogInfo(gEngine, q.hwnd);
    closing.push_back(FrameSpacing(&closingGaps, &closingFrames));
    kit_test::Pump(50);
  }

  bench::OpenAndWait(gEngine, q);
  const int warmUp = 5;  // fonts and scaled pictures are made on first use
  std::vector<double> repaint;
  for (int i = 0; i < warmUp + runs * 20; ++i) {
    const double start = bench::NowMs();
    bench::RepaintWhole(q);
    if (i >= warmUp) repaint.push_back(bench::NowMs() - start);
    bench::Drain();
  }

  std::printf("DuiKit question window 778x336, theme B, 2 labels, 2 pictures, 2 buttons; %d runs\n", runs);
  bench::PrintSummary("full repaint + present", bench::Summarise(repaint));
  ReportEffect("opening effect 1, frame spacing", opening, openingGaps, openingInfo, openingFrames);
  ReportEffect("closing effect 3, frame spacing", closing, closingGaps, closingInfo, closingFrames);
  DestroyWindow(q.hwnd);
  DuiFreeMemoryModule(gEngine);
  return 0;
}
