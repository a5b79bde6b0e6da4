// DuiKit binding: the kit objects (window wrapper, label, image box, button, popup menu), the
// message box and the memory module loader. The kit's engine is a DLL carried as a byte set and
// mapped from memory; the binding reaches it only through the entry points of the mapped image.
//
// Every operation runs on the UI thread. Optional arguments are DuiOpt pairs (value, given flag);
// "by reference" arguments are addresses of variables holding an RtText, RtByteSet or rectangle.
//
// Objects and windows: the binding keeps no table from window handles to objects. A DuiWindow
// holds the handle it was bound to (not owned) and tests it with IsWindow before each operation,
// so a window destroyed behind its back makes the operations do nothing; a control holds the
// engine's handle of its element, which names nothing once the element is gone. The engine ties
// its own state to the window (engine/host.h). Nothing is deleted later than asked: a kit object
// owns only memory, and destroying one leaves its window and element alone, so the program can
// destroy its objects in the exit callback, after the windows and the engine are gone.
#pragma once

#include <cstdint>
#include <windows.h>

#include "platform/duikit/kit_callback.h"
#include "platform/duikit/loader/loader.h"
#include "platform/runtime/runtime.h"  // RtText and RtByteSet only

struct DuiOpt {
  intptr_t value = 0;
  int32_t given = 0;
};
inline DuiOpt DuiGiven(intptr_t v) { return DuiOpt{v, 1}; }

// ---- Module set-up and the engine ------------------------------------------------------------

void DuiModuleSetup();
// The memory module loader's entry points (DuiByteSetData, DuiLoadMemoryModule, DuiFreeMemoryModule,
// DuiMemoryModuleProc) are declared in platform/duikit/loader/loader.h.

void DuiEngineInit(uintptr_t engineBase, DuiOpt loadedFromMemory, RtByteSet* themePackage, DuiOpt themePassword,
                   RtByteSet* xmlData, DuiOpt fontFace, DuiOpt fontSize, DuiOpt fontStyle, DuiOpt textHint,
                   DuiOpt engineCallback, DuiOpt normalCursor, DuiOpt dragCursor);

// ArgbColour from RgbColour: red and blue swapped, alpha 255 unless given.
uint32_t DuiRgbToArgb(uint32_t rgb, DuiOpt alpha = {});

// ---- Kit objects ------------------------------------------------------------------------------
// Built by the program in storage of its own (placement new) and destroyed with their destructor;
// neither calls the engine.

class DuiPopupMenu;
class Label;
class ImageBox;

class DuiObject {
 public:
  virtual ~DuiObject();
  DuiObject(const DuiObject&) = delete;
  DuiObject& operator=(const DuiObject&) = delete;

 protected:
  DuiObject() = default;
};

class DuiWindow : public DuiObject {
 public:
  DuiWindow();
  ~DuiWindow() override;
  struct State;
  State* state = nullptr;  // owned
};

class Label : public DuiObject {
 public:
  Label();
  ~Label() override;
  struct State;
  State* state = nullptr;  // owned
};

class ImageBox : public DuiObject {
 public:
  ImageBox();
  ~ImageBox() override;
  struct State;
  State* state = nullptr;  // owned
};

class Button : public DuiObject {
 public:
  Button();
  ~Button() override;
  struct State;
  State* state = nullptr;  // owned
};

class DuiPopupMenu : public DuiObject {
 public:
  DuiPopupMenu();
  ~DuiPopupMenu() override;
  struct State;
  State* state = nullptr;  // owned
};

// The binding's own popup menu; the engine initialisation fills it.
void DuiSetPopupMenu(DuiPopupMenu* menu);

// ---- Window -----------------------------------------------------------------------------------

bool DuiWindowBindHandle(DuiWindow* window, DuiOpt parent, HWND handle, RtByteSet* themePackage, DuiOpt themePassword,
                         RtByteSet* backgroundImage, DuiOpt backgroundColour, DuiOpt captionButtons, DuiOpt alpha,
                         DuiOpt fillType, const RECT* nineGrid, DuiOpt aero, const void* borderColours,
                         DuiOpt cornerRadius, DuiOpt moveByBackground);
void DuiWindowSetOnClose(DuiWindow* window, DuiCallback callback, DuiOpt userData);
int32_t DuiWindowBorderInset(DuiWindow* window, DuiOpt flag);
int32_t DuiWindowAlpha(DuiWindow* window, DuiOpt alpha);
int32_t DuiWindowShow(DuiWindow* window, int32_t effectType, DuiOpt flags, DuiOpt duration, DuiOpt steps, DuiOpt easing,
                      DuiOpt routine, DuiOpt value1, DuiOpt value2, DuiOpt asynchronous);
void DuiWindowSetCloseEffect(DuiWindow* window, int32_t effectType, DuiOpt flags, DuiOpt duration, DuiOpt steps,
                             DuiOpt easing, DuiOpt routine, DuiOpt value1, DuiOpt value2);
intptr_t DuiRunWindowLoop(DuiOpt windowHandle);

// ---- Controls ---------------------------------------------------------------------------------

// The optional arguments' slots of DuiLabelCreate.
enum DuiLabelSlot {
  kDuiLabelText,  // by reference
  kDuiLabelTextColour,
  kDuiLabelGradientMode,
  kDuiLabelBackground1,
  kDuiLabelBackground2,
  kDuiLabelWrap,
  kDuiLabelAutomaticColour,
  kDuiLabelFontFace,  // by reference
  kDuiLabelFontSize,
  kDuiLabelFontStyle,
  kDuiLabelAlignment,
  kDuiLabelTrimming,
  kDuiLabelTextEffect,
  kDuiLabelTextEffectColour,
  kDuiLabelBorder,
  kDuiLabelVisible,
  kDuiLabelSlots
};
intptr_t DuiLabelCreate(Label* label, HWND host, int32_t left, int32_t top, int32_t width, int32_t height,
                        const DuiOpt (&optional)[kDuiLabelSlots]);
RtText DuiLabelText(Label* label, DuiOpt text);
RtText DuiLabelFontFace(Label* label, DuiOpt face);
void DuiLabelFontSize(Label* label, DuiOpt size);
void DuiLabelAlignment(Label* label, DuiOpt alignment);
void DuiLabelTextColour(Label* label, DuiOpt colour);

// The optional arguments' slots of DuiImageBoxCreate.
enum DuiImageBoxSlot {
  kDuiImageBoxAnimate,
  kDuiImageBoxBackground,
  kDuiImageBoxRaiseShortDelays,
  kDuiImageBoxDrawMode,
  kDuiImageBoxNineGrid,  // a RECT by reference, read even when not given
  kDuiImageBoxBorder,
  kDuiImageBoxVisible,
  kDuiImageBoxSlots
};
intptr_t DuiImageBoxCreate(ImageBox* box, HWND host, int32_t left, int32_t top, int32_t width, int32_t height,
                           RtByteSet* picture, const DuiOpt (&optional)[kDuiImageBoxSlots]);

// The optional arguments' slots of DuiButtonCreate.
enum DuiButtonSlot {
  kDuiButtonCaption,  // by reference
  kDuiButtonTextColour,
  kDuiButtonFontFace,  // by reference
  kDuiButtonFontSize,
  kDuiButtonFontStyle,
  kDuiButtonTextEffect,
  kDuiButtonTextEffectColour,
  kDuiButtonVisible,
  kDuiButtonSlots
};
intptr_t DuiButtonCreate(Button* button, HWND host, int32_t left, int32_t top, int32_t width, int32_t height,
                         const DuiOpt (&optional)[kDuiButtonSlots]);
void DuiButtonSetOnClick(Button* button, DuiCallback callback, DuiOpt userData);
void DuiButtonSetOnMouseMove(Button* button, DuiCallback callback, DuiOpt userData);
int32_t DuiButtonTop(Button* button, DuiOpt top);
RtText DuiButtonCaption(Button* button, DuiOpt caption);

// ---- Message box ------------------------------------------------------------------------------

// Modal; returns the value of the button that closed it, or 1.
int32_t DuiMessageBox(DuiOpt owner, RtText* message, DuiOpt buttonSet, DuiOpt title, DuiOpt iconType,
                      DuiOpt buttonTexts, DuiOpt defaultButton, DuiOpt glowButtons, DuiOpt width, DuiOpt layoutRoutine,
                      DuiOpt paintRoutine);
