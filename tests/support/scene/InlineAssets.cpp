/*
 * Keeps a test's assets in one map by kind and name, from which lookups are answered.
 */
#include "tests/support/scene/InlineAssets.h"

#include "platform/scene/Stage.h"

namespace Testing {

using namespace Platform;

InlineAssets& InlineAssets::Install() {
    // Ownership passes to the stage; the caller keeps just a reference.
    return static_cast<InlineAssets&>(Stage::Current().Install<AssetSource>(std::make_unique<InlineAssets>()));
}

Node& InlineAssets::AddPrefab(const std::string& name, std::string_view json) {
    return Add<Prefab>(name, json)->Root();
}

// A second asset of the same kind and name replaces the first. The name is set before the move,
// which empties `asset`.
void InlineAssets::Put(std::string_view kind, const std::string& name, std::shared_ptr<Asset> asset) {
    asset->name = name;
    assets[{std::string(kind), name}] = std::move(asset);
}

std::shared_ptr<Asset> InlineAssets::FindAsset(std::string_view kind, std::string_view name) {
    const auto found = assets.find({std::string(kind), std::string(name)});
    return found != assets.end() ? found->second : nullptr;
}

}  // namespace Testing
