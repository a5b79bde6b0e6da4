// Support for the loader's tests: a DLL's file bytes with the fields that the malformed cases read
// and break, a byte set whose end is the end of readable memory, and an image's preferred base
// kept occupied.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace loader_test {

// Every access outside the bytes throws std::out_of_range: a case that misses its field fails
// instead of editing something else.
struct Image {
  std::vector<uint8_t> bytes;

  template <typename T>
  T Get(size_t at) const {
    if (at + sizeof(T) > bytes.size()) throw std::out_of_range("field beyond the test image");
    T v;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
  }
  template <typename T>
  void Put(size_t at, T v) {
    if (at + sizeof(T) > bytes.size()) throw std::out_of_range("field beyond the test image");
    std::memcpy(bytes.data() + at, &v, sizeof v);
  }

  size_t Nt() const { return Get<uint32_t>(offsetof(IMAGE_DOS_HEADER, e_lfanew)); }
  template <typename T>
  T GetNt(size_t field) const {
    return Get<T>(Nt() + field);
  }
  template <typename T>
  void PutNt(size_t field, T v) {
    Put<T>(Nt() + field, v);
  }

  uint32_t SizeOfImage() const;
  WORD SectionCount() const;
  size_t Section(unsigned i) const;
  IMAGE_SECTION_HEADER SectionHeader(unsigned i) const;
  int SectionNamed(const char* name) const;
  size_t DirectoryAt(unsigned i) const;
  IMAGE_DATA_DIRECTORY Directory(unsigned i) const;

  size_t FileOffset(uint32_t rva) const;
  // The file offset of the import descriptor naming `library`.
  size_t ImportOf(const char* library) const;
  // The file offset of the first entry in the lookup table of an import.
  size_t FirstLookup(const char* library) const;
  // Replaces a zero-terminated text by one of the same length.
  void ReplaceText(const std::string& from, const std::string& to);
  size_t FirstRelocationBlock() const;
  size_t LastRelocationBlock() const;
};

// A byte set whose last byte ends the readable memory: any read past its length faults.
class GuardedByteSet {
 public:
  explicit GuardedByteSet(const std::vector<uint8_t>& bytes);
  ~GuardedByteSet();
  GuardedByteSet(const GuardedByteSet&) = delete;
  GuardedByteSet& operator=(const GuardedByteSet&) = delete;
  const uint8_t* data() const { return data_; }

 private:
  uint8_t* region_;
  uint8_t* data_;
};

// Keeps an image's preferred base occupied when asked, so that mapping it must relocate.
class PreferredBaseTaken {
 public:
  PreferredBaseTaken(const Image& image, bool take);
  ~PreferredBaseTaken();
  PreferredBaseTaken(const PreferredBaseTaken&) = delete;
  PreferredBaseTaken& operator=(const PreferredBaseTaken&) = delete;

 private:
  void* taken_;
};

}  // namespace loader_test
