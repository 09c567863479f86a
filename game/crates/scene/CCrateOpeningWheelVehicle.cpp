/*
 * Supplies the vehicle wheel with its items and decides where in the won segment the spin stops.
 * GetInitWheelItems filters the crate's vehicles down to those that can be shown, arranges them
 * and turns each entry into an item through VehicleItem, which keeps what it makes for later
 * lists. For the stop, ComputeVariableRotation gathers facts with NearMissFacts, lets
 * ChooseNearMiss pick a side and has GetVariableRotation turn that side into degrees; without a
 * near miss the base class decides. The items on the wheel are borrowed from the vehicles map, so
 * Init, which clears it, invalidates them.
 */
#include "game/crates/scene/CCrateOpeningWheelVehicle.h"

#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBundleManager.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "platform/base/VisualRandom.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/rules/CCrateWheel.h"

#include <fmt/format.h>

#include <set>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningWheelVehicle)

namespace {

// A vehicle without a configuration row counts as not legendary.
bool IsLegendary(const CCrateOpeningItemBase& item) {
    const CConfigStaticVehicleItem* const row = CConfigStatic::Vehicles().GetVehicle(EVehicleId(item.Id));
    return row && row->Rarity == ERarity::Legendary;
}

}  // namespace

// Works from the facts and draws alone, and a failed draw falls through to the next rule. Example:
// the win is owned, the one before is an unowned legendary, the one after is owned, four vehicles
// are lacking. A draw of 0.3 is below 0.4 and gives Previous; a draw of 0.5 fails, and a second
// draw is weighed against 0.4 further down.
CCrateOpeningWheelVehicle::ENearMiss CCrateOpeningWheelVehicle::ChooseNearMiss(const SNearMissFacts& facts,
                                                                               const std::function<float()>& draw) {
    if (facts.pityLastSpin || facts.shardNotCompleting)
        return ENearMiss::None;
    // Past this check at least one neighbour differs from the win in ownership, so the side chosen
    // next does differ: if it is not the one before, it must be the one after.
    if (facts.ownedR == facts.ownedP && facts.ownedR == facts.ownedN)
        return ENearMiss::None;
    // The neighbour on whose side the miss is: the one before when it differs from the win in ownership.
    const ENearMiss side = facts.ownedR != facts.ownedP ? ENearMiss::Previous : ENearMiss::Next;
    // In a box of one rarity, legendary or not tells nothing apart, so these two rules are left
    // out and no draw is spent on them.
    if (!facts.singleRarityBox) {
        if (facts.legendaryR && !facts.ownedR && draw() < NotOwnedLegendaryVehicleVariableRotationChance)
            return side;
        const bool nextToPrevious = facts.ownedR && !facts.ownedP && facts.legendaryP;
        const bool nextToNext = facts.ownedR && !facts.ownedN && facts.legendaryN;
        // The result can differ from side: with an owned win, an unowned common vehicle before it
        // and an unowned legendary after it, side is Previous but the stop goes to Next. If both
        // neighbours are unowned legendaries, the one before wins.
        if ((nextToPrevious || nextToNext) && draw() < VehicleNextToLegendaryVariableRotationChance)
            return nextToPrevious ? ENearMiss::Previous : ENearMiss::Next;
    }
    // With few vehicles lacking, a single-rarity box teases without a draw. Elsewhere this is a
    // second chance after a failed legendary draw: an unowned legendary win with six or fewer
    // lacking gets a near miss in 0.8 + 0.2 * 0.8 = 0.96 of spins.
    if (facts.remaining <= MinVehiclesToApplyVariableRotation) {
        if (facts.singleRarityBox)
            return side;
        if (draw() < (facts.ownedR ? OwnedVehicleVariableRotationChance : NotOwnedVehicleVariableRotationChance))
            return side;
    }
    return ENearMiss::None;
}

void CCrateOpeningWheelVehicle::Init(CCrateOpeningManager& pManager) {
    CCrateOpeningWheelBase::Init(pManager);
    // Destroys the items that earlier lists point to, so a new list must be fetched afterwards.
    vehicles.clear();
    InitScrews();
}

void CCrateOpeningWheelVehicle::InitScrews() {
    screws.clear();
    screwItems.clear();
    createdMaterials.clear();
    // Keyed by source material as well as rarity: two screws of one rarity on the same source
    // share a copy, while a third on another source gets its own and keeps its look.
    std::map<std::pair<ERarity, const Material*>, std::shared_ptr<Material>> byRarity;
    for (CCrateOpeningScrew* const screw : Owner().GetAllInChildren<CCrateOpeningScrew>(Search::IncludeInactive)) {
        // Each rarity's screws share a material of their own, so that a duplicate's screws can be lit apart.
        for (MeshRenderer* const renderer : screw->Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            // A renderer without a material starts from the default one, so there is always
            // something to copy.
            const std::shared_ptr<const Material> shared =
                renderer->material ? renderer->material : Material::Require(MeshRenderer::defaultMaterial);
            std::shared_ptr<Material>& copy = byRarity[{screw->Rarity(), shared.get()}];
            if (!copy) {
                copy = shared->Copy();
                createdMaterials.push_back(copy);
            }
            renderer->material = copy;
        }
        Node& model = screw->Owner();
        auto item = std::make_unique<CCrateOpeningItemScrew>(*screw, &model, poolHolder.Get());
        model.SetLocalScale(Vec3(1.5f));
        SetPlanarReflection(model);
        // Two models of the same rarity and size leave the later one here, though both stay in
        // screwItems. The raw pointer survives the move below, because moving a unique_ptr leaves
        // the object where it is.
        screws[screw->Rarity()][screw->ScrewSize()] = item.get();
        screwItems.push_back(std::move(item));
    }
}

void CCrateOpeningWheelVehicle::OnDestroy() {
    createdMaterials.clear();
}

CCrateOpeningItemScrew* CCrateOpeningWheelVehicle::GetScrew(ERarity rarity, EScrewSize size) const {
    const auto byRarity = screws.find(rarity);
    if (byRarity == screws.end())
        return nullptr;
    const auto bySize = byRarity->second.find(size);
    return bySize == byRarity->second.end() ? nullptr : bySize->second;
}

CCrateOpeningItemScrew* CCrateOpeningWheelVehicle::GetScrew(int32_t screwId) const {
    for (const std::unique_ptr<CCrateOpeningItemScrew>& item : screwItems)
        if (item->Id == screwId)
            return item.get();
    return nullptr;
}

bool CCrateOpeningWheelVehicle::IsItemNew(const CCrateOpeningItemBase& pItem) const {
    return !Manager().OwnsVehicle(EVehicleId(pItem.Id));
}

// Counts copies from zero and fills the gap up to the one asked for: with one item made, copy 2
// makes the second and the third. The reference stays good while the vector grows, since the
// vector holds pointers. Without a wrapper the item is made with a null model.
CCrateOpeningItemVehicle& CCrateOpeningWheelVehicle::VehicleItem(EVehicleId vehicle, ERegion region, int copy) {
    std::vector<std::unique_ptr<CCrateOpeningItemVehicle>>& made = vehicles[{region, vehicle}];
    while (int(made.size()) <= copy) {
        Node* model = nullptr;
        if (vehicleWrapper) {
            model = &Instantiate(*vehicleWrapper, poolHolder.Get());
            model->name = fmt::format("{}{}", EnumName(vehicle), made.size());
            if (auto* const wrapper = model->Get<CCrateOpeningVehicleWrapper>())
                wrapper->LoadVehicle(vehicle);
        }
        made.push_back(std::make_unique<CCrateOpeningItemVehicle>(vehicle, region, model, poolHolder.Get()));
    }
    return *made[copy];
}

std::vector<CCrateOpeningItemBase*> CCrateOpeningWheelVehicle::GetInitWheelItems() {
    const std::shared_ptr<CGameModeDataCrateOpening>& data = CrateOpeningData();
    if (!data)
        return {};
    // A vehicle without its presentation or its turntable model, or whose own bundle is not loaded, has no model to
    // stand on a pedestal. It is left out here, before the list rule repeats a list that comes out short.
    const CResources* const resources = CResources::Instance();
    CBundleManagerWrapper* const bundles =
        CBundleManagerWrapper::IsNull() ? nullptr : CBundleManagerWrapper::Instance();
    const bool wrapped = vehicleWrapper != nullptr;
    SCrateWheel wheel =
        CCrateWheel::Build(data->RewardId, data->Region, [resources, bundles, wrapped](const SCrateWheelItem& item) {
            if (!wrapped)
                return false;
            const CConfigStaticVehicleItem* const row = CConfigStatic::Vehicles().GetVehicle(item.Vehicle);
            // The bundle is checked only for a vehicle that names one of its own, and only if a
            // bundle manager exists.
            if (row && row->OverrideBundle != EBundleId::None && bundles &&
                !bundles->BundleManager().IsBundleLoaded(int(row->OverrideBundle)))
                return false;
            // Without resources the presentation cannot be looked up, so the wrapper and bundle
            // checks alone decide.
            if (!resources)
                return true;
            const std::shared_ptr<CConfigVehicle> config = resources->Vehicles().GetConfig(item.Vehicle);
            return config && config->CrateOpeningModel().Object.IsAssigned();
        });
    // A short list is reported but still used.
    if (wheel.Items.size() < size_t(ItemCount))
        LogError(fmt::format("the region {} has too few defined vehicles for the crate {}: {}", EnumName(data->Region),
                             EnumName(data->RewardId), wheel.Items.size()));
    // An event's crate carries only premium vehicles, whose models come with the event's bundle.
    if (const auto* const box = CConfigStatic::Rewards().IsRewardDefined(data->RewardId)
                                    ? CConfigStatic::Rewards().Get<CRewardGeneratedVehicle>(data->RewardId)
                                    : nullptr;
        box && box->EventId != ELiveEvent::None)
        for (const SCrateWheelItem& entry : wheel.Items)
            if (const CConfigStaticVehicleItem* const row = CConfigStatic::Vehicles().GetVehicle(entry.Vehicle);
                row && !row->IsPremium) {
                // Reported once, at the first vehicle that is not premium; the list itself is left
                // unchanged.
                LogError(fmt::format("the crate {} asks for vehicles that are not in the loaded bundle",
                                     EnumName(data->RewardId)));
                LogError("LiveEvent crate " + std::string(EnumName(box->EventId)) + " contains non premium vehicles");
                break;
            }
    // Must come before the loop below, which takes the entries in their final order.
    CCrateWheel::Arrange(
        wheel, [](int bound) { return VisualRandom::Range(0, bound); },
        [this](EVehicleId vehicle) { return Manager().OwnsVehicle(vehicle); });

    std::vector<CCrateOpeningItemBase*> items;
    // Gives each repeat of a vehicle an item, and so a model, of its own: the entries A, B, A take
    // copy 0 of A, copy 0 of B and copy 1 of A. The count starts again at zero on the next call,
    // so items already made are reused.
    std::map<std::pair<ERegion, EVehicleId>, int> copies;
    for (const SCrateWheelItem& entry : wheel.Items)
        items.push_back(&VehicleItem(entry.Vehicle, entry.Region, copies[{entry.Region, entry.Vehicle}]++));
    return items;
}

void CCrateOpeningWheelVehicle::OnMiddleItemChange(CCrateOpeningItemBase* pItem) {
    CCrateOpeningWheelBase::OnMiddleItemChange(pItem);
    ShowInMenu(pItem);
}

void CCrateOpeningWheelVehicle::ShowInMenu(CCrateOpeningItemBase* pItem) {
    if (const auto* const vehicle = dynamic_cast<const CCrateOpeningItemVehicle*>(pItem))
        if (ICrateOpeningMenus* const menus = Manager().Menus())
            menus->UpdateWheelVehicle(vehicle->Vehicle());
}

// The set counts a vehicle that stands on several pedestals once: A, A, B with none owned gives 2.
// ChooseNearMiss compares this number with its limit of six.
int CCrateOpeningWheelVehicle::GetRemainingVehiclesInCrate() const {
    std::set<int32_t> lacking;
    for (const CCrateOpeningItemBase* const item : AllItems())
        if (!Manager().OwnsVehicle(EVehicleId(item->Id)))
            lacking.insert(item->Id);
    return int(lacking.size());
}

float CCrateOpeningWheelVehicle::GetVariableRotation(bool previous) const {
    // Here x is the distance from the middle of a 30-degree segment, whose middle is at 15. A draw
    // of 0 gives 14.55, so the stop is at 0.45 or 29.55; a draw of 0.5 gives 14.025, so 0.975 or
    // 29.025. Stops thus lie about 0.45 to 1.5 degrees inside the segment's edge.
    const float x = draw ? 14.55f - draw() * (14.55f - 13.5f) : VisualRandom::Range(13.5f, 14.55f);
    return previous ? 15 - x : 15 + x;
}

CCrateOpeningWheelVehicle::SNearMissFacts
CCrateOpeningWheelVehicle::NearMissFacts(const CCrateOpeningItemBase& reward) const {
    const std::span<CCrateOpeningItemBase* const> items = AllItems();
    const int count = int(items.size());
    // The list is a ring. Adding count keeps the remainder from going negative: for index 0 of 12
    // the neighbour before is 11. The list must not be empty, which ComputeVariableRotation checks
    // before it calls.
    const CCrateOpeningItemBase& previous = *items[(reward.Index + count - 1) % count];
    const CCrateOpeningItemBase& next = *items[(reward.Index + 1) % count];
    const CCrateOpeningManager& manager = Manager();
    const ERewardId crate = CrateOpeningData() ? CrateOpeningData()->RewardId : ERewardId::None;
    const auto owned = [&](const CCrateOpeningItemBase& item) { return manager.OwnsVehicle(EVehicleId(item.Id)); };

    SNearMissFacts facts;
    int pity = 0;
    // The count matters only if the lookup succeeds; a crate without one is not treated as being
    // at its last opening.
    facts.pityLastSpin = manager.TryGetPityCount(crate, pity) && pity == 1;
    // The glass of a vehicle with three shards held shows one quarter: only the spin that completes it may tease.
    facts.shardNotCompleting = manager.IsShardCrate() && int(manager.GetVehicleGlassState(EVehicleId(reward.Id))) <=
                                                             int(EVehicleGlassState::Half);
    facts.singleRarityBox = crate == ERewardId::EpicVehicleBox || crate == ERewardId::LegendaryVehicleBox;
    facts.ownedR = owned(reward);
    facts.ownedP = owned(previous);
    facts.ownedN = owned(next);
    facts.legendaryR = IsLegendary(reward);
    facts.legendaryP = IsLegendary(previous);
    facts.legendaryN = IsLegendary(next);
    facts.remaining = GetRemainingVehiclesInCrate();
    return facts;
}

float CCrateOpeningWheelVehicle::ComputeVariableRotation(const CCrateOpeningItemBase* rewardItem) {
    // Neighbours need a won item and a filled list, so without either the base class picks the
    // stop.
    if (!rewardItem || AllItems().empty())
        return CCrateOpeningWheelBase::ComputeVariableRotation(rewardItem);
    // The rule and GetVariableRotation take from the same draw when it is set, the rule first. For
    // an unowned legendary win beside an owned vehicle in a mixed box, outside the cases that rule
    // out a near miss, draws of 0.1 and 0.5 mean a near miss, then its exact stop.
    const std::function<float()> value = draw ? draw : [] { return VisualRandom::Value(); };
    switch (ChooseNearMiss(NearMissFacts(*rewardItem), value)) {
    case ENearMiss::Previous: return GetVariableRotation(true);
    case ENearMiss::Next: return GetVariableRotation(false);
    case ENearMiss::None: break;
    }
    return CCrateOpeningWheelBase::ComputeVariableRotation(rewardItem);
}

}  // namespace Brinmoor
