// Reads drawn text by its shapes, as far as a test needs: where the ink lies, and how many
// different shapes it holds. A face without the text's glyphs draws every character as the same
// box, so a line of different characters that shows few different shapes was not readable.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace glyph_reading {

struct InkBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive; all 0 without ink
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

// A w x h picture (rows top-down) reduced to where `ink` holds.
class InkMap {
 public:
  template <typename Pixel, typename Ink>
  InkMap(const std::vector<Pixel>& pixels, int w, int h, Ink ink) : w_(w), h_(h), ink_(pixels.size()) {
    for (size_t i = 0; i < pixels.size(); ++i) ink_[i] = ink(pixels[i]);
  }

  bool At(int x, int y) const { return ink_[size_t(y) * w_ + x]; }

  // The bounding box of the ink in columns [from, to).
  InkBox Box(int from, int to) const {
    InkBox box{to, h_, from, 0};
    for (int y = 0; y < h_; ++y)
      for (int x = from; x < to; ++x)
        if (At(x, y))
          box = InkBox{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box.right > box.left ? box : InkBox{};
  }
  InkBox Box() const { return Box(0, w_); }

  // The pieces between blank columns, each cut to its own ink and compared pixel for pixel: the
  // number of different ones. A character may fall into two pieces; boxes are all one shape.
  int DistinctShapes() const {
    std::set<std::string> shapes;
    int x = 0;
    while (x < w_) {
      while (x < w_ && Blank(x)) ++x;
      const int from = x;
      while (x < w_ && !Blank(x)) ++x;
      if (x == from) break;
      const InkBox box = Box(from, x);
      std::string shape = std::to_string(box.width()) + "x" + std::to_string(box.height()) + ":";
      for (int y = box.top; y < box.bottom; ++y)
        for (int c = box.left; c < box.right; ++c) shape += At(c, y) ? '#' : '.';
      shapes.insert(shape);
    }
    return int(shapes.size());
  }

 private:
  bool Blank(int x) const {
    for (int y = 0; y < h_; ++y)
      if (At(x, y)) return false;
    return true;
  }

  int w_, h_;
  std::vector<bool> ink_;
};

}  // namespace glyph_reading
