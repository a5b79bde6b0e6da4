// Library commands, the run time's own commands, and sound.
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <winternl.h>

#include "tests/integration/runtime/runtime_test.h"

using namespace fixture;

namespace {
using Commands = RuntimeTest;

// The threads that the C++ run time starts, as the loader announces their start and end: they
// all begin at one routine, which a thread of our own shows. The sound system's own threads do not.
std::atomic<uintptr_t> gRuntimeThreadStart{0};
std::atomic<int> gThreadsStarted{0}, gThreadsEnded{0};
uintptr_t StartAddress() {
  PVOID start = nullptr;
  NtQueryInformationThread(GetCurrentThread(), static_cast<THREADINFOCLASS>(9 /* Win32 start address */), &start,
                           sizeof start, nullptr);
  return reinterpret_cast<uintptr_t>(start);
}
void NTAPI CountThreads(PVOID, DWORD reason, PVOID) {
  if (gRuntimeThreadStart == 0 || StartAddress() != gRuntimeThreadStart) return;
  if (reason == DLL_THREAD_ATTACH) ++gThreadsStarted;
  if (reason == DLL_THREAD_DETACH) ++gThreadsEnded;
}
extern "C" __attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK kCountThreads = CountThreads;

// Waits for a state; the limit only keeps a broken build from hanging the run.
bool WaitFor(const std::function<bool()>& done) {
  for (int waited = 0; waited < 20000 && !done(); waited += 10) Sleep(10);
  return done();
}

// A byte set holding a short 8 kHz mono 8-bit WAV file, on the run time's heap.
RtByteSet MakeWav(size_t sampleCount) {
  std::vector<uint8_t> file = {'R', 'I', 'F', 'F', 0, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                               ' ', 16,  0,   0,   0, 1, 0,   1,   0,   0x40, 0x1F, 0,   0,   0x40, 0x1F,
                               0,   0,   1,   0,   8, 0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
  const auto put = [&file](size_t at, uint32_t v) { std::memcpy(file.data() + at, &v, 4); };
  for (size_t i = 0; i < sampleCount; ++i) file.push_back(static_cast<uint8_t>(128 + (i % 16 < 8 ? 40 : -40)));
  put(4, static_cast<uint32_t>(file.size() - 8));
  put(40, static_cast<uint32_t>(sampleCount));
  auto set = static_cast<RtByteSet>(RtAllocate(static_cast<int32_t>(file.size() + 8)));
  const uint32_t header[2] = {1, static_cast<uint32_t>(file.size())};
  std::memcpy(set, header, 8);
  std::memcpy(set + 8, file.data(), file.size());
  return set;
}

TEST_F(Commands, LibraryCommandsGoToTheLibraryOfTheNamedComponent) {
  Load(kAnswer);
  const UnitRef windowEx{kAnswer, kWindowEx, kRtTypeWindowEx};
  const RtValue args[] = {RtUnitValue(windowEx), RtIntValue(20019), RtIntValue(-13), RtIntValue(1)};
  const RtValue result = RtCallLibraryCommand(3, args, 4);
  EXPECT_EQ(result.type, static_cast<uint32_t>(kRtTypeInt));
  EXPECT_EQ(result.int32, kCommandResult);
  ASSERT_EQ(Library().commands.size(), 1u);
  const Command& command = Library().commands[0];
  EXPECT_EQ(command.component, Library().created[2]);
  EXPECT_EQ(command.component->source.unitId, kWindowEx);
  EXPECT_EQ(command.index, 3);
  ASSERT_EQ(command.args.size(), 3u);
  EXPECT_EQ(command.args[0].int32, 20019);
  EXPECT_EQ(command.args[1].int32, -13);
  EXPECT_EQ(command.args[2].int32, 1);
}

TEST_F(Commands, LibraryCommandsWithoutALiveComponentDoNothing) {
  const UnitRef windowEx{kAnswer, kWindowEx, kRtTypeWindowEx};
  const RtValue args[] = {RtUnitValue(windowEx), RtIntValue(20019)};
  EXPECT_EQ(RtCallLibraryCommand(3, args, 2).raw, 0);  // window not loaded
  Load(kQuestion);
  const UnitRef nativeLabel{kQuestion, kLabel1, kRtTypeLabel};
  const RtValue native[] = {RtUnitValue(nativeLabel)};
  EXPECT_EQ(RtCallLibraryCommand(3, native, 1).raw, 0);  // not a library component
  Load(kAnswer);
  const RtValue notAUnit[] = {RtIntValue(5)};
  EXPECT_EQ(RtCallLibraryCommand(3, notAUnit, 1).raw, 0);
  EXPECT_EQ(RtCallLibraryCommand(3, nullptr, 0).raw, 0);
  EXPECT_TRUE(Library().commands.empty());
}

TEST_F(Commands, PlaySoundCommandPlaysTheByteSet) {
  RtByteSet wav = MakeWav(800);
  const RtValue args[] = {RtByteSetValue(wav), RtBoolValue(false)};
  const RtValue played = RtCallCommand(kRtCommandPlaySound, args, 2);
  EXPECT_EQ(played.type, static_cast<uint32_t>(kRtTypeBool));
  EXPECT_EQ(played.int32, 1);
  const RtValue empty[] = {RtByteSetValue(nullptr), RtBoolValue(false)};
  EXPECT_EQ(RtCallCommand(kRtCommandPlaySound, empty, 2).int32, 0);
  const RtValue wrongType[] = {RtIntValue(1)};
  EXPECT_EQ(RtCallCommand(kRtCommandPlaySound, wrongType, 1).type, 0u);
  EXPECT_EQ(RtCallCommand(99, args, 2).type, 0u);
  RtFree(wav);
}

TEST_F(Commands, SoundsAreCopiedAndOverlapEachOnAThreadOfItsOwn) {
  // With or without a sound device, every start of a playable sound succeeds and returns at once;
  // the caller may release its byte set right away. Each plays on a thread of its own, so none
  // waits for another.
  std::thread([] { gRuntimeThreadStart = StartAddress(); }).join();
  const int started = gThreadsStarted, ended = gThreadsEnded;
  for (int i = 0; i < 4; ++i) {
    RtByteSet wav = MakeWav(8000);
    EXPECT_TRUE(RtPlaySound(wav, false)) << i;
    std::memset(wav + 8, 0xCC, static_cast<size_t>(RtByteSetLength(wav)));
    RtFree(wav);
  }
  EXPECT_TRUE(WaitFor([&] { return gThreadsStarted - started >= 4; })) << gThreadsStarted - started;
  // Playback threads that outlived the test would still be opening a device while the process ends.
  EXPECT_TRUE(WaitFor([&] { return gThreadsEnded - ended >= gThreadsStarted - started; }));
}

TEST_F(Commands, EmptyOrUnplayableSoundsAreNotStarted) {
  alignas(4) const uint8_t emptySet[] = {1, 0, 0, 0, 0, 0, 0, 0};
  alignas(4)
      const uint8_t notAWav[] = {1, 0, 0, 0, 12, 0, 0, 0, 'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', '!'};
  EXPECT_FALSE(RtPlaySound(nullptr, false));
  EXPECT_FALSE(RtPlaySound(const_cast<RtByteSet>(emptySet), false));
  EXPECT_FALSE(RtPlaySound(const_cast<RtByteSet>(notAWav), false));
}
}  // namespace
