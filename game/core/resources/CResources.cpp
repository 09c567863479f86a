/*
 * Fills the presentation tables at start-up. CBqConfigsManager joins its own asset lists with
 * those of its CResourceTable assets and sorts them by the kinds that ConfigTypes names;
 * CResources::Init then hands each lookup the assets of its class. The instance is published last,
 * when the lookups are ready.
 */
#include "game/core/resources/CResources.h"

#include "platform/scene/AssetType.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

// Holds the same asset classes as RESOURCE_TABLES, though in another order; keep the two in step
// when adding a table.
std::vector<OrvelEngine::SConfigKind> CBqConfigsManager::ConfigTypes() const {
    using OrvelEngine::SConfigKind;
    return {SConfigKind::Of<CConfigCityBuilding>(),
            SConfigKind::Of<CConfigWorldBuilding>(),
            SConfigKind::Of<CConfigRoad>(),
            SConfigKind::Of<CConfigScene>(),
            SConfigKind::Of<CConfigAudioClip>(),
            SConfigKind::Of<CConfigMaterial>(),
            SConfigKind::Of<CConfigRegion>(),
            SConfigKind::Of<CConfigVehicle>(),
            SConfigKind::Of<CConfigRarity>(),
            SConfigKind::Of<CConfigTransportType>(),
            SConfigKind::Of<CConfigNameTagBuildingState>(),
            SConfigKind::Of<CConfigCustomer>(),
            SConfigKind::Of<CConfigDispatcher>(),
            SConfigKind::Of<CConfigChallenge>(),
            SConfigKind::Of<CConfigFactory>(),
            SConfigKind::Of<CConfigCrate>(),
            SConfigKind::Of<CConfigTrafficComponent>(),
            SConfigKind::Of<CConfigTrafficEnviro>(),
            SConfigKind::Of<CConfigCurrency>(),
            SConfigKind::Of<CConfigSpecialOffer>(),
            SConfigKind::Of<CConfigStoryProgressionTask>(),
            SConfigKind::Of<CConfigMessageType>(),
            SConfigKind::Of<CConfigCommunityBannerType>(),
            SConfigKind::Of<CConfigContinent>(),
            SConfigKind::Of<CConfigPlayerFrame>(),
            SConfigKind::Of<CConfigPlayerIcon>(),
            SConfigKind::Of<CConfigMenuDescription>(),
            SConfigKind::Of<CConfigWeekendMiniEventBonus>()};
}

// The kind replaces {0} and this asset's name {1}. It only logs, so the caller carries on.
void CBqConfigsManager::LogUnknownKind(std::string_view kind) const {
    // clang-format off
    OrvelEngine::CDebug::LogError(fmt::format("Chyba kluc pre {0}. Pridavas novy typ configu. Definuj jeho base typ v slovniku v {1} triede a nezabudni ho pridat", kind, name) + " do pola configTypes v triede ConfigComparator");
    // clang-format on
}

void CBqConfigsManager::Init() {
    // Works on a copy, so the appended table rows never enter configAssets and a repeated Init
    // does not pile them up.
    std::vector<OrvelEngine::ConfigAssetListWrapper> wrappers = configAssets;
    for (const std::shared_ptr<CResourceTable>& table : tables)
        if (table)
            wrappers.push_back({table->rows});
    FillDictionaryInGame(wrappers);
}

void CResources::Init() {
    if (fontAssetMappings)
        fontAssetMappings->Init();
    // Must come before the lookups below, which ask configsDb for their assets.
    if (configsDb)
        configsDb->Init();
// Without a configsDb a lookup is still initialised, with an empty list.
#define INIT_RESOURCE_MANAGER(Manager, Property, field, Key, Asset)                                                    \
    field.Init(configsDb ? configsDb->GetConfigs<Asset>() : std::vector<std::shared_ptr<Asset>>());
    RESOURCE_TABLES(INIT_RESOURCE_MANAGER)
#undef INIT_RESOURCE_MANAGER
    current = this;
}

DEFINE_ASSET(CResourceTable)
DEFINE_ASSET(CBqConfigsManager)
DEFINE_COMPONENT(CResources)

}  // namespace Brinmoor
