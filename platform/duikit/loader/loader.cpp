#include "platform/duikit/loader/loader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

#if defined(__x86_64__) || defined(_M_X64)
constexpr WORD kMachine = IMAGE_FILE_MACHINE_AMD64;
#elif defined(__i386__) || defined(_M_IX86)
constexpr WORD kMachine = IMAGE_FILE_MACHINE_I386;
#else
#error "the loader maps x86 and x86-64 images only"
#endif

// A mapped image. The headers are kept as validated at load time: the mapped copy is writable,
// and trusting it later would let a stray write steer the detach call or the export lookup.
struct Module {
  Module* next = nullptr;
  uint8_t* base = nullptr;
  uint32_t size = 0;
  uint32_t ntOffset = 0;
  IMAGE_NT_HEADERS nt{};
  std::vector<HMODULE> libraries;  // loaded for the imports; released with the image
  void* unwindTable = nullptr;     // registered so that exceptions can unwind through the image
};

// Known images, so that freeing or looking up anything else is refused instead of crashing.
SRWLOCK gLock = SRWLOCK_INIT;
Module* gModules = nullptr;

// Offsets come from the image and need not be aligned, so every access goes through memcpy.
template <typename T>
T Get(const uint8_t* p) {
  T value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

template <typename T>
void Put(uint8_t* p, T value) {
  std::memcpy(p, &value, sizeof value);
}

// [offset, offset + bytes) lies within `limit`; 64-bit arithmetic, so 32-bit fields cannot wrap.
bool Within(uint64_t limit, uint64_t offset, uint64_t bytes) { return offset <= limit && bytes <= limit - offset; }

IMAGE_DATA_DIRECTORY Directory(const Module& m, unsigned index) {
  if (index >= m.nt.OptionalHeader.NumberOfRvaAndSizes) return {};
  return m.nt.OptionalHeader.DataDirectory[index];
}

// A zero-terminated string at `rva` that ends inside the image, or null.
const char* String(const Module& m, uint64_t rva) {
  if (rva >= m.size) return nullptr;
  const char* s = reinterpret_cast<const char*>(m.base + rva);
  return strnlen(s, m.size - rva) < m.size - rva ? s : nullptr;
}

// The bytes a section occupies in memory; some linkers leave VirtualSize zero.
DWORD Extent(const IMAGE_SECTION_HEADER& s) { return s.Misc.VirtualSize ? s.Misc.VirtualSize : s.SizeOfRawData; }

IMAGE_SECTION_HEADER Section(const uint8_t* image, uint32_t ntOffset, const IMAGE_NT_HEADERS& nt, unsigned i) {
  size_t table = ntOffset + offsetof(IMAGE_NT_HEADERS, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  return Get<IMAGE_SECTION_HEADER>(image + table + i * sizeof(IMAGE_SECTION_HEADER));
}

// Everything mapping relies on, read from the `length` bytes that exist and nothing beyond.
bool ReadHeaders(const uint8_t* image, uint32_t length, IMAGE_NT_HEADERS* nt, uint32_t* ntOffset) {
  if (length < sizeof(IMAGE_DOS_HEADER)) return false;
  auto dos = Get<IMAGE_DOS_HEADER>(image);
  *ntOffset = static_cast<uint32_t>(dos.e_lfanew);
  if (dos.e_magic != IMAGE_DOS_SIGNATURE || !Within(length, *ntOffset, sizeof(IMAGE_NT_HEADERS))) return false;
  *nt = Get<IMAGE_NT_HEADERS>(image + *ntOffset);
  const IMAGE_FILE_HEADER& file = nt->FileHeader;
  const IMAGE_OPTIONAL_HEADER& opt = nt->OptionalHeader;
  if (nt->Signature != IMAGE_NT_SIGNATURE || !(file.Characteristics & IMAGE_FILE_EXECUTABLE_IMAGE)) return false;
  // Only an image built for this process's machine and bitness can run in it.
  if (file.Machine != kMachine || opt.Magic != IMAGE_NT_OPTIONAL_HDR_MAGIC) return false;
  uint64_t tableEnd = uint64_t{*ntOffset} + offsetof(IMAGE_NT_HEADERS, OptionalHeader) + file.SizeOfOptionalHeader +
                      uint64_t{file.NumberOfSections} * sizeof(IMAGE_SECTION_HEADER);
  // The headers hold the section table and lie within the file; the image holds them and the entry point.
  if (opt.SizeOfHeaders < tableEnd || opt.SizeOfHeaders > length || opt.SizeOfHeaders > opt.SizeOfImage ||
      opt.AddressOfEntryPoint >= opt.SizeOfImage)
    return false;
  for (unsigned i = 0; i < file.NumberOfSections; ++i) {
    IMAGE_SECTION_HEADER s = Section(image, *ntOffset, *nt, i);
    if (s.SizeOfRawData && !Within(length, s.PointerToRawData, s.SizeOfRawData)) return false;
    if (!Within(opt.SizeOfImage, s.VirtualAddress, Extent(s))) return false;
  }
  return true;
}

// Reserves the image at its preferred base when free, else anywhere, and copies headers and sections.
Module* Map(const uint8_t* image, const IMAGE_NT_HEADERS& nt, uint32_t ntOffset) {
  const IMAGE_OPTIONAL_HEADER& opt = nt.OptionalHeader;
  const DWORD kind = MEM_RESERVE | MEM_COMMIT;
  void* base = VirtualAlloc(reinterpret_cast<void*>(static_cast<uintptr_t>(opt.ImageBase)), opt.SizeOfImage, kind,
                            PAGE_EXECUTE_READWRITE);
  if (!base && !(nt.FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED))
    base = VirtualAlloc(nullptr, opt.SizeOfImage, kind, PAGE_EXECUTE_READWRITE);
  if (!base) return nullptr;
  auto* m = new Module;
  m->base = static_cast<uint8_t*>(base);
  m->size = opt.SizeOfImage;
  m->ntOffset = ntOffset;
  m->nt = nt;
  // Fresh pages are zero, which is what a section must hold beyond its raw data.
  std::memcpy(m->base, image, opt.SizeOfHeaders);
  for (unsigned i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
    IMAGE_SECTION_HEADER s = Section(image, ntOffset, nt, i);
    std::memcpy(m->base + s.VirtualAddress, image + s.PointerToRawData, std::min(s.SizeOfRawData, Extent(s)));
  }
  return m;
}

// Adds `delta` to a pointer-sized or 32-bit field that must lie inside the image.
template <typename T>
bool Adjust(const Module& m, uint64_t rva, uintptr_t delta) {
  if (!Within(m.size, rva, sizeof(T))) return false;
  Put<T>(m.base + rva, static_cast<T>(Get<T>(m.base + rva) + delta));
  return true;
}

bool Relocate(const Module& m) {
  uintptr_t delta = reinterpret_cast<uintptr_t>(m.base) - static_cast<uintptr_t>(m.nt.OptionalHeader.ImageBase);
  IMAGE_DATA_DIRECTORY dir = Directory(m, IMAGE_DIRECTORY_ENTRY_BASERELOC);
  if (delta == 0 || dir.Size == 0) return true;  // an image without relocations has nothing to fix
  if (!Within(m.size, dir.VirtualAddress, dir.Size)) return false;
  for (uint32_t at = 0; dir.Size - at >= sizeof(IMAGE_BASE_RELOCATION);) {
    auto block = Get<IMAGE_BASE_RELOCATION>(m.base + dir.VirtualAddress + at);
    if (block.SizeOfBlock < sizeof block || block.SizeOfBlock > dir.Size - at) return false;
    for (uint32_t e = sizeof block; e + sizeof(WORD) <= block.SizeOfBlock; e += sizeof(WORD)) {
      WORD entry = Get<WORD>(m.base + dir.VirtualAddress + at + e);
      uint64_t rva = uint64_t{block.VirtualAddress} + (entry & 0xfff);
      bool ok = true;
      switch (entry >> 12) {
        case IMAGE_REL_BASED_ABSOLUTE:
          break;  // padding
        case IMAGE_REL_BASED_HIGHLOW:
          ok = Adjust<uint32_t>(m, rva, delta);
          break;
#ifdef _WIN64
        case IMAGE_REL_BASED_DIR64:
          ok = Adjust<uint64_t>(m, rva, delta);
          break;
#endif
        default:
          ok = false;  // a kind this machine's images do not use
      }
      if (!ok) return false;
    }
    at += block.SizeOfBlock;
  }
  return true;
}

// Fills every import address table; the resolver comes first, the system after it. A library is
// loaded only when the resolver leaves one of its names to the system.
bool BindImports(Module& m, DuiImportResolver resolver, intptr_t value) {
  IMAGE_DATA_DIRECTORY dir = Directory(m, IMAGE_DIRECTORY_ENTRY_IMPORT);
  if (dir.Size == 0) return true;
  for (uint64_t at = dir.VirtualAddress;; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    if (!Within(m.size, at, sizeof(IMAGE_IMPORT_DESCRIPTOR))) return false;
    auto desc = Get<IMAGE_IMPORT_DESCRIPTOR>(m.base + at);
    if (desc.Name == 0) return true;
    const char* library = String(m, desc.Name);
    if (!library) return false;
    HMODULE handle = nullptr;
    uint64_t lookup = desc.OriginalFirstThunk ? desc.OriginalFirstThunk : desc.FirstThunk;
    for (uint64_t i = 0;; i += sizeof(uintptr_t)) {
      if (!Within(m.size, lookup + i, sizeof(uintptr_t)) || !Within(m.size, desc.FirstThunk + i, sizeof(uintptr_t)))
        return false;
      auto thunk = Get<uintptr_t>(m.base + lookup + i);
      if (thunk == 0) {
        // The address table ends with the lookup table: an entry left unbound would be called as it stands.
        if (Get<uintptr_t>(m.base + desc.FirstThunk + i) != 0) return false;
        break;
      }
      const char* name = IMAGE_SNAP_BY_ORDINAL(thunk)
                             ? reinterpret_cast<const char*>(static_cast<uintptr_t>(IMAGE_ORDINAL(thunk)))
                             : String(m, uint64_t{thunk} + sizeof(WORD));  // the name follows a 16-bit hint
      if (!name) return false;
      FARPROC proc = resolver ? resolver(library, name, value) : nullptr;
      if (!proc) {
        if (!handle) {
          if (!(handle = LoadLibraryA(library))) return false;
          m.libraries.push_back(handle);
        }
        if (!(proc = GetProcAddress(handle, name))) return false;
      }
      Put(m.base + desc.FirstThunk + i, reinterpret_cast<uintptr_t>(proc));
    }
  }
}

// On x86-64 exceptions unwind through tables the system finds only for images it loaded itself.
void RegisterUnwindTables(Module& m) {
#ifdef _WIN64
  IMAGE_DATA_DIRECTORY dir = Directory(m, IMAGE_DIRECTORY_ENTRY_EXCEPTION);
  DWORD count = dir.Size / sizeof(RUNTIME_FUNCTION);
  if (count == 0 || !Within(m.size, dir.VirtualAddress, dir.Size)) return;
  auto* table = reinterpret_cast<PRUNTIME_FUNCTION>(m.base + dir.VirtualAddress);
  if (RtlAddFunctionTable(table, count, reinterpret_cast<DWORD64>(m.base))) m.unwindTable = table;
#endif
}

// Calls a DLL's entry point; true when there is none to call.
bool Notify(const Module& m, DWORD reason) {
  DWORD entry = m.nt.OptionalHeader.AddressOfEntryPoint;
  if (!(m.nt.FileHeader.Characteristics & IMAGE_FILE_DLL) || entry == 0) return true;
  auto entryPoint = reinterpret_cast<BOOL(WINAPI*)(HINSTANCE, DWORD, void*)>(m.base + entry);
  return entryPoint(reinterpret_cast<HINSTANCE>(m.base), reason, nullptr) != FALSE;
}

void Release(Module* m) {
#ifdef _WIN64
  if (m->unwindTable) RtlDeleteFunctionTable(static_cast<PRUNTIME_FUNCTION>(m->unwindTable));
#endif
  for (auto it = m->libraries.rbegin(); it != m->libraries.rend(); ++it) FreeLibrary(*it);
  VirtualFree(m->base, 0, MEM_RELEASE);
  delete m;
}

void Link(Module* m) {
  AcquireSRWLockExclusive(&gLock);
  m->next = gModules;
  gModules = m;
  ReleaseSRWLockExclusive(&gLock);
}

// Takes a known image out of the list; when asked, only if its mapped headers still read as an image.
Module* Unlink(uintptr_t base, bool intactHeadersOnly) {
  AcquireSRWLockExclusive(&gLock);
  Module** link = &gModules;
  while (*link && reinterpret_cast<uintptr_t>((*link)->base) != base) link = &(*link)->next;
  Module* m = *link;
  if (m && intactHeadersOnly &&
      (std::memcmp(m->base, "MZ", 2) != 0 || std::memcmp(m->base + m->ntOffset, "PE\0\0", 4) != 0))
    m = nullptr;
  if (m) *link = m->next;
  ReleaseSRWLockExclusive(&gLock);
  return m;
}

FARPROC FindExport(const Module& m, const char* name) {
  IMAGE_DATA_DIRECTORY dir = Directory(m, IMAGE_DIRECTORY_ENTRY_EXPORT);
  if (dir.Size == 0 || !Within(m.size, dir.VirtualAddress, sizeof(IMAGE_EXPORT_DIRECTORY))) return nullptr;
  auto exports = Get<IMAGE_EXPORT_DIRECTORY>(m.base + dir.VirtualAddress);
  uint64_t index = UINT64_MAX;
  if (reinterpret_cast<uintptr_t>(name) < 0x10000) {
    uintptr_t ordinal = reinterpret_cast<uintptr_t>(name);
    if (ordinal >= exports.Base) index = ordinal - exports.Base;
  } else if (Within(m.size, exports.AddressOfNames, uint64_t{exports.NumberOfNames} * 4) &&
             Within(m.size, exports.AddressOfNameOrdinals, uint64_t{exports.NumberOfNames} * 2)) {
    for (DWORD i = 0; i < exports.NumberOfNames && index == UINT64_MAX; ++i) {
      const char* candidate = String(m, Get<DWORD>(m.base + exports.AddressOfNames + i * 4));
      if (candidate && std::strcmp(candidate, name) == 0)
        index = Get<WORD>(m.base + exports.AddressOfNameOrdinals + i * 2);
    }
  }
  if (index >= exports.NumberOfFunctions || !Within(m.size, exports.AddressOfFunctions + index * 4, 4)) return nullptr;
  DWORD rva = Get<DWORD>(m.base + exports.AddressOfFunctions + index * 4);
  // Zero marks an unused ordinal; an address inside the export directory is a forwarder's text.
  if (rva == 0 || rva >= m.size || (rva >= dir.VirtualAddress && rva - dir.VirtualAddress < dir.Size)) return nullptr;
  return reinterpret_cast<FARPROC>(m.base + rva);
}

}  // namespace

const uint8_t* DuiByteSetData(RtByteSet* bytes) { return bytes && *bytes ? *bytes + 8 : nullptr; }

uintptr_t DuiLoadMemoryModule(const uint8_t* image, DuiImportResolver resolver, intptr_t resolverValue) {
  IMAGE_NT_HEADERS nt;
  uint32_t ntOffset;
  if (!image || !ReadHeaders(image, Get<uint32_t>(image - 4), &nt, &ntOffset)) return 0;
  Module* m = Map(image, nt, ntOffset);
  if (!m) return 0;
  if (!Relocate(*m) || !BindImports(*m, resolver, resolverValue)) {
    Release(m);
    return 0;
  }
  RegisterUnwindTables(*m);
  FlushInstructionCache(GetCurrentProcess(), m->base, m->size);
  // Known before the entry point runs, so that it may already look up its own exports.
  Link(m);
  if (!Notify(*m, DLL_PROCESS_ATTACH)) {
    Unlink(reinterpret_cast<uintptr_t>(m->base), false);
    Notify(*m, DLL_PROCESS_DETACH);  // as the system does when attaching fails
    Release(m);
    return 0;
  }
  return reinterpret_cast<uintptr_t>(m->base);
}

int32_t DuiFreeMemoryModule(uintptr_t base) {
  Module* m = Unlink(base, true);
  if (!m) return 0;
  Notify(*m, DLL_PROCESS_DETACH);
  Release(m);
  return 1;
}

FARPROC DuiMemoryModuleProc(uintptr_t base, const char* name) {
  AcquireSRWLockShared(&gLock);
  const Module* m = gModules;
  while (m && reinterpret_cast<uintptr_t>(m->base) != base) m = m->next;
  FARPROC proc = m ? FindExport(*m, name) : nullptr;
  ReleaseSRWLockShared(&gLock);
  return proc;
}
