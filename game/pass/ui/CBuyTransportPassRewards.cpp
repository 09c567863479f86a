/*
 * Sums up a pass's premium tiers as a short list of entries and shows it in a pooled strip that
 * scrolls by itself. EntriesOf walks the tiers, EntryOf turns a tier's first reward into an entry,
 * AddMerged folds equal pictures together and SortAndMarkLast orders the result. Construct comes
 * first, then Init, which keeps the adapter that SetRewards reads again. Closing the menu hides
 * the list, and SetRewards shows it again. Each pooled row is filled by Set and switched on and
 * off by OnCollect and OnRecycle.
 */
#include "game/pass/ui/CBuyTransportPassRewards.h"

#include "engine/core/CExtension.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/pass/model/ITransportPassRewardsAdapter.h"
#include "game/pass/ui/CTransportPassRewards.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CGameDesignKpi.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <algorithm>
#include <string>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using EType = CBuyTransportPassRewards::ETransportPassRewardType;

DEFINE_COMPONENT(CBuyTransportPassRewards)
DEFINE_COMPONENT(CBuyTransportPassReward)
DEFINE_COMPONENT(CBuyTransportPassRewardsLayout)

void CBuyTransportPassRewards::AddMerged(std::vector<CRewardData>& entries, CRewardData entry, bool sumByKpiKeys) {
    // An entry without a picture matches nothing, so such entries stay apart instead of adding up
    // unrelated amounts.
    const auto same = std::ranges::find_if(
        entries, [&entry](const CRewardData& listed) { return listed.Sprite && listed.Sprite == entry.Sprite; });
    if (same == entries.end()) {
        entries.push_back(std::move(entry));
        return;
    }
    same->Amount += entry.Amount;
    // A ByKpi worth is computed for the entry's own amount, so it has to grow with the merged
    // amount. A vehicle's key is its rarity, which two copies do not raise.
    if (sumByKpiKeys && same->RewardType == EType::ByKpi)
        same->SortKey += entry.SortKey;
}

void CBuyTransportPassRewards::SortAndMarkLast(std::vector<CRewardData>& entries) {
    // A stable sort keeps the order in which equal entries came, so that the list does not shuffle between openings.
    std::ranges::stable_sort(entries, [](const CRewardData& a, const CRewardData& b) {
        if (a.RewardType != b.RewardType)
            return int(a.RewardType) > int(b.RewardType);
        return a.SortKey > b.SortKey;
    });
    // The sort may have moved an entry marked by an earlier call, so the old marks go first and
    // one divider at most is left out.
    for (CRewardData& entry : entries)
        entry.IsLast = false;
    if (!entries.empty())
        entries.back().IsLast = true;
}

// The first filled list of a constant reward decides the entry, in the order currencies,
// buildings, vehicles, frames; whatever else the reward holds is not shown. Missing resources or a
// missing config leave the picture null but still give an entry.
std::optional<CBuyTransportPassRewards::CRewardData> CBuyTransportPassRewards::EntryOf(ServerData::ERewardId id,
                                                                                       ServerData::ERegion region) {
    using namespace ServerData;
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    if (!rewards.IsRewardDefined(id)) {
        Log::Error("Unknown reward type: {0}", EnumName(id));
        return std::nullopt;
    }
    const CResources* const resources = CResources::Instance();
    const CRewardDataBase& reward = rewards[id];
    CRewardData entry;
    // Stands for a single building, vehicle, frame or crate; a currency replaces it with its own
    // amount.
    entry.Amount = 1;
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(&reward)) {
        if (!constant->reward.empty()) {
            const SCurrencyReward& first = constant->reward.front();
            const auto config = resources ? resources->Currencies().GetConfig(first.currency) : nullptr;
            entry.Sprite = config ? CImageData::GetImage(config->Images(), EImageSize::L_or_Xl) : nullptr;
            entry.Amount = first.GetCurrency(region, false).Value();
            entry.RewardType = EType::ByKpi;
            // Needs the amount set above, since the worth is that of the whole sum and not of one
            // unit.
            entry.SortKey = CGameDesignKpi::GetKpi(first.currency, entry.Amount, 1);
            return entry;
        }
        if (!constant->buildings.empty()) {
            const auto config =
                resources ? resources->CityBuildings().GetConfig(constant->buildings.front().buildingId) : nullptr;
            entry.Sprite = config ? CImageData::GetBestImage(config->BuildingImages(), EImageSize::L_or_Xl) : nullptr;
            entry.RewardType = EType::Building;
            // Set multiplies this by 0.6 for a large picture, so a large building is drawn at 0.9
            // of its native size and a small one at 1.5.
            entry.Scale = 1.5f;
            return entry;
        }
        if (!constant->vehicles.empty()) {
            const EVehicleId vehicle = constant->vehicles.front().vehicleId;
            const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
            entry.Sprite = config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr;
            entry.RewardType = EType::Vehicle;
            if (const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicle))
                entry.SortKey = static_cast<float>(item->Rarity);
            return entry;
        }
        if (!constant->frames.empty()) {
            const auto config =
                resources ? resources->PlayerFrames().GetConfig(constant->frames.front().frameId) : nullptr;
            entry.Sprite = config ? config->Frame() : nullptr;
            entry.RewardType = EType::Frame;
            return entry;
        }
        Log::Error("Unknown reward type");
        return std::nullopt;
    }
    // Generated rewards share the group of the currencies, so crates and currencies are ranked
    // together by worth.
    if (dynamic_cast<const CRewardGenerated*>(&reward)) {
        const auto config = resources ? resources->Crates().GetConfig(id) : nullptr;
        entry.Sprite = config ? config->CrateIcon() : nullptr;
        entry.RewardType = EType::ByKpi;
        entry.SortKey = CGameDesignKpi::GetKpi(id, 1);
        return entry;
    }
    Log::Error("Unknown reward type: {0}", typeid(reward).name());
    return std::nullopt;
}

std::vector<CBuyTransportPassRewards::CRewardData>
CBuyTransportPassRewards::EntriesOf(const ITransportPassRewardsAdapter& pass, ServerData::ERegion region) {
    std::vector<CRewardData> entries;
    // A tier of a kind that no entry shows is logged and left out, and the strip shows the rest.
    for (const CTransportPassItem& item : pass.GetPremiumRewards())
        if (!item.Rewards.empty())
            if (std::optional<CRewardData> entry = EntryOf(item.Rewards.front(), region))
                AddMerged(entries, std::move(*entry), true);
    SortAndMarkLast(entries);
    return entries;
}

// The adapter is kept by pointer and must outlive the later calls of SetRewards.
void CBuyTransportPassRewards::Init(ITransportPassRewardsAdapter& passAdapter, ServerData::ERegion region) {
    adapter = &passAdapter;
    rewardsData = EntriesOf(passAdapter, region);
    rewardsLayout->Init(*diContainer, rewardsData);
    rewardsLayout->PreloadInstances(10);
    // A drag ends the automatic scroll, which would otherwise keep moving the strip against the
    // player's finger. A scroll view of another type gets no such listener.
    if (auto* drag = dynamic_cast<CTransportPassRewardsScrollrect*>(rewardsLayout->ScrollRect()))
        drag->DragMayBegin.AddListener(this, [this] { StopScroll(); });
    inited = true;
}

void CBuyTransportPassRewards::SetRewards(ServerData::ERegion region) {
    rewardsData = EntriesOf(*adapter, region);
    rewardsLayout->Init(*diContainer, rewardsData);
    rewardsLayout->SetActive(true);
}

void CBuyTransportPassRewards::OnMenuOpenStart() {
    if (ScrollView* const scroll = rewardsLayout->ScrollRect())
        scroll->SetHorizontalNormalizedPosition(0);
}

void CBuyTransportPassRewards::OnMenuOpenEnd() {
    // Ends a scroll left from an earlier opening, so that two tweens never drive the same view.
    StopScroll();
    ScrollView* const scroll = rewardsLayout->ScrollRect();
    if (!scroll)
        return;
    scroll->SetHorizontalNormalizedPosition(0);
    // Runs from the left end to the right at constant speed, so after 12.5 of the 25 seconds the
    // position is 0.5. The vertical position is kept.
    autoScroll = Tweens::ScrollTo(*scroll, Vec2(1, scroll->NormalizedPosition().y), AutoScrollSeconds)
                     .SetEase(Ease::Linear)
                     .OnComplete({this, [this] { autoScroll = {}; }});
}

void CBuyTransportPassRewards::OnMenuCloseEnd() {
    StopScroll();
    rewardsLayout->SetActive(false);
}

// OnDestroy calls this too, so the flag turns a second call, or one without Init, into nothing.
// The layout is checked because it may be gone by then.
void CBuyTransportPassRewards::Dispose() {
    if (!inited)
        return;
    inited = false;
    StopScroll();
    if (auto* drag =
            rewardsLayout ? dynamic_cast<CTransportPassRewardsScrollrect*>(rewardsLayout->ScrollRect()) : nullptr)
        drag->DragMayBegin.RemoveListenersOf(*this);
}

void CBuyTransportPassReward::Init() {
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    layoutElement = &Owner().GetOrAdd<LayoutElement>();
    SetEnableCanvas(*canvasGroup, false);
}

// Fills a row that may have shown another entry before, so every visible part is set anew.
void CBuyTransportPassReward::Set(const CBuyTransportPassRewards::CRewardData& entry) {
    image->SetSprite(entry.Sprite);
    image->SetNativeSize();
    const Vec2 side = entry.Sprite ? entry.Sprite->Size() : Vec2(0);
    // Both sides must be under 150 to count as small: 140 by 140 keeps the entry's scale, while
    // 200 by 100 is drawn at 0.6 of it. A missing picture has size 0 and counts as small.
    const bool small = side.x < largeSpriteSide && side.y < largeSpriteSide;
    const float scale = small ? entry.Scale : entry.Scale * largeSpriteScale;
    image->Owner().SetLocalScale(Vec3(scale, scale, entry.Scale));
    amount->SetText("x" + std::to_string(entry.Amount));
    SetEnableCanvas(*divider, !entry.IsLast);
}

void CBuyTransportPassReward::OnCollect() {
    SetEnableCanvas(*canvasGroup, true);
    layoutElement->SetIgnoreLayout(false);
}

// A recycled row stays active but invisible, so the layout has to ignore it or it would leave a
// gap. OnCollect undoes both.
void CBuyTransportPassReward::OnRecycle() {
    SetEnableCanvas(*canvasGroup, false);
    layoutElement->SetIgnoreLayout(true);
}

RectTransform& CBuyTransportPassReward::GetTransform() {
    return RectTransform::Of(Owner());
}

}  // namespace Brinmoor
