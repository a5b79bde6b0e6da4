// Times SkinKit's transitions on the 307x227 answer window: the drawing of one frame of the turns
// (-13, -14) against the 10 ms sleep that follows each frame, and each whole transition, run as
// the program runs it, against its ideal of presented frames x 10 ms.
//   transition_bench [runs, default 10]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "harness.h"
#include "platform/skinkit/frame_painter.h"
#include "platform/skinkit/transition_steps.h"
#include "platform/skinkit/window_ex.h"
#include "timing.h"

namespace {

using skinkit::TransitionMode;

struct Case {
  int effect, mode;
};
// The answer windows' effects, each in the mode the program gives it.
const Case kCases[] = {{-13, kTransitionShow}, {-14, kTransitionHide}, {-12, kTransitionShow},
                       {-12, kTransitionHide}, {-1, kTransitionShow},  {-2, kTransitionHide}};

TransitionMode ModeOf(int mode) { return mode == kTransitionShow ? TransitionMode::kShow : TransitionMode::kHide; }
const char* NameOf(int mode) { return mode == kTransitionShow ? "show" : "hide"; }

// A frame is presented once per sleep (the first twice where the window shows after it).
int PresentedFrames(const Case& c, int w, int h) {
  int n = 0;
  for (const skinkit::Step& s :
       skinkit::TransitionSteps(*skinkit::PlanTransition(c.effect, ModeOf(c.mode), w, h), ModeOf(c.mode)))
    n += s.kind == skinkit::StepKind::kSleep;
  return n;
}

void PrintRatio(const char* what, const bench::Summary& s, double ideal) {
  std::printf("%-34s ratio to %.0f ms: median %.3f  min %.3f  max %.3f\n", what, ideal, s.median / ideal, s.min / ideal,
              s.max / ideal);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 10;
  skinkit_test::FakeHost host;

  // One frame of each turn, drawn from the window's own image as the transition has it.
  {
    skinkit_test::AnswerWindow window;
    auto* windowEx = static_cast<skinkit::WindowEx*>(static_cast<skinkit::Component*>(window.windowEx));
    const skinkit::Bitmap own = windowEx->RenderOwnImage();
    std::vector<double> renders;  // every transition starts by rendering the window's own image
    for (int run = 0; run < runs; ++run) {
      const double start = bench::NowMs();
      windowEx->RenderOwnImage();
      renders.push_back(bench::NowMs() - start);
    }
    skinkit::FramePainter painter;
    gdi::DibSurface image;
    if (!painter.Create(own) || !image.Resize(own.width, own.height)) return 1;
    std::printf("SkinKit answer window, own image %dx%d, %d runs\n", own.width, own.height, runs);
    bench::PrintSummary("own image rendered", bench::Summarise(renders));
    SetWindowLongPtrW(window.hwnd, GWL_EXSTYLE, GetWindowLongPtrW(window.hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    ShowWindow(window.hwnd, SW_SHOWNA);
    for (const Case& c : {kCases[0], kCases[1]}) {
      const auto plan = skinkit::PlanTransition(c.effect, ModeOf(c.mode), own.width, own.height);
      std::vector<double> draw, drawAndPresent;
      for (int run = 0; run < runs; ++run) {
        for (const skinkit::Frame& frame : plan->frames) {
          const double start = bench::NowMs();
          painter.Paint(frame, image);
          GdiFlush();
          const double drawn = bench::NowMs();
          image.PresentLayered(window.hwnd);  // as a transition presents
          draw.push_back(drawn - start);
          drawAndPresent.push_back(bench::NowMs() - start);
          skinkit_test::Drain();
        }
      }
      char what[64];
      std::snprintf(what, sizeof what, "%d frame: draw", c.effect);
      const bench::Summary d = bench::Summarise(draw);
      bench::PrintSummary(what, d);
      PrintRatio("", d, skinkit::kFrameDelayMs);
      std::snprintf(what, sizeof what, "%d frame: draw + present", c.effect);
      const bench::Summary p = bench::Summarise(drawAndPresent);
      bench::PrintSummary(what, p);
      PrintRatio("", p, skinkit::kFrameDelayMs);
    }
  }

  // What the frame delay itself takes here, for reading the ratios below.
  std::vector<double> sleeps;
  for (int i = 0; i < runs * 6; ++i) {
    const double start = bench::NowMs();
    Sleep(skinkit::kFrameDelayMs);
    sleeps.push_back(bench::NowMs() - start);
  }
  bench::PrintSummary("Sleep(10) alone", bench::Summarise(sleeps));

  // Whole transitions through the WindowEx command, each on a fresh window.
  for (const Case& c : kCases) {
    std::vector<double> whole;
    for (int run = 0; run < runs; ++run) {
      skinkit_test::AnswerWindow window;
      if (c.mode == kTransitionHide) ShowWindow(window.hwnd, SW_SHOWNA);
      skinkit_test::Drain();
      const double start = bench::NowMs();
      window.Transition(c.effect, c.mode);
      whole.push_back(bench::NowMs() - start);
    }
    const int frames = PresentedFrames(c, 307, 227);
    char what[64];
    std::snprintf(what, sizeof what, "%d %s (%d frames): whole", c.effect, NameOf(c.mode), frames);
    const bench::Summary s = bench::Summarise(whole);
    bench::PrintSummary(what, s);
    PrintRatio("", s, frames * skinkit::kFrameDelayMs);
  }
  return 0;
}
