/*
 * Answers the traffic's lookups from two sources: fixed tables, and registries filled as worlds
 * and injected graphics arrive. ProcessTrafficWorld takes in a world's network once, indexing its
 * curve and particle modifiers by curve id and building its stations. Until then the curve lookups
 * give their defaults: enabled, no speed modifier, no particles. The indexes hold raw pointers
 * into the registered network, so its records must stay in place as long as they are used. Story
 * progress is read from the manager on every call, so a newly finished story counts at the next
 * query.
 */
#include "game/traffic/scene/CTrafficManagerData.h"

#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/ITrafficInject.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace Brinmoor {

using ServerData::ERegion;

DEFINE_COMPONENT(CTrafficManagerData)

namespace {

template <class Key, class Value>
struct STableRow {
    Key key;
    Value value;
};

// The fixed tables, a row for each key; a key without a row takes the lookup's fallback.

/// Trucks, ambient and on trips together, of each quality before the world's factor.
constexpr STableRow<EQualitySettings, int> trafficDensity[] = {
    {EQualitySettings::Low, 0},
    {EQualitySettings::Medium, 7},
    {EQualitySettings::High, 15},
    {EQualitySettings::VeryHigh, 20},
};

/// Every length, speed and distance of a mode's traffic is multiplied by its scale.
constexpr STableRow<EGameMode, float> trafficScale[] = {
    {EGameMode::World, 1.0f},
    {EGameMode::City, 0.26f},
};

/// The city draws ships and aircraft a little larger than lorries and trains, to be made out among its buildings.
constexpr STableRow<ETrafficVehicleType, float> cityScaleModifiers[] = {
    {ETrafficVehicleType::Ship, 1.4f},
    {ETrafficVehicleType::Plane, 1.2f},
    {ETrafficVehicleType::Helicopter, 1.2f},
};

/// The regions whose story fills each world's roads, in the order they open.
constexpr STableRow<ETrafficWorld, std::array<ERegion, 3>> trafficRegions[] = {
    {ETrafficWorld::City, {ERegion::Region1, ERegion::Region2, ERegion::None}},
    {ETrafficWorld::Continent1, {ERegion::Region1, ERegion::Region2, ERegion::Region3}},
    {ETrafficWorld::Continent2, {ERegion::Region4, ERegion::Region5, ERegion::Region6}},
    {ETrafficWorld::Continent3, {ERegion::Region7, ERegion::Region8, ERegion::Region9}},
};

/// A world's share of the density before any of its story is done.
constexpr STableRow<ETrafficWorld, float> trafficBaseDensity[] = {
    {ETrafficWorld::City, 0.1f},
    {ETrafficWorld::Continent1, 0.5f},
    {ETrafficWorld::Continent2, 0.2f},
    {ETrafficWorld::Continent3, 0.1f},
};

// Null means that the key has no row. Otherwise the pointer leads into the table itself, which
// lives as long as the program.
template <class Key, class Value, size_t Size>
const Value* Find(const STableRow<Key, Value> (&table)[Size], Key key) {
    const auto found = std::ranges::find(table, key, &STableRow<Key, Value>::key);
    return found != std::end(table) ? &found->value : nullptr;
}

// Table and fallback both deduce Value, so the fallback must have exactly the table's value type:
// 1.0f, not 1, for a table of floats.
template <class Key, class Value, size_t Size>
Value ValueOr(const STableRow<Key, Value> (&table)[Size], Key key, Value fallback) {
    const Value* found = Find(table, key);
    return found ? *found : fallback;
}

}  // namespace

float CTrafficManagerData::GetTrafficScale(EGameMode mode) const {
    return ValueOr(trafficScale, mode, 1.0f);
}

// Rounds down to whole trucks: High on Continent1 with no story done gives 0.5 * 15 = 7.5, so 7.
// Low gives 0 whatever the progress.
int CTrafficManagerData::GetTrafficDensity(EQualitySettings quality, ETrafficWorld world) const {
    return int(std::floor(GetWorldDensity(world) * float(ValueOr(trafficDensity, quality, 0))));
}

// Starts from the world's base share and adds, region by region, the fraction of its stories that
// are finished. A world without a row in the region table counts as 1.
float CTrafficManagerData::GetWorldDensity(ETrafficWorld world) const {
    const std::array<ERegion, 3>* const regions = Find(trafficRegions, world);
    if (!regions)
        return 1;
    float density = ValueOr(trafficBaseDensity, world, 0.0f);
    // None ends a shorter list, as the City's does after two regions.
    for (size_t i = 0; i < regions->size() && (*regions)[i] != ERegion::None; ++i) {
        const auto stories = ServerData::CConfigStatic::StoryContracts().GetContractsFromRegion((*regions)[i]);
        // Skipping a region without stories avoids a division by zero.
        if (stories.empty())
            continue;
        int finished = 0;
        for (const auto& story : stories)
            if (manager && manager->IsStoryContractFinished(story->StoryContract))
                ++finished;
        // The cap rises by one with each region, so the base share is absorbed once a region is
        // complete. On Continent1, a finished Region1 gives min(1, 0.5 + 1) = 1, and a quarter of
        // Region2 then makes 1.25.
        density = std::min(float(i + 1), density + float(finished) / float(stories.size()));
    }
    return std::min(density, 3.0f);
}

float CTrafficManagerData::GetCityScaleModifier(ETrafficVehicleType type) const {
    return ValueOr(cityScaleModifiers, type, 1.0f);
}

// A curve that requires a story stays closed until that story is finished, and also while no
// manager is set.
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

// The reference to the owner is tested before the raw interface pointer is handed out, so an entry
// whose owner is gone reads as null.
ITrafficInjectRequired* CTrafficManagerData::GetInjectComponent(ETrafficInjectType type) const {
    const auto found = injectComponents.find(type);
    return found != injectComponents.end() && found->second.first ? found->second.second : nullptr;
}

// The first live owner of a type keeps it. An entry whose owner is gone is overwritten.
void CTrafficManagerData::RegisterInjectComponent(Platform::Component& owner, ITrafficInjectRequired& component) {
    if (GetInjectComponent(component.InjectType())) {
        Platform::Log::Warning("Traffic: a second object takes the injected graphics of {}", component.InjectType());
        return;
    }
    injectComponents[component.InjectType()] = {Platform::Ref<Platform::Component>(owner), &component};
}

// Returns the new stations, which the map owns, or null when there is no asset or its world is
// already registered. The manager must be set before this call, as the stations take it by
// reference.
const CTrafficWorldStations*
CTrafficManagerData::ProcessTrafficWorld(std::shared_ptr<const STrafficNetworkAsset> asset) {
    if (!asset)
        return nullptr;
    // Read before the asset is moved into the registry below.
    const ETrafficWorld world = asset->world;
    if (worldStations.contains(world))
        return nullptr;
    CTrafficNetwork& network = networks.Register(std::move(asset));
    // The index spans all worlds by curve id alone. On a duplicate id, emplace keeps the first
    // modifier.
    for (const CTrafficCurveModifier& modifier : network.CurveModifiers())
        if (!curveModifiers.emplace(modifier.CurveSegment->CurveId, &modifier).second)
            Platform::Log::Warning("Traffic: curve {} of {} has a second modifier", modifier.CurveSegment->CurveId,
                                   world);
    // A record whose segment the network can't find is skipped, and a second one for the same
    // curve is dropped without a warning.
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
