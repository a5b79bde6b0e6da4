// The embedded answer sound as the run time's playback takes it: read by the same WAV reader that
// hands the wave device its format and samples.
#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <cstring>

#include "platform/runtime/runtime.h"
#include "platform/runtime/wav_format.h"
#include "resources/embedded.h"

namespace {

TEST(AnswerSound, IsMonoPcmThatThePlaybackReadsWhole) {
  EXPECT_EQ(RtByteSetLength(kAnswerSound), 7318);
  rt::WavSound sound;
  ASSERT_TRUE(rt::ParseWav(RtByteSetBytes(kAnswerSound), static_cast<size_t>(RtByteSetLength(kAnswerSound)), sound));
  ASSERT_GE(sound.format.size(), sizeof(WAVEFORMATEX));
  WAVEFORMATEX format;
  std::memcpy(&format, sound.format.data(), sizeof format);
  EXPECT_EQ(format.wFormatTag, WAVE_FORMAT_PCM);
  EXPECT_EQ(format.nChannels, 1);
  EXPECT_EQ(format.nSamplesPerSec, 44100u);
  EXPECT_EQ(format.nAvgBytesPerSec, 88200u);
  EXPECT_EQ(format.nBlockAlign, 2);
  EXPECT_EQ(format.wBitsPerSample, 16);
  EXPECT_EQ(format.cbSize, 0);
  // The samples start after the LIST chunk that the reader skips: 3,610 of them.
  ASSERT_EQ(sound.samples.size(), 7220u);
  EXPECT_EQ(std::memcmp(sound.samples.data(), RtByteSetBytes(kAnswerSound) + 98, 7220), 0);
}

}  // namespace
