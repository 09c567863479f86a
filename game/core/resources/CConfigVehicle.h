/// How vehicles look: a vehicle's picture, models and scales, its live scene; a rarity's colours and flags; a transport
/// type's icon; the traffic's trays and the city's own vehicles.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CConfig.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResourceIds.h"
#include "serverdata/config/ids/Vehicles.h"

namespace Brinmoor {

using OrvelEngine::CConfig;
using OrvelEngine::IIHaveBundleLinks;
using ServerData::ERarity;
using ServerData::ETransportType;
using ServerData::EVehicleId;

// Every value carries its own number, so an entry can be added anywhere in the list without
// shifting the others.
ENUM(EVehicleShowcaseAnimation, None = 0, ZoomIn = 1, TopView = 2, Rotation = 3, Front_LeftToRight = 4, LeftView = 5,
     RightView = 6, Front_TopToBottom = 7, Rotation2 = 8, TopView_Small = 9, Front_LeftToRight_Small = 10,
     LeftView_Small = 11, LeftView_Zoom = 12, RightView_Small = 13, RightView_Zoom = 14);

// The accessors read the asset's own fields; only the live scene comes from elsewhere, looked up
// by the vehicle's id in the static server config. The picture, models and materials are handed
// out as links, so the caller still has to load what it needs.
class CConfigVehicle : public CConfig<EVehicleId>, public IIHaveBundleLinks {
public:
    // The accessors that return references point into this asset, so what they give must not be
    // kept longer than the asset itself.
    const SBundleLink& VehicleImage() const { return vehicleImageLink; }
    const std::string& VehicleName() const { return vehicleName; }
    ETrafficVehicleType TrafficType() const { return trafficType; }
    const SBundleLink& InGameModel() const { return inGameModel; }
    const SBundleLink& MenuModel() const { return menuModel; }
    const SBundleLink& CrateOpeningModel() const { return crateOpeningModel; }
    const std::vector<SBundleLink>& VehicleMaterials() const { return vehicleMaterials; }
    float CityScale() const { return cityScale; }
    float VehicleLiveScale() const { return vehicleLiveScale; }
    float CrateOpeningScale() const { return crateOpeningScale; }
    float PodiumScale() const { return podiumScale; }
    float PodiumYOffset() const { return podiumYOffset; }
    const std::vector<EVehicleShowcaseAnimation>& ShowcaseAnimations() const { return showcaseAnimations; }
    /// The live scene of the vehicle's transport type; `None` for a type without one.
    ESceneId GetVehicleLiveScene() const;
    // Static, so a scene can be found from a transport type alone, without a vehicle's asset;
    // `GetVehicleLiveScene` ends here too.
    static ESceneId LiveSceneOf(ETransportType type);

    /// The picture is not among them.
    std::vector<SBundleLink> GetBundleLinks() const override;

    // Code that gathers bundles through `GetBundleLinks` has to take this link separately.
    SBundleLink vehicleImageLink;
    /// The English name, for the tools; the menus show the translation.
    std::string vehicleName;
    ETrafficVehicleType trafficType = ETrafficVehicleType::None;
    SBundleLink inGameModel;
    SBundleLink menuModel;
    SBundleLink crateOpeningModel;
    std::vector<SBundleLink> vehicleMaterials;
    // Each place where the vehicle is shown has a scale of its own, so tuning one leaves the
    // others alone. The defaults, 1 for a scale and 0 for the offset, are the neutral values.
    float cityScale = 1;
    float vehicleLiveScale = 1;
    float crateOpeningScale = 1;
    float podiumScale = 1;
    float podiumYOffset = 0;
    // The order matters to whoever plays them one after another. The default applies to an asset
    // that sets no list; a list set to empty stays empty, so a reader must not count on a first
    // element.
    std::vector<EVehicleShowcaseAnimation> showcaseAnimations{
        EVehicleShowcaseAnimation::ZoomIn, EVehicleShowcaseAnimation::TopView, EVehicleShowcaseAnimation::Rotation};
    DATA_ASSET(CConfigVehicle, CConfig<EVehicleId>, vehicleImageLink, vehicleName, trafficType, inGameModel, menuModel,
               crateOpeningModel, vehicleMaterials, cityScale, vehicleLiveScale, crateOpeningScale, podiumScale,
               podiumYOffset, showcaseAnimations)
};

// The colours are plain values and need no bundle, the two flags are links that are loaded on
// request, and the name is a translation found by the rarity's id.
class CConfigRarity : public CConfig<ERarity>, public IIHaveBundleLinks {
public:
    Platform::Color RarityColor() const { return rarityColor; }
    Platform::Color RarityGlowColor() const { return rarityGlowColor; }
    // The field behind this has a longer name than the accessor, and the asset's data goes by the
    // field's name.
    Platform::Color RarityColorCrateOpening() const { return rarityColorCrateOpeningPedestal; }
    Platform::Color RarityColorSkyBox() const { return rarityColorSkyBox; }
    // The vertical flag is the contract flag and the horizontal one is the reward flag. Neither
    // sprite is stored here; each call asks for it again through its link.
    std::shared_ptr<Platform::Sprite> RarityVerticalFlag() const;
    std::shared_ptr<Platform::Sprite> RarityHorizontalFlag() const;
    // Looked up at each call rather than stored, and it may hold no text, so a caller must check
    // before using it.
    std::optional<std::string> RarityName() const;

    // Both links are listed even when one is unassigned, so the list has two entries in every
    // case.
    std::vector<SBundleLink> GetBundleLinks() const override { return {rarityContractFlag, rarityRewardFlag}; }

    Platform::Color rarityColor;
    Platform::Color rarityGlowColor;
    Platform::Color rarityColorCrateOpeningPedestal;
    Platform::Color rarityColorSkyBox;
    SBundleLink rarityContractFlag;
    SBundleLink rarityRewardFlag;
    DATA_ASSET(CConfigRarity, CConfig<ERarity>, rarityColor, rarityGlowColor, rarityColorCrateOpeningPedestal,
               rarityColorSkyBox, rarityContractFlag, rarityRewardFlag)
};

class CConfigTransportType : public CConfig<ETransportType>, public IIHaveBundleLinks {
public:
    std::shared_ptr<Platform::Sprite> VehicleIcon() const;

    std::vector<SBundleLink> GetBundleLinks() const override { return {vehicleIconLink}; }

    SBundleLink vehicleIconLink;
    DATA_ASSET(CConfigTransportType, CConfig<ETransportType>, vehicleIconLink)
};

/// A part that traffic vehicles are assembled from: an empty wagon or bed, or one with trays.
class CConfigTrafficComponent : public CConfig<ETrafficComponentType>, public IIHaveBundleLinks {
public:
    const SBundleLink& Component() const { return component; }
    int Size() const { return size; }

    std::vector<SBundleLink> GetBundleLinks() const override { return {component}; }

    SBundleLink component;
    int size = 0;
    DATA_ASSET(CConfigTrafficComponent, CConfig<ETrafficComponentType>, component, size)
};

/// A vehicle of the city's own traffic, which carries nothing of the player's.
class CConfigTrafficEnviro : public CConfig<ETrafficEnviroType>, public IIHaveBundleLinks {
public:
    ETrafficVehicleType TrafficType() const { return trafficType; }
    const SBundleLink& Vehicle() const { return vehicle; }
    int Density() const { return density; }

    // The link is returned as it stands, assigned or not.
    std::vector<SBundleLink> GetBundleLinks() const override { return {vehicle}; }

    ETrafficVehicleType trafficType = ETrafficVehicleType::None;
    SBundleLink vehicle;
    // Vehicles whose assets leave this out share the same value, 100, and so have equal density.
    int density = 100;
    DATA_ASSET(CConfigTrafficEnviro, CConfig<ETrafficEnviroType>, trafficType, vehicle, density)
};

}  // namespace Brinmoor
