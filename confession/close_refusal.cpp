// Every close of the question window is refused with a message box until the user has agreed.
#include <cstring>

#include "confession/globals.h"
#include "confession/handlers.h"

namespace {

char kMessage[] = "不答应我你关不掉的哦";
char kTitle[] = "答应我嘛";

// A text array: a 32-bit dimension count n, n 32-bit sizes, then the elements, one text each.
// The box may replace the block; both sides use the process heap.
void* MakeEmptyTextArray() {
  auto* header = static_cast<int32_t*>(RtAllocate(2 * sizeof(int32_t)));
  header[0] = 1;
  header[1] = 0;
  return header;
}

void FreeTextArray(void* array) {
  const int32_t* header = static_cast<const int32_t*>(array);
  int32_t count = 1;
  for (int32_t d = 0; d < header[0]; ++d) count *= header[1 + d];
  auto* elements = reinterpret_cast<const uint8_t*>(header + 1 + header[0]);
  for (int32_t i = 0; i < count; ++i) {
    void* text;
    memcpy(&text, elements + i * sizeof(void*), sizeof(void*));
    RtFree(text);
  }
  RtFree(array);
}

}  // namespace

DUI_CALLBACK(CloseCallbackThunk) { return OnMainWindowClose(); }

int32_t OnMainWindowClose() {
  if (gAgreed == 1) return 0;
  void* buttonTexts = MakeEmptyTextArray();
  RtText message = kMessage;
  RtText title = kTitle;
  // The button texts go by reference with the given flag off: the box writes the texts it used back.
  DuiMessageBox(/*owner=*/DuiGiven(reinterpret_cast<intptr_t>(gQuestionWindow)), &message, /*buttonSet=*/DuiGiven(0),
                /*title=*/DuiGiven(reinterpret_cast<intptr_t>(&title)), /*iconType=*/DuiOpt{},
                /*buttonTexts=*/DuiOpt{reinterpret_cast<intptr_t>(&buttonTexts), 0}, /*defaultButton=*/DuiOpt{},
                /*glowButtons=*/DuiGiven(1), /*width=*/DuiOpt{}, /*layoutRoutine=*/DuiOpt{},
                /*paintRoutine=*/DuiOpt{});
  FreeTextArray(buttonTexts);
  return 1;
}

void OnNativeYesClick() { gAgreed = 1; }

void OnNativeNoClick() {}
