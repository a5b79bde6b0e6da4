/*
 * Walks the RIFF chunks after the 12-byte header, taking the format from "fmt " and the samples
 * from "data", each length cut to the bytes left. The format is zero-padded to a full WAVEFORMATEX
 * and its cbSize capped to the chunk.
 */
#include "platform/runtime/wav_format.h"

#include <windows.h>
#include <mmsystem.h>
#include <mmreg.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace rt;

namespace {
constexpr size_t kMinimumFormat = 16;  // PCMWAVEFORMAT
// The bytes up to and including cbSize, 18 in the WAVEFORMATEX layout; a shorter chunk has no
// cbSize and gets 0.
constexpr size_t kFormatWithExtra = offsetof(WAVEFORMATEX, cbSize) + sizeof(WORD);

uint32_t ReadU32(const uint8_t* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

bool ReadFormat(const uint8_t* body, size_t length, std::vector<uint8_t>& format) {
  if (length < kMinimumFormat) return false;
  // A 16-byte chunk becomes a full WAVEFORMATEX whose trailing bytes are zero.
  format.assign(std::max(length, sizeof(WAVEFORMATEX)), 0);
  std::memcpy(format.data(), body, length);
  auto* header = reinterpret_cast<WAVEFORMATEX*>(format.data());
  // The extra bytes that cbSize announces must lie inside the chunk.
  header->cbSize =
      length < kFormatWithExtra ? 0 : static_cast<WORD>(std::min<size_t>(header->cbSize, length - kFormatWithExtra));
  return true;
}
}  // namespace

bool rt::ParseWav(const uint8_t* data, size_t size, WavSound& sound) {
  if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
  bool haveFormat = false;
  sound.samples.clear();
  // The condition keeps a whole 8-byte chunk header inside the data.
  for (size_t at = 12; size - at >= 8;) {
    const uint8_t* body = data + at + 8;
    const size_t room = size - at - 8;
    const size_t declared = ReadU32(data + at + 4);
    const size_t length = std::min(declared, room);
    if (std::memcmp(data + at, "fmt ", 4) == 0) {
      if (!ReadFormat(body, length, sound.format)) return false;
      haveFormat = true;
    } else if (std::memcmp(data + at, "data", 4) == 0) {
      // A later data chunk replaces an earlier one.
      sound.samples.assign(body, body + length);
    }
    // A chunk reaching the end is the last one; stopping here also keeps the step below from
    // passing the end by more than the pad byte.
    if (declared >= room) break;
    // Chunks are padded to even length: a declared 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + declared + (declared & 1);
    if (at > size) break;
  }
  return haveFormat && !sound.samples.empty();
}
