// The message box as the close refusal uses it: its result, the texts written back, its place and
// look, its loop (input for other windows dropped, timers kept), re-entry and failure.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kit_support.h"

namespace {

using namespace kit_test;

// Steps run from a thread timer while the box's loop runs; each returns true when it is done.
std::vector<std::function<bool()>> gSteps;
size_t gStep = 0;

void CALLBACK Driver(HWND, UINT, UINT_PTR, DWORD) {
  if (gStep < gSteps.size() && gSteps[gStep]()) ++gStep;
}

struct BoxSearch {
  HWND owner;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectBox(HWND hwnd, LPARAM p) {
  auto* search = reinterpret_cast<BoxSearch*>(p);
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  if (std::wcscmp(name, L"DuiKitWindow") == 0 && IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == search->owner)
    search->found.push_back(hwnd);
  return TRUE;
}

// The kit's visible boxes owned by `owner`, newest last.
std::vector<HWND> Boxes(HWND owner) {
  BoxSearch search{owner, {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

POINT ButtonCentre(HWND box) {
  RECT r;
  GetClientRect(box, &r);
  return POINT{r.right - 1 - 10 - 35, r.bottom - 1 - 10 - 13};
}

void Click(HWND hwnd, POINT p) {
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Lp(p.x, p.y));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, Lp(p.x, p.y));
}

struct Moves {
  int count = 0;
} gMoves;

int32_t __stdcall CountMove(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                            intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) {
  ++gMoves.count;
  return 1;
}

class KitMessageBox : public ::testing::Test {
 protected:
  void SetUp() override {
    gSteps.clear();
    gStep = 0;
    gMoves = Moves{};
    owner = MakeWindow(&log);
    ASSERT_TRUE(BindLikeTheProgram(&window, owner));
    DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
    timer = SetTimer(nullptr, 0, 30, Driver);
  }
  void TearDown() override {
    KillTimer(nullptr, timer);
    if (IsWindow(owner)) DestroyWindow(owner);
  }
  // The program's call: owner, message, set 0, title, no icon, an empty text array, glow buttons.
  int32_t ShowBox(void** texts, const char* title = "答应我嘛") {
    Text message("不答应我你关不掉的哦");
    Text caption(title ? title : "");
    return DuiMessageBox(DuiGiven(reinterpret_cast<intptr_t>(owner)), &message.text, DuiGiven(0),
                         title ? caption.Ref() : DuiOpt{}, {}, DuiOpt{reinterpret_cast<intptr_t>(texts), 0}, {},
                         DuiGiven(1), {}, {}, {});
  }
  static void* EmptyArray() {
    auto* block = static_cast<int32_t*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 8));
    block[0] = 1;
    return block;
  }
  static std::vector<std::string> TakeTexts(void* array) {
    std::vector<std::string> out;
    if (!array) return out;
    int32_t header[2];
    std::memcpy(header, array, 8);
    for (int32_t i = 0; i < header[1]; ++i) {
      char* text;
      std::memcpy(&text, static_cast<uint8_t*>(array) + 8 + i * sizeof(char*), sizeof(char*));
      out.push_back(text ? text : "");
      HeapFree(GetProcessHeap(), 0, text);
    }
    HeapFree(GetProcessHeap(), 0, array);
    return out;
  }

  WindowLog log;
  DuiWindow window;
  HWND owner = nullptr;
  UINT_PTR timer = 0;
};

TEST_F(KitMessageBox, ConfirmAnswersZeroAndTheTextIsWrittenBack) {
  HWND seen = nullptr;
  gSteps = {[&] {
    std::vector<HWND> boxes = Boxes(owner);
    if (boxes.size() != 1) return false;
    seen = boxes[0];
    Click(seen, ButtonCentre(seen));
    return true;
  }};
  void* texts = EmptyArray();
  EXPECT_EQ(ShowBox(&texts), 0);
  EXPECT_NE(seen, nullptr);
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_EQ(TakeTexts(texts), (std::vector<std::string>{"确认"}));
  EXPECT_TRUE(IsWindow(owner));
}

TEST_F(KitMessageBox, CloseButtonAndEscapeAnswerOne) {
  for (int way = 0; way < 2; ++way) {
    gStep = 0;
    gSteps = {[&] {
      std::vector<HWND> boxes = Boxes(owner);
      if (boxes.empty()) return false;
      RECT r;
      GetClientRect(boxes[0], &r);
      if (way == 0)
        Click(boxes[0], POINT{r.right - 1 - 14, 1 + 13});  // the close caption button, theme A: 28 by 26
      else
        PostMessageW(boxes[0], WM_KEYDOWN, VK_ESCAPE, 0);
      return true;
    }};
    void* texts = EmptyArray();
    EXPECT_EQ(ShowBox(&texts), 1) << way;
    EXPECT_EQ(TakeTexts(texts).size(), 1u);
    EXPECT_TRUE(Boxes(owner).empty());
  }
}

TEST_F(KitMessageBox, OwnedCentredTitledAndActive) {
  RECT box{}, ownerRect{};
  std::wstring title;
  HWND active = nullptr, boxOwner = nullptr;
  LONG exStyle = 0;
  gSteps = {[&] {
    std::vector<HWND> boxes = Boxes(owner);
    if (boxes.empty()) return false;
    GetWindowRect(boxes[0], &box);
    GetWindowRect(owner, &ownerRect);
    wchar_t text[64] = {};
    GetWindowTextW(boxes[0], text, 64);
    title = text;
    active = GetActiveWindow() == boxes[0] ? boxes[0] : nullptr;
    boxOwner = GetWindow(boxes[0], GW_OWNER);
    exStyle = GetWindowLongW(boxes[0], GWL_EXSTYLE);
    PostMessageW(boxes[0], WM_KEYDOWN, VK_ESCAPE, 0);
    return true;
  }};
  void* texts = EmptyArray();
  ShowBox(&texts);
  TakeTexts(texts);
  EXPECT_EQ(box.right - box.left, 320);
  EXPECT_EQ(box.bottom - box.top, 150);
  EXPECT_EQ(box.left - ownerRect.left, (ownerRect.right - box.right));
  EXPECT_NEAR(box.top - ownerRect.top, ownerRect.bottom - box.bottom, 1);
  EXPECT_EQ(title, L"答应我嘛");
  EXPECT_EQ(boxOwner, owner);
  EXPECT_NE(active, nullptr) << "the box is the active window";
  EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
}

TEST_F(KitMessageBox, WithoutATitleTheCaptionSaysTheDefault) {
  std::wstring title;
  gSteps = {[&] {
    std::vector<HWND> boxes = Boxes(owner);
    if (boxes.empty()) return false;
    wchar_t text[64] = {};
    GetWindowTextW(boxes[0], text, 64);
    title = text;
    PostMessageW(boxes[0], WM_KEYDOWN, VK_ESCAPE, 0);
    return true;
  }};
  void* texts = EmptyArray();
  ShowBox(&texts, nullptr);
  TakeTexts(texts);
  EXPECT_EQ(title, L"提示：");
}

TEST_F(KitMessageBox, InputForTheOwnerIsDroppedWhileTimersGoOn) {
  Button no;
  Text caption("不行");
  const DuiOpt o[8] = {caption.Ref()};
  DuiButtonCreate(&no, owner, 420, 250, 155, 56, o);
  DuiButtonSetOnMouseMove(&no, CountMove, {});
  SetTimer(owner, 77, 10, nullptr);
  size_t timersBefore = 0;
  HWND foregroundAfterPress = nullptr, box = nullptr;
  gSteps = {[&] {
              std::vector<HWND> boxes = Boxes(owner);
              if (boxes.empty()) return false;
              box = boxes[0];
              timersBefore = log.timers.size();
              SetForegroundWindow(owner);
              PostMessageW(owner, WM_MOUSEMOVE, 0, Lp(430, 260));
              PostMessageW(owner, WM_MOUSEMOVE, 0, Lp(431, 261));
              PostMessageW(owner, WM_LBUTTONDOWN, MK_LBUTTON, Lp(300, 200));
              PostMessageW(owner, WM_LBUTTONUP, 0, Lp(300, 200));
              PostMessageW(owner, WM_KEYDOWN, VK_ESCAPE, 0);
              return true;
            },
            [&] {
              // Some timer ticks later: the owner's timer was dispatched all along.
              if (log.timers.size() < timersBefore + 3) return false;
              foregroundAfterPress = GetForegroundWindow();
              PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
              return true;
            }};
  void* texts = EmptyArray();
  EXPECT_EQ(ShowBox(&texts), 1);
  TakeTexts(texts);
  KillTimer(owner, 77);
  EXPECT_EQ(gMoves.count, 0);
  EXPECT_EQ(log.captionDrags, 0);
  EXPECT_TRUE(IsWindow(owner));  // its Escape went nowhere
  EXPECT_EQ(foregroundAfterPress, box);
  EXPECT_GE(log.timers.size(), timersBefore + 3);
  Pump(50);
  EXPECT_EQ(gMoves.count, 0);  // dropped, not kept for later
}

TEST_F(KitMessageBox, ABoxThatCannotBeMadeAnswersOneAtOnce) {
  void* texts = EmptyArray();
  Text message("x");
  EXPECT_EQ(DuiMessageBox(DuiGiven(0x7654), &message.text, DuiGiven(0), {}, {},
                          DuiOpt{reinterpret_cast<intptr_t>(&texts), 0}, {}, DuiGiven(1), {}, {}, {}),
            1);
  TakeTexts(texts);
  // Without its window class the kit cannot make the box's window.
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), L"DuiKitWindow", &wc));
  ASSERT_TRUE(UnregisterClassW(L"DuiKitWindow", GetModuleHandleW(nullptr)));
  texts = EmptyArray();
  EXPECT_EQ(ShowBox(&texts), 1);
  TakeTexts(texts);
  wc.lpszClassName = L"DuiKitWindow";
  ASSERT_TRUE(RegisterClassExW(&wc));
  EXPECT_TRUE(Boxes(owner).empty());
}

int gRefusals = 0;
int32_t __stdcall RefuseWithABox(intptr_t hwnd, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                                 intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) {
  ++gRefusals;
  Text message("不答应我你关不掉的哦");
  Text title("答应我嘛");
  void* texts = nullptr;
  DuiMessageBox(DuiGiven(hwnd), &message.text, DuiGiven(0), title.Ref(), {},
                DuiOpt{reinterpret_cast<intptr_t>(&texts), 0}, {}, DuiGiven(1), {}, {}, {});
  return 1;
}

TEST_F(KitMessageBox, ASecondCloseDuringABoxOpensASecondBox) {
  gRefusals = 0;
  DuiWindowSetOnClose(&window, RefuseWithABox, {});
  size_t most = 0;
  HWND first = nullptr;
  gSteps = {[&] {
              std::vector<HWND> boxes = Boxes(owner);
              if (boxes.size() != 1) return false;
              first = boxes[0];
              PostMessageW(owner, WM_CLOSE, 0, 0);
              return true;
            },
            [&] {
              std::vector<HWND> boxes = Boxes(owner);
              most = std::max(most, boxes.size());
              if (boxes.size() != 2) return false;
              // Only the newest box's loop runs: Escape for the first one would be dropped.
              PostMessageW(boxes[0] == first ? boxes[1] : boxes[0], WM_KEYDOWN, VK_ESCAPE, 0);
              return true;
            },
            [&] {
              std::vector<HWND> boxes = Boxes(owner);
              if (boxes.size() != 1) return false;
              PostMessageW(boxes[0], WM_KEYDOWN, VK_ESCAPE, 0);
              return true;
            }};
  EXPECT_EQ(SendMessageW(owner, WM_CLOSE, 0, 0), 1);
  EXPECT_EQ(gRefusals, 2);
  EXPECT_EQ(most, 2u);
  EXPECT_TRUE(IsWindow(owner));
  EXPECT_EQ(log.closes, 0);
  EXPECT_TRUE(Boxes(owner).empty());
}

}  // namespace
