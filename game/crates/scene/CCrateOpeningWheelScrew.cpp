/*
 * Supplies the screws for a box's wheel and the figures for its menu and showcase. Init takes one
 * screw of each id from the scene as a template and clones from these a list of pedestal models
 * per box; GetInitWheelItems later only hands out pointers into that list. The menu's count is
 * worked out by GetScrewReward, while the showcase prefers what the server put into the queued
 * reward.
 */
#include "game/crates/scene/CCrateOpeningWheelScrew.h"

#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/rules/CCrateRules.h"
#include "serverdata/rules/CCrateWheel.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningWheelScrew)

void CCrateOpeningWheelScrew::Init(CCrateOpeningManager& pManager) {
    // Must come first: it makes the pedestals' copies, whose screws the IsClone test below then
    // has to skip.
    CCrateOpeningWheelBase::Init(pManager);
    screwTypes.clear();
    screws.clear();
    for (CCrateOpeningScrew* const screw : Owner().GetAllInChildren<CCrateOpeningScrew>(Search::IncludeInactive)) {
        if (IsClone(screw->Owner()))
            continue;
        if (screwTypes.contains(screw->ScrewId())) {
            LogError(fmt::format("Screw {0} is already present", screw->ScrewId()));
            continue;
        }
        screwTypes[screw->ScrewId()] =
            std::make_unique<CCrateOpeningItemScrew>(*screw, &screw->Owner(), poolHolder.Get());
        screw->Owner().SetLocalScale(Vec3(1.5f));
    }
    for (const ERewardId box : {ERewardId::ScrewBox, ERewardId::AdvancedScrewBox})
        screws[box] = GetScrewBoxItems(box);
    // The podium's models show in the floor; the pedestals' clones keep the layer that they were made with.
    for (const auto& [id, item] : screwTypes)
        SetPlanarReflection(*item->Reward);
}

std::vector<std::unique_ptr<CCrateOpeningItemScrew>> CCrateOpeningWheelScrew::GetScrewBoxItems(ERewardId box) {
    // The predicate leaves out screws without a model in the scene, and the `at` below relies on
    // that. The list is built for Region1 whatever the visit's region, which enters only into the
    // count in GetScrewReward.
    const SCrateWheel wheel = CCrateWheel::Build(
        box, ERegion::Region1, [this](const SCrateWheelItem& item) { return screwTypes.contains(item.Id); });
    if (wheel.Items.size() < size_t(ItemCount))
        LogError(fmt::format("the screw box {} has {} screws with a model", EnumName(box), wheel.Items.size()));
    std::vector<std::unique_ptr<CCrateOpeningItemScrew>> items;
    for (const SCrateWheelItem& entry : wheel.Items) {
        const CCrateOpeningItemScrew& type = *screwTypes.at(entry.Id);
        // Each entry gets a node of its own, even if the list repeats a screw, because one node
        // cannot stand on two pedestals.
        Node& clone = Instantiate(*type.Reward, poolHolder.Get());
        // Init enlarged the template to 1.5, and the clone would otherwise keep that size.
        clone.SetLocalScale(Vec3(1));
        items.push_back(
            std::make_unique<CCrateOpeningItemScrew>(type.Id, type.Rarity, type.ScrewSize, &clone, poolHolder.Get()));
    }
    return items;
}

// Without visit data the box is None, which is not in the map; the empty list then makes
// PrepareWheel clear the pedestals. The pointers belong to `screws` and hold only until Init
// clears it.
std::vector<CCrateOpeningItemBase*> CCrateOpeningWheelScrew::GetInitWheelItems() {
    const ERewardId box = CrateOpeningData() ? CrateOpeningData()->RewardId : ERewardId::None;
    const auto found = screws.find(box);
    if (found == screws.end()) {
        LogError(fmt::format("Unknown screw box {0}", EnumName(box)));
        return {};
    }
    std::vector<CCrateOpeningItemBase*> items;
    for (const std::unique_ptr<CCrateOpeningItemScrew>& item : found->second)
        items.push_back(item.get());
    return items;
}

CCrateOpeningItemScrew* CCrateOpeningWheelScrew::GetScrew(int32_t screwId) const {
    const auto found = screwTypes.find(screwId);
    return found == screwTypes.end() ? nullptr : found->second.get();
}

std::optional<int> CCrateOpeningWheelScrew::GetScrewReward(const CCrateOpeningItemScrew& itemScrew) const {
    const std::shared_ptr<CGameModeDataCrateOpening>& data = CrateOpeningData();
    const ERewardId box = data ? data->RewardId : ERewardId::None;
    const std::optional<int> count =
        CCrateRules::ScrewReward(box, itemScrew.Rarity, itemScrew.ScrewSize, data ? data->Region : ERegion::Region1);
    // The failure is logged here, so callers only choose a fallback: ShowInMenu leaves the menu as
    // it was, and OpenRewardShowcase shows 0.
    if (!count)
        LogError("Unknown screw multiplier");
    return count;
}

void CCrateOpeningWheelScrew::OnMiddleItemChange(CCrateOpeningItemBase* pItem) {
    CCrateOpeningWheelBase::OnMiddleItemChange(pItem);
    // Not tied to a state as the base's click is, so the menu also follows the final spin.
    ShowInMenu(pItem);
}

void CCrateOpeningWheelScrew::ShowInMenu(CCrateOpeningItemBase* pItem) {
    const auto* const screw = dynamic_cast<const CCrateOpeningItemScrew*>(pItem);
    ICrateOpeningMenus* const menus = Manager().Menus();
    if (!screw || !menus)
        return;
    if (const std::optional<int> count = GetScrewReward(*screw))
        menus->UpdateWheelScrew(*count, screw->Rarity);
}

void CCrateOpeningWheelScrew::OpenRewardShowcase(int32_t rewardId) {
    ICrateOpeningMenus* const menus = Manager().Menus();
    if (!menus)
        return;
    // What the server gave is what the showcase shows: its screws, of the rarity of their currency.
    const std::shared_ptr<CPlayerQueuedReward>& reward = Manager().QueuedReward;
    const CCrateOpeningItemScrew* const screw = GetScrew(rewardId);
    ERarity rarity = screw ? screw->Rarity : ERarity::Common;
    std::optional<int> count = screw ? GetScrewReward(*screw) : std::nullopt;
    // Only the first currency entry is read, and it replaces both values: with 10 worked out from
    // the screw and 25 in the entry, the showcase gets 25. Without an entry the screw's own values
    // stand, or Common and 0 if the scene has no such screw.
    if (reward && !reward->CurrencyRewards.empty()) {
        rarity = CConfigStaticScrew::GetScrewRarity(reward->CurrencyRewards.front().Id);
        count = reward->CurrencyRewards.front().Value;
    }
    if (!screw)
        LogError(fmt::format("the scene has no screw {} to show", rewardId));
    menus->OpenShowcaseScrew(CrateOpeningData(), rarity, count.value_or(0));
}

}  // namespace Brinmoor
