// The engine's entry points: C functions that duiengine.dll exports by ordinal only. The engine
// defines them; the binding looks them up in the mapped image by the ordinals listed here.
// Texts cross the boundary as UTF-16, colours as ARGB, and every record starts with its size so
// that a binding and an engine of different builds refuse each other instead of misreading.
// Nothing crosses as a C++ object, and no entry point lets an exception out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <windows.h>

#include "platform/duikit/kit_callback.h"

extern "C" {

// The kit callback (kit_callback.h), as the engine names it.
typedef DuiCallback DuiEngineCallback;

// Element events for ElementSetEvent: mouse messages by their own numbers (WM_MOUSEMOVE,
// WM_LBUTTONDOWN, ...) and the kit's click. A window's close (WM_CLOSE) has WindowSetOnClose.
enum : int32_t { kDuiEventClick = 20108 };

// What the binding hands the engine at initialisation.
struct DuiEngineHost {
  uint32_t size;
  // The animation timeline: the eased value (0 at t = 0, 100 at t = 1) of a curve at progress t.
  double (*ease)(int32_t curve, double t);
  HINSTANCE classInstance;
  const wchar_t* className;  // the kit's window class, registered by the binding
  HICON smallIcon;
  uint32_t windowsMajor, windowsMinor;
  // Called when the engine is unloaded from a process that goes on: its entry points are gone.
  void (*unloaded)();
};

// DuiBindParams::captionButtons: the window's own style says which caption buttons it has.
enum : int32_t { kDuiCaptionButtonsFromStyle = 1024 };
// DuiBindParams::alpha: the window is not layered.
enum : int32_t { kDuiNoAlpha = -1 };
// DuiBindParams::cornerRadius: the radius the theme gives.
enum : int32_t { kDuiThemeCornerRadius = -1 };

// How a window's background picture covers the window (DuiBindParams::fillType).
enum DuiFillType : int32_t {
  kDuiFillNatural = 0,  // at its own size, from the top-left corner
  kDuiFillTiled = 1,
  kDuiFillStretched = 2,  // as any value not listed here
  kDuiFillNineGrid = 3,
  kDuiFillCentred = 4,
};

// How an image box draws its picture (DuiImageBoxParams::drawMode).
enum DuiDrawMode : int32_t {
  kDuiDrawNatural = 0,    // at its own size, from the box's top-left corner
  kDuiDrawStretched = 1,  // as any value not listed here
  kDuiDrawCentred = 2,
  kDuiDrawNineGrid = 3,
};

struct DuiBindParams {
  uint32_t size;
  const uint8_t* theme;  // a theme package, null for the engine's default theme
  size_t themeSize;
  const wchar_t* themePassword;
  const uint8_t* background;  // a picture, null for none
  size_t backgroundSize;
  uint32_t backgroundColour;  // ARGB
  int32_t backgroundColourGiven;
  int32_t captionButtons;  // kDuiCaptionButtonsFromStyle, or a mask: 1 close, 2 maximise, 4 minimise
  int32_t alpha;           // kDuiNoAlpha: not layered
  int32_t fillType;        // DuiFillType
  RECT nineGrid;
  int32_t aero;
  int32_t alphaGiven;
  const uint32_t* borderColours;  // ARGB, outermost first
  int32_t borderColourCount;
  int32_t cornerRadius;  // kDuiThemeCornerRadius: the theme's
  int32_t moveByBackground;
};

struct DuiEffectParams {
  uint32_t size;
  int32_t type, duration, steps, easing;
  int32_t asynchronous;
};

struct DuiLabelParams {
  uint32_t size;
  const wchar_t* text;
  uint32_t textColour;
  int32_t gradientMode;  // -1: no background
  uint32_t background1, background2;
  int32_t wrap;
  int32_t ownFont;      // face, size or style was given
  const wchar_t* face;  // null: the default font's face
  int32_t fontSize, fontStyle;
  int32_t alignment, trimming;
  int32_t border, visible;
};

struct DuiImageBoxParams {
  uint32_t size;
  int32_t animate;
  uint32_t background;
  int32_t raiseShortDelays;
  int32_t drawMode;  // DuiDrawMode
  RECT nineGrid;
  int32_t border, visible;
};

struct DuiButtonParams {
  uint32_t size;
  const wchar_t* caption;
  uint32_t textColour;
  int32_t ownFont;
  const wchar_t* face;
  int32_t fontSize, fontStyle;
  int32_t visible;
};

enum { kDuiMessageBoxMaxButtons = 4, kDuiMessageBoxTextLength = 32 };

struct DuiMessageBoxParams {
  uint32_t size;
  HWND owner;  // 0: none
  const wchar_t* message;
  int32_t buttonSet;
  const wchar_t* title;  // null: the default title
  int32_t iconType;
  const wchar_t* const* buttonTexts;  // null: the set's own texts
  int32_t buttonTextCount;
  int32_t glowButtons;
  int32_t width;  // 0: 320
};

// The texts the box's buttons showed, for writing back to the caller.
struct DuiMessageBoxTexts {
  uint32_t size;
  int32_t count;
  wchar_t texts[kDuiMessageBoxMaxButtons][kDuiMessageBoxTextLength];
};

// ---- Inspection, for tests: read-only views of the engine's state ----------------------------

struct DuiWindowInfo {
  uint32_t size;
  int32_t layered, alpha, borderInset, cornerRadius, moveByBackground, aeroKept;
  int32_t captionHeight, captionButtonCount, elementCount, hasOwnTheme, effectRunning;
  int32_t renders;  // drawings of the back buffer so far, whole or in part
  uint32_t background;
  RECT captionButtonRects[3];
  int32_t captionButtonKinds[3];  // 1 close, 2 maximise, 4 minimise
};

struct DuiEffectFrameRecord {
  int32_t index;
  double t;
  int32_t opacity;
  RECT dest;
  double eased;
};

struct DuiEffectLogInfo {
  uint32_t size;
  int32_t type, opening, stepMs, frameCount, framesDrawn, finished;
  int32_t shownBeforeFirstFrame;  // opening: the window was visible and transparent before frame 1
  int32_t transparentAtEnd;       // closing: a fully transparent image was presented last
};

struct DuiElementInfo {
  uint32_t size;
  int32_t kind;  // 1 label, 2 image box, 3 button, 4 caption button
  RECT rect;
  int32_t visible, state;  // buttons: 0 normal, 1 highlight, 2 down
  wchar_t fontFace[64];
  int32_t fontSize, fontStyle, textHint, alignment;
  uint32_t textColour;
  int32_t hasPicture, pictureWidth, pictureHeight, frameCount, frameIndex, timerMs, animate;
  wchar_t text[128];
};

struct DuiFontInfo {
  uint32_t size;
  wchar_t face[64];
  int32_t fontSize, fontStyle, textHint;
};

// The entry points: X(ordinal, name, result, parameters). duiengine.def must list the same.
#define DUI_ENGINE_ENTRY_POINTS(X)                                                                               \
  X(1, Init, int32_t, (const DuiEngineHost* host))                                                               \
  X(3, SetDefaultTheme, int32_t, (const uint8_t* data, size_t size, const wchar_t* password))                    \
  X(4, SetDefaultFont, int32_t,                                                                                  \
    (const wchar_t* face, int32_t size, int32_t sizeGiven, int32_t style, int32_t styleGiven))                   \
  X(5, SetTextHint, void, (int32_t hint))                                                                        \
  X(6, SetCursor, void, (HCURSOR normal))                                                                        \
  X(10, WindowBind, int32_t, (HWND window, const DuiBindParams* params))                                         \
  X(11, WindowSetOnClose, void, (HWND window, DuiEngineCallback callback, intptr_t userData))                    \
  X(12, WindowBorderInset, int32_t, (HWND window, int32_t flag, int32_t given))                                  \
  X(13, WindowAlpha, int32_t, (HWND window, int32_t alpha, int32_t given))                                       \
  X(14, WindowShow, int32_t, (HWND window, const DuiEffectParams* effect))                                       \
  X(15, WindowSetCloseEffect, void, (HWND window, const DuiEffectParams* effect))                                \
  X(16, RunWindowLoop, intptr_t, (HWND window, int32_t given))                                                   \
  X(20, LabelCreate, intptr_t, (HWND host, const RECT* rect, const DuiLabelParams* params))                      \
  X(21, LabelSetText, void, (intptr_t element, const wchar_t* text))                                             \
  X(22, LabelSetFontFace, void, (intptr_t element, const wchar_t* face))                                         \
  X(23, LabelSetFontSize, void, (intptr_t element, int32_t size))                                                \
  X(24, LabelSetAlignment, void, (intptr_t element, int32_t alignment))                                          \
  X(25, LabelSetTextColour, void, (intptr_t element, uint32_t colour))                                           \
  X(30, ImageBoxCreate, intptr_t,                                                                                \
    (HWND host, const RECT* rect, const uint8_t* picture, size_t size, const DuiImageBoxParams* params))         \
  X(40, ButtonCreate, intptr_t, (HWND host, const RECT* rect, const DuiButtonParams* params))                    \
  X(41, ElementSetEvent, void, (intptr_t element, int32_t event, DuiEngineCallback callback, intptr_t userData)) \
  X(42, ButtonTop, int32_t, (intptr_t element, int32_t top, int32_t given))                                      \
  X(43, ButtonSetCaption, void, (intptr_t element, const wchar_t* caption))                                      \
  X(50, ShowMessageBox, int32_t, (const DuiMessageBoxParams* params, DuiMessageBoxTexts* used))                  \
  X(60, InspectWindow, int32_t, (HWND window, DuiWindowInfo * info))                                             \
  X(61, InspectPixels, int32_t, (HWND window, uint32_t * pixels, int32_t width, int32_t height))                 \
  X(62, InspectEffectLog, int32_t,                                                                               \
    (HWND window, DuiEffectLogInfo * info, DuiEffectFrameRecord * frames, int32_t capacity))                     \
  X(63, InspectElement, int32_t, (intptr_t element, DuiElementInfo * info))                                      \
  X(64, InspectDefaultFont, int32_t, (DuiFontInfo * info))                                                       \
  X(65, InspectRecordEffects, void, ())

// Pointer types DuiEngine<Name>Fn and ordinals kDuiEngine<Name>. Event user data is "given" when
// non-zero: the callback then receives the address of the stored value first.
#define DUI_ENGINE_DECLARE_TYPE(ordinal, name, result, params) \
  typedef result(*DuiEngine##name##Fn) params;                 \
  enum { kDuiEngine##name = ordinal };
DUI_ENGINE_ENTRY_POINTS(DUI_ENGINE_DECLARE_TYPE)
#undef DUI_ENGINE_DECLARE_TYPE

}  // extern "C"
