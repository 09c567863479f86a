/*
 * Keeps a strip of figures, one item per reward, and shows only those that suit a given building.
 * Init has to run first: it measures the items' base sizes and fills the map from reward to item
 * that the other calls look in. SetBuilding then picks the items from the static config and lays
 * them out, UpdateData writes figures into one of them, and SetState fades the whole strip. The
 * chosen building isn't stored, so each question about a building looks its config up again.
 */
#include "game/city/ui/build/CBuildBuildingRangeManager.h"

#include "game/city/ui/build/CMenuBuildBuilding.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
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

DEFINE_COMPONENT(CBuildBuildingRangeItem)
DEFINE_COMPONENT(CBuildBuildingRangeManager)

namespace {

// Null when the building has no config. HasReward takes a null level as one without rewards, so
// callers pass the result on untested.
const ServerData::CConfigStaticCityBuildingUpgradeItem* FirstLevel(ECityBuildingId building) {
    const auto* config = CConfigStatic::CityBuildings().GetBuilding(building);
    return config ? config->GetUpgradeConfigForLevel(1) : nullptr;
}

bool HasReward(const ServerData::CConfigStaticCityBuildingUpgradeItem* level, EBuildingReward reward) {
    if (level)
        for (const ServerData::SBuildingUpgradeReward& each : level->Rewards)
            if (each.id == reward)
                return true;
    return false;
}

bool IsSupport(ECityBuildingId building) {
    const auto* config = CConfigStatic::CityBuildings().GetBuilding(building);
    return config && config->Type == ECityBuildingType::Support;
}

void Align(Text& text, HorizontalAlignment horizontal) {
    text.style.horizontal = horizontal;
    text.style.vertical = VerticalAlignment::Middle;
    text.Owner().MarkChanged();
}

}  // namespace

void CBuildBuildingRangeItem::Init() {
    // Taken before SetCount changes the width, so that later widths are worked out from this base
    // and don't add up from call to call.
    defaultSize = Owner().GetOrAdd<RectTransform>().SizeDelta();
}

float CBuildBuildingRangeItem::Width() const {
    return Owner().GetOrAdd<RectTransform>().SizeDelta().x;
}

void CBuildBuildingRangeItem::SetCount(int pCount, int pBonus, ECityBuildingType type) {
    // Both fields start at -1, so a first call with 0 and 0 still writes its texts.
    if (pCount == count && pBonus == bonus)
        return;
    count = pCount;
    bonus = pBonus;
    // A count of 120 has two digits beyond the first and a bonus of 15 has one, so the item grows
    // by 3 * 25 = 75. With a count of 0 and the same bonus it grows by 25 and loses 25 again
    // below.
    const int digits = CMenuBuildBuildingInfoRow::ExtraDigits(pCount) + CMenuBuildBuildingInfoRow::ExtraDigits(pBonus);
    float width = defaultSize.x + static_cast<float>(digits) * NumberWidth;
    // A bonus without a count of its own needs no room for the count.
    if (pBonus != 0 && pCount == 0)
        width -= NumberWidth;
    Owner().GetOrAdd<RectTransform>().SetSizeDelta({width, defaultSize.y});
    countText->SetText(type == ECityBuildingType::Support ? std::string() : std::to_string(pCount));
    bonusText->SetText("+" + std::to_string(pBonus));
    Align(*countText, HorizontalAlignment::Left);
    Align(*bonusText, HorizontalAlignment::Right);
}

void CBuildBuildingRangeItem::SetCount(int pCount) {
    count = pCount;
    // No real bonus is -1, so a later call with a bonus redraws the item even when the count is
    // the same.
    bonus = -1;
    countText->SetText(std::to_string(pCount));
    bonusText->SetText("");
    Align(*countText, HorizontalAlignment::Center);
}

void CBuildBuildingRangeManager::Init() {
    for (const Ref<CBuildBuildingRangeItem>& item : itemList) {
        item->Init();
        // One item per reward: of two with the same reward, the later in the list is the one
        // found.
        items[item->Reward()] = item.Get();
    }
    // The strip lays its items out when their choice changes, not at every change of a width.
    layout->SetEnabled(false);
    canvasGroup->SetAlpha(0);
    Owner().SetActive(false);
}

void CBuildBuildingRangeManager::SetState(bool pState, float pDuration) {
    // Ends an earlier fade first. Left running, a fade-out could switch the strip off after it has
    // been asked to show again.
    fade.Kill();
    if (pState)
        Owner().SetActive(true);
    fade = Tweens::FadeTo(*canvasGroup, pState ? 1.f : 0.f, pDuration).OnComplete({this, [this, pState] {
                                                                                       Owner().SetActive(pState);
                                                                                   }});
}

void CBuildBuildingRangeManager::SetBuilding(ECityBuildingId pCityBuildingId) {
    const bool support = IsSupport(pCityBuildingId);
    // Without a config this is null and the building isn't a support one, so all items are hidden.
    const auto* first = FirstLevel(pCityBuildingId);
    for (const auto& [reward, item] : items)
        item->Owner().SetActive(support || HasReward(first, reward));
    layout->SetEnabled(true);
    Layout::ForceRebuild(Owner().GetOrAdd<RectTransform>());
    layout->SetEnabled(false);
}

void CBuildBuildingRangeManager::UpdateData(EBuildingReward pReward, int pCount, int pBonus, ECityBuildingType pType) {
    if (CBuildBuildingRangeItem* const item = Item(pReward))
        item->SetCount(pCount, pBonus, pType);
}

void CBuildBuildingRangeManager::UpdateData(EBuildingReward pReward, int pCount,
                                            [[maybe_unused]] ECityBuildingType pType) {
    if (CBuildBuildingRangeItem* const item = Item(pReward))
        item->SetCount(pCount);
}

// For a building that isn't support, the answer depends on the strip's own items: a reward of its
// first level counts only if an item exists for it.
bool CBuildBuildingRangeManager::IsAffectedBuildingHighlightAvailable(ECityBuildingId cityBuildingId) const {
    if (IsSupport(cityBuildingId))
        return true;
    const auto* first = FirstLevel(cityBuildingId);
    for (const auto& [reward, item] : items)
        if (HasReward(first, reward))
            return true;
    return false;
}

CBuildBuildingRangeItem* CBuildBuildingRangeManager::Item(EBuildingReward reward) const {
    const auto found = items.find(reward);
    return found == items.end() ? nullptr : found->second;
}

}  // namespace Brinmoor
