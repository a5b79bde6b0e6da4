// SkinKit: skinned components for a loaded window. WindowEx skins the whole window and runs its
// transitions, LabelEx is a text label, ButtonEx a skinned push button.
//
// The run time reaches SkinKit only through gSkinKitLibrary; SkinKit reaches the run time only
// through the host callback handed to notify. A window definition stores, for each component, one
// of the property records below in an RtLibraryRecord {&record, sizeof record}. Texts are GBK.
//
// Ties of object to window: WindowEx skins a window that the run time owns, so it subclasses it
// (SetWindowSubclass, the object as the subclass's data) instead of taking its procedure, and lets
// go at WM_NCDESTROY. LabelEx and ButtonEx own child windows of their own classes: the object comes
// with WM_NCCREATE's create parameters, stays in GWLP_USERDATA until WM_NCDESTROY, and destroys its
// window when it is deleted.
// Deletions: a component is deleted when the run time releases it, at once, except a WindowEx in a
// transition, whose frames dispatch messages: it is deleted when the transition's command returns.
// A component raises its events last and touches nothing of itself afterwards, since the event's
// handler may have the window destroyed.
#pragma once

#include <cstdint>
#include <windows.h>

#include "platform/runtime/runtime.h"

extern const RtLibrary gSkinKitLibrary;

// Command indices of gSkinKitLibrary.command.
constexpr int32_t kSkinKitWindowExExecCommand = 1;

// WindowExExecCommand arguments: [the WindowEx as a unit value,] the command number, then the
// command's own arguments, each an int value.
constexpr int32_t kWindowExTransition = 20019;  // (effect, mode) -> 0; blocks until the last frame

constexpr int32_t kTransitionShow = 1;  // animates the window into view, shown not activated
constexpr int32_t kTransitionHide = 2;  // animates it away and leaves it beyond the screen's corner

constexpr int32_t kEffectZoomIn = -1;         // grows from the centre while fading in
constexpr int32_t kEffectSqueezeOut = -2;     // squeezes to the horizontal centre line, fading out
constexpr int32_t kEffectWipeIn = -3;         // revealed from the left edge
constexpr int32_t kEffectWipeOut = -4;        // hidden towards the right edge
constexpr int32_t kEffectDropIn = -5;         // slides down from above, fading in
constexpr int32_t kEffectRiseOut = -6;        // slides up, fading out
constexpr int32_t kEffectOpenVertical = -7;   // opens from the horizontal centre line
constexpr int32_t kEffectCloseVertical = -8;  // closes to the horizontal centre line
constexpr int32_t kEffectUnfold = -9;         // unfolds from the vertical centre line, fading in
constexpr int32_t kEffectFold = -10;          // folds to the vertical centre line, fading out
constexpr int32_t kEffectPopIn = -11;         // grows from nine tenths of its size, fading in
constexpr int32_t kEffectFade = -12;          // fades in (show) or out (hide)
constexpr int32_t kEffectTurnIn = -13;        // turns about its vertical centre line to face the viewer
constexpr int32_t kEffectTurnAway = -14;      // turns about its vertical centre line away from the viewer
constexpr int32_t kEffectRandom = -99;        // one of -1 to -12, drawn from the tick count

// Events raised through the host.
constexpr int32_t kButtonExEventClicked = 0;  // no arguments
constexpr int32_t kLabelExEventPressed = 4;   // arguments: the press's lParam and wParam

// Properties written through gSkinKitLibrary.writeProperty.
constexpr int32_t kSkinKitPropertyText = 8;  // LabelEx text, ButtonEx caption: a text value

enum SkinKitFontStyle : uint32_t {
  kSkinKitFontRegular = 0,
  kSkinKitFontBold = 1,
  kSkinKitFontItalic = 2,
  kSkinKitFontUnderline = 4,
  kSkinKitFontStrikeOut = 8,
};

struct SkinKitFont {
  const char* face;   // GBK; null for the system's GUI font
  int32_t pixelSize;  // character height in pixels
  uint32_t style;     // SkinKitFontStyle bits
};

enum SkinKitAlign : int32_t {
  kSkinKitAlignNear = 0,  // left or top
  kSkinKitAlignCentre = 1,
  kSkinKitAlignFar = 2,  // right or bottom
};

// A skin block made by resources/skins/make_skins.py. The name and kind, when given, must be the
// block's own; a block that is missing, damaged or of another kind gives the plain look.
struct SkinKitSkin {
  const char* name;  // GBK, e.g. "默认皮肤按钮"; null skips the check
  const char* kind;  // GBK, e.g. "按钮"; null skips the check
  const uint8_t* data;
  int32_t size;
};

// type kRtTypeLabelEx
struct SkinKitLabelExRecord {
  const char* text;  // GBK; null is empty
  SkinKitFont font;
  COLORREF textColour;
  SkinKitAlign horizontal;
  SkinKitAlign vertical;
  bool wordWrap;
  bool stateColours;                    // when off the text keeps textColour whatever the mouse does
  COLORREF hoverColour, pressedColour;  // used only with stateColours
};

// type kRtTypeButtonEx; skin kind "按钮" with the nine-grid images normal, hover and pressed,
// and optionally glyph, drawn unscaled at the centre while the caption is empty.
struct SkinKitButtonExRecord {
  const char* caption;  // GBK; null is empty
  SkinKitFont font;
  COLORREF textColour;  // used when the skin gives no text colour
  SkinKitSkin skin;
};

// type kRtTypeWindowEx; the window skin has kind "窗口" with the nine-grid image "frame"; the
// second skin, kind "系统按钮", draws the frame's close button (none without it).
struct SkinKitWindowExRecord {
  SkinKitSkin windowSkin;
  SkinKitSkin secondSkin;
  SkinKitFont font;  // the caption's font
};
