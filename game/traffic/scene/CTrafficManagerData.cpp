#include "game/traffic/scene/CTrafficManagerData.h"

#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/ITrafficInject.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using ServerData::ERegion;

DEFINE_COMPONENT(CTrafficManagerData)

namespace {

int TrucksOf(EQualitySettings quality) {
    switch (quality) {
    case EQualitySettings::Low: return 0;
    case EQualitySettings::Medium: return 7;
    case EQualitySettings::High: return 15;
    case EQualitySettings::VeryHigh: return 20;
    default: return 0;
    }
}

std::vector<ERegion> RegionsOf(ETrafficWorld world) {
    switch (world) {
    case ETrafficWorld::City: return {ERegion::Region1, ERegion::Region2};
    case ETrafficWorld::Continent1: return {ERegion::Region1, ERegion::Region2, ERegion::Region3};
    case ETrafficWorld::Continent2: return {ERegion::Region4, ERegion::Region5, ERegion::Region6};
    case ETrafficWorld::Continent3: return {ERegion::Region7, ERegion::Region8, ERegion::Region9};
    default: return {};
    }
}

float BaseDensityOf(ETrafficWorld world) {
    switch (world) {
    case ETrafficWorld::City: return 0.1f;
    case ETrafficWorld::Continent1: return 0.5f;
    case ETrafficWorld::Continent2: return 0.2f;
    case ETrafficWorld::Continent3: return 0.1f;
    default: return 0;
    }
}

}  // namespace

float CTrafficManagerData::GetTrafficScale(EGameMode mode) const {
    return mode == EGameMode::City ? 0.26f : 1.0f;
}

int CTrafficManagerData::GetTrafficDensity(EQualitySettings quality, ETrafficWorld world) const {
    return int(std::floor(GetWorldDensity(world) * float(TrucksOf(quality))));
}

float CTrafficManagerData::GetWorldDensity(ETrafficWorld world) const {
    const std::vector<ERegion> regions = RegionsOf(world);
    if (regions.empty())
        return 1;
    float density = BaseDensityOf(world);
    for (size_t i = 0; i < regions.size(); ++i) {
        const auto stories = ServerData::CConfigStatic::StoryContracts().GetContractsFromRegion(regions[i]);
        if (stories.empty())
            continue;
        int finished = 0;
        for (const auto& story : stories)
            if (manager && manager->IsStoryContractFinished(story->StoryContract))
                ++finished;
        density = std::min(float(i + 1), density + float(finished) / float(stories.size()));
    }
    return std::min(density, 3.0f);
}

float CTrafficManagerData::GetCityScaleModifier(ETrafficVehicleType type) const {
    switch (type) {
    case ETrafficVehicleType::Ship: return 1.4f;
    case ETrafficVehicleType::Plane:
    case ETrafficVehicleType::Helicopter: return 1.2f;
    default: return 1;
    }
}

bool CTrafficManagerData::IsCurveEnabled(const CCurveSegmentBase& segment) const {
    const auto found = curveModifiers.find(segment.CurveId);
    if (found == curveModifiers.end() || found->second->requiredContract == ServerData::EStoryContract::None)
        return true;
    return manager && manager->IsStoryContractFinished(found->second->requiredContract);
}

ETrafficSpeedModifier CTrafficManagerData::GetSpeedModifier(const CCurveSegmentBase& segment) const {
    const auto found = curveModifiers.find(segment.CurveId);
    return found != curveModifiers.end() ? found->second->speedModifier : ETrafficSpeedModifier::None;
}

const STrafficParticleModifierRecord* CTrafficManagerData::GetParticleModifier(const CCurveSegmentBase& segment) const {
    const auto found = particleModifiers.find(segment.CurveId);
    return found != particleModifiers.end() ? found->second : nullptr;
}

ITrafficInjectRequired* CTrafficManagerData::GetInjectComponent(ETrafficInjectType type) const {
    const auto found = injectComponents.find(type);
    return found != injectComponents.end() && found->second.first ? found->second.second : nullptr;
}

void CTrafficManagerData::RegisterInjectComponent(Platform::Component& owner, ITrafficInjectRequired& component) {
    if (GetInjectComponent(component.InjectType())) {
        Platform::Log::Warning("Traffic: a second object takes the injected graphics of {}", component.InjectType());
        return;
    }
    injectComponents[component.InjectType()] = {Platform::Ref<Platform::Component>(owner), &component};
}

const CTrafficWorldStations*
CTrafficManagerData::ProcessTrafficWorld(std::shared_ptr<const STrafficNetworkAsset> asset) {
    if (!asset)
        return nullptr;
    const ETrafficWorld world = asset->world;
    if (worldStations.contains(world))
        return nullptr;
    CTrafficNetwork& network = networks.Register(std::move(asset));
    for (const CTrafficCurveModifier& modifier : network.CurveModifiers())
        if (!curveModifiers.emplace(modifier.CurveSegment->CurveId, &modifier).second)
            Platform::Log::Warning("Traffic: curve {} of {} has a second modifier", modifier.CurveSegment->CurveId,
                                   world);
    for (const STrafficParticleModifierRecord& modifier : network.Asset().particleModifiers)
        if (CCurveSegmentBase* segment = network.Segment(modifier.segment))
            particleModifiers.emplace(segment->CurveId, &modifier);
    auto stations = std::make_unique<CTrafficWorldStations>(network, *manager);
    return worldStations.emplace(world, std::move(stations)).first->second.get();
}

const CTrafficWorldStations* CTrafficManagerData::WorldStations(ETrafficWorld world) const {
    const auto found = worldStations.find(world);
    return found != worldStations.end() ? found->second.get() : nullptr;
}

}  // namespace Brinmoor
