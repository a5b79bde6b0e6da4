// The question window run in-process from its definition, driven by posted messages from a
// script that runs inside the program's own loops: the dodge, the refused closes, "可以啊" with
// the answer window, and the close that finally goes through. Each step checks what it brought
// about; the closing effect, which ends the run, is checked after it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "confession/globals.h"
#include "confession/handlers.h"
#include "confession/ids.h"
#include "platform/duikit/binding_state.h"
#include "platform/duikit/easing.h"
#include "platform/duikit/kit_objects.h"
#include "resources/embedded.h"
#include "tests/integration/confession/engine_probes.h"
#include "tests/integration/confession/script_runner.h"
#include "tests/integration/confession/wave_out_spy.h"

namespace {

// The answer window that "可以啊" opens. Its handle is null until it is built and again once it is
// gone, and the steps poll for both.
const UnitRef kAnswer{kAnswer3Window, kAnswer3WindowUnit, kRtTypeWindow};
const UnitRef kFirstAnswer{kAnswer2Window, kAnswer2WindowUnit, kRtTypeWindow};

// The question window's outer size, checked at the screen's centre and used as the full frame in
// ExpectFrames.
constexpr int kQuestionWidth = 778, kQuestionHeight = 336;
// The middle of "可以啊"; the middle of "不行" across, which keeps its column while its top moves.
constexpr POINT kYes{134 + 77, 208 + 28};
// The button is 155 wide and 56 high: x 331 + 77 is its middle, and its middle height is its
// current top + 28.
constexpr int kNoMiddleX = 331 + 77, kNoHalfHeight = 28;
// The middle of the answer window's OK (at 6,177, 295 by 44).
constexpr POINT kAnswerOk{6 + 147, 177 + 22};

RECT WindowRect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

std::wstring WindowTitle(HWND hwnd) {
  wchar_t title[64] = {};
  GetWindowTextW(hwnd, title, 64);
  return title;
}

template <typename KitObject>
DuiElementInfo Inspect(KitObject* object) {
  return InspectElement(object->state->element);
}

BOOL CALLBACK CollectKitBox(HWND hwnd, LPARAM out) {
  wchar_t className[32] = {};
  GetClassNameW(hwnd, className, 32);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  // Only visible windows of this process with the kit's own class count. The question window has a
  // class of its own, so only the boxes are collected.
  if (process == GetCurrentProcessId() && IsWindowVisible(hwnd) && wcscmp(className, duikit::kKitWindowClass) == 0)
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(hwnd);
  return TRUE;
}

// The kit's message boxes on screen: the question window is bound to the kit, not made by it.
std::vector<HWND> RefusalBoxes() {
  std::vector<HWND> boxes;
  EnumWindows(CollectKitBox, reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

BOOL CALLBACK CountAnswerWindow(HWND hwnd, LPARAM out) {
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  RECT r{};
  GetWindowRect(hwnd, &r);
  // 307 by 227 singles out the answer window. The first answer window, 221 high, is left out.
  if (process == GetCurrentProcessId() && IsWindowVisible(hwnd) && r.right - r.left == 307 && r.bottom - r.top == 227)
    ++*reinterpret_cast<int*>(out);
  return TRUE;
}

// Visible top-level windows of this process with the answer window's size.
int CountAnswerWindows() {
  int count = 0;
  EnumWindows(CountAnswerWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

void PostMouse(HWND hwnd, UINT message, int x, int y) {
  // Posted, so the moves go through the queue and any modal loop in between, like real input. Only
  // the button-down carries MK_LBUTTON.
  PostMessageW(hwnd, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
}

// A mouse move handled at once, as the window's own input would be.
void MoveMouse(HWND hwnd, int x, int y) { SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

void PostClick(HWND hwnd, POINT at) {
  PostMouse(hwnd, WM_MOUSEMOVE, at.x, at.y);
  PostMouse(hwnd, WM_LBUTTONDOWN, at.x, at.y);
  PostMouse(hwnd, WM_LBUTTONUP, at.x, at.y);
}

void PostOkClick(HWND answer) {
  HWND button = ChildWindowFromPoint(answer, kAnswerOk);
  POINT at = kAnswerOk;
  // The point is found in the answer window's client space and posted in the button's own, so
  // MapWindowPoints converts it.
  MapWindowPoints(answer, button, &at, 1);
  PostMouse(button, WM_LBUTTONDOWN, at.x, at.y);
  PostMouse(button, WM_LBUTTONUP, at.x, at.y);
}

// Loads the first answer window from the loop rather than from a script step, so that the
// script goes on inside the modal load.
void CALLBACK OpenFirstAnswerWindow(HWND, UINT, UINT_PTR timer, DWORD) {
  // A one-shot timer: killed on its first tick, so the modal load below starts only once.
  KillTimer(nullptr, timer);
  RtByteSet picture = kSelectorIcon3;
  RtText text = const_cast<char*>("第一个");
  ShowAnswerWindow(1, &picture, &text);
}

// Presses OK while the answer window still turns in: runs from a timer that the transition's
// message pump serves between its frames.
bool gOkPressedWhileTurning = false;
void CALLBACK PressOkWhileTurning(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND answer = RtGetWindowHandle(kAnswer);
  // The timer keeps ticking every 1 ms until the answer window exists.
  if (!answer) return;  // not built yet: the next tick
  KillTimer(nullptr, timer);
  // The layered style is taken as the sign that the opening turn is still running when OK is
  // pressed.
  gOkPressedWhileTurning = (GetWindowLongW(answer, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  PostOkClick(answer);
}

void ExpectKitControls() {
  struct Control {
    const char* what;
    DuiElementInfo info;
    int32_t kind, left, top, width, height;
    const wchar_t* text;
    uint32_t colour;
    int32_t fontSize;
  };
  // Kinds 1, 2 and 3 stand for labels, pictures and buttons here. Colours are 0xAARRGGBB, all
  // opaque.
  const Control controls[] = {
      {"title label", Inspect(gTitleLabel), 1, 174, 40, 320, 48, L"小姐姐美若我心上人", 0xFFFF8000, 24},
      {"question label", Inspect(gQuestionLabel), 1, 182, 104, 312, 40, L"做我女朋友好不好", 0xFFFF0000, 24},
      {"still picture", Inspect(gStillPicture), 2, 494, 40, 224, 224, nullptr, 0, 0},
      {"animated picture", Inspect(gAnimatedPicture), 2, 37, 40, 152, 160, nullptr, 0, 0},
      {"yes button", Inspect(gYesButton), 3, 134, 208, 155, 56, L"可以啊", 0xFF0088FF, 20},
      {"no button", Inspect(gNoButton), 3, 331, 208, 155, 56, L"不行", 0xFF0088FF, 20},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.info.kind, c.kind);
    EXPECT_EQ(c.info.rect.left, c.left);
    EXPECT_EQ(c.info.rect.top, c.top);
    EXPECT_EQ(c.info.rect.right - c.info.rect.left, c.width);
    EXPECT_EQ(c.info.rect.bottom - c.info.rect.top, c.height);
    if (!c.text) continue;
    EXPECT_STREQ(c.info.text, c.text);
    EXPECT_EQ(c.info.textColour, c.colour);
    EXPECT_EQ(c.info.fontSize, c.fontSize);
    EXPECT_STREQ(c.info.fontFace, L"微软雅黑");
  }
  EXPECT_EQ(controls[0].info.alignment, 1);
  // The still picture's 546x600 source is drawn in 224x224 without animating. The animated one has
  // a 400-wide source and 4 frames.
  EXPECT_EQ(controls[2].info.pictureWidth, 546);
  EXPECT_EQ(controls[2].info.pictureHeight, 600);
  EXPECT_EQ(controls[2].info.animate, 0);
  EXPECT_EQ(controls[3].info.pictureWidth, 400);
  EXPECT_EQ(controls[3].info.frameCount, 4);
  EXPECT_EQ(controls[3].info.animate, 1);
}

// The native controls under the kit's drawing stay hidden: a click on the native 按钮1 would set
// the agreed flag without the answer window.
void ExpectNativeControlsHidden() {
  const struct {
    const char* what;
    uint32_t unit, type;
  } natives[] = {
      {"title label", kTitleLabelUnit, kRtTypeLabel},
      {"question label", kQuestionLabelUnit, kRtTypeLabel},
      {"still picture", kStillPictureUnit, kRtTypePictureBox},
      {"animated picture", kAnimatedPictureUnit, kRtTypePictureBox},
      {"yes button", kYesButtonUnit, kRtTypePushButton},
      {"no button", kNoButtonUnit, kRtTypePushButton},
  };
  for (const auto& native : natives) {
    // The native controls must still exist, since a null handle fails here, yet stay hidden under
    // the kit's drawing.
    HWND handle = RtGetWindowHandle(UnitRef{kQuestionWindow, native.unit, native.type});
    EXPECT_NE(handle, nullptr) << native.what;
    EXPECT_FALSE(IsWindowVisible(handle)) << native.what;
  }
}

// An effect's frames against their opacities and, for each, the rectangle that the window's
// image goes into, d pixels narrower and lower than the window and centred. The eased values
// follow the curve that the program asks for, 3; the effects' own defaults are linear.
void ExpectFrames(const EffectLog& log, int32_t stepMs, const std::vector<int32_t>& opacities,
                  const std::vector<int32_t>& shrink) {
  ASSERT_EQ(log.frames.size(), opacities.size());
  for (size_t i = 0; i < opacities.size(); ++i) {
    const DuiEffectFrameRecord& frame = log.frames[i];
    // An empty shrink list means every frame fills the whole window.
    const int32_t d = shrink.empty() ? 0 : shrink[i];
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(frame.index, static_cast<int32_t>(i + 1));
    // t is the frame's elapsed share of 200 ms. With a 20 ms step, frame 1 is at 0.1 and frame 10
    // at 1.0; with 13 ms, frame 15 is at 0.975.
    EXPECT_DOUBLE_EQ(frame.t, static_cast<double>(i + 1) * stepMs / 200);
    EXPECT_EQ(frame.opacity, opacities[i]);
    // The rectangle stays centred: d 4 gives left 2 and width 774. A negative d draws larger than
    // the window: d -2 gives left -1 (division truncates) and width 780.
    EXPECT_EQ(frame.dest.left, d / 2);
    EXPECT_EQ(frame.dest.top, d / 2);
    EXPECT_EQ(frame.dest.right - frame.dest.left, kQuestionWidth - d);
    EXPECT_EQ(frame.dest.bottom - frame.dest.top, kQuestionHeight - d);
    EXPECT_DOUBLE_EQ(frame.eased, duikit::EaseCurve(3, frame.t));
  }
}

TEST(QuestionWindowScenario, DodgesRefusesAgreesAndCloses) {
  // Built before the program starts, so its hook sees the first message after the engine is mapped
  // and recording starts before the opening fade.
  EngineWatch engine;
  WaveOutSpy sounds;
  ASSERT_TRUE(sounds.Installed());
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  int32_t noTop = 0;  // where "不行" stood when last read
  std::vector<ScriptStep> steps;

  steps.push_back({"shown", [&] {
                     // Polled until the window exists, is visible and the engine is mapped. The
                     // engine is needed for the probes below.
                     if (!gQuestionWindow || !IsWindowVisible(gQuestionWindow) || !gEngineBase) return false;
                     const RECT r = WindowRect(gQuestionWindow);
                     // Centred by integer division, e.g. (1920 - 778) / 2 = 571.
                     EXPECT_EQ(r.left, (sw - kQuestionWidth) / 2);
                     EXPECT_EQ(r.top, (sh - kQuestionHeight) / 2);
                     EXPECT_EQ(r.right - r.left, kQuestionWidth);
                     EXPECT_EQ(r.bottom - r.top, kQuestionHeight);
                     ExpectKitControls();
                     ExpectNativeControlsHidden();
                     // The first known top, which the dodge steps aim the mouse at and compare
                     // against.
                     noTop = DuiButtonTop(gNoButton, DuiOpt{});
                     return true;
                   }});
  steps.push_back({"the opening fade", [&] {
                     const EffectLog fade = ReadEffectLog(gQuestionWindow);
                     // A fade still running is polled again. A log with no effect (type 0) falls
                     // through and fails the checks below.
                     if (fade.info.type != 0 && !fade.info.finished) return false;
                     EXPECT_EQ(fade.info.type, 1);
                     EXPECT_EQ(fade.info.opening, 1);
                     EXPECT_EQ(fade.info.stepMs, 20);
                     EXPECT_EQ(fade.info.frameCount, 10);
                     EXPECT_EQ(fade.info.shownBeforeFirstFrame, 1);
                     // Opacity grows linearly in t, truncated: frame 1 is 255 x 0.1 = 25.5 -> 25,
                     // frame 3 is 76.5 -> 76, frame 10 is 255.
                     ExpectFrames(fade, 20, {25, 51, 76, 102, 127, 153, 178, 204, 229, 255}, {});
                     return true;
                   }});

  const wchar_t* const pleas[] = {L"答应我嘛", L"房子写你名", L"不藏私房钱", L"你是我见过的", L"最美丽",
                                  L"最善良",   L"的女孩",     L"同意一下嘛", L"同意一下嘛"};
  // Nine dodges, each checked against its caption. The last two captions are the same.
  for (int move = 1; move <= 9; ++move) {
    steps.push_back({"dodge " + std::to_string(move), [&, move] {
                       // While the count has not moved, a mouse move goes over the button's middle
                       // at its last known top, and the step is polled again.
                       if (gDodgeCount == move - 1) {
                         MoveMouse(gQuestionWindow, kNoMiddleX, noTop + kNoHalfHeight);
                         return false;
                       }
                       if (gDodgeCount != move) return false;
                       const int32_t top = DuiButtonTop(gNoButton, DuiOpt{});
                       EXPECT_STREQ(Inspect(gNoButton).text, pleas[move - 1]);
                       EXPECT_GE(top, 1);
                       EXPECT_LE(top, 275);
                       // Up by any distance or down by more than its own band; from 208 only up.
                       EXPECT_TRUE(top < noTop || top > noTop + 105) << "from " << noTop << " to " << top;
                       noTop = top;
                       return true;
                     }});
  }
  bool wrapMoved = false;
  steps.push_back({"the counter wraps", [&] {
                     if (!wrapMoved) {
                       wrapMoved = true;
                       // The next dodge pushes the count past INT32_MAX, and the check below
                       // expects it to come out at INT32_MIN.
                       gDodgeCount = INT32_MAX;
                       MoveMouse(gQuestionWindow, kNoMiddleX, noTop + kNoHalfHeight);
                       return false;
                     }
                     if (gDodgeCount == INT32_MAX) return false;
                     EXPECT_EQ(gDodgeCount, INT32_MIN);
                     // The caption stays the last plea, as the message says.
                     EXPECT_STREQ(Inspect(gNoButton).text, L"同意一下嘛") << "a count of 0 or below sets no caption";
                     const int32_t top = DuiButtonTop(gNoButton, DuiOpt{});
                     EXPECT_NE(top, noTop) << "the button moves all the same";
                     noTop = top;
                     return true;
                   }});

  bool closePosted = false;
  int32_t countBeforeBox = 0, frameAtBox = -1;
  steps.push_back({"close refused with a box", [&] {
                     const std::vector<HWND> boxes = RefusalBoxes();
                     if (boxes.empty()) {
                       if (!closePosted) {
                         closePosted = true;
                         // Saved, to show that later mouse moves cause no dodge while the box is
                         // up.
                         countBeforeBox = gDodgeCount;
                         PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
                       }
                       return false;
                     }
                     EXPECT_EQ(boxes.size(), 1u);
                     HWND box = boxes.front();
                     // The box is owned by the question window.
                     EXPECT_EQ(GetWindow(box, GW_OWNER), gQuestionWindow);
                     const RECT r = WindowRect(box);
                     EXPECT_GE(r.right - r.left, 320);
                     EXPECT_GE(r.bottom - r.top, 150);
                     // The texts as the program passed them, read from the box: its title, and the
                     // elements that the kit made for it after the program's own.
                     EXPECT_EQ(WindowTitle(box), L"答应我嘛");
                     std::vector<std::wstring> labels, buttons;
                     // The engine numbers elements in order, so anything made after "不行" belongs
                     // to the box.
                     for (const DuiElementInfo& e : ElementsMadeAfter(gNoButton->state->element)) {
                       if (e.kind == 1) labels.push_back(e.text);
                       if (e.kind == 3) buttons.push_back(e.text);
                     }
                     EXPECT_EQ(labels, std::vector<std::wstring>{L"不答应我你关不掉的哦"});
                     EXPECT_EQ(buttons, std::vector<std::wstring>{L"确认"});
                     // The next step waits for this frame index to change, showing that the
                     // animation keeps running during the box's modal loop.
                     frameAtBox = Inspect(gAnimatedPicture).frameIndex;
                     // Queued, as the user's own input is: the box's loop must hold it back.
                     PostMouse(gQuestionWindow, WM_MOUSEMOVE, kNoMiddleX, noTop + kNoHalfHeight);
                     return true;
                   }});
  steps.push_back(
      {"the kitten goes on under the box", [&] { return Inspect(gAnimatedPicture).frameIndex != frameAtBox; }});
  steps.push_back({"no dodge under the box", [&] {
                     EXPECT_EQ(gDodgeCount, countBeforeBox) << "the box's loop lets mouse moves through";
                     // Esc dismisses the box; the next step waits until no box is left.
                     PostMessageW(RefusalBoxes().front(), WM_KEYDOWN, VK_ESCAPE, 0);
                     return true;
                   }});
  steps.push_back({"box gone", [&] { return RefusalBoxes().empty(); }});
  bool secondClosePosted = false;
  steps.push_back({"a second close while a box is open", [&] {
                     const size_t open = RefusalBoxes().size();
                     if (open == 0) {
                       PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
                       return false;
                     }
                     // Once the first box is up, one more close is posted, and the step waits
                     // until two boxes are stacked.
                     if (open == 1 && !secondClosePosted) {
                       secondClosePosted = true;
                       PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
                       return false;
                     }
                     return open == 2;
                   }});
  steps.push_back({"both boxes dismissed", [&] {
                     const std::vector<HWND> boxes = RefusalBoxes();
                     for (HWND box : boxes) PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
                     // Esc goes to every box on each poll, until none is left.
                     return boxes.empty();
                   }});

  steps.push_back({"yes opens the answer window", [&] {
                     HWND answer = RtGetWindowHandle(kAnswer);
                     if (!answer) {
                       // Clicks go out only while no answer text is set. Once the first click has
                       // taken effect, no more clicks queue while the window is built.
                       if (!gAnswerText) PostClick(gQuestionWindow, kYes);
                       return false;
                     }
                     // Wait for a visible answer window, a disabled question window (the load is
                     // modal) and at least one opened sound.
                     if (!IsWindowVisible(answer) || IsWindowEnabled(gQuestionWindow) || sounds.Opens() < 1)
                       return false;
                     // The flag is not yet set while the answer window is open.
                     EXPECT_EQ(gAgreed, 0);
                     EXPECT_TRUE(GetWindowLongW(answer, GWL_EXSTYLE) & WS_EX_TOPMOST);
                     const RECT r = WindowRect(answer);
                     EXPECT_EQ(r.left, (sw - 307) / 2);
                     EXPECT_EQ(r.top, (sh - 227) / 2);
                     // A different pointer with equal bytes: 150 is the 8-byte header plus 142
                     // bytes of icon 2, the icon that selects the -13/-14 turns.
                     EXPECT_NE(gAnswerPicture, kSelectorIcon2) << "a copy of its own";
                     EXPECT_EQ(RtByteSetLength(gAnswerPicture), 142);
                     EXPECT_EQ(memcmp(gAnswerPicture, kSelectorIcon2, 150), 0);
                     EXPECT_STREQ(gAnswerText, "同意不就可以啦 亲爱的 么么哒");
                     // The sound that the opening started, as the wave device was asked for it.
                     EXPECT_EQ(sounds.Opens(), 1);
                     const WAVEFORMATEX format = sounds.LastFormat();
                     EXPECT_EQ(format.wFormatTag, WAVE_FORMAT_PCM);
                     EXPECT_EQ(format.nChannels, 1);
                     EXPECT_EQ(format.nSamplesPerSec, 44100u);
                     EXPECT_EQ(format.wBitsPerSample, 16);
                     // Esc closes the answer window without its closing turn; the next step checks
                     // the flag and the re-enabled question window.
                     PostMessageW(answer, WM_KEYDOWN, VK_ESCAPE, 0);
                     return true;
                   }});
  steps.push_back({"Esc closed it without a transition", [&] {
                     if (RtGetWindowHandle(kAnswer) || gAgreed != 1) return false;
                     EXPECT_TRUE(IsWindowEnabled(gQuestionWindow));
                     return true;
                   }});

  bool clickedTwice = false;
  steps.push_back({"a second click on yes while the answer window turns in", [&] {
                     HWND answer = RtGetWindowHandle(kAnswer);
                     if (!answer) {
                       if (!clickedTwice) {
                         clickedTwice = true;
                         // Cleared again, so that the flag shows what the second click does. Both
                         // clicks queue at once: the first opens the answer window, and the second
                         // is dispatched between the frames of its opening turn.
                         gAgreed = 0;
                         PostClick(gQuestionWindow, kYes);
                         PostClick(gQuestionWindow, kYes);
                       }
                       return false;
                     }
                     if (!IsWindowVisible(answer) || IsWindowEnabled(gQuestionWindow) || sounds.Opens() < 2)
                       return false;
                     // Only one window of the answer window's size: the second click opened no
                     // other.
                     EXPECT_EQ(CountAnswerWindows(), 1);
                     EXPECT_EQ(gAgreed, 1) << "the second click sets the flag at once";
                     EXPECT_EQ(sounds.Opens(), 2) << "one sound for the one opening";
                     // OK takes the closing turn, unlike Esc.
                     PostOkClick(answer);
                     return true;
                   }});
  steps.push_back({"OK turned it away and it is gone", [&] {
                     if (RtGetWindowHandle(kAnswer)) return false;
                     EXPECT_TRUE(IsWindowEnabled(gQuestionWindow));
                     EXPECT_EQ(gAgreed, 1);
                     return true;
                   }});

  bool okWhileTurningPosted = false;
  steps.push_back({"OK pressed while the answer window turns in closes it at once", [&] {
                     if (!okWhileTurningPosted) {
                       okWhileTurningPosted = true;
                       PostClick(gQuestionWindow, kYes);
                       // Fires every 1 ms inside the transition's pump. PressOkWhileTurning kills
                       // it once the answer window exists.
                       SetTimer(nullptr, 0, 1, PressOkWhileTurning);
                       return false;
                     }
                     // Done once the answer window is gone and the question window is enabled
                     // again.
                     if (RtGetWindowHandle(kAnswer) || !IsWindowEnabled(gQuestionWindow)) return false;
                     EXPECT_TRUE(gOkPressedWhileTurning);
                     // No answer-sized window remains, layered or not.
                     EXPECT_EQ(CountAnswerWindows(), 0);
                     return true;
                   }});
  steps.push_back({"kinds 0 and 3 change nothing; kind 1 loads the first answer window", [&] {
                     // Snapshots of the globals: kinds 0 and 3 must leave both untouched.
                     const RtByteSet picture = gAnswerPicture;
                     const RtText text = gAnswerText;
                     RtByteSet otherPicture = kSelectorIcon1;
                     RtText otherText = const_cast<char*>("别的");
                     ShowAnswerWindow(0, &otherPicture, &otherText);
                     ShowAnswerWindow(3, &otherPicture, &otherText);
                     EXPECT_EQ(gAnswerPicture, picture);
                     EXPECT_EQ(gAnswerText, text);
                     // Loaded from the timer so that this step returns first, and the script keeps
                     // running inside the modal load.
                     SetTimer(nullptr, 0, 1, OpenFirstAnswerWindow);
                     return true;
                   }});
  steps.push_back({"the first answer window is open", [&] {
                     HWND first = RtGetWindowHandle(kFirstAnswer);
                     // The fourth sound: one for each opening so far, including the one closed by
                     // OK mid-turn.
                     if (!first || !IsWindowVisible(first) || IsWindowEnabled(gQuestionWindow) || sounds.Opens() < 4)
                       return false;
                     const RECT r = WindowRect(first);
                     EXPECT_EQ(r.right - r.left, 307);
                     // 221 high, not 227, so CountAnswerWindows never counts it.
                     EXPECT_EQ(r.bottom - r.top, 221);
                     EXPECT_EQ(RtGetWindowHandle(kAnswer), nullptr);
                     EXPECT_STREQ(gAnswerText, "第一个");
                     PostMessageW(first, WM_KEYDOWN, VK_ESCAPE, 0);
                     return true;
                   }});
  steps.push_back({"the first answer window closed", [&] { return RtGetWindowHandle(kFirstAnswer) == nullptr; }});
  steps.push_back({"now the close goes through", [&] {
                     // The earlier closes brought boxes. After the agreement this one lets the
                     // window go, and RtLoadStartWindow returns.
                     PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
                     return true;
                   }});

  // Runs if a step never completes. It prints the state, sets the agreed flag so that closes go
  // through, clears boxes and answer windows, and closes the question window so the run still
  // ends.
  ScriptRunner runner(std::move(steps), [&] {
    const DuiElementInfo no = Inspect(gNoButton);
    fprintf(stderr, "gave up: count %d, expected top %d, button top %ld, state %d, visible %d, sounds %d\n",
            gDodgeCount, noTop, no.rect.top, no.state, no.visible, sounds.Opens());
    gAgreed = 1;
    for (HWND box : RefusalBoxes()) PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
    for (const UnitRef& answer : {kAnswer, kFirstAnswer})
      if (HWND hwnd = RtGetWindowHandle(answer)) PostMessageW(hwnd, WM_CLOSE, 0, 0);
    PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
  });
  runner.Start();
  // The program's own loop. The script steps run inside it and its modal loops until the question
  // window is destroyed.
  RtLoadStartWindow(kQuestionWindow);  // returns once the question window is gone

  ASSERT_TRUE(runner.Finished());
  // An empty name means no step was left stuck.
  ASSERT_EQ(runner.StuckAt(), "");
  EXPECT_FALSE(IsWindow(gQuestionWindow));
  EXPECT_TRUE(RefusalBoxes().empty());
  EXPECT_EQ(sounds.Opens(), 4) << "one sound for each of the four openings";

  SCOPED_TRACE("the closing effect");
  const EffectLog& close = engine.ClosingEffect();
  // The closing fade: opacity 255 x (1 - t), truncated. Frame 1 at t 0.065 gives 238.4 -> 238, and
  // frame 15 at t 0.975 gives 6.
  EXPECT_EQ(close.info.type, 3);
  EXPECT_EQ(close.info.opening, 0);
  EXPECT_EQ(close.info.stepMs, 13);
  EXPECT_EQ(close.info.frameCount, 15);
  EXPECT_EQ(close.info.finished, 1);
  EXPECT_EQ(close.info.transparentAtEnd, 1);
  ExpectFrames(close, 13, {238, 221, 205, 188, 172, 155, 138, 122, 105, 89, 72, 56, 39, 22, 6},
               {4, 8, 6, 4, 2, 0, -2, -4, -6, -8, -10, -12, -14, -16, -18});
}

}  // namespace
