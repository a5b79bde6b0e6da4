#include "confession/globals.h"

int32_t gAgreed = 0;
HWND gQuestionWindow = nullptr;
uintptr_t gEngineBase = 0;
RtText gDefaultFontFace = nullptr;
int32_t gDodgeCount = 0;

DuiWindow* gQuestionKitWindow = nullptr;
Label* gTitleLabel = nullptr;
Label* gQuestionLabel = nullptr;
ImageBox* gStillPicture = nullptr;
ImageBox* gAnimatedPicture = nullptr;
Button* gYesButton = nullptr;
Button* gNoButton = nullptr;
DuiPopupMenu* gPopupMenu = nullptr;

RtByteSet gAnswerPicture = nullptr;
RtText gAnswerText = nullptr;
