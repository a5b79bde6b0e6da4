// Sounds play through waveOut on a thread of their own per call: a device per playback lets them
// overlap, which PlaySound cannot (a new call stops the one playing).
#include <windows.h>
#include <mmsystem.h>

#include <memory>
#include <system_error>
#include <thread>

#include "platform/runtime/runtime.h"
#include "platform/runtime/wav_format.h"

using namespace rt;

namespace {
constexpr DWORD kDonePoll = 100;  // ms; the device signals, this only guards against a lost signal

void Play(const WavSound& sound, bool loop) {
  HANDLE signal = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!signal) return;
  HWAVEOUT device;
  auto* format = reinterpret_cast<const WAVEFORMATEX*>(sound.format.data());
  if (waveOutOpen(&device, WAVE_MAPPER, format, reinterpret_cast<DWORD_PTR>(signal), 0, CALLBACK_EVENT) ==
      MMSYSERR_NOERROR) {
    WAVEHDR header{};
    header.lpData = reinterpret_cast<LPSTR>(const_cast<uint8_t*>(sound.samples.data()));
    header.dwBufferLength = static_cast<DWORD>(sound.samples.size());
    if (waveOutPrepareHeader(device, &header, sizeof header) == MMSYSERR_NOERROR) {
      if (loop) {
        header.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
        header.dwLoops = 0xFFFFFFFF;
      }
      if (waveOutWrite(device, &header, sizeof header) == MMSYSERR_NOERROR) {
        const volatile DWORD& flags = header.dwFlags;
        while (!(flags & WHDR_DONE)) WaitForSingleObject(signal, kDonePoll);
      }
      waveOutUnprepareHeader(device, &header, sizeof header);
    }
    waveOutClose(device);
  }
  CloseHandle(signal);
}
}  // namespace

bool RtPlaySound(RtByteSet sound, bool loop) {
  auto copy = std::make_shared<WavSound>();
  if (!ParseWav(RtByteSetBytes(sound), static_cast<size_t>(RtByteSetLength(sound)), *copy)) return false;
  try {
    std::thread([copy, loop] { Play(*copy, loop); }).detach();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}
