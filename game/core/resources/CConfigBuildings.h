/// How the city's and the world's buildings, the factories, the roads and the buildings' name tags look.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CConfig.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResourceIds.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

namespace Brinmoor {

using OrvelEngine::CConfig;
using OrvelEngine::IIHaveBundleLinks;
using ServerData::ECityBuildingId;
using ServerData::EFactoryBuildingId;
using ServerData::EWorldBuildingId;

// The values run clockwise in quarter turns from the south, so adding 1 modulo 4 gives the next
// side: `East` = 3 goes on to `South` = 0. Reordering them would break such arithmetic as well as
// stored numbers.
ENUM(EBuildingDirection, South = 0, West = 1, North = 2, East = 3);

// Holds only the look of a city building; the footprint comes from the shared table by the same
// id. Some pictures are handed out as links that the caller loads, others as sprites ready to
// draw.
class CConfigCityBuilding : public CConfig<ECityBuildingId>, public IIHaveBundleLinks {
public:
    const std::vector<CImageData>& BuildingImages() const { return buildingImages; }
    const SBundleLink& PopUpOfferImageLink() const { return popUpOfferImageLink; }
    // Returns a picture, where `FinalBuildingUpgradeLink` returns a link, so the caller has no
    // loading of its own to do.
    std::shared_ptr<Platform::Sprite> UpgradeBuildingBaseImage() const;
    std::shared_ptr<Platform::Sprite> UpgradeRequirementIcon() const;
    const SBundleLink& FinalBuildingUpgradeLink() const { return finalBuildingUpgradeLink; }
    const std::vector<EBuildingDetailTabId>& BuildingMenuTabs() const { return buildingMenuTabs; }
    EBuildingDetailTabId DefaultDetailTab() const { return defaultDetailTab; }
    EBuildingDirection BuildingDirection() const { return buildingDirection; }
    // Empty when there is no name to show, so test the result before using it.
    std::optional<std::string> BuildingName() const;
    /// The footprint, from the shared table; none for an id that it lacks.
    Platform::Int2 Size() const;
    ServerData::ECityBuildingVariant MaxBuildingVariant() const;

    std::vector<SBundleLink> GetBundleLinks() const override;

    std::vector<CImageData> buildingImages;
    SBundleLink popUpOfferImageLink;
    SBundleLink upgradeBuildingImageLink;
    SBundleLink upgradeRequirementIconLink;
    SBundleLink finalBuildingUpgradeLink;
    // `Upgrade` is both the only tab here and the initial `defaultDetailTab`, so an asset that
    // sets neither opens on a tab it has. An asset whose list leaves `Upgrade` out has to set its
    // own default too.
    std::vector<EBuildingDetailTabId> buildingMenuTabs{EBuildingDetailTabId::Upgrade};
    EBuildingDetailTabId defaultDetailTab = EBuildingDetailTabId::Upgrade;
    EBuildingDirection buildingDirection = EBuildingDirection::South;
    // The macro knows only the fields named in this list, so a new field has to be added here as
    // well as declared.
    DATA_ASSET(CConfigCityBuilding, CConfig<ECityBuildingId>, buildingImages, popUpOfferImageLink,
               upgradeBuildingImageLink, upgradeRequirementIconLink, finalBuildingUpgradeLink, buildingMenuTabs,
               defaultDetailTab, buildingDirection)
};

class CConfigWorldBuilding : public CConfig<EWorldBuildingId>, public IIHaveBundleLinks {
public:
    // Gives a link in spite of the name: nothing is loaded by the call.
    const SBundleLink& SpriteNameTagIcon() const { return nameTagIconLink; }
    const SBundleLink& EnvironmentImage() const { return environmentImage; }
    const SBundleLink& FinalRewardImage() const { return finalRewardImage; }
    std::optional<std::string> LocalizedName() const;

    /// The name tag's icon is not among them.
    std::vector<SBundleLink> GetBundleLinks() const override { return {environmentImage, finalRewardImage}; }

    // Code that collects bundles through `GetBundleLinks` does not learn of this one, so whoever
    // draws the name tag has to see to its bundle separately.
    SBundleLink nameTagIconLink;
    SBundleLink environmentImage;
    SBundleLink finalRewardImage;
    DATA_ASSET(CConfigWorldBuilding, CConfig<EWorldBuildingId>, nameTagIconLink, environmentImage, finalRewardImage)
};

// Ties a factory to its building, its icon and its place in the zone. The slot is a position by
// name, not a coordinate.
class CConfigFactory : public CConfig<EFactoryBuildingId>, public IIHaveBundleLinks {
public:
    /// Where in the industrial zone the factory stands.
    NESTED_ENUM(EFactorySlot, None = 0, NorthLeft = 1, NorthRight = 2, UpperMiddleLeft = 3, UpperMiddleRight = 4,
                LowerMiddleLeft = 5, LowerMiddleRight = 6, SouthLeft = 7, SouthRight = 8, BelowNorth = 20,
                BelowUpperMiddle = 21);

    const SBundleLink& InGameBuilding() const { return inGameBuilding; }
    EFactorySlot FactorySlot() const { return factorySlot; }
    std::shared_ptr<Platform::Sprite> FactoryIcon() const;
    std::optional<std::string> LocalizedName() const;

    // Always two entries, in this order, even when a link was never assigned.
    std::vector<SBundleLink> GetBundleLinks() const override { return {inGameBuilding, factoryIconLink}; }

    SBundleLink inGameBuilding;
    // Slots 1 to 8 go from north to south in pairs, odd on the left and even on the right:
    // `UpperMiddleRight` = 4 is in row (4 - 1) / 2 = 1, counting from 0. 20 and 21 lie outside
    // that pattern, so leave them and `None` out of any such sum.
    EFactorySlot factorySlot = EFactorySlot::None;
    SBundleLink factoryIconLink;
    DATA_ASSET(CConfigFactory, CConfig<EFactoryBuildingId>, inGameBuilding, factorySlot, factoryIconLink)
};

class CConfigNameTagBuildingState : public CConfig<ENameTagBuildingState>, public IIHaveBundleLinks {
public:
    std::shared_ptr<Platform::Sprite> Icon() const;
    Platform::Color Outline() const { return outline; }

    std::vector<SBundleLink> GetBundleLinks() const override { return {iconLink}; }

    SBundleLink iconLink;
    Platform::Color outline;
    DATA_ASSET(CConfigNameTagBuildingState, CConfig<ENameTagBuildingState>, iconLink, outline)
};

// A road type has no look of its own here: the asset carries only what `CConfig` gives it.
class CConfigRoad : public CConfig<ERoadType> {
    DATA_ASSET(CConfigRoad, CConfig<ERoadType>)
};

}  // namespace Brinmoor
