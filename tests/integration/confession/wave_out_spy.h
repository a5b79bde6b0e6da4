// Stands in for the system's waveOutOpen within this test program while it lives. The run time's
// playback opens a wave device once for each sound that it starts; the spy counts those openings
// and keeps the format asked for. It refuses every device, so nothing is heard and the test needs
// no sound driver.
#pragma once

#include <windows.h>
#include <mmsystem.h>

class WaveOutSpy {
 public:
  WaveOutSpy();
  ~WaveOutSpy();
  WaveOutSpy(const WaveOutSpy&) = delete;
  WaveOutSpy& operator=(const WaveOutSpy&) = delete;

  // False when this program imports no waveOutOpen to stand in for.
  bool Installed() const { return slot_ != nullptr; }
  // Counted on the playback threads: read again while waiting.
  int Opens() const;
  WAVEFORMATEX LastFormat() const;

 private:
  void** slot_;  // this program's import of waveOutOpen
  void* system_;
};
