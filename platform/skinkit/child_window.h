// What LabelEx and ButtonEx share as child windows of a skinned window: creation, painting over
// the parent's skin, and whether the window is in a transition.
#pragma once

#include <functional>
#include <windows.h>

#include "platform/runtime/runtime.h"

namespace skinkit {

// Creates a visible child of `parent` at the control's rectangle; `self` arrives in the window
// procedure's WM_NCCREATE as lpCreateParams. The class is registered on first use.
HWND CreateChildWindow(const wchar_t* className, WNDPROC proc, HWND parent, const RtControlDef& def, void* self);

// Fills `dc` (the child's client coordinates) with what the parent draws behind the child.
void PaintParentBackground(HWND child, HDC dc);

// WM_PAINT through a back buffer: `paint` draws the whole client area into the buffer's DC.
void BufferedPaint(HWND hwnd, const std::function<void(HDC, const RECT&)>& paint);

// A transition marks its window so that the kit's buttons ignore input meanwhile.
void MarkInTransition(HWND window, bool inTransition);
bool InTransition(HWND anyWindowOfIt);

}  // namespace skinkit
