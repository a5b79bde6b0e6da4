// An image box: the current frame of its picture over a background colour, stretched to the box
// by default. An animated picture advances on a timer of the host window whose id is the
// element's handle; each frame stays for its own delay, and the frames cycle forever.
#pragma once

#include <vector>

#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/logic/pixels.h"
#include "platform/duikit/engine/picture_decoder.h"

namespace dui {

class ImageBoxElement : public Element {
 public:
  ImageBoxElement(Host* host, const RECT& bounds, const uint8_t* data, size_t size, const DuiImageBoxParams& params);
  ~ImageBoxElement() override;

  bool TakesLeftButton() const override { return true; }
  bool TakesFocus() const override { return true; }
  void Paint(Canvas& canvas) override;
  void OnTimer() override;
  void Describe(DuiElementInfo* info) const override;
  // Sets the timer for the current frame; nothing for a still picture or without animation.
  void Arm();

 private:
  const PixelImage& Scaled(int frame);

  DecodedPicture picture_;
  std::vector<int> intervals_;
  std::vector<PixelImage> scaled_;  // per frame, at the box's size
  int frame_ = 0;
  int timerMs_ = 0;
  bool animate_;
  uint32_t background_;
  int drawMode_;
  RECT grid_;
  int border_;
};

}  // namespace dui
