// Theme packages. Layout (integers little-endian):
//   0   4  magic "DKTP"
//   4   2  format version, 1
//   6   1  name field length N (5 in the default package, 10 in the question window's)
//   7   1  flags, 0; set bits mark features (a password among them) this reader refuses
//   8   4  length of the zlib stream
//   12  4  inflated length
//   16  N  package name, ASCII, zero-padded
//   16+N   zlib stream, running exactly to the end of the package
// Inflated: a 4-byte XML length, the XML (gb2312, root DuiThemesPack), then the image data that
// <Image state=".." offset=".." length=".."/> elements inside the parts point into.
// resources/themes/build_packages.py writes them.
#include "platform/duikit/engine/theme/theme.h"

#include <cstring>
#include <new>

#include "platform/duikit/engine/picture_decoder.h"
#include "platform/duikit/engine/theme/package_reader.h"
#include "platform/duikit/engine/theme/theme_xml.h"

namespace dui {
namespace {

std::unique_ptr<Theme> Build(const uint8_t* data, size_t size) {
  theme_detail::PackageContents contents;
  if (!theme_detail::ReadPackage(data, size, &contents)) return nullptr;
  const std::vector<uint8_t>& inflated = contents.inflated;
  const uint8_t* p = inflated.data();
  size_t xmlSize = p[0] | p[1] << 8 | p[2] << 16 | size_t(p[3]) << 24;
  if (xmlSize > inflated.size() - 4) return nullptr;
  const uint8_t* images = p + 4 + xmlSize;
  size_t imagesSize = inflated.size() - 4 - xmlSize;

  theme_detail::ThemeDocument doc;
  if (!theme_detail::ParseThemeXml(p + 4, xmlSize, &doc)) return nullptr;

  auto theme = std::make_unique<Theme>();
  theme->name = std::move(contents.name);
  theme->attributes = std::move(doc.attributes);
  theme->parts.reserve(doc.parts.size());
  for (theme_detail::PartSource& source : doc.parts) {
    ThemePart part;
    part.name = std::move(source.name);
    part.attributes = std::move(source.attributes);
    for (const theme_detail::ImageRef& ref : source.images) {
      if (ref.offset > imagesSize || ref.length > imagesSize - ref.offset) return nullptr;
      DecodedPicture picture;
      if (!DecodePicture(images + ref.offset, ref.length, &picture)) return nullptr;
      part.images.emplace(ref.state, ThemeImage{picture.width, picture.height, std::move(picture.frames[0])});
    }
    theme->parts.push_back(std::move(part));
  }
  return theme;
}

}  // namespace

std::unique_ptr<Theme> Theme::Load(const uint8_t* data, size_t size, const wchar_t* password) {
  // Packages carry no password, so a given one has nothing to unlock and is ignored.
  (void)password;
  // Nothing may escape into the engine's callers, which are not C++.
  try {
    return Build(data, size);
  } catch (...) {
    return nullptr;
  }
}

const ThemePart* Theme::Part(const char* partName) const {
  if (!partName) return nullptr;
  for (const ThemePart& part : parts)
    if (part.name == partName) return &part;
  return nullptr;
}

}  // namespace dui
