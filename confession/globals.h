// The program's globals. All of them live on the UI thread.
#pragma once

#include <cstdint>
#include <windows.h>

#include "platform/duikit/duikit.h"
#include "platform/runtime/runtime.h"

extern int32_t gAgreed;  // 1 once the user has agreed; only 0 or 1
extern HWND gQuestionWindow;
extern uintptr_t gEngineBase;  // 0 when the engine could not be mapped
extern RtText gDefaultFontFace;
extern int32_t gDodgeCount;  // never reset; wraps

extern DuiWindow* gQuestionKitWindow;
extern Label* gTitleLabel;          // over 标签1
extern Label* gQuestionLabel;       // over 标签2
extern ImageBox* gStillPicture;     // over 图片框1
extern ImageBox* gAnimatedPicture;  // over 图片框2
extern Button* gYesButton;          // over 按钮1
extern Button* gNoButton;           // over 按钮2
extern DuiPopupMenu* gPopupMenu;

extern RtByteSet gAnswerPicture;  // private copy, empty until "可以啊"
extern RtText gAnswerText;        // private copy, empty until "可以啊"
