/*
 * Builds picture files in memory: MakeGif writes a whole GIF89a that loops forever, built from
 * palette indices, and AsByteSet puts the two-int header the kit reads as a byte set in front of
 * any bytes. Each GIF frame covers the full image. Its pixel data goes through LzwLiterals, which
 * emits only clear, literal and end codes, and is then cut into sub-blocks.
 */
#include "test_pictures.h"

#include <algorithm>
#include <cstring>

namespace kit_test {

namespace {

// Writes a little-endian 16-bit value, so only the low 16 bits of v are kept.
void Le16(std::vector<uint8_t>* out, int v) {
  out->push_back(uint8_t(v));
  out->push_back(uint8_t(v >> 8));
}

// LZW with 8-bit literals only: a clear code every 250 codes keeps every code 9 bits wide.
std::vector<uint8_t> LzwLiterals(const std::vector<uint8_t>& indices) {
  std::vector<uint8_t> bytes;
  uint32_t buffer = 0;
  int bits = 0;
  // Packs each 9-bit code least significant bit first. For the opening clear code 256 this writes
  // byte 0x00 and keeps one set bit in the buffer for the next code.
  auto emit = [&](int code) {
    buffer |= uint32_t(code) << bits;
    bits += 9;
    while (bits >= 8) {
      bytes.push_back(uint8_t(buffer));
      buffer >>= 8;
      bits -= 8;
    }
  };
  int sinceClear = 0;
  emit(256);
  for (uint8_t index : indices) {
    // After a clear a decoder adds a table entry for every code but the first. So 250 literals add
    // 249 entries and the next free code is 507, below the 512 at which codes would grow to 10
    // bits.
    if (sinceClear == 250) {
      emit(256);
      sinceClear = 0;
    }
    emit(index);
    ++sinceClear;
  }
  emit(257);
  // Flushes the last partial byte, whose unused high bits are zero.
  if (bits) bytes.push_back(uint8_t(buffer));
  return bytes;
}

}  // namespace

std::vector<uint8_t> MakeGif(int width, int height, const std::vector<uint32_t>& paletteRgb,
                             const std::vector<GifFrame>& frames, bool transparent255) {
  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  Le16(&out, width);
  Le16(&out, height);
  out.insert(out.end(), {0xF7, 0, 0});
  for (int i = 0; i < 256; ++i) {
    // Palette entries past the given ones are written as black.
    uint32_t c = i < int(paletteRgb.size()) ? paletteRgb[i] : 0;
    out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  }
  // Loop forever.
  const uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
  out.insert(out.end(), loop, loop + sizeof(loop));
  for (const GifFrame& f : frames) {
    out.insert(out.end(), {0x21, 0xF9, 0x04, uint8_t(0x08 | (transparent255 ? 1 : 0))});
    Le16(&out, f.delayHundredths);
    out.insert(out.end(), {uint8_t(transparent255 ? 255 : 0), 0});
    out.push_back(0x2C);
    Le16(&out, 0);
    Le16(&out, 0);
    Le16(&out, width);
    Le16(&out, height);
    out.push_back(0);
    out.push_back(8);
    std::vector<uint8_t> data = LzwLiterals(f.indices);
    // Cuts the data into sub-blocks of at most 255 bytes, each preceded by its length. For
    // example, 600 bytes give 255, 255 and 90, and the zero pushed after the loop ends the frame's
    // data.
    for (size_t at = 0; at < data.size(); at += 255) {
      size_t n = std::min<size_t>(255, data.size() - at);
      out.push_back(uint8_t(n));
      out.insert(out.end(), data.begin() + at, data.begin() + at + n);
    }
    out.push_back(0);
  }
  out.push_back(0x3B);
  return out;
}

// An empty input gives just the 8-byte header. The second copy is skipped then, so memcpy never
// receives the data pointer of an empty vector.
std::vector<uint8_t> AsByteSet(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> set(8 + bytes.size());
  int32_t header[2] = {1, int32_t(bytes.size())};
  std::memcpy(set.data(), header, 8);
  if (!bytes.empty()) std::memcpy(set.data() + 8, bytes.data(), bytes.size());
  return set;
}

}  // namespace kit_test
