// Rectangle arithmetic of the kit: insets, nine-grid slices, the caption strip's layout. Plain
// functions, so that they can be tested without a window.
#pragma once

#include <vector>
#include <windows.h>

namespace dui {

int Width(const RECT& r);
int Height(const RECT& r);
bool Contains(const RECT& r, POINT p);
bool Intersects(const RECT& a, const RECT& b);
RECT Intersection(const RECT& a, const RECT& b);
// Shrinks by the four insets of `by` (left, top, right, bottom); never below an empty rectangle.
RECT Deflate(const RECT& r, const RECT& by);
RECT Deflate(const RECT& r, int by);
RECT Offset(const RECT& r, int dx, int dy);
// `r` widened about its centre to hold `width`, but never beyond `bounds`; never narrowed.
RECT WidenedToFit(const RECT& r, int width, const RECT& bounds);

// One of the nine pieces: where it comes from in the image and where it goes.
struct Slice {
  RECT source;
  RECT dest;
};

// Cuts an image of the given size by the insets `grid` (left, top, right, bottom) and lays the
// pieces over `dest`: corners keep their size, edges stretch along one axis, the middle along
// both. Insets that do not fit the image or the destination are scaled down to fit. Empty pieces
// are left out; an all-zero grid gives one piece, the whole image stretched.
std::vector<Slice> NineGridSlices(int imageWidth, int imageHeight, const RECT& grid, const RECT& dest);

// Caption buttons laid from the right edge leftwards, close first.
enum CaptionButtonKind { kCaptionClose = 1, kCaptionMaximise = 2, kCaptionMinimise = 4 };
struct CaptionButtonPlace {
  int kind;
  RECT rect;
};
// `kinds` is a mask of CaptionButtonKind; `widths` gives each kind's width (index by log2).
std::vector<CaptionButtonPlace> LayoutCaptionButtons(int windowWidth, int inset, int height, int kinds,
                                                     const int (&widths)[3]);
// Which caption buttons a window shows: kDuiCaptionButtonsFromStyle means close, plus maximise and
// minimise where the window's style has those boxes; any other value is a mask of CaptionButtonKind.
int CaptionButtonsFor(int request, DWORD style);

// The small icon's place: 16 by 16, vertically centred in the strip, as far from the left edge as
// from the top.
RECT CaptionIconRect(int inset, int captionHeight);

// Whether blurred glass is kept behind a layered window: on 6.0 always, on 6.1 only when an alpha
// was given at binding, elsewhere never.
bool AeroKept(bool requested, unsigned major, unsigned minor, bool alphaGiven);

}  // namespace dui
