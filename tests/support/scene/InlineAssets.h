/// Assets written as JSON in the test itself.
#pragma once

#include "platform/base/Json.h"
#include "platform/scene/Prefab.h"

#include <map>
#include <memory>
#include <string>

namespace Testing {

class InlineAssets : public Platform::AssetSource {
public:
    /// Becomes the asset source of the current stage.
    static InlineAssets& Install();

    template <class T>
    std::shared_ptr<T> Add(const std::string& name, std::string_view json) {
        const std::shared_ptr<T> asset = T::Load(name, Platform::ParseJson(json), *this);
        Put(T::kind, name, asset);
        return asset;
    }

    /// Returns the template's root.
    Platform::Node& AddPrefab(const std::string& name, std::string_view json);
    void Put(std::string_view kind, const std::string& name, std::shared_ptr<Platform::Asset> asset);

    std::shared_ptr<Platform::Asset> FindAsset(std::string_view kind, std::string_view name) override;

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Platform::Asset>> assets;
};

}  // namespace Testing
