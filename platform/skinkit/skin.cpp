/*
 * Builds a drawable skin from a skin block. ParseSkinBlock checks the container, and Load matches
 * its kind and name against what the caller and the record ask for. Load then decodes every
 * picture into a Bitmap. Lookups by key go through Picture and Value.
 */
#include "platform/skinkit/skin.h"

#include <cstring>

#include "platform/skinkit/image_decode.h"
#include "platform/skinkit/skin_format.h"

namespace skinkit {

const char* const kSkinKindWindow = "窗口";
const char* const kSkinKindButton = "按钮";
const char* const kSkinKindSysButton = "系统按钮";

std::optional<Skin> Skin::Load(const SkinKitSkin& ref, const char* kind, const char* required) {
  if (ref.data == nullptr || ref.size <= 0) return std::nullopt;
  auto block = ParseSkinBlock(ref.data, static_cast<size_t>(ref.size));
  if (!block || block->kind != kind) return std::nullopt;
  if (ref.name != nullptr && block->name != ref.name) return std::nullopt;
  if (ref.kind != nullptr && block->kind != ref.kind) return std::nullopt;

  Skin skin;
  skin.name_ = block->name;
  // A key repeated in the block keeps its last value.
  for (const auto& v : block->values) skin.values_[v.key] = v.value;
  for (const auto& e : block->images) {
    // Each picture is decoded here, so the skin keeps no pointer into ref.data once Load returns.
    auto bitmap = DecodeImage(e.data, e.size);
    if (!bitmap) return std::nullopt;
    skin.pictures_[e.key] = SkinPicture{std::move(*bitmap), e.margins};
  }
  // required is checked only after decoding, so a skin fails when that picture is absent even if
  // every other picture decodes.
  if (required != nullptr && skin.Picture(required) == nullptr) return std::nullopt;
  return skin;
}

const SkinPicture* Skin::Picture(const std::string& key) const {
  auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : &it->second;
}

int32_t Skin::Value(const std::string& key, int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

}  // namespace skinkit
