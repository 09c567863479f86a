/// Holds the presentation assets of many kinds, and hands them out by kind: `GetConfigs<CConfigVehicle>()`. The
/// concrete manager names the kinds it knows; an asset of a class derived from a kind is filed under that kind.
#pragma once

#include "engine/core/CConfig.h"

#include <map>

namespace OrvelEngine {

/// A kind of presentation asset, and the test of whether an asset is of it.
struct SConfigKind {
    template <class TBase>
    static SConfigKind Of() {
        return {TypeName<TBase>(),
                [](const DataAsset& asset) { return dynamic_cast<const TBase*>(&asset) != nullptr; }};
    }

    std::string_view name;
    bool (*includes)(const DataAsset& asset) = nullptr;
};

/// The assets of one kind, as content lists them.
struct ConfigAssetListWrapper {
    std::vector<std::shared_ptr<DataAsset>> ConfigAssetsByType;
    FIELDS(ConfigAssetsByType)
};

/// The base of build-time assets that only the editor loads by path.
class CScriptableSingletonEditorOnly : public DataAsset {
public:
    DERIVED_FIELDS(CScriptableSingletonEditorOnly, DataAsset)
};

class CConfigsManager : public CScriptableSingletonEditorOnly {
public:
    /// The kinds in the order in which an asset is tried against them.
    virtual std::vector<SConfigKind> ConfigTypes() const = 0;

    /// Files every wrapper under its kind, afresh.
    virtual void Init() { FillDictionaryInGame(configAssets); }
    void FillDictionaryInGame(const std::vector<ConfigAssetListWrapper>& wrappers);
    void ClearDictionaryValues();

    /// Shares the list that content gave.
    template <class TConfig>
    std::vector<std::shared_ptr<TConfig>> GetConfigs() const {
        std::vector<std::shared_ptr<TConfig>> configs;
        if (const auto found = ConfigDictionary.find(TypeName<TConfig>()); found != ConfigDictionary.end())
            for (const std::shared_ptr<DataAsset>& asset : found->second)
                if (auto config = std::dynamic_pointer_cast<TConfig>(asset))
                    configs.push_back(std::move(config));
        return configs;
    }

    bool IsAnyConfigNull() const;

    std::vector<ConfigAssetListWrapper> configAssets;
    /// By the name of each known kind.
    std::map<std::string_view, std::vector<std::shared_ptr<DataAsset>>, std::less<>> ConfigDictionary;
    int callbackOrder = 0;
    DERIVED_FIELDS(CConfigsManager, CScriptableSingletonEditorOnly, configAssets, callbackOrder)

private:
    /// The kind that the asset is of, or null after logging that none is.
    const SConfigKind* KindOf(const DataAsset& asset, const std::vector<SConfigKind>& kinds) const;
};

}  // namespace OrvelEngine
