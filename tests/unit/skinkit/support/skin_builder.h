// Builds skin blocks and encoded pictures for tests, damaged ones included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/skinkit/bitmap.h"

namespace skinkit_test {

using Bytes = std::vector<uint8_t>;

// A PNG of w x h filled with one straight (not premultiplied) RGBA colour.
Bytes SolidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// A PNG of straight RGBA rows (w * h * 4 bytes).
Bytes EncodePng(int w, int h, const std::vector<uint8_t>& rgba);
// A baseline JPEG of w x h in one colour.
Bytes SolidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b);

class SkinBuilder {
 public:
  SkinBuilder(std::string name, std::string kind) : name_(std::move(name)), kind_(std::move(kind)) {}
  SkinBuilder& Value(const std::string& key, int32_t value);
  SkinBuilder& Image(const std::string& key, skinkit::Margins margins, Bytes data);
  // The body as written, then the header with the right length and CRC unless told otherwise.
  Bytes Build() const;
  // The body with `extra` bytes appended, under a header that counts and checks them.
  Bytes BuildWithTrailing(const Bytes& extra) const;

 private:
  Bytes Body() const;
  std::string name_, kind_;
  Bytes values_;
  uint16_t valueCount_ = 0;
  Bytes images_;
  uint16_t imageCount_ = 0;
};

// A header (magic, version, length, CRC) in front of `body`.
Bytes WithHeader(const Bytes& body, uint16_t version = 1);

}  // namespace skinkit_test
