// The question window run in-process from its definition, driven by posted messages from a
// script that runs inside the program's own loops: the dodge, the refused closes, "可以啊" with
// the answer window, and the close that finally goes through.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "confession/globals.h"
#include "confession/handlers.h"
#include "confession/ids.h"
#include "platform/duikit/engine/engine_api.h"
#include "platform/duikit/kit_objects.h"
#include "resources/embedded.h"
#include "script_runner.h"

namespace {

const UnitRef kAnswer{kAnswer3Window, kAnswer3WindowUnit, kRtTypeWindow};
const UnitRef kFirstAnswer{kAnswer2Window, kAnswer2WindowUnit, kRtTypeWindow};

// Loads the first answer window from the loop rather than from a script step, so that the
// script goes on inside the modal load.
void CALLBACK OpenFirstAnswerWindow(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  RtByteSet picture = kSelectorIcon3;
  RtText text = const_cast<char*>("第一个");
  ShowAnswerWindow(1, &picture, &text);
}

BOOL CALLBACK CollectRefusalBox(HWND hwnd, LPARAM out) {
  wchar_t title[32] = {};
  GetWindowTextW(hwnd, title, 32);
  if (IsWindowVisible(hwnd) && wcscmp(title, L"答应我嘛") == 0)
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(hwnd);
  return TRUE;
}

// Presses OK while the answer window still turns in: runs from a timer that the transition's
// message pump serves between its frames.
bool gOkPressedWhileTurning = false;
void CALLBACK PressOkWhileTurning(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND answer = RtGetWindowHandle(kAnswer);
  if (!answer) return;  // not built yet: the next tick
  KillTimer(nullptr, timer);
  gOkPressedWhileTurning = (GetWindowLongW(answer, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  POINT at{6 + 147, 177 + 22};
  HWND button = ChildWindowFromPoint(answer, at);
  MapWindowPoints(answer, button, &at, 1);
  PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

std::vector<HWND> RefusalBoxes() {
  std::vector<HWND> boxes;
  EnumWindows(CollectRefusalBox, reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

BOOL CALLBACK CountAnswerWindow(HWND hwnd, LPARAM out) {
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  RECT r{};
  GetWindowRect(hwnd, &r);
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
  PostMessageW(hwnd, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
}

// A mouse move handled at once, as the window's own input would be.
void MoveMouse(HWND hwnd, int x, int y) { SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

void PostClick(HWND hwnd, int x, int y) {
  PostMouse(hwnd, WM_MOUSEMOVE, x, y);
  PostMouse(hwnd, WM_LBUTTONDOWN, x, y);
  PostMouse(hwnd, WM_LBUTTONUP, x, y);
}

RECT WindowRect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

// What the kit engine holds for one of the program's kit objects.
template <typename KitObject>
DuiElementInfo Inspect(KitObject* object) {
  DuiElementInfo info{};
  info.size = sizeof info;
  auto inspect = reinterpret_cast<DuiEngineInspectElementFn>(
      DuiMemoryModuleProc(gEngineBase, reinterpret_cast<const char*>(uintptr_t{kDuiEngineInspectElement})));
  if (inspect) inspect(object->state->element, &info);
  return info;
}

struct Facts {
  RECT questionRect{};
  std::vector<DuiElementInfo> controls;
  std::vector<std::wstring> captions;
  int32_t noTop = 0;
  std::vector<int32_t> tops;
  int32_t countBeforeBox = 0;
  int32_t countDuringBox = -1;
  HWND boxOwner = nullptr;
  RECT boxRect{};
  bool agreedWhileAnswerOpen = true;
  bool questionEnabledWhileAnswerOpen = true;
  bool answerTopmost = false;
  RECT answerRect{};
  bool pictureIsPrivateCopy = false;
  std::string answerText;
  bool agreedAfterEsc = false;
  bool enabledAfterEsc = false;
  int answerWindowsAfterDoubleClick = 0;
  bool wrapPosted = false;
  int32_t wrappedCount = 0, wrapTopBefore = 0, wrapTop = 0;
  std::wstring wrapCaption;
  bool closePosted = false;
  int32_t frameAtBox = -1;
  bool kindsIgnored = false;
  RECT firstAnswerRect{};
  bool secondLoadedWithFirst = true;
  bool goneAfterOk = false;
  int boxesAtOnce = 0;
  bool okWhileTurningPosted = false;
  bool closedWhileTurning = false;
};

TEST(QuestionWindowScenario, DodgesRefusesAgreesAndCloses) {
  Facts f;
  const int kNoCentreX = 331 + 77;
  const int kYesX = 134 + 77, kYesY = 208 + 28;
  std::vector<ScriptStep> steps;
  steps.push_back({"shown", [&] {
                     if (!gQuestionWindow || !IsWindowVisible(gQuestionWindow) || !gEngineBase) return false;
                     f.questionRect = WindowRect(gQuestionWindow);
                     f.noTop = DuiButtonTop(gNoButton, DuiOpt{});
                     f.controls = {Inspect(gTitleLabel),      Inspect(gQuestionLabel), Inspect(gStillPicture),
                                   Inspect(gAnimatedPicture), Inspect(gYesButton),     Inspect(gNoButton)};
                     return true;
                   }});
  for (int move = 1; move <= 9; ++move) {
    steps.push_back({"dodge", [&, move] {
                       if (gDodgeCount == move - 1) {
                         MoveMouse(gQuestionWindow, kNoCentreX, f.noTop + 28);
                         return false;
                       }
                       f.noTop = DuiButtonTop(gNoButton, DuiOpt{});
                       f.tops.push_back(f.noTop);
                       f.captions.push_back(Inspect(gNoButton).text);
                       return gDodgeCount == move;
                     }});
  }
  steps.push_back({"the counter wraps", [&] {
                     if (!f.wrapPosted) {
                       f.wrapPosted = true;
                       gDodgeCount = INT32_MAX;
                       f.wrapTopBefore = f.noTop;
                       MoveMouse(gQuestionWindow, kNoCentreX, f.noTop + 28);
                       return false;
                     }
                     if (gDodgeCount == INT32_MAX) return false;
                     f.wrappedCount = gDodgeCount;
                     f.wrapCaption = Inspect(gNoButton).text;
                     f.noTop = f.wrapTop = DuiButtonTop(gNoButton, DuiOpt{});
                     return true;
                   }});
  steps.push_back({"close refused with a box", [&] {
                     if (RefusalBoxes().empty()) {
                       if (!f.closePosted) {
                         f.closePosted = true;
                         f.countBeforeBox = gDodgeCount;
                         PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
                       }
                       return false;
                     }
                     HWND box = RefusalBoxes().front();
                     f.boxOwner = GetWindow(box, GW_OWNER);
                     f.boxRect = WindowRect(box);
                     f.frameAtBox = Inspect(gAnimatedPicture).frameIndex;
                     // Queued, as the user's own input is: the box's loop must hold it back.
                     PostMouse(gQuestionWindow, WM_MOUSEMOVE, kNoCentreX, f.noTop + 28);
                     return true;
                   }});
  steps.push_back(
      {"the kitten goes on under the box", [&] { return Inspect(gAnimatedPicture).frameIndex != f.frameAtBox; }});
  steps.push_back({"no dodge under the box", [&] {
                     f.countDuringBox = gDodgeCount;
                     PostMessageW(RefusalBoxes().front(), WM_KEYDOWN, VK_ESCAPE, 0);
                     return true;
                   }});
  steps.push_back({"box gone", [&] { return RefusalBoxes().empty(); }});
  steps.push_back({"a second close while a box is open", [&] {
                     const size_t open = RefusalBoxes().size();
                     if (open == 0) {
                       PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
                       return false;
                     }
                     if (open == 1 && f.boxesAtOnce == 0) {
                       f.boxesAtOnce = 1;
                       PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
                       return false;
                     }
                     f.boxesAtOnce = static_cast<int>(open);
                     return open == 2;
                   }});
  steps.push_back({"both boxes dismissed", [&] {
                     std::vector<HWND> boxes = RefusalBoxes();
                     for (HWND box : boxes) PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
                     return boxes.empty();
                   }});
  steps.push_back({"yes opens the answer window", [&] {
                     HWND answer = RtGetWindowHandle(kAnswer);
                     if (!answer) {
                       if (!gAnswerText) PostClick(gQuestionWindow, kYesX, kYesY);
                       return false;
                     }
                     if (!IsWindowVisible(answer) || IsWindowEnabled(gQuestionWindow)) return false;
                     f.agreedWhileAnswerOpen = gAgreed != 0;
                     f.questionEnabledWhileAnswerOpen = IsWindowEnabled(gQuestionWindow);
                     f.answerTopmost = (GetWindowLongW(answer, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
                     f.answerRect = WindowRect(answer);
                     f.pictureIsPrivateCopy = gAnswerPicture != kSelectorIcon2 &&
                                              RtByteSetLength(gAnswerPicture) == 142 &&
                                              memcmp(gAnswerPicture, kSelectorIcon2, 150) == 0;
                     f.answerText = gAnswerText ? gAnswerText : "";
                     PostMessageW(answer, WM_KEYDOWN, VK_ESCAPE, 0);
                     return true;
                   }});
  steps.push_back({"Esc closed it without a transition", [&] {
                     if (RtGetWindowHandle(kAnswer) || gAgreed != 1) return false;
                     f.agreedAfterEsc = true;
                     f.enabledAfterEsc = IsWindowEnabled(gQuestionWindow);
                     return true;
                   }});
  steps.push_back({"a double click on yes opens one answer window", [&] {
                     HWND answer = RtGetWindowHandle(kAnswer);
                     if (!answer) {
                       if (f.answerWindowsAfterDoubleClick == 0) {
                         f.answerWindowsAfterDoubleClick = -1;
                         PostClick(gQuestionWindow, kYesX, kYesY);
                         PostClick(gQuestionWindow, kYesX, kYesY);
                       }
                       return false;
                     }
                     if (!IsWindowVisible(answer) || IsWindowEnabled(gQuestionWindow)) return false;
                     f.answerWindowsAfterDoubleClick = CountAnswerWindows();
                     const POINT ok{6 + 147, 177 + 22};
                     HWND button = ChildWindowFromPoint(answer, ok);
                     POINT at = ok;
                     MapWindowPoints(answer, button, &at, 1);
                     PostMouse(button, WM_LBUTTONDOWN, at.x, at.y);
                     PostMouse(button, WM_LBUTTONUP, at.x, at.y);
                     return true;
                   }});
  steps.push_back({"OK turned it away and it is gone", [&] {
                     if (RtGetWindowHandle(kAnswer)) return false;
                     f.goneAfterOk = IsWindowEnabled(gQuestionWindow) && gAgreed == 1;
                     return true;
                   }});
  steps.push_back({"OK pressed while the answer window turns in closes it at once", [&] {
                     if (!f.okWhileTurningPosted) {
                       f.okWhileTurningPosted = true;
                       PostClick(gQuestionWindow, kYesX, kYesY);
                       SetTimer(nullptr, 0, 1, PressOkWhileTurning);
                       return false;
                     }
                     if (RtGetWindowHandle(kAnswer) || !IsWindowEnabled(gQuestionWindow)) return false;
                     f.closedWhileTurning = gOkPressedWhileTurning && CountAnswerWindows() == 0;
                     return true;
                   }});
  steps.push_back({"kinds 0 and 3 change nothing; kind 1 loads the first answer window", [&] {
                     const RtByteSet picture = gAnswerPicture;
                     const RtText text = gAnswerText;
                     RtByteSet otherPicture = kSelectorIcon1;
                     RtText otherText = const_cast<char*>("别的");
                     ShowAnswerWindow(0, &otherPicture, &otherText);
                     ShowAnswerWindow(3, &otherPicture, &otherText);
                     f.kindsIgnored = gAnswerPicture == picture && gAnswerText == text;
                     SetTimer(nullptr, 0, 1, OpenFirstAnswerWindow);
                     return true;
                   }});
  steps.push_back({"the first answer window is open", [&] {
                     HWND first = RtGetWindowHandle(kFirstAnswer);
                     if (!first || !IsWindowVisible(first) || IsWindowEnabled(gQuestionWindow)) return false;
                     f.firstAnswerRect = WindowRect(first);
                     f.secondLoadedWithFirst = RtGetWindowHandle(kAnswer) != nullptr;
                     PostMessageW(first, WM_KEYDOWN, VK_ESCAPE, 0);
                     return true;
                   }});
  steps.push_back({"the first answer window closed", [&] { return RtGetWindowHandle(kFirstAnswer) == nullptr; }});
  steps.push_back({"now the close goes through", [&] {
                     PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
                     return true;
                   }});

  ScriptRunner runner(std::move(steps), [&] {
    const DuiElementInfo no = Inspect(gNoButton);
    fprintf(stderr, "gave up: count %d, expected top %d, button top %ld, state %d, visible %d\n", gDodgeCount, f.noTop,
            no.rect.top, no.state, no.visible);
    gAgreed = 1;
    for (HWND box : RefusalBoxes()) PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
    for (const UnitRef& answer : {kAnswer, kFirstAnswer})
      if (HWND hwnd = RtGetWindowHandle(answer)) PostMessageW(hwnd, WM_CLOSE, 0, 0);
    PostMessageW(gQuestionWindow, WM_CLOSE, 0, 0);
  });
  runner.Start();
  RtLoadStartWindow(kQuestionWindow);  // returns once the question window is gone

  ASSERT_TRUE(runner.Finished());
  ASSERT_EQ(runner.StuckAt(), "");
  EXPECT_FALSE(IsWindow(gQuestionWindow));
  EXPECT_TRUE(RefusalBoxes().empty());

  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(f.questionRect.left, (sw - 778) / 2);
  EXPECT_EQ(f.questionRect.top, (sh - 336) / 2);
  EXPECT_EQ(f.questionRect.right - f.questionRect.left, 778);
  EXPECT_EQ(f.questionRect.bottom - f.questionRect.top, 336);

  struct Control {
    int32_t kind, left, top, width, height;
    const wchar_t* text;
    uint32_t colour;
    int32_t fontSize;
  };
  const Control expected[] = {
      {1, 174, 40, 320, 48, L"小姐姐美若我心上人", 0xFFFF8000, 24},
      {1, 182, 104, 312, 40, L"做我女朋友好不好", 0xFFFF0000, 24},
      {2, 494, 40, 224, 224, L"", 0, 0},
      {2, 37, 40, 152, 160, L"", 0, 0},
      {3, 134, 208, 155, 56, L"可以啊", 0xFF0088FF, 20},
  };
  ASSERT_EQ(f.controls.size(), 6u);
  for (size_t i = 0; i < 5; ++i) {
    const DuiElementInfo& c = f.controls[i];
    const Control& e = expected[i];
    EXPECT_EQ(c.kind, e.kind) << i;
    EXPECT_EQ(c.rect.left, e.left) << i;
    EXPECT_EQ(c.rect.top, e.top) << i;
    EXPECT_EQ(c.rect.right - c.rect.left, e.width) << i;
    EXPECT_EQ(c.rect.bottom - c.rect.top, e.height) << i;
    if (e.kind == 2) continue;
    EXPECT_STREQ(c.text, e.text) << i;
    EXPECT_EQ(c.textColour, e.colour) << i;
    EXPECT_EQ(c.fontSize, e.fontSize) << i;
    EXPECT_STREQ(c.fontFace, L"微软雅黑") << i;
  }
  EXPECT_EQ(f.controls[0].alignment, 1);
  EXPECT_EQ(f.controls[2].pictureWidth, 546);
  EXPECT_EQ(f.controls[2].pictureHeight, 600);
  EXPECT_EQ(f.controls[2].animate, 0);
  EXPECT_EQ(f.controls[3].pictureWidth, 400);
  EXPECT_EQ(f.controls[3].frameCount, 4);
  EXPECT_EQ(f.controls[3].animate, 1);
  EXPECT_STREQ(f.controls[5].text, L"不行");
  EXPECT_EQ(f.controls[5].rect.top, 208);

  const wchar_t* const pleas[] = {L"答应我嘛", L"房子写你名", L"不藏私房钱", L"你是我见过的", L"最美丽",
                                  L"最善良",   L"的女孩",     L"同意一下嘛", L"同意一下嘛"};
  ASSERT_EQ(f.captions.size(), 9u);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(f.captions[i], pleas[i]) << "move " << i + 1;

  ASSERT_EQ(f.tops.size(), 9u);
  EXPECT_LT(f.tops[0], 208);  // from 208 it can only go up
  for (int32_t top : f.tops) {
    EXPECT_GE(top, 1);
    EXPECT_LE(top, 275);
  }

  EXPECT_EQ(f.countDuringBox, f.countBeforeBox) << "the box's loop lets mouse moves through";
  EXPECT_EQ(f.boxOwner, gQuestionWindow);
  EXPECT_GE(f.boxRect.right - f.boxRect.left, 320);
  EXPECT_GE(f.boxRect.bottom - f.boxRect.top, 150);
  EXPECT_EQ(f.boxesAtOnce, 2);

  EXPECT_FALSE(f.agreedWhileAnswerOpen);
  EXPECT_FALSE(f.questionEnabledWhileAnswerOpen);
  EXPECT_TRUE(f.answerTopmost);
  EXPECT_EQ(f.answerRect.left, (sw - 307) / 2);
  EXPECT_EQ(f.answerRect.top, (sh - 227) / 2);
  EXPECT_TRUE(f.pictureIsPrivateCopy);
  EXPECT_EQ(f.answerText, "同意不就可以啦 亲爱的 么么哒");
  EXPECT_TRUE(f.agreedAfterEsc);
  EXPECT_TRUE(f.enabledAfterEsc);
  EXPECT_EQ(f.answerWindowsAfterDoubleClick, 1);
  EXPECT_TRUE(f.goneAfterOk);

  EXPECT_EQ(f.wrappedCount, INT32_MIN);
  EXPECT_EQ(f.wrapCaption, L"同意一下嘛") << "a count of 0 or below sets no caption";
  EXPECT_NE(f.wrapTop, f.wrapTopBefore) << "the button moves all the same";

  EXPECT_TRUE(f.closedWhileTurning) << "OK during the opening turn";
  EXPECT_TRUE(f.kindsIgnored);
  EXPECT_EQ(f.firstAnswerRect.right - f.firstAnswerRect.left, 307);
  EXPECT_EQ(f.firstAnswerRect.bottom - f.firstAnswerRect.top, 221);
  EXPECT_FALSE(f.secondLoadedWithFirst);
  EXPECT_EQ(std::string(gAnswerText ? gAnswerText : ""), "第一个");
}

}  // namespace
