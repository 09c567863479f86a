/*
 * Shows which buildings a held building would boost or be boosted by, and sends the resulting
 * figures to the build menu. InitData picks the mode from the held building's type, and
 * UpdateComponent repeats the overlap test on a short tick while a type is active. Both modes keep
 * their result in collisions, a map from grid position to pooled outline, and the menu figures are
 * computed from that map, so outlines and numbers agree. Release gives back the square and the
 * outlines and leaves the manager idle.
 */
#include "game/city/scene/builder/ranges/CBuildingRangeManager.h"

#include "engine/core/CPoolControllerBase.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/builder/CBuildBuildingMenuOperations.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/core/base/CObjectList.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildingUpgradeItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::EBuildingReward;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;

DEFINE_COMPONENT(CBuildingRange)
DEFINE_COMPONENT(CBuildingOutline)
DEFINE_COMPONENT(CBuildingRangeManager)

SCENE_OBJECT(City, CBuildingRangeManager);

namespace {

// A building without config counts as None, which UpdateComponent treats as nothing to do.
ECityBuildingType TypeOf(ECityBuildingId building) {
    const auto* config = CConfigStatic::CityBuildings().GetBuilding(building);
    return config ? config->Type : ECityBuildingType::None;
}

void UpdateInfo(CMenuManagerCity* menus, EBuildingReward reward, int count, int bonus, ECityBuildingType type) {
    if (menus)
        menus->Open<SBuildBuildingMenuUpdateInfo>(reward, count, bonus, type);
}

}  // namespace

// --- the square

void CBuildingRange::Init(CBuildingRangeManager& pManager) {
    manager = &pManager;
    renderers = Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    SetState(false);
}

void CBuildingRange::SetBuilding(CCityBuildingBase& pBuilding) {
    building = &pBuilding;
    Owner().SetParent(&pBuilding.Owner());
    Owner().SetLocalPosition({0, -1, 0});
    Owner().SetLocalRotation(Quat{1, 0, 0, 0});
    // The range must be read before StaticSize, which adds it on both sides: an unturned 2 x 3
    // footprint with range 4 gives a 10 x 11 square.
    range = CBuildingRangeManager::GetRewardValue(pBuilding.BuildingId(), pBuilding.Level(),
                                                  EBuildingReward::BoostAreaRange);
    // From the unturned footprint: the square turns with its building.
    const Int2 size = StaticSize();
    Owner().SetLocalScale({static_cast<float>(size.x), 1, static_cast<float>(size.y)});
    SetState(true);
}

// Goes back under the manager so that the square does not remain a child of a building that is no
// longer held.
void CBuildingRange::Release() {
    building = nullptr;
    SetState(false);
    if (manager)
        Owner().SetParent(&manager->Owner());
}

void CBuildingRange::SetState(bool pEnabled) {
    for (MeshRenderer* const renderer : renderers)
        renderer->SetEnabled(pEnabled);
}

// Twice the range, because the area reaches out by it on both sides of the footprint. This is the
// size for grid tests; StaticSize is for the node's scale, where the parent's rotation already
// supplies the turn.
Int2 CBuildingRange::Size() const {
    return building ? building->Size() + Int2{2 * range, 2 * range} : Int2{0, 0};
}

Int2 CBuildingRange::StaticSize() const {
    return building ? building->SizeStatic() + Int2{2 * range, 2 * range} : Int2{0, 0};
}

// --- an outline

void CBuildingOutline::SetBuilding(CCityBuildingBase& pBuilding) {
    building = &pBuilding;
    Owner().SetParent(&pBuilding.Owner());
    Owner().SetLocalPosition({0, 0, 0});
    Owner().SetLocalRotation(Quat{1, 0, 0, 0});
    const Int2 size = pBuilding.SizeStatic();
    // Without an active variant the height is taken as 1.5, which makes the box 0.8 * 1.5 = 1.2
    // high.
    const float height = pBuilding.ActiveVariant() ? pBuilding.ActiveVariant()->BuildingHeight() : 1.5f;
    Owner().SetLocalScale({static_cast<float>(size.x), 0.8f * height, static_cast<float>(size.y)});
}

// --- the manager

void CBuildingRangeManager::Init(CBuildingBuilder& pBuilder) {
    CBuildingBuilderComponent::Init(pBuilder);
    // Squares are found in the children and filed by type; of two with the same type, the later
    // one replaces the earlier in the map.
    for (CBuildingRange* const range : Owner().GetAllInChildren<CBuildingRange>(Search::IncludeInactive)) {
        range->Init(*this);
        types[range->Type()] = range;
    }
}

bool CBuildingRangeManager::IsAffectedBuildingHighlightAvailable(ECityBuildingId cityBuildingId) const {
    if (TypeOf(cityBuildingId) == ECityBuildingType::Support)
        return true;
    // Other buildings are judged by their level 1 rewards, whatever level the held one has.
    const auto* config = CConfigStatic::CityBuildings().GetBuilding(cityBuildingId);
    const auto* first = config ? config->GetUpgradeConfigForLevel(1) : nullptr;
    if (!first)
        return false;
    for (const ServerData::SBuildingUpgradeReward& reward : first->Rewards)
        if (availableRewards.contains(reward.id))
            return true;
    return false;
}

// Each footprint covers its origin up to, but not including, origin plus size. With origin x = 0
// and size 3 the cells are 0 to 2, so a target at x = 3 fails 3 < 3 and does not collide. The y of
// a size runs along z.
bool CBuildingRangeManager::IsCollision(Int3 origin, Int2 originSize, Int3 target, Int2 targetSize) {
    return target.x < origin.x + originSize.x && origin.x < target.x + targetSize.x &&
           target.z < origin.z + originSize.y && origin.z < target.z + targetSize.y;
}

// An unknown building or level also gives 0, so callers can add up the results without checks of
// their own.
int CBuildingRangeManager::GetRewardValue(ECityBuildingId building, int level, EBuildingReward reward) {
    const auto* config = CConfigStatic::CityBuildings().GetBuilding(building);
    const auto* item = config ? config->GetUpgradeConfigForLevel(level) : nullptr;
    return item ? item->GetReward(reward).TotalValueOnLevel : 0;
}

void CBuildingRangeManager::InitData() {
    CCityBuildingBase* const held = builder->ActiveRequest().Building.Get();
    // Set even when the building has nothing to highlight; activeType is not touched in that case,
    // and while it is None the update stays idle.
    activeBuilding = held;
    if (!held || !IsAffectedBuildingHighlightAvailable(held->BuildingId()))
        return;
    time = 0;
    activeType = TypeOf(held->BuildingId());
    if (activeType != ECityBuildingType::Support)
        return;
    if (const auto square = types.find(EBuildingRangeType::Square); square != types.end()) {
        activeRange = square->second;
        activeRange->SetBuilding(*held);
        // The first pass runs at once, so a support building has its outlines and figures before
        // the first tick. Other types wait for UpdateComponent.
        ProcessSupportBuilding();
    }
}

void CBuildingRangeManager::ChangeState(EBuildBuildingState state) {
    if (state != EBuildBuildingState::Edit)
        Release();
}

void CBuildingRangeManager::UpdateComponent() {
    if (activeType == ECityBuildingType::None)
        return;
    // Overlaps are tested against all buildings, so this runs on a tick instead of every frame.
    // With frames of 0.03 s the sum first exceeds 0.1 on the fourth frame, at 0.12; the excess is
    // dropped, not carried over.
    time += Time::Delta();
    if (time <= CollisionTick)
        return;
    time = 0;
    // Any type other than Support takes the economy path, since InitData lets it through only if
    // it earns population or packages.
    if (activeType == ECityBuildingType::Support)
        ProcessSupportBuilding();
    else
        ProcessEconomyBuilding();
}

void CBuildingRangeManager::ProcessSupportBuilding() {
    if (!activeRange || !activeBuilding || !buildingManager)
        return;
    const int range = activeRange->Range();
    // The origin moves back by the range and the size grows by twice that. A 2 x 2 building at
    // (10, 10) with range 3 gets origin (7, 7) and size 8 x 8, which is cells 7 to 14 on both
    // axes.
    const Int3 areaOrigin = activeBuilding->GridPosition() - Int3{range, 0, range};
    const Int2 areaSize = activeRange->Size();
    for (const auto& [position, building] : buildingManager->GetBuildings()) {
        const bool covered = IsCollision(areaOrigin, areaSize, building->GridPosition(), building->Size());
        // Only changes are acted on: a building already outlined keeps its box, and one that left
        // the area loses it. Outline and RemoveOutline alter collisions, not the map being walked.
        if (covered && !collisions.contains(position)) {
            const int level = building->Level();
            // A covered building that earns neither reward gets no outline and so does not enter
            // the figures.
            if (GetRewardValue(building->BuildingId(), level, EBuildingReward::Population) != 0 ||
                GetRewardValue(building->BuildingId(), level, EBuildingReward::PostalPackage) != 0)
                Outline(*building);
        } else if (!covered && collisions.contains(position)) {
            RemoveOutline(position);
        }
    }
    UpdateMenuSupport();
}

// The reverse of the support pass: the areas belong to the placed support buildings, each with the
// range of its own level, and the held building is the target.
void CBuildingRangeManager::ProcessEconomyBuilding() {
    if (!activeBuilding || !buildingManager)
        return;
    for (const auto& [position, support] : buildingManager->GetBuildings()) {
        if (TypeOf(support->BuildingId()) != ECityBuildingType::Support)
            continue;
        // A support building that lost its road boosts nothing: an outline it had from before goes.
        bool covered = false;
        if (support->IsConnectedToHighway()) {
            const int range = GetRewardValue(support->BuildingId(), support->Level(), EBuildingReward::BoostAreaRange);
            const Int3 areaOrigin = support->GridPosition() - Int3{range, 0, range};
            const Int2 areaSize = support->Size() + Int2{2 * range, 2 * range};
            covered = IsCollision(areaOrigin, areaSize, activeBuilding->GridPosition(), activeBuilding->Size());
        }
        if (covered && !collisions.contains(position))
            Outline(*support);
        else if (!covered && collisions.contains(position))
            RemoveOutline(position);
    }
    UpdateMenuEconomy();
}

// Relies on ProcessSupportBuilding having checked activeBuilding and buildingManager, which are
// used here without a test.
void CBuildingRangeManager::UpdateMenuSupport() {
    std::vector<ECityBuildingId> affected;
    std::vector<int> levels;
    for (const auto& [position, outline] : collisions)
        if (const CCityBuildingBase* const building = buildingManager->GetBuilding(position)) {
            // The two lists run in parallel: the level at an index belongs to the building at the
            // same index, so they must grow together.
            affected.push_back(building->BuildingId());
            levels.push_back(building->Level());
        }
    int population = 0;
    int packages = 0;
    if (activeBuilding->IsConnectedToHighway()) {
        const ServerData::CConfigStaticCityBuildings& config = CConfigStatic::CityBuildings();
        population = config.GetSupportBuildingBonusPopulation(activeBuilding->BuildingId(), activeBuilding->Level(),
                                                              affected, levels);
        packages = config.GetSupportBuildingBonusPackages(activeBuilding->BuildingId(), activeBuilding->Level(),
                                                          affected, levels);
    }
    // Sent even when 0, so that moving away from the road or from the last covered building clears
    // the figures shown before.
    UpdateInfo(menuManagerCity, EBuildingReward::Population, 0, population, ECityBuildingType::Support);
    UpdateInfo(menuManagerCity, EBuildingReward::PostalPackage, 0, packages, ECityBuildingType::Support);
}

void CBuildingRangeManager::UpdateMenuEconomy() {
    int population = 0;
    int postal = 0;
    int populationBonus = 0;
    int packagesBonus = 0;
    if (activeBuilding->IsConnectedToHighway()) {
        int populationBoost = 0;
        int packagesBoost = 0;
        for (const auto& [position, outline] : collisions)
            if (const CCityBuildingBase* const support = buildingManager->GetBuilding(position)) {
                // Boosts are percentages, summed over the supports before they are applied. For a
                // population of 50 and two boosts of 5, the bonus is 50 * 10 / 100 = 5; applied
                // one by one, integer division would give 2 + 2 = 4.
                populationBoost +=
                    GetRewardValue(support->BuildingId(), support->Level(), EBuildingReward::BoostPopulation);
                packagesBoost +=
                    GetRewardValue(support->BuildingId(), support->Level(), EBuildingReward::BoostPostalPackages);
            }
        const int level = activeBuilding->Level();
        population = GetRewardValue(activeBuilding->BuildingId(), level, EBuildingReward::Population);
        postal = GetRewardValue(activeBuilding->BuildingId(), level, EBuildingReward::PostalPackage);
        populationBonus = population * populationBoost / 100;
        packagesBonus = postal * packagesBoost / 100;
    }
    UpdateInfo(menuManagerCity, EBuildingReward::Population, population, populationBonus, ECityBuildingType::Economy);
    UpdateInfo(menuManagerCity, EBuildingReward::PostalPackage, postal, packagesBonus, ECityBuildingType::Economy);
}

// If no box can be had, the building is not entered in collisions: the next pass tries again, and
// until then the figures leave it out. The key is the building's own GridPosition, which the
// passes look up by the position from GetBuildings.
void CBuildingRangeManager::Outline(CCityBuildingBase& building) {
    OrvelEngine::CPoolControllerBase* const others = pools ? pools->Others() : nullptr;
    CBuildingOutline* const outline =
        others ? others->Get<CBuildingOutline>(int(EPoolOthers::BuildingOutline), true) : nullptr;
    if (!outline)
        return;
    outline->SetBuilding(building);
    collisions[building.GridPosition()] = outline;
}

void CBuildingRangeManager::RemoveOutline(Int3 position) {
    const auto found = collisions.find(position);
    if (found == collisions.end())
        return;
    // The box forgets its building before it returns to the pool. If the box itself no longer
    // exists, the entry is still erased.
    if (CBuildingOutline* const outline = found->second.Get()) {
        outline->Release();
        if (OrvelEngine::CPoolControllerBase* const others = pools ? pools->Others() : nullptr)
            others->Return(outline->Owner(), true);
    }
    collisions.erase(found);
}

// Can be called repeatedly, as from ChangeState and then OnDestroy: with nothing held it changes
// nothing.
void CBuildingRangeManager::Release() {
    if (activeRange) {
        activeRange->Release();
        activeRange = nullptr;
    }
    // RemoveOutline erases from the map, so the loop takes the first entry anew each time instead
    // of keeping an iterator. It ends because each call removes the entry it was given, even
    // without a pool.
    while (!collisions.empty())
        RemoveOutline(collisions.begin()->first);
    activeBuilding = nullptr;
    activeType = ECityBuildingType::None;
}

}  // namespace Brinmoor
