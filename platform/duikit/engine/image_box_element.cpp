/*
 * Decodes the picture once, turns its frame delays into timer intervals, and keeps one scaled copy
 * per frame. Arm sets the host window's timer, with the element's id, to the current frame's
 * interval. Each OnTimer advances the frame, arms again and invalidates. Paint draws the current
 * frame according to the draw mode.
 */
#include "platform/duikit/engine/image_box_element.h"

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/logic/geometry.h"
#include "platform/duikit/engine/logic/gif_timing.h"

namespace dui {

ImageBoxElement::ImageBoxElement(Host* host, const RECT& bounds, const uint8_t* data, size_t size,
                                 const DuiImageBoxParams& p)
    : Element(host, kKindImageBox, bounds),
      animate_(p.animate != 0),
      background_(p.background),
      drawMode_(p.drawMode),
      grid_(p.nineGrid),
      border_(p.border) {
  visible = p.visible != 0;
  // Bytes that do not decode leave the box without a picture.
  if (DecodePicture(data, size, &picture_)) {
    intervals_ = FrameIntervals(picture_.delays, int(picture_.frames.size()), p.raiseShortDelays != 0);
    scaled_.resize(picture_.frames.size());
  }
}

// The timer is killed only if it was ever armed.
ImageBoxElement::~ImageBoxElement() {
  if (timerMs_ && host()) KillTimer(host()->hwnd(), UINT_PTR(id()));
}

void ImageBoxElement::Arm() {
  if (!animate_ || picture_.frames.size() < 2 || !host()) return;
  // SetTimer with the same id replaces the running timer, so each frame gets its own delay.
  timerMs_ = intervals_[frame_];
  SetTimer(host()->hwnd(), UINT_PTR(id()), UINT(timerMs_), nullptr);
}

void ImageBoxElement::OnTimer() {
  // A timer that fires for a picture with fewer than two frames is stopped and not armed again.
  if (picture_.frames.size() < 2) {
    KillTimer(host()->hwnd(), UINT_PTR(id()));
    timerMs_ = 0;
    return;
  }
  frame_ = NextFrame(frame_, int(picture_.frames.size()));
  Arm();
  Invalidate();
}

// The scaled frame is rebuilt only when the box's size differs from the cached one.
const PixelImage& ImageBoxElement::Scaled(int frame) {
  PixelImage& s = scaled_[frame];
  if (s.width != Width(rect) || s.height != Height(rect))
    s = Resize(picture_.frames[frame].data(), picture_.width, picture_.height, Width(rect), Height(rect));
  return s;
}

void ImageBoxElement::Paint(Canvas& canvas) {
  // The background is filled only when its alpha byte is nonzero.
  if (background_ >> 24) canvas.Fill(rect, background_);
  if (!picture_.frames.empty() && Width(rect) > 0 && Height(rect) > 0) {
    const std::vector<uint32_t>& pixels = picture_.frames[frame_];
    int w = picture_.width, h = picture_.height;
    switch (drawMode_) {
      case kDuiDrawNatural:
        canvas.Draw(pixels.data(), w, h, rect.left, rect.top);
        break;
      case kDuiDrawCentred:
        // A picture larger than the box starts before it: 100 wide in a 60-wide box starts at left
        // - 20.
        canvas.Draw(pixels.data(), w, h, rect.left + (Width(rect) - w) / 2, rect.top + (Height(rect) - h) / 2);
        break;
      case kDuiDrawNineGrid:
        canvas.NineGrid(ThemeImage{w, h, pixels}, grid_, rect);
        break;
      default: {  // kDuiDrawStretched
        const PixelImage& s = Scaled(frame_);
        canvas.Draw(s.pixels.data(), s.width, s.height, rect.left, rect.top);
        break;
      }
    }
  }
  // The border is drawn after the picture, so it stays on top.
  if (border_) canvas.RoundRect(rect, 0, 0, 0xFF808080);
}

void ImageBoxElement::Describe(DuiElementInfo* info) const {
  Element::Describe(info);
  info->hasPicture = !picture_.frames.empty();
  info->pictureWidth = picture_.width;
  info->pictureHeight = picture_.height;
  info->frameCount = int32_t(picture_.frames.size());
  info->frameIndex = frame_;
  info->timerMs = timerMs_;
  info->animate = animate_;
}

}  // namespace dui
