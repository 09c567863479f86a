/*
 * Builds the special-item wheel once in Init and afterwards only hands out pointers into what it
 * built. Init first collects one display model per id from the scene, then clones those models
 * into the box's list, so the list depends on the models being there. GetInitWheelItems lends the
 * list to the wheel, GetSpecialItem lends a display model, and both kinds of pointer last until
 * the next Init clears the maps. OpenRewardShowcase uses the same lookup and makes a substitute
 * item when it finds nothing.
 */
#include "game/crates/scene/CCrateOpeningWheelSpecialItem.h"

#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/config/shop/CSpecialItem.h"
#include "serverdata/rules/CCrateRules.h"
#include "serverdata/rules/CCrateWheel.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningWheelSpecialItem)

void CCrateOpeningWheelSpecialItem::Init(CCrateOpeningManager& pManager) {
    CCrateOpeningWheelBase::Init(pManager);
    specialItemTypes.clear();
    specialItems.clear();
    for (CCrateOpeningSpecialItem* const item :
         Owner().GetAllInChildren<CCrateOpeningSpecialItem>(Search::IncludeInactive)) {
        // A clone is passed over, so it neither becomes a display model nor sets off the duplicate
        // error below.
        if (IsClone(item->Owner()))
            continue;
        // The first model found for an id stays; a later one with the same id is logged and
        // ignored.
        if (specialItemTypes.contains(item->SpecialItemId())) {
            LogError(fmt::format("Special item {0} is already present", item->SpecialItemId()));
            continue;
        }
        specialItemTypes[item->SpecialItemId()] =
            std::make_unique<CCrateOpeningItemSpecialItem>(*item, &item->Owner(), poolHolder.Get());
    }
    // Needs the finished specialItemTypes: the list is filtered by its ids and cloned from its
    // models, so an earlier call would admit no item.
    specialItems[ERewardId::SpecialItemBox] = GetSpecialItemBoxItems();
    for (const auto& [id, item] : specialItemTypes)
        SetPlanarReflection(*item->Reward);
}

std::vector<std::unique_ptr<CCrateOpeningItemSpecialItem>> CCrateOpeningWheelSpecialItem::GetSpecialItemBoxItems() {
    // The filter admits just the ids that have a display model, and the at() below relies on that,
    // since it throws for a missing id.
    const SCrateWheel wheel =
        CCrateWheel::Build(ERewardId::SpecialItemBox, ERegion::Region1,
                           [this](const SCrateWheelItem& item) { return specialItemTypes.contains(item.Id); });
    if (wheel.Items.size() < size_t(ItemCount))
        LogError(fmt::format("the special-item box has {} items with a model", wheel.Items.size()));
    std::vector<std::unique_ptr<CCrateOpeningItemSpecialItem>> items;
    for (const SCrateWheelItem& entry : wheel.Items) {
        const CCrateOpeningItemSpecialItem& type = *specialItemTypes.at(entry.Id);
        Node& clone = Instantiate(*type.Reward, poolHolder.Get());
        // Only the clone is halved; the display model keeps its own scale for the podium.
        clone.SetLocalScale(Vec3(0.5f));
        items.push_back(std::make_unique<CCrateOpeningItemSpecialItem>(type.Id, type.Rarity, type.Materials, &clone,
                                                                       poolHolder.Get()));
    }
    return items;
}

std::vector<CCrateOpeningItemBase*> CCrateOpeningWheelSpecialItem::GetInitWheelItems() {
    // Without opening data the box is None, which Init gives no list, so the call ends in the
    // logged error and an empty result.
    const ERewardId box = CrateOpeningData() ? CrateOpeningData()->RewardId : ERewardId::None;
    const auto found = specialItems.find(box);
    if (found == specialItems.end()) {
        LogError(fmt::format("Unknown special item box {0}", EnumName(box)));
        return {};
    }
    std::vector<CCrateOpeningItemBase*> items;
    for (const std::unique_ptr<CCrateOpeningItemSpecialItem>& item : found->second)
        items.push_back(item.get());
    return items;
}

CCrateOpeningItemSpecialItem* CCrateOpeningWheelSpecialItem::GetSpecialItem(int32_t specialItemId) const {
    const auto found = specialItemTypes.find(specialItemId);
    return found == specialItemTypes.end() ? nullptr : found->second.get();
}

void CCrateOpeningWheelSpecialItem::OnMiddleItemChange(CCrateOpeningItemBase* pItem) {
    CCrateOpeningWheelBase::OnMiddleItemChange(pItem);
    ShowInMenu(pItem);
}

void CCrateOpeningWheelSpecialItem::ShowInMenu(CCrateOpeningItemBase* pItem) {
    // The cast gives null for a null pointer as well as for another kind of item, and the menu
    // then stays as it was.
    if (const auto* const item = dynamic_cast<const CCrateOpeningItemSpecialItem*>(pItem))
        if (ICrateOpeningMenus* const menus = Manager().Menus())
            menus->UpdateWheelSpecialItem(*item);
}

void CCrateOpeningWheelSpecialItem::OpenRewardShowcase(int32_t rewardId) {
    ICrateOpeningMenus* const menus = Manager().Menus();
    if (!menus)
        return;
    const CCrateOpeningItemSpecialItem* item = GetSpecialItem(rewardId);
    if (!item) {
        // Still the server's item: its materials, without a model.
        LogError(fmt::format("the scene has no special item {} to show", rewardId));
        // The reward may be absent or hold no special item; a default one then supplies size and
        // materials, while the id is still rewardId. Of several special items the first is taken.
        const std::shared_ptr<CPlayerQueuedReward>& reward = Manager().QueuedReward;
        const CSpecialItem won =
            reward && !reward->SpecialItems.empty() ? reward->SpecialItems.front() : CSpecialItem{};
        // Held in a member rather than a local, so that the item outlives this call if the menu
        // keeps the reference. The next unlisted reward replaces it.
        unlisted = std::make_unique<CCrateOpeningItemSpecialItem>(
            rewardId, CConfigStaticSpecialItem::GetSpecialItemRarity(won.Size), won.GetMaterialIds(), nullptr,
            poolHolder.Get());
        unlisted->Contents = won.Materials;
        item = unlisted.get();
    }
    menus->OpenShowcaseSpecialItem(CrateOpeningData(), *item);
}

}  // namespace Brinmoor
