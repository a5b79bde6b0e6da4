// Reading a RIFF/WAVE file held in memory, with every chunk checked against the data's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The run time's internals, behind runtime.h.
namespace rt {

struct WavSound {
  std::vector<uint8_t> format;  // a WAVEFORMATEX, at least its full size, cbSize within the chunk
  std::vector<uint8_t> samples;
};

// False unless the data holds a "fmt " chunk and a non-empty "data" chunk; a data chunk cut short
// by the end of the file keeps the samples that are there.
bool ParseWav(const uint8_t* data, size_t size, WavSound& sound);

}  // namespace rt
