// In-process timing for the benchmark programs: the performance counter in milliseconds and a
// one-line summary of a set of samples.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

inline double NowMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return double(f.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return double(now.QuadPart) / ticksPerMs;
}

struct Summary {
  double median = 0, min = 0, max = 0;
  size_t n = 0;
};

inline Summary Summarise(std::vector<double> samples) {
  Summary s;
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  s.min = samples.front();
  s.max = samples.back();
  s.n = n;
  return s;
}

inline void PrintSummary(const char* what, const Summary& s) {
  std::printf("%-34s median %8.3f ms   min %8.3f   max %8.3f   (n = %zu)\n", what, s.median, s.min, s.max, s.n);
}

}  // namespace bench
