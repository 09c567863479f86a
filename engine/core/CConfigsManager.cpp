/*
 * Files the wrapped asset lists under the names of their kinds, so that a typed lookup goes
 * straight to its list. The concrete manager supplies the kinds, and the first asset of a wrapper
 * decides where its whole list goes.
 */
#include "engine/core/CConfigsManager.h"

#include "platform/scene/AssetType.h"

namespace OrvelEngine {

void CConfigsManager::FillDictionaryInGame(const std::vector<ConfigAssetListWrapper>& wrappers) {
    ClearDictionaryValues();
    const std::vector<SConfigKind> kinds = ConfigTypes();
    for (const ConfigAssetListWrapper& wrapper : wrappers) {
        if (wrapper.ConfigAssetsByType.empty() || !wrapper.ConfigAssetsByType.front())
            continue;
        // The list is assigned, not appended: of two wrappers of one kind, the later replaces the
        // earlier.
        if (const SConfigKind* const kind = KindOf(*wrapper.ConfigAssetsByType.front(), kinds))
            ConfigDictionary[kind->name] = wrapper.ConfigAssetsByType;
    }
}

void CConfigsManager::ClearDictionaryValues() {
    ConfigDictionary.clear();
    for (const SConfigKind& kind : ConfigTypes())
        ConfigDictionary[kind.name];
}

bool CConfigsManager::IsAnyConfigNull() const {
    return std::ranges::any_of(configAssets, [](const ConfigAssetListWrapper& wrapper) {
        return std::ranges::count(wrapper.ConfigAssetsByType, nullptr) > 0;
    });
}

const SConfigKind* CConfigsManager::KindOf(const DataAsset& asset, const std::vector<SConfigKind>& kinds) const {
    // The first match wins, so a kind derived from another must come before it. The result points
    // into `kinds`, which must outlive it.
    for (const SConfigKind& kind : kinds)
        if (kind.includes(asset))
            return &kind;
    // clang-format off
    CEngineDebug::LogError(fmt::format("Pouziva sa HashCode nedefinovaneho configu. {0} neni pridany v poli configTypes v triede ConfigComparator", asset.Type().name));
    // clang-format on
    return nullptr;
}

}  // namespace OrvelEngine
