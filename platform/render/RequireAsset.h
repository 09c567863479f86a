/// For assets that code asks for by a fixed name.
#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Stage.h"

namespace Platform {

/// From the stage's assets. Throws when there is none.
template <class T>
std::shared_ptr<T> RequireAsset(std::string_view name) {
    std::shared_ptr<T> asset = Stage::Current().Get<AssetSource>().Find<T>(name);
    if (!asset)
        throw std::runtime_error(fmt::format("There is no {} '{}'", T::kind, name));
    return asset;
}

}  // namespace Platform
