/*
 * Rectangle arithmetic on Win32 RECTs, where right and bottom lie just outside the rectangle, plus
 * the layouts built on it: nine-grid slicing, the caption buttons and the caption icon.
 * Intersection and Deflate collapse to an empty rectangle rather than return an inverted one.
 * NineGridSlices scales each pair of opposite insets to fit through a local helper.
 */
#include "platform/duikit/engine/logic/geometry.h"

#include <algorithm>

#include "platform/duikit/engine/engine_api.h"

namespace dui {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool Intersects(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Disjoint inputs give an empty rectangle at the overlap's corner: {0,0,5,5} and {10,10,20,20}
  // give {10,10,10,10}.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

RECT Deflate(const RECT& r, const RECT& by) {
  RECT d{r.left + by.left, r.top + by.top, r.right - by.right, r.bottom - by.bottom};
  // Insets wider than the rectangle collapse it to its centre line: {0,0,10,10} deflated by 6
  // gives left and right 5.
  if (d.right < d.left) d.left = d.right = (r.left + r.right) / 2;
  if (d.bottom < d.top) d.top = d.bottom = (r.top + r.bottom) / 2;
  return d;
}

RECT Deflate(const RECT& r, int by) { return Deflate(r, RECT{by, by, by, by}); }

RECT Offset(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

RECT WidenedToFit(const RECT& r, int width, const RECT& bounds) {
  const int grow = width - Width(r);
  if (grow <= 0) return r;
  RECT w = r;
  // An odd growth puts the extra pixel on the left: {10,0,20,0} widened to 15 gives left 7 and
  // right 22. Clamping to bounds is not made up on the other side, so the result can stay narrower
  // than width.
  w.left = std::max(bounds.left, r.left - (grow + 1) / 2);
  w.right = std::min(bounds.right, r.right + grow / 2);
  return w;
}

namespace {

// Scales two insets down so that they leave at least nothing between them within `room`.
void FitInsets(long* a, long* b, long room) {
  *a = std::max(0L, *a);
  *b = std::max(0L, *b);
  if (*a + *b <= room) return;
  long total = *a + *b;
  // Scales in proportion, and b takes the remainder so the pair sums to room exactly: a 30, b 10
  // and room 20 give a 15 and b 5. No room gives both 0.
  long scaledA = room > 0 ? *a * room / total : 0;
  *b = room > 0 ? room - scaledA : 0;
  *a = scaledA;
}

}  // namespace

std::vector<Slice> NineGridSlices(int imageWidth, int imageHeight, const RECT& grid, const RECT& dest) {
  std::vector<Slice> slices;
  if (imageWidth <= 0 || imageHeight <= 0 || Width(dest) <= 0 || Height(dest) <= 0) return slices;
  // Source insets must leave the image's middle; destination insets must fit the destination.
  long sl = grid.left, sr = grid.right, st = grid.top, sb = grid.bottom;
  FitInsets(&sl, &sr, imageWidth);
  FitInsets(&st, &sb, imageHeight);
  // Destination insets start from the fitted source insets, so corners keep their pixel size
  // unless the destination is too small for them.
  long dl = sl, dr = sr, dt = st, db = sb;
  FitInsets(&dl, &dr, Width(dest));
  FitInsets(&dt, &db, Height(dest));
  // Cut positions on each axis: an image 30 wide with insets 10 and 10 over a dest from 0 to 100
  // gives sx {0,10,20,30} and dx {0,10,90,100}.
  const long sx[4] = {0, sl, imageWidth - sr, imageWidth};
  const long sy[4] = {0, st, imageHeight - sb, imageHeight};
  const long dx[4] = {dest.left, dest.left + dl, dest.right - dr, dest.right};
  const long dy[4] = {dest.top, dest.top + dt, dest.bottom - db, dest.bottom};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Slice s{{sx[col], sy[row], sx[col + 1], sy[row + 1]}, {dx[col], dy[row], dx[col + 1], dy[row + 1]}};
      // Pieces come out row by row from the top-left. Zero-size pieces, such as the corners of an
      // all-zero grid, are skipped.
      if (Width(s.source) > 0 && Height(s.source) > 0 && Width(s.dest) > 0 && Height(s.dest) > 0) slices.push_back(s);
    }
  }
  return slices;
}

std::vector<CaptionButtonPlace> LayoutCaptionButtons(int windowWidth, int inset, int height, int kinds,
                                                     const int (&widths)[3]) {
  std::vector<CaptionButtonPlace> places;
  int right = windowWidth - inset;
  // widths is indexed by position in this order: close, maximise, minimise. Absent kinds take no
  // room.
  const int order[3] = {kCaptionClose, kCaptionMaximise, kCaptionMinimise};
  for (int i = 0; i < 3; ++i) {
    if (!(kinds & order[i])) continue;
    int w = widths[i];
    places.push_back({order[i], RECT{right - w, inset, right, inset + height}});
    right -= w;
  }
  return places;
}

int CaptionButtonsFor(int request, DWORD style) {
  if (request != kDuiCaptionButtonsFromStyle) return request & (kCaptionClose | kCaptionMaximise | kCaptionMinimise);
  int kinds = kCaptionClose;
  if (style & WS_MAXIMIZEBOX) kinds |= kCaptionMaximise;
  if (style & WS_MINIMIZEBOX) kinds |= kCaptionMinimise;
  return kinds;
}

RECT CaptionIconRect(int inset, int captionHeight) {
  // A 30-pixel caption gives a gap of 7. Captions shorter than 16 put the icon at the inset.
  int gap = std::max(0, (captionHeight - 16) / 2);
  return RECT{inset + gap, inset + gap, inset + gap + 16, inset + gap + 16};
}

bool AeroKept(bool requested, unsigned major, unsigned minor, bool alphaGiven) {
  if (!requested || major != 6) return false;
  if (minor == 0) return true;
  return minor == 1 && alphaGiven;
}

}  // namespace dui
