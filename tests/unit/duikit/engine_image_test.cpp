// The embedded engine image: a byte set holding a DLL of this build's machine that exports the
// ordinal table and nothing by name, and imports only the system's DLLs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/duikit/engine/engine_api.h"
#include "platform/duikit/engine_image.h"

namespace {

// A view of the DLL held inside the byte set, with the NT headers and section table that Open
// locates.
struct Image {
  const uint8_t* bytes;
  size_t size;
  const IMAGE_NT_HEADERS* nt;
  const IMAGE_SECTION_HEADER* sections;

  // File offset of an RVA, or 0 when it lies in no section's raw data.
  size_t Offset(uint32_t rva) const {
    for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
      const IMAGE_SECTION_HEADER& s = sections[i];
      if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData)
        return s.PointerToRawData + (rva - s.VirtualAddress);
    }
    return 0;
  }
  template <typename T>
  const T* At(uint32_t rva) const {
    size_t offset = Offset(rva);
    // Also refuses a T that would run past the end of the DLL's bytes, so each test can assert on
    // null instead of reading out of range.
    return offset && offset + sizeof(T) <= size ? reinterpret_cast<const T*>(bytes + offset) : nullptr;
  }
};

// The byte set's second int32 is the DLL's length and the DLL starts at offset 8. The DOS header's
// e_lfanew leads to the NT headers, and the section table follows them. Nothing is checked here;
// the first test checks the signatures.
Image Open() {
  int32_t header[2];
  std::memcpy(header, kDuiEngineImage, 8);
  Image image{kDuiEngineImage + 8, size_t(header[1]), nullptr, nullptr};
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.bytes);
  image.nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image.bytes + dos->e_lfanew);
  image.sections = IMAGE_FIRST_SECTION(image.nt);
  return image;
}

TEST(EngineImage, IsAByteSetHoldingADllOfThisMachine) {
  int32_t header[2];
  std::memcpy(header, kDuiEngineImage, 8);
  EXPECT_EQ(header[0], 1);
  ASSERT_GT(header[1], 4096);
  Image image = Open();
  EXPECT_EQ(image.bytes[0], 'M');
  EXPECT_EQ(image.bytes[1], 'Z');
  EXPECT_EQ(image.nt->Signature, IMAGE_NT_SIGNATURE);
  EXPECT_TRUE(image.nt->FileHeader.Characteristics & IMAGE_FILE_DLL);
  EXPECT_TRUE(image.nt->FileHeader.Characteristics & IMAGE_FILE_EXECUTABLE_IMAGE);
#ifdef _WIN64
  EXPECT_EQ(image.nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
#else
  EXPECT_EQ(image.nt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
#endif
  // Mapping needs relocations: the base it lands at is never the preferred one.
  EXPECT_GT(image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u);
}

TEST(EngineImage, ExportsTheOrdinalTableAndNoNames) {
  Image image = Open();
  const IMAGE_DATA_DIRECTORY& dir = image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  auto exports = image.At<IMAGE_EXPORT_DIRECTORY>(dir.VirtualAddress);
  ASSERT_NE(exports, nullptr);
  EXPECT_EQ(exports->NumberOfNames, 0u);
  std::set<uint32_t> expected;
// The entry-point list expands this macro once per engine entry point, and this expansion keeps
// only each ordinal, building the set that the exports must equal.
#define DUI_EXPECT_ORDINAL(ordinal, name, result, params) expected.insert(ordinal);
  DUI_ENGINE_ENTRY_POINTS(DUI_EXPECT_ORDINAL)
#undef DUI_EXPECT_ORDINAL
  std::set<uint32_t> present;
  // A slot holding RVA 0 is a gap in the ordinal range. A nonzero slot i is exported as ordinal
  // Base + i, so Base 1 and slot 2 give ordinal 3.
  for (uint32_t i = 0; i < exports->NumberOfFunctions; ++i) {
    auto rva = image.At<uint32_t>(exports->AddressOfFunctions + 4 * i);
    ASSERT_NE(rva, nullptr);
    if (*rva) present.insert(exports->Base + i);
  }
  EXPECT_EQ(present, expected);
}

TEST(EngineImage, ImportsOnlyTheSystemsDlls) {
  Image image = Open();
  const std::set<std::string> allowed = {"kernel32.dll", "user32.dll", "gdi32.dll",  "gdiplus.dll",  "ole32.dll",
                                         "shlwapi.dll",  "winmm.dll",  "msvcrt.dll", "advapi32.dll", "oleaut32.dll",
                                         "msimg32.dll",  "dwmapi.dll", "ntdll.dll",  "uxtheme.dll"};
  const IMAGE_DATA_DIRECTORY& dir = image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  std::vector<std::string> names;
  // The import descriptors are read until one has a zero Name.
  for (uint32_t rva = dir.VirtualAddress;; rva += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    auto d = image.At<IMAGE_IMPORT_DESCRIPTOR>(rva);
    ASSERT_NE(d, nullptr);
    if (!d->Name) break;
    size_t offset = image.Offset(d->Name);
    ASSERT_NE(offset, 0u);
    std::string name(reinterpret_cast<const char*>(image.bytes + offset));
    // Lowering the case lets KERNEL32.dll and kernel32.dll match the same entry in the allowed
    // list.
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(std::tolower(c)); });
    names.push_back(name);
  }
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_TRUE(allowed.count(name)) << name << " is not a system DLL";
}

TEST(EngineImage, HasNoThreadLocalDataOfItsOwn) {
  // The C run time's TLS directory may be there, but no variable may live in it: a module mapped
  // from memory gets no TLS slot from the system.
  Image image = Open();
  const IMAGE_DATA_DIRECTORY& dir = image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
  if (!dir.VirtualAddress) return;
  auto tls = image.At<IMAGE_TLS_DIRECTORY>(dir.VirtualAddress);
  ASSERT_NE(tls, nullptr);
  // The TLS template's size plus its zero fill must stay within 16 bytes.
  EXPECT_LE(tls->EndAddressOfRawData - tls->StartAddressOfRawData + tls->SizeOfZeroFill, 16u);
}

}  // namespace
