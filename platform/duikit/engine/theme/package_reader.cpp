#include "platform/duikit/engine/theme/package_reader.h"

#include <zlib.h>

#include <cstring>

namespace dui::theme_detail {
namespace {

constexpr size_t kHeaderSize = 16;
constexpr uint16_t kVersion = 1;
constexpr size_t kMaxNameField = 64;
// Guards against a forged inflated length making us reserve gigabytes.
constexpr uint32_t kMaxInflated = 64u << 20;

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

bool Inflate(const uint8_t* in, uint32_t inSize, uint32_t outSize, std::vector<uint8_t>* out) {
  out->assign(outSize, 0);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(in);
  z.avail_in = inSize;
  z.next_out = out->data();
  z.avail_out = outSize;
  int rc = inflate(&z, Z_FINISH);
  // The stream must end exactly where the package ends and fill exactly the declared size.
  bool ok = rc == Z_STREAM_END && z.avail_in == 0 && z.total_out == outSize;
  inflateEnd(&z);
  return ok;
}

}  // namespace

bool ReadPackage(const uint8_t* data, size_t size, PackageContents* out) {
  if (!data || size < kHeaderSize) return false;
  if (std::memcmp(data, "DKTP", 4) != 0 || Le16(data + 4) != kVersion) return false;
  size_t nameField = data[6];
  uint8_t flags = data[7];
  uint32_t compressed = Le32(data + 8);
  uint32_t inflated = Le32(data + 12);
  // Unknown flags mean features (a password among them) that this reader cannot honour.
  if (flags != 0 || nameField == 0 || nameField > kMaxNameField) return false;
  if (size - kHeaderSize < nameField || size - kHeaderSize - nameField != compressed) return false;
  if (inflated < 4 || inflated > kMaxInflated) return false;

  const uint8_t* name = data + kHeaderSize;
  const void* end = std::memchr(name, 0, nameField);
  out->name.assign(name, end ? static_cast<const uint8_t*>(end) : name + nameField);
  return Inflate(data + kHeaderSize + nameField, compressed, inflated, &out->inflated);
}

}  // namespace dui::theme_detail
