/// A plain text in a bundle, such as the translations "Localizations/en".
#pragma once

#include "platform/scene/Asset.h"

namespace Platform {

class TextAsset : public Asset {
public:
    static constexpr std::string_view kind = "text";

    static std::shared_ptr<TextAsset> Load(std::string_view name, const Value& stored, AssetSource& assets);

    std::string text;
};

}  // namespace Platform
