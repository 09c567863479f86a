/*
 * Makes a text asset by copying the stored text; its name and the other assets play no part.
 */
#include "platform/assets/TextAsset.h"

#include "platform/scene/AssetKind.h"

namespace Platform {

DEFINE_ASSET_KIND(TextAsset)

std::shared_ptr<TextAsset> TextAsset::Load(std::string_view, const Value& stored, AssetSource&) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = stored.AsText();
    return asset;
}

}  // namespace Platform
