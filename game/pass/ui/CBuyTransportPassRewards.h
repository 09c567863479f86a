/// The strip of rewards that sums up what a pass's premium track holds, and every other list that sums up rewards the
/// same way (a promo code's claim): one entry for each distinct picture with the amounts added up, the most valuable
/// kinds first. `CRewardData` is an entry, `CBuyTransportPassReward` the pooled row that shows one, and
/// `CBuyTransportPassRewardsLayout` the pooled list of rows.
#pragma once

#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/base/Enum.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class CanvasGroup;
class Image;
class LayoutElement;
class Sprite;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CBuyTransportPassRewardsLayout;
class CTransportPassRewardsScrollrect;
class ITransportPassRewardsAdapter;

/// The strip itself, under a buy menu's buttons: it sums up the premium track of its pass and scrolls slowly by
/// itself from its left end while the menu is open, until the player drags it.
class CBuyTransportPassRewards : public Platform::Component {
public:
    /// The groups of the list, the later first.
    NESTED_ENUM(ETransportPassRewardType, None = 0, ByKpi = 1, Frame = 2, Building = 3, Vehicle = 4);

    class CRewardData : public CUiPoolData {
    public:
        /// Entries are merged by the identity of their picture.
        std::shared_ptr<Platform::Sprite> Sprite;
        int Amount = 0;
        ETransportPassRewardType RewardType = ETransportPassRewardType::None;
        /// The worth within its group; the higher comes first.
        float SortKey = 0;
        /// The last of the list, which has no divider after it.
        bool IsLast = false;
        float Scale = 1;
    };

    /// Adds `entry` to the entry of the same picture, when the list has one, or else appends it. `sumByKpiKeys` adds
    /// the worth of a merged `ByKpi` entry as well as its amount.
    static void AddMerged(std::vector<CRewardData>& entries, CRewardData entry, bool sumByKpiKeys);
    /// Vehicles, then buildings, frames and the rest; within a group, the more valuable first. Then marks the last.
    static void SortAndMarkLast(std::vector<CRewardData>& entries);
    /// The entry of a premium tier's first reward; none, logged, for a reward of a kind that no entry shows.
    static std::optional<CRewardData> EntryOf(ServerData::ERewardId reward, ServerData::ERegion highestRegion);
    /// Every premium tier of the pass, merged by picture and sorted.
    static std::vector<CRewardData> EntriesOf(const ITransportPassRewardsAdapter& pass,
                                              ServerData::ERegion highestRegion);

    void Construct(Platform::Container& container) { diContainer = &container; }
    void Init(ITransportPassRewardsAdapter& passAdapter, ServerData::ERegion highestRegion);
    void SetRewards(ServerData::ERegion highestRegion);
    void OnMenuOpenStart();
    void OnMenuOpenEnd();
    void OnMenuCloseEnd();
    void Dispose();
    const std::vector<CRewardData>& Entries() const { return rewardsData; }

    static constexpr float AutoScrollSeconds = 25;

private:
    void OnDestroy() override { Dispose(); }
    void StopScroll() { autoScroll.Kill(); }

    Platform::Ref<CBuyTransportPassRewardsLayout> rewardsLayout;
    COMPONENT(CBuyTransportPassRewards, Platform::Component, rewardsLayout)

    Platform::Container* diContainer = nullptr;
    ITransportPassRewardsAdapter* adapter = nullptr;
    std::vector<CRewardData> rewardsData;
    Platform::Tween autoScroll;
    bool inited = false;
};

/// One entry of a rewards list: its picture, "x" and its amount, and a divider unless it is the last.
class CBuyTransportPassReward final : public Platform::Component,
                                      public IUiPooledLayoutObject<CBuyTransportPassRewards::CRewardData> {
public:
    /// Pictures from this size on a side are drawn smaller, to match the small icons beside them.
    static constexpr float largeSpriteSide = 150;
    static constexpr float largeSpriteScale = 0.6f;

    void Init() override;
    void Set(const CBuyTransportPassRewards::CRewardData& entry) override;
    void OnCollect() override;
    void OnRecycle() override;
    Platform::RectTransform& GetTransform() override;

private:
    Platform::Ref<Platform::Text> amount;
    Platform::Ref<Platform::Image> image;
    Platform::Ref<Platform::CanvasGroup> divider;
    COMPONENT(CBuyTransportPassReward, Platform::Component, amount, image, divider)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::LayoutElement* layoutElement = nullptr;
};

class CBuyTransportPassRewardsLayout final : public CUiPooledLayout<CBuyTransportPassRewards::CRewardData> {
    COMPONENT(CBuyTransportPassRewardsLayout, CUiPooledLayout<CBuyTransportPassRewards::CRewardData>)
};

}  // namespace Brinmoor
