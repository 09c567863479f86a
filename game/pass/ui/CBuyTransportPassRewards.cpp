#include "game/pass/ui/CBuyTransportPassRewards.h"

#include "engine/core/CExtension.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using EType = CBuyTransportPassRewards::ETransportPassRewardType;

DEFINE_COMPONENT(CBuyTransportPassReward)
DEFINE_COMPONENT(CBuyTransportPassRewardsLayout)

void CBuyTransportPassRewards::AddMerged(std::vector<CRewardData>& entries, CRewardData entry, bool sumByKpiKeys) {
    const auto same = std::ranges::find_if(
        entries, [&entry](const CRewardData& listed) { return listed.Sprite && listed.Sprite == entry.Sprite; });
    if (same == entries.end()) {
        entries.push_back(std::move(entry));
        return;
    }
    same->Amount += entry.Amount;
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
    for (CRewardData& entry : entries)
        entry.IsLast = false;
    if (!entries.empty())
        entries.back().IsLast = true;
}

void CBuyTransportPassReward::Init() {
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    layoutElement = &Owner().GetOrAdd<LayoutElement>();
    SetEnableCanvas(*canvasGroup, false);
}

void CBuyTransportPassReward::Set(const CBuyTransportPassRewards::CRewardData& entry) {
    image->SetSprite(entry.Sprite);
    image->SetNativeSize();
    const Vec2 side = entry.Sprite ? entry.Sprite->Size() : Vec2(0);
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

void CBuyTransportPassReward::OnRecycle() {
    SetEnableCanvas(*canvasGroup, false);
    layoutElement->SetIgnoreLayout(true);
}

RectTransform& CBuyTransportPassReward::GetTransform() {
    return RectTransform::Of(Owner());
}

}  // namespace Brinmoor
