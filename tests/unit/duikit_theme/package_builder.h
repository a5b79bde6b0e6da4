// Builds theme packages and PNG files in memory, so that each damaged case differs from a
// loadable package by one fault.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/png_file.h"

namespace theme_test {

using Bytes = std::vector<uint8_t>;

struct RawPackage {
  Bytes inflated;  // XML length, XML, image data
  std::string name = "test";
  size_t nameField = 5;
  uint16_t version = 1;
  uint8_t flags = 0;
  int compressedDelta = 0;  // added to the stored zlib stream length
  int inflatedDelta = 0;    // added to the stored inflated length
  Bytes trailing;           // appended after the zlib stream (and counted in its length)
};

Bytes Pack(const RawPackage& raw);
// XML bytes are stored as given (test literals are GBK already).
Bytes Inflated(const std::string& xml, const Bytes& images);
Bytes PackXml(const std::string& xml, const Bytes& images);

// An 8-bit RGBA PNG of one straight-alpha colour given as 0xAARRGGBB (any picture: MakePng).
Bytes SolidPng(int width, int height, uint32_t argb);
// A 24-bit bottom-up BMP of opaque pixels given as 0x00RRGGBB, top row first.
Bytes MakeBmp(int width, int height, const std::vector<uint32_t>& rgb);
// An icon file holding one PNG image.
Bytes IconOf(const Bytes& png, int width, int height);

// The committed packages, embedded as resources.
Bytes PackageA();
Bytes PackageB();

void PutLe32(Bytes* b, size_t at, uint32_t v);

}  // namespace theme_test
