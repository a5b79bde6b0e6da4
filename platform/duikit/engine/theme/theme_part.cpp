// Typed reads of a part's attributes; malformed values count as absent.
#include <climits>

#include "platform/duikit/engine/theme/theme.h"

namespace dui {
namespace {

const std::string* Find(const std::map<std::string, std::string>& attributes, const char* key) {
  // A null key reads as absent, so Int and Colour return their fallback and Rect returns all
  // zeros.
  if (!key) return nullptr;
  auto it = attributes.find(key);
  return it == attributes.end() ? nullptr : &it->second;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// One decimal integer between p and end, surrounding blanks allowed.
bool ParseInt(const char* p, const char* end, int* out) {
  while (p < end && IsSpace(*p)) ++p;
  while (end > p && IsSpace(end[-1])) --end;
  // The sign is noted before it is skipped. A lone sign fails, and so does a blank after the sign,
  // because blanks are trimmed only at the ends.
  bool negative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  if (p == end) return false;
  long long value = 0;
  for (; p < end; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + (*p - '0');
    // Capping at INT_MAX + 1 keeps the long long from overflowing on long digit runs and still
    // lets "-2147483648" through; "2147483648" passes here and is rejected once the sign is
    // applied.
    if (value > INT_MAX + 1LL) return false;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return false;
  *out = int(value);
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int ThemePart::Int(const char* attribute, int fallback) const {
  const std::string* text = Find(attributes, attribute);
  int value = 0;
  // Absent or malformed text, such as "12px" or "3.5", gives the fallback.
  if (!text || !ParseInt(text->data(), text->data() + text->size(), &value)) return fallback;
  return value;
}

RECT ThemePart::Rect(const char* attribute) const {
  RECT none{0, 0, 0, 0};
  const std::string* text = Find(attributes, attribute);
  if (!text) return none;
  int v[4];
  const char* p = text->data();
  const char* end = p + text->size();
  for (int i = 0; i < 4; ++i) {
    const char* comma = p;
    while (comma < end && *comma != ',') ++comma;
    // The first three values must each end at a comma and the last must run to the end. "1, 2, 3,
    // 4" gives {1, 2, 3, 4}, while "1,2,3" or "1,2,3,4,5" gives all zeros.
    if ((i < 3) != (comma < end) || !ParseInt(p, comma, &v[i])) return none;
    p = comma + 1;
  }
  return RECT{v[0], v[1], v[2], v[3]};
}

uint32_t ThemePart::Colour(const char* attribute, uint32_t fallback) const {
  const std::string* text = Find(attributes, attribute);
  if (!text || (text->size() != 7 && text->size() != 9) || (*text)[0] != '#') return fallback;
  uint32_t value = 0;
  for (size_t i = 1; i < text->size(); ++i) {
    int d = HexDigit((*text)[i]);
    if (d < 0) return fallback;
    value = value << 4 | uint32_t(d);
  }
  // Six digits get 0xFF as the top byte, so "#336699" gives 0xFF336699, while "#80336699" gives
  // 0x80336699 as written.
  return text->size() == 7 ? 0xFF000000u | value : value;
}

const ThemeImage* ThemePart::Image(const char* state) const {
  if (!state) return nullptr;
  auto it = images.find(state);
  return it == images.end() ? nullptr : &it->second;
}

const ThemeImage* FindImage(const ThemePart* part, const char* state) {
  const ThemeImage* image = part ? part->Image(state) : nullptr;
  // An image with a non-positive side, or fewer pixels than width times height (multiplied in
  // size_t), is reported as missing.
  if (image &&
      (image->width <= 0 || image->height <= 0 || image->pixels.size() < size_t(image->width) * size_t(image->height)))
    return nullptr;
  return image;
}

}  // namespace dui
