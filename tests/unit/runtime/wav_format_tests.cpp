/*
 * Builds RIFF/WAVE files byte by byte and checks what ParseWav makes of them: which files it takes
 * as playable, that the samples are the bytes of the data chunk, and that the format always comes
 * out as a whole WAVEFORMATEX. PutU32 and PutChunk write little-endian headers. Format builds a
 * PCM fmt body, and Chunks and Riff wrap the chunk bodies into a file.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/runtime/wav_format.h"

using namespace rt;

namespace {
using Bytes = std::vector<uint8_t>;

// Writes the value little-endian, low byte first.
void PutU32(Bytes& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The declared size is passed separately from the body so a test can state a size that does not
// match; this overload writes no padding.
void PutChunk(Bytes& out, const char* id, const Bytes& body, uint32_t declared) {
  out.insert(out.end(), id, id + 4);
  PutU32(out, declared);
  out.insert(out.end(), body.begin(), body.end());
}

void PutChunk(Bytes& out, const char* id, const Bytes& body) {
  PutChunk(out, id, body, static_cast<uint32_t>(body.size()));
  // RIFF chunks start on even offsets, so an odd body gets one pad byte that its size does not
  // count: a 45-byte LIST takes 8 + 45 + 1 bytes.
  if (body.size() & 1) out.push_back(0);
}

// 44.1 kHz mono 16-bit PCM, with `extra` bytes after the 16 of the format.
Bytes Format(size_t extra = 0, uint16_t cbSize = 0) {
  // Tag 1 (PCM), 1 channel, 0xAC44 = 44100 samples per second, 0x15888 = 88200 bytes per second, a
  // block of 2 and 16 bits per sample.
  Bytes f = {1, 0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0};
  // With extra of at least 2, cbSize fills the first two extra bytes and 0xEE fills the rest;
  // Format(6, 4) is 22 bytes long.
  if (extra >= 2) {
    f.push_back(static_cast<uint8_t>(cbSize));
    f.push_back(static_cast<uint8_t>(cbSize >> 8));
    f.resize(16 + extra, 0xEE);
  }
  return f;
}

Bytes Riff(const Bytes& chunks, const char* form = "WAVE") {
  Bytes out = {'R', 'I', 'F', 'F'};
  // The RIFF size counts the four-byte form type as well as the chunks.
  PutU32(out, static_cast<uint32_t>(chunks.size() + 4));
  out.insert(out.end(), form, form + 4);
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

const Bytes kSamples = {1, 2, 3, 4, 5, 6, 7, 8};

Bytes Chunks(std::initializer_list<std::pair<const char*, Bytes>> list) {
  Bytes out;
  for (const auto& [id, body] : list) PutChunk(out, id, body);
  return out;
}

struct WavCase {
  const char* what;
  Bytes file;
  bool playable;
};

TEST(WavFormat, AcceptsPlayableFilesAndRejectsTheRest) {
  Bytes truncatedData = Chunks({{"fmt ", Format()}});
  // The declared 1000 bytes run past the end; the file is still accepted, with the 8 bytes that
  // are present.
  PutChunk(truncatedData, "data", kSamples, 1000);  // declares more than the file holds
  Bytes hugeChunk = Chunks({{"fmt ", Format()}});
  // A size of 0xFFFFFFFF carries the chunk past the end of the file, so the data chunk after it is
  // never reached.
  PutChunk(hugeChunk, "LIST", Bytes(4, 0), 0xFFFFFFFF);
  PutChunk(hugeChunk, "data", kSamples);

  const WavCase cases[] = {
      {"minimal", Riff(Chunks({{"fmt ", Format()}, {"data", kSamples}})), true},
      {"odd chunk padded before data", Riff(Chunks({{"fmt ", Format()}, {"LIST", Bytes(45, 'x')}, {"data", kSamples}})),
       true},
      {"data before fmt", Riff(Chunks({{"data", kSamples}, {"fmt ", Format()}})), true},
      {"data cut short by the end", Riff(truncatedData), true},
      {"not RIFF",
       [] {
         Bytes b = Riff(Chunks({{"fmt ", Format()}, {"data", kSamples}}));
         // Corrupts the first byte of "RIFF".
         b[0] = 'X';
         return b;
       }(),
       false},
      {"not WAVE", Riff(Chunks({{"fmt ", Format()}, {"data", kSamples}}), "AVI "), false},
      {"no fmt", Riff(Chunks({{"data", kSamples}})), false},
      {"no data", Riff(Chunks({{"fmt ", Format()}})), false},
      {"empty data", Riff(Chunks({{"fmt ", Format()}, {"data", {}}})), false},
      {"fmt too short",
       Riff(Chunks({{"fmt ",
                     [] {
                       Bytes f = Format();
                       // 14 bytes is shorter than the 16-byte PCM format.
                       f.resize(14);
                       return f;
                     }()},
                    {"data", kSamples}})),
       false},
      {"chunk larger than the file hides what follows", Riff(hugeChunk), false},
      {"header only", Riff({}), false},
      {"shorter than a header", Bytes{'R', 'I', 'F', 'F', 0, 0}, false},
  };
  for (const WavCase& c : cases) {
    WavSound sound;
    EXPECT_EQ(ParseWav(c.file.data(), c.file.size(), sound), c.playable) << c.what;
    // Samples are compared only for files that were accepted.
    if (c.playable) {
      EXPECT_EQ(sound.samples, kSamples) << c.what;
    }
  }
  WavSound sound;
  EXPECT_FALSE(ParseWav(nullptr, 0, sound));
}

TEST(WavFormat, FormatIsAWholeWaveFormatExWithItsExtraBytesInsideTheChunk) {
  struct FormatCase {
    Bytes format;
    WORD cbSize;
  };
  const FormatCase cases[] = {
      {Format(), 0},  // PCMWAVEFORMAT: cbSize added as 0
      {Format(2, 0), 0},
      {Format(6, 4), 4},
      {Format(6, 400), 4},  // announced more than the chunk holds
  };
  for (const FormatCase& c : cases) {
    WavSound sound;
    const Bytes file = Riff(Chunks({{"fmt ", c.format}, {"data", kSamples}}));
    ASSERT_TRUE(ParseWav(file.data(), file.size(), sound));
    ASSERT_GE(sound.format.size(), sizeof(WAVEFORMATEX));
    WAVEFORMATEX format;
    // The format vector's bytes are copied out, rather than the vector being cast to a
    // WAVEFORMATEX pointer.
    std::memcpy(&format, sound.format.data(), sizeof format);
    EXPECT_EQ(format.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(format.nChannels, 1);
    EXPECT_EQ(format.nSamplesPerSec, 44100u);
    EXPECT_EQ(format.nAvgBytesPerSec, 88200u);
    EXPECT_EQ(format.nBlockAlign, 2);
    EXPECT_EQ(format.wBitsPerSample, 16);
    EXPECT_EQ(format.cbSize, c.cbSize) << c.format.size();
  }
}
}  // namespace
