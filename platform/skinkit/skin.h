// A skin ready to draw: the block checked, its pictures decoded.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/skinkit/bitmap.h"
#include "platform/skinkit/skinkit.h"

namespace skinkit {

struct SkinPicture {
  Bitmap bitmap;
  Margins margins;
};

// Kinds of skin, GBK.
extern const char* const kSkinKindWindow;     // "窗口"
extern const char* const kSkinKindButton;     // "按钮"
extern const char* const kSkinKindSysButton;  // "系统按钮"

class Skin {
 public:
  // nullopt when the block is absent or damaged, is not of `kind`, differs from the name or kind
  // that the record gives, lacks the picture `required`, or has a picture that does not decode.
  static std::optional<Skin> Load(const SkinKitSkin& ref, const char* kind, const char* required);

  const std::string& name() const { return name_; }
  const SkinPicture* Picture(const std::string& key) const;
  int32_t Value(const std::string& key, int32_t fallback) const;

 private:
  std::string name_;
  std::map<std::string, SkinPicture> pictures_;
  std::map<std::string, int32_t> values_;
};

}  // namespace skinkit
