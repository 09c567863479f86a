/// How materials and currencies look: their pictures in each size, the loads that traffic carries, a material's
/// particles.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CConfig.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResourceIds.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"

namespace Brinmoor {

using OrvelEngine::CConfig;
using OrvelEngine::IIHaveBundleLinks;
using ServerData::ECurrency;
using ServerData::EMaterialId;

class CConfigMaterial : public CConfig<EMaterialId>, public IIHaveBundleLinks {
public:
    /// The family of vehicle parts that a part belongs to.
    NESTED_ENUM(EEvolutionGroup, None = 0, PlaneEngine = 1, ShipPropeller = 2, TrainAxle = 3, TruckWheel = 4);

    /// The load that one kind of traffic vehicle shows.
    struct CTrafficData {
        ETrafficVehicleType Type = ETrafficVehicleType::None;
        SBundleLink Material;
        FIELDS(Type, Material)
    };

    EEvolutionGroup EvolutionGroup() const { return evolutionGroup; }
    const std::vector<CImageData>& MaterialImage() const { return materialImage; }
    const std::vector<CImageData>& NameTagImage() const { return nameTagImage; }
    /// The first entry of that type, or null.
    const CTrafficData* GetTrafficMaterial(ETrafficVehicleType type) const;
    const SBundleLink& MaterialParticle() const { return materialParticle; }
    std::optional<std::string> LocalizedName() const;

    std::vector<SBundleLink> GetBundleLinks() const override;

    EEvolutionGroup evolutionGroup = EEvolutionGroup::None;
    std::vector<CImageData> materialImage;
    std::vector<CImageData> nameTagImage;
    std::vector<CTrafficData> trafficMaterials;
    SBundleLink materialParticle;
    DATA_ASSET(CConfigMaterial, CConfig<EMaterialId>, evolutionGroup, materialImage, nameTagImage, trafficMaterials,
               materialParticle)
};

class CConfigCurrency : public CConfig<ECurrency>, public IIHaveBundleLinks {
public:
    const std::vector<CImageData>& Images() const { return images; }
    const std::vector<CImageData>& UnitImages() const { return unitImages; }
    std::optional<std::string> LocalizedName() const;

    std::vector<SBundleLink> GetBundleLinks() const override;

    std::vector<CImageData> images;
    std::vector<CImageData> unitImages;
    DATA_ASSET(CConfigCurrency, CConfig<ECurrency>, images, unitImages)
};

}  // namespace Brinmoor
