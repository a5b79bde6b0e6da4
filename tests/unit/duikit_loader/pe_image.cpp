/*
 * Implements the test image's header walks and the two memory helpers. Every lookup starts from
 * Nt, the NT header offset read from the DOS header, and reads through Get, so a field past the
 * bytes throws std::out_of_range. FileOffset maps an RVA to a file offset through the section
 * table, and ImportOf, FirstLookup and the relocation lookups build on it. GuardedByteSet places
 * bytes directly before an uncommitted page, and PreferredBaseTaken holds the image's preferred
 * base for its own lifetime.
 */
#include "tests/unit/duikit_loader/pe_image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace loader_test {

uint32_t Image::SizeOfImage() const { return GetNt<uint32_t>(offsetof(IMAGE_NT_HEADERS, OptionalHeader.SizeOfImage)); }

WORD Image::SectionCount() const { return GetNt<WORD>(offsetof(IMAGE_NT_HEADERS, FileHeader.NumberOfSections)); }

// Section headers follow the optional header, whose length is read from the file header rather
// than taken from sizeof.
size_t Image::Section(unsigned i) const {
  return Nt() + offsetof(IMAGE_NT_HEADERS, OptionalHeader) +
         GetNt<WORD>(offsetof(IMAGE_NT_HEADERS, FileHeader.SizeOfOptionalHeader)) + i * sizeof(IMAGE_SECTION_HEADER);
}

IMAGE_SECTION_HEADER Image::SectionHeader(unsigned i) const { return Get<IMAGE_SECTION_HEADER>(Section(i)); }

// Compares at most IMAGE_SIZEOF_SHORT_NAME bytes because a full-length section name has no
// terminator; gives -1 when no section matches.
int Image::SectionNamed(const char* name) const {
  for (unsigned i = 0; i < SectionCount(); ++i)
    if (std::strncmp(reinterpret_cast<const char*>(SectionHeader(i).Name), name, IMAGE_SIZEOF_SHORT_NAME) == 0)
      return static_cast<int>(i);
  return -1;
}

size_t Image::DirectoryAt(unsigned i) const {
  return Nt() + offsetof(IMAGE_NT_HEADERS, OptionalHeader.DataDirectory) + i * sizeof(IMAGE_DATA_DIRECTORY);
}

IMAGE_DATA_DIRECTORY Image::Directory(unsigned i) const { return Get<IMAGE_DATA_DIRECTORY>(DirectoryAt(i)); }

size_t Image::FileOffset(uint32_t rva) const {
  for (unsigned i = 0; i < SectionCount(); ++i) {
    IMAGE_SECTION_HEADER s = SectionHeader(i);
    // The >= test keeps the subtraction from wrapping. Only raw data counts, so an address in a
    // section's uninitialized tail throws. Example: VirtualAddress 0x1000, SizeOfRawData 0x200,
    // PointerToRawData 0x400 maps rva 0x1010 to 0x410.
    if (rva >= s.VirtualAddress && rva - s.VirtualAddress < s.SizeOfRawData)
      return s.PointerToRawData + (rva - s.VirtualAddress);
  }
  throw std::out_of_range("address outside the test image's sections");
}

size_t Image::ImportOf(const char* library) const {
  // Descriptors are walked until one with Name 0 ends the table; library names compare without
  // regard to case.
  for (size_t at = FileOffset(Directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress);;
       at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    auto d = Get<IMAGE_IMPORT_DESCRIPTOR>(at);
    if (d.Name == 0) throw std::out_of_range(std::string("no import from ") + library);
    if (_stricmp(reinterpret_cast<const char*>(bytes.data() + FileOffset(d.Name)), library) == 0) return at;
  }
}

size_t Image::FirstLookup(const char* library) const {
  return FileOffset(Get<IMAGE_IMPORT_DESCRIPTOR>(ImportOf(library)).OriginalFirstThunk);
}

void Image::ReplaceText(const std::string& from, const std::string& to) {
  // Keeping the terminators means "a.dll" does not match inside "a.dllx", and equal sizes mean the
  // texts have equal length.
  std::string f(from.c_str(), from.size() + 1), t(to.c_str(), to.size() + 1);  // with the terminator
  // Only the first occurrence is replaced.
  auto at = std::search(bytes.begin(), bytes.end(), f.begin(), f.end());
  if (at == bytes.end() || f.size() != t.size()) throw std::out_of_range("no " + from + " to replace");
  std::copy(t.begin(), t.end(), at);
}

size_t Image::FirstRelocationBlock() const {
  return FileOffset(Directory(IMAGE_DIRECTORY_ENTRY_BASERELOC).VirtualAddress);
}

size_t Image::LastRelocationBlock() const {
  IMAGE_DATA_DIRECTORY d = Directory(IMAGE_DIRECTORY_ENTRY_BASERELOC);
  uint32_t at = 0;
  // Each block's size is the uint32 at offset 4 of the block. Example: directory Size 0x30 with
  // blocks of 0x10 and 0x20 moves at to 0x10, then stops because 0x10 + 0x20 is not below 0x30.
  while (at + Get<uint32_t>(FileOffset(d.VirtualAddress + at) + 4) < d.Size)
    at += Get<uint32_t>(FileOffset(d.VirtualAddress + at) + 4);
  return FileOffset(d.VirtualAddress + at);
}

GuardedByteSet::GuardedByteSet(const std::vector<uint8_t>& bytes) {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  size_t page = info.dwPageSize;
  // Rounds the data plus its 8-byte prefix up to whole pages: with 4096-byte pages, 100 bytes need
  // 108 and give 4096.
  size_t readable = (bytes.size() + 8 + page - 1) / page * page;
  // The extra page is only reserved, so it stays inaccessible.
  region_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, readable + page, MEM_RESERVE, PAGE_NOACCESS));
  VirtualAlloc(region_, readable, MEM_COMMIT, PAGE_READWRITE);
  // The data ends exactly at the end of the committed pages.
  data_ = region_ + readable - bytes.size();
  uint32_t header[2] = {1, static_cast<uint32_t>(bytes.size())};
  std::memcpy(data_ - 8, header, sizeof header);
  if (!bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
}

GuardedByteSet::~GuardedByteSet() { VirtualFree(region_, 0, MEM_RELEASE); }

PreferredBaseTaken::PreferredBaseTaken(const Image& image, bool take) {
  auto base = image.GetNt<uintptr_t>(offsetof(IMAGE_NT_HEADERS, OptionalHeader.ImageBase));
  // Reserves 64 KiB at the preferred base. On failure the test is marked failed but continues, and
  // the null taken_ makes the destructor free nothing.
  taken_ = take ? VirtualAlloc(reinterpret_cast<void*>(base), 0x10000, MEM_RESERVE, PAGE_NOACCESS) : nullptr;
  if (take && !taken_) ADD_FAILURE() << "the preferred base is in use already";
}

PreferredBaseTaken::~PreferredBaseTaken() {
  if (taken_) VirtualFree(taken_, 0, MEM_RELEASE);
}

}  // namespace loader_test
