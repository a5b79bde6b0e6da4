// The question window's created handler: maps and starts the kit engine, binds the kit window,
// lays the controls, shows the window and runs it until it is gone.
#include "confession/globals.h"
#include "confession/handlers.h"
#include "confession/ids.h"
#include "platform/duikit/engine_image.h"
#include "resources/embedded.h"

namespace {

// The embedded constants are never written; the byte-set variables only pass them by reference.
RtByteSet gEngineImage = const_cast<uint8_t*>(kDuiEngineImage);
RtByteSet gThemeA = kThemePackageA;
RtByteSet gThemeB = kThemePackageB;
RtByteSet gEmptyXml = kEmptyByteSet;
char kFontFace[] = "微软雅黑";

const DuiOpt kOut{};

}  // namespace

void OnMainWindowCreated() {
  gAgreed = 0;
  RtFree(gDefaultFontFace);
  gDefaultFontFace = kFontFace;
  const UnitRef question{kQuestionWindow, kQuestionWindowUnit, kRtTypeWindow};
  gQuestionWindow = RtGetWindowHandle(question);

  gEngineBase = DuiLoadMemoryModule(DuiByteSetData(&gEngineImage), nullptr, 0);
  // Without the engine nothing would ever show, and the loop below would wait for ever.
  if (gEngineBase == 0) RtFatalError(L"载入界面引擎失败");
  RtText fontFace = kFontFace;
  DuiEngineInit(gEngineBase, /*loadedFromMemory=*/DuiGiven(1), &gThemeA, /*themePassword=*/kOut, &gEmptyXml,
                /*fontFace=*/DuiGiven(reinterpret_cast<intptr_t>(&fontFace)), /*fontSize=*/DuiGiven(15),
                /*fontStyle=*/kOut, /*textHint=*/DuiGiven(5), /*engineCallback=*/kOut, /*normalCursor=*/kOut,
                /*dragCursor=*/kOut);

  RECT noNineGrid{};
  uint8_t noBorderColours[16] = {};
  DuiWindowBindHandle(gQuestionKitWindow, /*parent=*/kOut, gQuestionWindow, &gThemeB, /*themePassword=*/kOut,
                      /*backgroundImage=*/nullptr, /*backgroundColour=*/DuiGiven(0xFFFFFF),
                      /*captionButtons=*/DuiGiven(1024), /*alpha=*/kOut, /*fillType=*/DuiGiven(2), &noNineGrid,
                      /*aero=*/DuiGiven(1), noBorderColours, /*cornerRadius=*/DuiGiven(0),
                      /*moveByBackground=*/DuiGiven(1));
  DuiWindowSetOnClose(gQuestionKitWindow, CloseCallbackThunk, kOut);
  DuiWindowBorderInset(gQuestionKitWindow, DuiGiven(0));
  DuiWindowAlpha(gQuestionKitWindow, DuiGiven(255));

  LayQuestionControls();

  DuiWindowShow(gQuestionKitWindow, /*effectType=*/1, /*flags=*/kOut, /*duration=*/kOut, /*steps=*/kOut,
                /*easing=*/DuiGiven(3), /*routine=*/kOut, /*value1=*/kOut, /*value2=*/kOut, /*asynchronous=*/kOut);
  DuiWindowSetCloseEffect(gQuestionKitWindow, /*effectType=*/3, /*flags=*/kOut, /*duration=*/kOut, /*steps=*/kOut,
                          /*easing=*/DuiGiven(3), /*routine=*/kOut, /*value1=*/kOut, /*value2=*/kOut);
  DuiRunWindowLoop(DuiGiven(reinterpret_cast<intptr_t>(gQuestionWindow)));
  DuiFreeMemoryModule(gEngineBase);
  RtProcessEvents();
}
