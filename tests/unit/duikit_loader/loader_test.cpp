// The memory module loader: malformed images are refused without a read past their length; the
// probe DLL is mapped, relocated, bound, notified and freed; DLLs built by others (zlib's, one of
// Wine's) mapped from memory compute what the copies the system loaded compute.
#include "platform/duikit/loader/loader.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The public header declares the same four functions; including both checks that they agree.
#include "platform/duikit/duikit.h"
#include "tests/unit/duikit_loader/pe_image.h"

extern "C" const uint8_t kProbeImage[];      // byte sets: the words 1 and the length, then the bytes
extern "C" const uint8_t kRefuseCrtImage[];  // the probe, but its DllMain refuses to attach
extern "C" const uint8_t kRefuseImage[];     // a bare entry point that refuses to attach
#ifdef LOADER_TEST_ZLIB
extern "C" const uint8_t kZlibImage[];
#endif
#ifdef LOADER_TEST_WINE_SHLWAPI
extern "C" const uint8_t kWineShlwapiImage[];
#endif

namespace {

using loader_test::GuardedByteSet;
using loader_test::Image;
using loader_test::PreferredBaseTaken;

// Under Wine a crash handed to its debugger can end the process with exit code 0; ending it here
// with the exception's code makes every crash fail the test.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* e) {
  // Reports the code and address first, since the process then ends without further output.
  std::fprintf(stderr, "unhandled exception %08lx at %p\n", e->ExceptionRecord->ExceptionCode,
               e->ExceptionRecord->ExceptionAddress);
  std::fflush(stderr);
  // The exit code is the exception code rather than 0, so the runner sees a failure.
  TerminateProcess(GetCurrentProcess(), e->ExceptionRecord->ExceptionCode);
  return EXCEPTION_EXECUTE_HANDLER;
}
// Installed while the file's statics are initialised, so it covers every test that follows.
const LPTOP_LEVEL_EXCEPTION_FILTER gPreviousFilter = SetUnhandledExceptionFilter(&EndOnCrash);

// The library the probe imports by ordinal through the system; TearDown checks that it is gone
// after each test.
constexpr char kPeer[] = "loader_probe_peer.dll";

#ifdef _WIN64
// Magic and machine of the bitness this build is not, for the cases that must be refused.
constexpr WORD kOtherMagic = IMAGE_NT_OPTIONAL_HDR32_MAGIC;
constexpr WORD kOtherMachine = IMAGE_FILE_MACHINE_I386;
#else
constexpr WORD kOtherMagic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
constexpr WORD kOtherMachine = IMAGE_FILE_MACHINE_AMD64;
#endif

// Turns an ordinal into the pointer form the lookup functions take; IS_INTRESOURCE tells such
// values from names.
const char* Ordinal(uintptr_t n) { return reinterpret_cast<const char*>(n); }

template <typename F>
F Export(uintptr_t base, const char* name) {
  // The result is cast without a check, so only exports a test has already found may be called
  // through it.
  return reinterpret_cast<F>(DuiMemoryModuleProc(base, name));
}

// True only while the system still has the peer loaded under that name.
bool PeerLoaded() { return GetModuleHandleA(kPeer) != nullptr; }

// ---- The host the probe reports to, reached only through the resolver ------------------------

struct Note {
  // One HostNote call: the reason and instance, which the tests compare with DLL_PROCESS_ATTACH or
  // DLL_PROCESS_DETACH and with the mapped base.
  DWORD reason;
  void* instance;
  bool operator==(const Note& o) const { return reason == o.reason && instance == o.instance; }
};
// Shared by every test; SetUp and each image case clear it before loading.
std::vector<Note> gNotes;

// Reached by the probe only through the function the resolver supplies for
// loader_host_missing.dll!HostNote.
void HostNote(DWORD reason, void* instance) { gNotes.push_back({reason, instance}); }
// Bound to the ordinal-7 import; the probe's ordinal 15 export is expected to give this 77 too.
int HostValue() { return 77; }
// Its 4242 lets a test tell the resolver's function from the system's GetOEMCP.
UINT WINAPI FakeOemCodePage() { return 4242; }

struct Resolution {
  // When false, the resolver declines the host imports, which nothing else can bind.
  bool supplyHost = true;
  bool overrideOemCodePage = false;
  // Every request in order, including the ones the resolver declines.
  std::vector<std::string> asked;  // "library!name" or "library!#ordinal"
};

std::string ImportKey(const char* library, const char* name) {
  std::string key = std::string(library) + "!";
  // Ordinals arrive as small integers in the name pointer, giving keys such as
  // loader_host_missing.dll!#7.
  if (IS_INTRESOURCE(name)) return key + "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
  return key + name;
}

// value is the context given to DuiLoadMemoryModule, here a Resolution. Returning null declines,
// and the probe's kernel32 and peer imports still bind then, as the attach test shows.
FARPROC Resolve(const char* library, const char* name, intptr_t value) {
  auto& r = *reinterpret_cast<Resolution*>(value);
  std::string key = ImportKey(library, name);
  r.asked.push_back(key);
  if (r.supplyHost && key == "loader_host_missing.dll!HostNote") return reinterpret_cast<FARPROC>(&HostNote);
  if (r.supplyHost && key == "loader_host_missing.dll!#7") return reinterpret_cast<FARPROC>(&HostValue);
  // Compared without regard to case, so any spelling of kernel32.dll matches.
  if (r.overrideOemCodePage && _stricmp(key.c_str(), "kernel32.dll!GetOEMCP") == 0)
    return reinterpret_cast<FARPROC>(&FakeOemCodePage);
  return nullptr;
}

uintptr_t Load(const uint8_t* data, Resolution* r) {
  // With no Resolution the loader gets no resolver at all; otherwise the context is the
  // Resolution's address.
  return DuiLoadMemoryModule(data, r ? &Resolve : nullptr, reinterpret_cast<intptr_t>(r));
}

// The data of an embedded byte set, found through the function under test.
const uint8_t* Data(const uint8_t* byteSet) {
  // RtByteSet is the pointer to the block; the cast only matches its non-const type.
  RtByteSet set = const_cast<uint8_t*>(byteSet);
  return DuiByteSetData(&set);
}

std::vector<uint8_t> Contents(const uint8_t* byteSet) {
  uint32_t length;
  // memcpy reads the length word at offset 4, after the first word, whatever the pointer's
  // alignment.
  std::memcpy(&length, byteSet + 4, sizeof length);
  // A copy, so cases can change the bytes freely.
  return {Data(byteSet), Data(byteSet) + length};
}

class LoaderTest : public ::testing::Test {
 protected:
  // Notes from an earlier test must not count in this one.
  void SetUp() override { gNotes.clear(); }
  // Nothing a test maps may keep the peer loaded once it is freed or refused.
  void TearDown() override { EXPECT_FALSE(PeerLoaded()); }
};

// ---- DuiByteSetData ---------------------------------------------------------------------------

TEST_F(LoaderTest, ByteSetDataSkipsTheHeaderAndGivesNullForEmptySets) {
  // Word 1, then the length 4 in little-endian order, then the four bytes; data begins 8 bytes in.
  uint8_t block[12] = {1, 0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 'd'};
  RtByteSet set = block;
  RtByteSet empty = nullptr;
  EXPECT_EQ(DuiByteSetData(&set), block + 8);
  // A null set and a null pointer to a set both give null.
  EXPECT_EQ(DuiByteSetData(&empty), nullptr);
  EXPECT_EQ(DuiByteSetData(nullptr), nullptr);
}

// ---- Malformed and altered images -------------------------------------------------------------

struct ImageCase {
  const char* name;
  std::function<void(Image&)> change;
  bool baseTaken;  // the preferred base is occupied, so relocations are applied
  // Whether a nonzero base is expected.
  bool loads;
};

// Fields of the NT headers and of a section header, by offset.
constexpr size_t kMachine = offsetof(IMAGE_NT_HEADERS, FileHeader.Machine);
constexpr size_t kSectionCount = offsetof(IMAGE_NT_HEADERS, FileHeader.NumberOfSections);
constexpr size_t kCharacteristics = offsetof(IMAGE_NT_HEADERS, FileHeader.Characteristics);
constexpr size_t kMagic = offsetof(IMAGE_NT_HEADERS, OptionalHeader.Magic);
constexpr size_t kEntryPoint = offsetof(IMAGE_NT_HEADERS, OptionalHeader.AddressOfEntryPoint);
constexpr size_t kSizeOfImage = offsetof(IMAGE_NT_HEADERS, OptionalHeader.SizeOfImage);
constexpr size_t kSizeOfHeaders = offsetof(IMAGE_NT_HEADERS, OptionalHeader.SizeOfHeaders);
// Offsets within one section header, added to i.Section(n).
constexpr size_t kVirtualAddress = offsetof(IMAGE_SECTION_HEADER, VirtualAddress);
constexpr size_t kVirtualSize = offsetof(IMAGE_SECTION_HEADER, Misc.VirtualSize);
constexpr size_t kRawPointer = offsetof(IMAGE_SECTION_HEADER, PointerToRawData);
constexpr size_t kRawSize = offsetof(IMAGE_SECTION_HEADER, SizeOfRawData);

void SetFlag(Image& i, WORD flag, bool on) {
  WORD c = i.GetNt<WORD>(kCharacteristics);
  // Sets or clears only the given bit of the file header's characteristics.
  i.PutNt<WORD>(kCharacteristics, on ? c | flag : c & ~flag);
}

// An image of nothing but its headers: no sections, imports or entry point.
void HeadersOnly(Image& i, uint32_t sizeOfHeaders) {
  i.PutNt<WORD>(kSectionCount, 0);
  i.PutNt<uint32_t>(kEntryPoint, 0);
  // Offset 4 in a data directory entry is its Size, so the import directory becomes empty.
  i.Put<uint32_t>(i.DirectoryAt(IMAGE_DIRECTORY_ENTRY_IMPORT) + 4, 0);
  // One page of image, with the headers' size chosen by the caller: 0x400 fits, 0x3000 does not.
  i.PutNt<uint32_t>(kSizeOfImage, 0x1000);
  i.PutNt<uint32_t>(kSizeOfHeaders, sizeOfHeaders);
}

// Makes the image's last page non-zero bytes, so that a string placed there never ends inside it.
// The last section carries debugging information, which nothing needs at run time.
void FillImageEnd(Image& i) {
  size_t last = i.Section(i.SectionCount() - 1);
  uint32_t raw = i.Get<uint32_t>(last + kRawPointer);
  // The last section needs a full page of raw data in the file to become that page.
  if (raw + 0x1000 > i.bytes.size()) throw std::out_of_range("last section too close to the end of the file");
  // The section now covers the image's last page, from SizeOfImage - 0x1000 up to SizeOfImage.
  i.Put<uint32_t>(last + kVirtualAddress, i.SizeOfImage() - 0x1000);
  i.Put<uint32_t>(last + kVirtualSize, 0x1000);
  i.Put<uint32_t>(last + kRawSize, 0x1000);
  std::fill_n(i.bytes.begin() + raw, 0x1000, 'A');
}

std::vector<ImageCase> ImageCases() {
  // Indexes of the relocation and import entries in the data directory.
  const unsigned reloc = IMAGE_DIRECTORY_ENTRY_BASERELOC;
  const unsigned import = IMAGE_DIRECTORY_ENTRY_IMPORT;
  // Each case is a name, a change to a copy of the probe, whether the preferred base is taken, and
  // whether the image loads. 63 bytes is one short of the 64-byte DOS header, e_lfanew is the word
  // at offset 60, and 0x80000000 and 0xfffffff8 are values that turn negative as signed numbers or
  // wrap in 32-bit sums.
  return {
      {"intact", [](Image&) {}, false, true},
      {"intact, relocated", [](Image&) {}, true, true},
      {"empty", [](Image& i) { i.bytes.clear(); }, false, false},
      {"63 bytes", [](Image& i) { i.bytes.resize(63); }, false, false},
      {"no MZ", [](Image& i) { i.bytes[1] = 'X'; }, false, false},
      {"e_lfanew at the length", [](Image& i) { i.Put<uint32_t>(60, i.bytes.size()); }, false, false},
      {"e_lfanew too close to the end for the headers",
       [](Image& i) { i.Put<uint32_t>(60, i.bytes.size() - sizeof(IMAGE_NT_HEADERS) + 1); }, false, false},
      {"e_lfanew negative", [](Image& i) { i.Put<uint32_t>(60, 0x80000000u); }, false, false},
      {"e_lfanew wrapping past 4 GiB", [](Image& i) { i.Put<uint32_t>(60, 0xfffffff8u); }, false, false},
      {"headers cut short", [](Image& i) { i.bytes.resize(i.Nt() + 100); }, false, false},
      {"no PE signature", [](Image& i) { i.bytes[i.Nt() + 1] = 'X'; }, false, false},
      {"not an executable image", [](Image& i) { SetFlag(i, IMAGE_FILE_EXECUTABLE_IMAGE, false); }, false, false},
      {"optional header of the other bitness", [](Image& i) { i.PutNt<WORD>(kMagic, kOtherMagic); }, false, false},
      {"machine of the other bitness", [](Image& i) { i.PutNt<WORD>(kMachine, kOtherMachine); }, false, false},
      {"section table beyond the length", [](Image& i) { i.PutNt<WORD>(kSectionCount, 0xffff); }, false, false},
      {"section table cut short", [](Image& i) { i.bytes.resize(i.Section(0) + 20); }, false, false},
      {"headers larger than the file", [](Image& i) { i.PutNt<uint32_t>(kSizeOfHeaders, i.bytes.size() + 1); }, false,
       false},
      {"headers only", [](Image& i) { HeadersOnly(i, 0x400); }, false, true},
      {"headers larger than the image", [](Image& i) { HeadersOnly(i, 0x3000); }, false, false},
      {"headers not holding the section table", [](Image& i) { i.PutNt<uint32_t>(kSizeOfHeaders, i.Section(1)); },
       false, false},
      {"section raw data beyond the length",
       [](Image& i) { i.Put<uint32_t>(i.Section(0) + kRawPointer, i.bytes.size() - 4); }, false, false},
      {"section raw size wrapping past 4 GiB", [](Image& i) { i.Put<uint32_t>(i.Section(0) + kRawSize, 0xffffff00u); },
       false, false},
      {"section placed beyond SizeOfImage",
       [](Image& i) { i.Put<uint32_t>(i.Section(0) + kVirtualAddress, 0xfffff000u); }, false, false},
      {"SizeOfImage zero", [](Image& i) { i.PutNt<uint32_t>(kSizeOfImage, 0); }, false, false},
      {"SizeOfImage short of the last section",
       [](Image& i) { i.PutNt<uint32_t>(kSizeOfImage, i.SectionHeader(i.SectionCount() - 1).VirtualAddress); }, false,
       false},
      {"entry point beyond SizeOfImage", [](Image& i) { i.PutNt<uint32_t>(kEntryPoint, i.SizeOfImage()); }, false,
       false},
      // Only the section's virtual size is mapped; the rest of its raw data would spill past the image.
      {"raw data longer than the last section's virtual size",
       [](Image& i) {
         // The last section is shrunk to the final 0x10 bytes of the image.
         size_t last = i.Section(i.SectionCount() - 1);
         i.Put<uint32_t>(last + kVirtualAddress, i.SizeOfImage() - 0x10);
         i.Put<uint32_t>(last + kVirtualSize, 0x10);
         // Raw data taken from the start of the file, 0x4000 bytes long, far exceeds the 0x10
         // bytes mapped, yet the case loads.
         i.Put<uint32_t>(last + kRawPointer, 0);
         i.Put<uint32_t>(last + kRawSize, 0x4000);
       },
       false, true},
      {"no entry point", [](Image& i) { i.PutNt<uint32_t>(kEntryPoint, 0); }, false, true},
      {"section without raw data at a wild file offset",
       [](Image& i) {
         // The change needs a .bss section with no raw data; otherwise the case throws rather than
         // testing something else.
         int bss = i.SectionNamed(".bss");
         if (bss < 0 || i.SectionHeader(bss).SizeOfRawData != 0) throw std::out_of_range("no .bss without raw data");
         // A file offset near 4 GiB is accepted because no raw bytes are read from it.
         i.Put<uint32_t>(i.Section(bss) + kRawPointer, 0xfffffff0u);
       },
       false, true},
      // Relocation faults matter only when the image must move.
      {"relocation directory beyond SizeOfImage, not moved",
       [](Image& i) { i.Put<uint32_t>(i.DirectoryAt(reloc), i.SizeOfImage() - 4); }, false, true},
      {"relocation directory beyond SizeOfImage",
       [](Image& i) { i.Put<uint32_t>(i.DirectoryAt(reloc), i.SizeOfImage() - 4); }, true, false},
      {"relocation block shorter than its header", [](Image& i) { i.Put<uint32_t>(i.FirstRelocationBlock() + 4, 4); },
       true, false},
      {"relocation block of size zero", [](Image& i) { i.Put<uint32_t>(i.FirstRelocationBlock() + 4, 0); }, true,
       false},
      {"relocation block longer than the directory",
       [](Image& i) { i.Put<uint32_t>(i.FirstRelocationBlock() + 4, i.Directory(reloc).Size + 8); }, true, false},
      // Only the sections up to .reloc are kept, so zeros (padding entries) follow the last block.
      {"last relocation block running past the image over padding",
       [](Image& i) {
         i.PutNt<WORD>(kSectionCount, static_cast<WORD>(i.SectionNamed(".reloc") + 1));
         size_t block = i.LastRelocationBlock();
         // The last block's address in the image: the directory's address plus the block's
         // distance from the first block.
         uint32_t at = i.Directory(reloc).VirtualAddress + static_cast<uint32_t>(block - i.FirstRelocationBlock());
         // Its size is set to reach 0x2000 bytes beyond SizeOfImage.
         i.Put<uint32_t>(block + 4, i.SizeOfImage() - at + 0x2000);
       },
       true, false},
      {"relocation target beyond SizeOfImage",
       [](Image& i) { i.Put<uint32_t>(i.FirstRelocationBlock(), i.SizeOfImage()); }, true, false},
      {"relocation of an unknown kind",
       [](Image& i) {
         // The first entry follows the 8-byte block header.
         size_t entry = i.FirstRelocationBlock() + sizeof(IMAGE_BASE_RELOCATION);
         // The top 4 bits are the relocation kind; 0xf is put there while the 12-bit offset is
         // kept.
         i.Put<WORD>(entry, static_cast<WORD>(0xf000 | (i.Get<WORD>(entry) & 0x0fff)));
       },
       true, false},
      {"relocations stripped, preferred base free", [](Image& i) { SetFlag(i, IMAGE_FILE_RELOCS_STRIPPED, true); },
       false, true},
      {"relocations stripped, preferred base taken", [](Image& i) { SetFlag(i, IMAGE_FILE_RELOCS_STRIPPED, true); },
       true, false},
      // Imports.
      {"import directory beyond SizeOfImage",
       [](Image& i) { i.Put<uint32_t>(i.DirectoryAt(import), i.SizeOfImage() - 8); }, false, false},
      {"import library name beyond SizeOfImage",
       [](Image& i) {
         // The name's address is SizeOfImage itself, the first byte outside the image.
         i.Put<uint32_t>(i.ImportOf("kernel32.dll") + offsetof(IMAGE_IMPORT_DESCRIPTOR, Name), i.SizeOfImage());
       },
       false, false},
      // Its first entry straddles the end, whether entries take 4 bytes or 8.
      {"import lookup table beyond SizeOfImage",
       [](Image& i) {
         i.Put<uint32_t>(i.ImportOf("kernel32.dll") + offsetof(IMAGE_IMPORT_DESCRIPTOR, OriginalFirstThunk),
                         i.SizeOfImage() - 2);
       },
       false, false},
      {"import lookup table ending before the address table",
       [](Image& i) { i.Put<uintptr_t>(i.FirstLookup("kernel32.dll"), 0); }, false, false},
      {"import name beyond SizeOfImage",
       [](Image& i) { i.Put<uintptr_t>(i.FirstLookup("kernel32.dll"), i.SizeOfImage() - 1); }, false, false},
      {"import name running to the end of the image unterminated",
       [](Image& i) {
         FillImageEnd(i);
         // The lookup entry points at a name 0x10 bytes before the end, where only the 'A' bytes
         // of FillImageEnd follow, so no terminator exists inside the image.
         i.Put<uintptr_t>(i.FirstLookup("kernel32.dll"), i.SizeOfImage() - 0x10);
       },
       false, false},
      {"function missing from a library that exists", [](Image& i) { i.ReplaceText("GetOEMCP", "GetOEMCQ"); }, false,
       false},
      {"ordinal missing from a library that exists",
       [](Image& i) { i.Put<uintptr_t>(i.FirstLookup(kPeer), IMAGE_ORDINAL_FLAG | 999); }, false, false},
      {"library missing", [](Image& i) { i.ReplaceText(kPeer, "loader_probe_peeX.dll"); }, false, false},
  };
}

TEST_F(LoaderTest, ImagesAreMappedOrRefusedWithoutReadingPastTheirLength) {
  // Null data is refused before anything is read.
  EXPECT_EQ(DuiLoadMemoryModule(nullptr, nullptr, 0), 0u);
  const std::vector<uint8_t> probe = Contents(kProbeImage);
  for (const ImageCase& c : ImageCases()) {
    SCOPED_TRACE(c.name);
    gNotes.clear();
    // Each case alters a fresh copy of the probe.
    Image image{probe};
    c.change(image);
    GuardedByteSet bytes(image.bytes);
    Resolution resolution;
    uintptr_t base;
    {
      // The scope holds the preferred base, when the case asks for it, only while loading, so
      // later frees and loads find it released.
      PreferredBaseTaken taken(Image{probe}, c.baseTaken);
      base = Load(bytes.data(), &resolution);
    }
    EXPECT_EQ(base != 0, c.loads);
    if (base) {
      // An entry point means one attach note after loading and one detach note after freeing;
      // without one, no notes at all.
      bool entry = image.GetNt<uint32_t>(kEntryPoint) != 0;
      EXPECT_EQ(gNotes.size(), entry ? 1u : 0u);
      EXPECT_EQ(DuiFreeMemoryModule(base), 1);
      EXPECT_EQ(gNotes.size(), entry ? 2u : 0u);
    } else {
      EXPECT_TRUE(gNotes.empty()) << "a refused image ran its entry point";
    }
    EXPECT_FALSE(PeerLoaded()) << "an import library outlived its image";
  }
}

// ---- The probe DLL ----------------------------------------------------------------------------

uintptr_t PreferredBase(const uint8_t* byteSet) {
  // ImageBase read at pointer width, matching the optional header of this build's bitness.
  return Image{Contents(byteSet)}.GetNt<uintptr_t>(offsetof(IMAGE_NT_HEADERS, OptionalHeader.ImageBase));
}

// The image's address range can be reserved anew. (32-bit Wine reports released pages in the
// ranges it keeps for DLLs as MEM_RESERVE, so the page state alone does not tell.)
bool Released(void* base) {
  // Reserving one page exactly at base succeeds only if that range is free; the trial reservation
  // is released again.
  void* again = VirtualAlloc(base, 0x1000, MEM_RESERVE, PAGE_NOACCESS);
  if (again) VirtualFree(again, 0, MEM_RELEASE);
  return again == base;
}

bool InsideImage(uintptr_t base, const void* p) {
  auto at = reinterpret_cast<uintptr_t>(p);
  // at >= base is checked first, so the unsigned subtraction cannot wrap.
  return at >= base && at - base < Image{Contents(kProbeImage)}.SizeOfImage();
}

TEST_F(LoaderTest, ProbeIsAttachedBoundAndDetached) {
  Resolution resolution;
  uintptr_t base = Load(Data(kProbeImage), &resolution);
  ASSERT_NE(base, 0u);
  // The instance passed to the entry point is the mapped base.
  EXPECT_EQ(gNotes, (std::vector<Note>{{DLL_PROCESS_ATTACH, reinterpret_cast<void*>(base)}}));
  EXPECT_TRUE(PeerLoaded()) << "the import by ordinal from the peer went through the system";
  EXPECT_EQ(Export<int (*)()>(base, Ordinal(19))(), 100);  // one attach, no detach yet
  EXPECT_STREQ(Export<const char* (*)()>(base, "ProbeGreeting")(), "probe greeting");
  // Ordinal 16 doubles its argument: 21 gives 42, and later 4 gives 8.
  EXPECT_EQ(Export<int (*)(int)>(base, Ordinal(16))(21), 42);
  // 77 comes from HostValue, which only the resolver supplied.
  EXPECT_EQ(Export<int (*)()>(base, Ordinal(15))(), 77);
  // The resolver declines GetOEMCP here, so the system's function is bound.
  EXPECT_EQ(Export<int (*)()>(base, Ordinal(14))(), static_cast<int>(GetOEMCP()));

  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
  EXPECT_EQ(gNotes, (std::vector<Note>{{DLL_PROCESS_ATTACH, reinterpret_cast<void*>(base)},
                                       {DLL_PROCESS_DETACH, reinterpret_cast<void*>(base)}}));
  EXPECT_EQ(DuiFreeMemoryModule(base), 0) << "freed twice";
  EXPECT_EQ(DuiMemoryModuleProc(base, "ProbeGreeting"), nullptr) << "looked up after freeing";
  // The freed range can be reserved again.
  EXPECT_TRUE(Released(reinterpret_cast<void*>(base)));
}

struct Lookup {
  const char* what;
  const char* name;
  bool found;
};

TEST_F(LoaderTest, ExportsAreFoundByOrdinalAndByNameOnly) {
  Resolution resolution;
  uintptr_t base = Load(Data(kProbeImage), &resolution);
  ASSERT_NE(base, 0u);
  // From these cases, ordinals run from 10 to 20, 12 is unused, 18 is forwarded and not followed,
  // and name lookup is exact and case-sensitive.
  const Lookup lookups[] = {
      {"ordinal 0", Ordinal(0), false},
      {"ordinal below the base", Ordinal(9), false},
      {"first ordinal", Ordinal(10), true},
      {"unused ordinal inside the range", Ordinal(12), false},
      {"forwarded export", Ordinal(18), false},
      {"named export by its ordinal", Ordinal(20), true},
      {"ordinal past the last", Ordinal(21), false},
      {"largest ordinal", Ordinal(0xffff), false},
      {"named export", "ProbeGreeting", true},
      {"name of an export without a name", "ProbeAdd", false},
      {"name of the forwarded export", "ProbeForwarded", false},
      {"name in another case", "probegreeting", false},
      {"prefix of a name", "ProbeGreet", false},
      {"empty name", "", false},
  };
  for (const Lookup& l : lookups) {
    FARPROC proc = DuiMemoryModuleProc(base, l.name);
    EXPECT_EQ(proc != nullptr, l.found) << l.what;
    if (proc) {
      // Any address found must lie inside the mapped image.
      EXPECT_TRUE(InsideImage(base, reinterpret_cast<void*>(proc))) << l.what;
    }
  }
  // ProbeGreeting is ordinal 20, so both lookups give one address.
  EXPECT_EQ(DuiMemoryModuleProc(base, "ProbeGreeting"), DuiMemoryModuleProc(base, Ordinal(20)));
  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
}

TEST_F(LoaderTest, TwoCopiesAreRelocatedAndIndependent) {
  Resolution resolution;
  uintptr_t first = Load(Data(kProbeImage), &resolution);
  uintptr_t second = Load(Data(kProbeImage), &resolution);
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  EXPECT_NE(first, second);
  // At most one copy can sit at the preferred base, so at least one was relocated.
  EXPECT_TRUE(first != PreferredBase(kProbeImage) || second != PreferredBase(kProbeImage));
  // Each copy's counter lives inside its own image.
  int* counters[] = {Export<int* (*)()>(first, Ordinal(11))(), Export<int* (*)()>(second, Ordinal(11))()};
  EXPECT_TRUE(InsideImage(first, counters[0]));
  EXPECT_TRUE(InsideImage(second, counters[1]));
  // Ordinal 10 adds to its copy's counter and returns it: the first copy reaches 5 then 6, the
  // second 7, so the two copies keep separate data.
  EXPECT_EQ(Export<int (*)(int)>(first, Ordinal(10))(5), 5);
  EXPECT_EQ(Export<int (*)(int)>(second, Ordinal(10))(7), 7);
  EXPECT_EQ(Export<int (*)(int)>(first, Ordinal(10))(1), 6);
  EXPECT_EQ(*counters[0], 6);
  EXPECT_EQ(*counters[1], 7);
  EXPECT_STREQ(Export<const char* (*)()>(second, "ProbeGreeting")(), "probe greeting");
  EXPECT_EQ(DuiFreeMemoryModule(first), 1);
  // The second copy keeps working, and keeps the peer, after the first is gone.
  EXPECT_EQ(Export<int (*)(int)>(second, Ordinal(16))(4), 8);
  EXPECT_EQ(DuiFreeMemoryModule(second), 1);
  // Two attaches and two detaches, one pair per copy.
  EXPECT_EQ(gNotes.size(), 4u);
}

TEST_F(LoaderTest, ExceptionsUnwindInsideTheMappedImage) {
  Resolution resolution;
  uintptr_t base = Load(Data(kProbeImage), &resolution);
  ASSERT_NE(base, 0u);
  auto check = Export<int (*)(int)>(base, Ordinal(13));
  EXPECT_EQ(check(5), 5);
  // A negative input gives minus the length of "negative input", that is -14, after unwinding
  // within the image.
  EXPECT_EQ(check(-1), -static_cast<int>(std::strlen("negative input")));
  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
}

// The loader leaves the TLS directory alone: this works because GCC's mingw targets reach
// thread-locals through emulated TLS. Native TLS in a mapped image would need the directory handled.
TEST_F(LoaderTest, ThreadLocalVariablesOfTheImageArePerThread) {
  Resolution resolution;
  uintptr_t base = Load(Data(kProbeImage), &resolution);
  ASSERT_NE(base, 0u);
  // Ordinal 17 returns a per-thread count of its own calls.
  auto calls = Export<int (*)()>(base, Ordinal(17));
  EXPECT_EQ(calls(), 1);
  EXPECT_EQ(calls(), 2);
  int other = 0;
  std::thread([&] { other = calls(); }).join();
  // A new thread starts its own count at 1, and the first thread's count goes on to 3.
  EXPECT_EQ(other, 1);
  EXPECT_EQ(calls(), 3);
  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
}

// The run time's start-up sends DllMain its own detach when attaching fails and ignores a second
// one, so through it DllMain must see exactly one; the bare entry point sees the loader's.
TEST_F(LoaderTest, RefusedAttachIsFollowedByDetachAndGivesZero) {
  for (const uint8_t* image : {kRefuseImage, kRefuseCrtImage}) {
    SCOPED_TRACE(image == kRefuseImage ? "bare entry point" : "through the C run time");
    gNotes.clear();
    Resolution resolution;
    EXPECT_EQ(Load(Data(image), &resolution), 0u);
    // Exactly one attach and one detach, whichever entry point refused.
    ASSERT_EQ(gNotes.size(), 2u);
    EXPECT_EQ(gNotes[0].reason, static_cast<DWORD>(DLL_PROCESS_ATTACH));
    EXPECT_EQ(gNotes[1], (Note{DLL_PROCESS_DETACH, gNotes[0].instance}));
    // The range of the refused image is free again.
    EXPECT_TRUE(Released(gNotes[0].instance));
    EXPECT_FALSE(PeerLoaded());
  }
}

TEST_F(LoaderTest, ImportsNobodyCanBindGiveZero) {
  // loader_host_missing.dll exists nowhere; only the resolver could supply its names.
  Resolution declining;
  declining.supplyHost = false;
  // With no resolver at all, loader_host_missing.dll cannot be bound.
  EXPECT_EQ(Load(Data(kProbeImage), nullptr), 0u);
  EXPECT_EQ(Load(Data(kProbeImage), &declining), 0u);
  // The declining resolver was still asked for HostNote.
  EXPECT_NE(std::find(declining.asked.begin(), declining.asked.end(), "loader_host_missing.dll!HostNote"),
            declining.asked.end());
  // Neither load got as far as the entry point.
  EXPECT_TRUE(gNotes.empty());
}

TEST_F(LoaderTest, ResolverIsAskedFirstForEveryImport) {
  Resolution resolution;
  resolution.overrideOemCodePage = true;
  uintptr_t base = Load(Data(kProbeImage), &resolution);
  ASSERT_NE(base, 0u);
  EXPECT_EQ(Export<int (*)()>(base, Ordinal(14))(), 4242) << "the system's GetOEMCP won over the resolver";
  auto asked = [&](const std::string& key) {
    for (const std::string& a : resolution.asked)
      if (_stricmp(a.c_str(), key.c_str()) == 0) return true;
    return false;
  };
  EXPECT_TRUE(asked("kernel32.dll!GetOEMCP"));
  EXPECT_TRUE(asked(std::string(kPeer) + "!#3")) << "an import by ordinal reaches the resolver as an ordinal";
  EXPECT_TRUE(asked("loader_host_missing.dll!#7"));
  EXPECT_TRUE(asked("loader_host_missing.dll!HostNote"));
  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
}

TEST_F(LoaderTest, OnlyImagesMappedHereAndStillIntactAreFreed) {
  HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  // Null, 1, the running executable and kernel32 were never mapped by this loader and must be
  // refused by both functions.
  const uintptr_t strangers[] = {0, 1, reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr)),
                                 reinterpret_cast<uintptr_t>(kernel32)};
  for (uintptr_t stranger : strangers) {
    EXPECT_EQ(DuiFreeMemoryModule(stranger), 0) << stranger;
    EXPECT_EQ(DuiMemoryModuleProc(stranger, "GetTickCount"), nullptr) << stranger;
  }
  // kernel32 is still usable afterwards.
  EXPECT_NE(GetProcAddress(kernel32, "GetTickCount"), nullptr);

  Resolution resolution;
  uintptr_t base = Load(Data(kProbeImage), &resolution);
  ASSERT_NE(base, 0u);
  // An address inside the image that is not its base is refused.
  EXPECT_EQ(DuiFreeMemoryModule(base + 0x1000), 0);
  // Headers overwritten after mapping: refused, and nothing is done.
  auto* headers = reinterpret_cast<uint8_t*>(base);
  // Breaking the MZ signature makes the free refuse, and no detach note is added.
  headers[0] = 'X';
  EXPECT_EQ(DuiFreeMemoryModule(base), 0);
  EXPECT_EQ(gNotes.size(), 1u);
  // With the signature restored, the same base frees normally.
  headers[0] = 'M';
  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
  // Only this successful free adds the detach note.
  EXPECT_EQ(gNotes.size(), 2u);
}

// An executable image is mapped and bound but not run; the loader can still release it.
TEST_F(LoaderTest, ExecutableImageIsMappedWithoutRunningIt) {
  wchar_t path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD size = GetFileSize(file, nullptr), read = 0;
  std::vector<uint8_t> bytes(size);
  ReadFile(file, bytes.data(), size, &read, nullptr);
  CloseHandle(file);
  ASSERT_EQ(read, size);
  GuardedByteSet set(bytes);
  // The test executable's own file is mapped with no resolver.
  uintptr_t base = DuiLoadMemoryModule(set.data(), nullptr, 0);
  ASSERT_NE(base, 0u);
  // The mapped copy is separate from the running executable.
  EXPECT_NE(base, reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr)));
  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
}

// Export directories are read from the mapped image and must not lead lookups astray either.
TEST_F(LoaderTest, DamagedExportDirectoryIsReadSafely) {
  struct ExportCase {
    const char* name;
    size_t field;
    uint32_t value;
    bool first;  // ordinal 10 is found
    bool last;   // ordinal 20 is found
    bool named;  // ProbeGreeting, which is ordinal 20, is found
  };
  constexpr size_t kFunctions = offsetof(IMAGE_EXPORT_DIRECTORY, AddressOfFunctions);
  constexpr size_t kFunctionCount = offsetof(IMAGE_EXPORT_DIRECTORY, NumberOfFunctions);
  constexpr size_t kNames = offsetof(IMAGE_EXPORT_DIRECTORY, AddressOfNames);
  constexpr size_t kNameOrdinals = offsetof(IMAGE_EXPORT_DIRECTORY, AddressOfNameOrdinals);
  constexpr size_t kNameCount = offsetof(IMAGE_EXPORT_DIRECTORY, NumberOfNames);
  // Ordinal 10 is the first export and ProbeGreeting, ordinal 20, the last. A count of one
  // function keeps ordinal 10 alone; a huge count still finds all three; an unreadable or
  // oversized name table loses only the name; with a huge base, ordinals 10 and 20 fall outside
  // the range while the name is still found.
  const ExportCase cases[] = {
      {"address table beyond SizeOfImage", kFunctions, 0xfffffff0u, false, false, false},
      {"one function only", kFunctionCount, 1, true, false, false},
      {"function count huge", kFunctionCount, 0xffffffffu, true, true, true},
      {"name table beyond SizeOfImage", kNames, 0xfffffff0u, true, true, false},
      {"name ordinals beyond SizeOfImage", kNameOrdinals, 0xfffffff0u, true, true, false},
      {"name count huge", kNameCount, 0x40000000u, true, true, false},
      {"ordinal base huge", offsetof(IMAGE_EXPORT_DIRECTORY, Base), 0xffff0000u, false, false, true},
  };
  const std::vector<uint8_t> probe = Contents(kProbeImage);
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image image{probe};
    // FileOffset turns the directory's address in the image into its place in the file, where the
    // change must land.
    size_t directory = image.FileOffset(image.Directory(IMAGE_DIRECTORY_ENTRY_EXPORT).VirtualAddress);
    image.Put<uint32_t>(directory + c.field, c.value);
    GuardedByteSet set(image.bytes);
    Resolution resolution;
    uintptr_t base = Load(set.data(), &resolution);
    // Every damaged export directory still loads; the damage only matters to lookups.
    ASSERT_NE(base, 0u);
    EXPECT_EQ(DuiMemoryModuleProc(base, Ordinal(10)) != nullptr, c.first);
    EXPECT_EQ(DuiMemoryModuleProc(base, Ordinal(20)) != nullptr, c.last);
    EXPECT_EQ(DuiMemoryModuleProc(base, "ProbeGreeting") != nullptr, c.named);
    // An unknown name is not found in any of these cases.
    EXPECT_EQ(DuiMemoryModuleProc(base, "NoSuchName"), nullptr);
    // Whatever these lookups return, even through damaged tables, must point inside the image.
    for (const char* name : {Ordinal(10), Ordinal(20), Ordinal(0xfffe), "ProbeGreeting"}) {
      FARPROC proc = DuiMemoryModuleProc(base, name);
      if (proc) {
        EXPECT_TRUE(InsideImage(base, reinterpret_cast<void*>(proc)));
      }
    }
    EXPECT_EQ(DuiFreeMemoryModule(base), 1);
  }
}

// ---- zlib's DLL, built by others --------------------------------------------------------------

#ifdef LOADER_TEST_ZLIB
struct Zlib {
  // Function pointers for the six zlib calls, filled by whichever lookup the constructor is given.
  const char*(__cdecl* version)();
  unsigned long(__cdecl* crc32)(unsigned long, const uint8_t*, unsigned);
  unsigned long(__cdecl* adler32)(unsigned long, const uint8_t*, unsigned);
  unsigned long(__cdecl* bound)(unsigned long);
  int(__cdecl* compress)(uint8_t*, unsigned long*, const uint8_t*, unsigned long);
  int(__cdecl* uncompress)(uint8_t*, unsigned long*, const uint8_t*, unsigned long);

  // Any callable taking a name and returning a procedure address fills the table, so both the
  // mapped and the system copy share one constructor.
  template <typename Find>
  explicit Zlib(Find find) {
    version = reinterpret_cast<decltype(version)>(find("zlibVersion"));
    crc32 = reinterpret_cast<decltype(crc32)>(find("crc32"));
    adler32 = reinterpret_cast<decltype(adler32)>(find("adler32"));
    bound = reinterpret_cast<decltype(bound)>(find("compressBound"));
    compress = reinterpret_cast<decltype(compress)>(find("compress"));
    uncompress = reinterpret_cast<decltype(uncompress)>(find("uncompress"));
  }
  // True only when every lookup succeeded.
  bool complete() const { return version && crc32 && adler32 && bound && compress && uncompress; }
  std::vector<uint8_t> Compress(const std::vector<uint8_t>& in) const {
    // compressBound gives the largest possible output; compress then lowers size to the bytes
    // written.
    unsigned long size = bound(in.size());
    std::vector<uint8_t> out(size);
    // zlib returns 0 on success, so any other code gives an empty result.
    if (compress(out.data(), &size, in.data(), in.size()) != 0) return {};
    out.resize(size);
    return out;
  }
  std::vector<uint8_t> Uncompress(const std::vector<uint8_t>& in, size_t size) const {
    std::vector<uint8_t> out(size);
    // length goes in as the room available and comes back as the bytes produced.
    unsigned long length = size;
    if (uncompress(out.data(), &length, in.data(), in.size()) != 0) return {};
    out.resize(length);
    return out;
  }
};

TEST_F(LoaderTest, ZlibMappedFromMemoryMatchesTheSystemsCopy) {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ASSERT_GT(length, 0u);
  std::wstring dll(path, length);
  // The executable's name is replaced by zlib1.dll, keeping its directory.
  dll = dll.substr(0, dll.find_last_of(L"\\/") + 1) + L"zlib1.dll";
  HMODULE system = LoadLibraryW(dll.c_str());
  ASSERT_NE(system, nullptr) << "zlib1.dll is copied next to the test";
  uintptr_t base = DuiLoadMemoryModule(Data(kZlibImage), nullptr, 0);
  ASSERT_NE(base, 0u);
  // The mapped copy must not be the system's.
  EXPECT_NE(base, reinterpret_cast<uintptr_t>(system));

  Zlib mapped([&](const char* name) { return DuiMemoryModuleProc(base, name); });
  Zlib loaded([&](const char* name) { return GetProcAddress(system, name); });
  ASSERT_TRUE(mapped.complete());
  ASSERT_TRUE(loaded.complete());
  for (const char* name : {"zlibVersion", "crc32", "compress"}) {
    auto at = reinterpret_cast<uintptr_t>(DuiMemoryModuleProc(base, name));
    // Each export sits at the same offset from its base in both copies.
    EXPECT_EQ(at - base,
              reinterpret_cast<uintptr_t>(GetProcAddress(system, name)) - reinterpret_cast<uintptr_t>(system))
        << name << " at a different place in the image";
  }

  EXPECT_STREQ(mapped.version(), loaded.version());
  std::vector<uint8_t> text;
  // Twenty thousand bytes of a 20-character phrase, XORed with i / 997, so the byte pattern shifts
  // every 997 bytes: byte 997 is XORed with 1.
  for (int i = 0; i < 20000; ++i) text.push_back(static_cast<uint8_t>("the quick brown fox "[i % 20] ^ (i / 997)));
  // Checksums start from 0 for crc32 and 1 for adler32, their usual initial values.
  EXPECT_EQ(mapped.crc32(0, text.data(), text.size()), loaded.crc32(0, text.data(), text.size()));
  EXPECT_EQ(mapped.adler32(1, text.data(), text.size()), loaded.adler32(1, text.data(), text.size()));
  EXPECT_EQ(mapped.bound(text.size()), loaded.bound(text.size()));
  std::vector<uint8_t> packedByMapped = mapped.Compress(text), packedByLoaded = loaded.Compress(text);
  ASSERT_FALSE(packedByMapped.empty());
  EXPECT_LT(packedByMapped.size(), text.size());
  // Both copies must produce byte-identical compressed data.
  EXPECT_EQ(packedByMapped, packedByLoaded);
  // Each copy decodes what the other produced.
  EXPECT_EQ(loaded.Uncompress(packedByMapped, text.size()), text);
  EXPECT_EQ(mapped.Uncompress(packedByLoaded, text.size()), text);

  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
  EXPECT_EQ(loaded.Uncompress(packedByMapped, text.size()), text) << "the system's copy after the mapped one left";
  FreeLibrary(system);
}
#endif

#ifdef LOADER_TEST_WINE_SHLWAPI
// Wine's shlwapi.dll, mapped from memory, against the copy Wine loads. The string formatting reads
// the mapped image's own resources.
TEST_F(LoaderTest, WineShlwapiMappedFromMemoryMatchesTheSystemsCopy) {
  // ntdll exports wine_get_version only under Wine.
  if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) GTEST_SKIP() << "not under Wine";
  HMODULE system = LoadLibraryW(L"shlwapi.dll");
  ASSERT_NE(system, nullptr);
  uintptr_t base = DuiLoadMemoryModule(Data(kWineShlwapiImage), nullptr, 0);
  ASSERT_NE(base, 0u);
  EXPECT_NE(base, reinterpret_cast<uintptr_t>(system));
  using HashData = HRESULT(WINAPI*)(const BYTE*, DWORD, BYTE*, DWORD);
  using StrToIntA = int(WINAPI*)(const char*);
  using PathFindExtensionA = char*(WINAPI*)(const char*);
  using StrCmpLogicalW = int(WINAPI*)(const wchar_t*, const wchar_t*);
  using StrFormatByteSizeA = char*(WINAPI*)(DWORD, char*, UINT);
  // What each copy computes, compared field by field.
  struct Results {
    std::vector<BYTE> hash = std::vector<BYTE>(16);
    int number, extension, order;
    char size[64] = {};
  };
  // run takes a lookup and calls each export once with fixed inputs.
  auto run = [](auto find) {
    Results r;
    const char* input = "hello, world";
    const char* path = "C:\\dir\\file.tar.gz";
    // 12 is the length of "hello, world".
    EXPECT_EQ(reinterpret_cast<HashData>(find("HashData"))(reinterpret_cast<const BYTE*>(input), 12, r.hash.data(), 16),
              S_OK);
    r.number = reinterpret_cast<StrToIntA>(find("StrToIntA"))("-1234xyz");
    // The extension's position as an offset into the path, comparable across both copies.
    r.extension = static_cast<int>(reinterpret_cast<PathFindExtensionA>(find("PathFindExtensionA"))(path) - path);
    // Logical ordering puts file10 after file9, so 1 is expected.
    r.order = reinterpret_cast<StrCmpLogicalW>(find("StrCmpLogicalW"))(L"file10", L"file9");
    // 1536 bytes formatted into a 64-byte buffer; the result must be non-empty and equal in both
    // copies.
    reinterpret_cast<StrFormatByteSizeA>(find("StrFormatByteSizeA"))(1536, r.size, sizeof r.size);
    return r;
  };
  for (const char* name : {"HashData", "StrToIntA", "PathFindExtensionA", "StrCmpLogicalW", "StrFormatByteSizeA"})
    ASSERT_NE(DuiMemoryModuleProc(base, name), nullptr) << name;
  Results mapped = run([&](const char* name) { return DuiMemoryModuleProc(base, name); });
  Results loaded = run([&](const char* name) { return GetProcAddress(system, name); });
  EXPECT_EQ(mapped.hash, loaded.hash);
  EXPECT_EQ(mapped.number, -1234);
  EXPECT_EQ(mapped.number, loaded.number);
  EXPECT_EQ(mapped.extension, loaded.extension);
  EXPECT_EQ(mapped.order, 1);
  EXPECT_EQ(mapped.order, loaded.order);
  EXPECT_STRNE(mapped.size, "");
  EXPECT_STREQ(mapped.size, loaded.size);
  EXPECT_EQ(DuiFreeMemoryModule(base), 1);
  FreeLibrary(system);
}
#endif

}  // namespace
