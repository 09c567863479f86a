/*
 * Checks how the reward list of the pass purchase is put together: entries sharing a sprite are
 * merged as they are added, then the finished list is sorted and its last entry marked. The same
 * six entries run through both ways of handling the sort key, and an empty list follows at the
 * end.
 */
#include "game/pass/ui/CBuyTransportPassRewards.h"

#include "platform/render/Pixels.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using CRewardData = CBuyTransportPassRewards::CRewardData;
using EType = CBuyTransportPassRewards::ETransportPassRewardType;

CRewardData Entry(std::shared_ptr<Platform::Sprite> sprite, int amount, EType type, float key) {
    CRewardData entry;
    entry.Sprite = std::move(sprite);
    entry.Amount = amount;
    entry.RewardType = type;
    entry.SortKey = key;
    return entry;
}

// Each call makes a new sprite, so two pictures of the same size still count as different ones.
std::shared_ptr<Platform::Sprite> Picture() {
    return std::make_shared<Platform::Sprite>(std::make_shared<Platform::Texture>(Platform::Pixels(Platform::Int2(4))));
}

TEST(BuyTransportPassRewards, EntriesOfOnePictureMergeAndTheListSortsByKindThenWorth) {
    const auto gold = Picture();
    const auto crate = Picture();
    const auto house = Picture();
    const auto truck = Picture();
    std::vector<CRewardData> list;
    // Amounts add up in both rounds; the flag decides just whether the sort keys do too.
    for (const bool sumKeys : {true, false}) {
        SCOPED_TRACE(sumKeys);
        list.clear();
        CBuyTransportPassRewards::AddMerged(list, Entry(gold, 20, EType::ByKpi, 2), sumKeys);
        CBuyTransportPassRewards::AddMerged(list, Entry(crate, 1, EType::ByKpi, 5), sumKeys);
        // A key of 0 shows that kind goes before worth: the house still lands ahead of the crates
        // with their 10.
        CBuyTransportPassRewards::AddMerged(list, Entry(house, 1, EType::Building, 0), sumKeys);
        CBuyTransportPassRewards::AddMerged(list, Entry(gold, 30, EType::ByKpi, 3), sumKeys);
        CBuyTransportPassRewards::AddMerged(list, Entry(crate, 1, EType::ByKpi, 5), sumKeys);
        CBuyTransportPassRewards::AddMerged(list, Entry(truck, 1, EType::Vehicle, 4), sumKeys);
        ASSERT_EQ(list.size(), 4u);
        CBuyTransportPassRewards::SortAndMarkLast(list);
        EXPECT_EQ(list[0].Sprite, truck);
        EXPECT_EQ(list[1].Sprite, house);
        EXPECT_EQ(list[2].Sprite, crate) << "the crates are worth more, summed or not";
        // Looked up by sprite, so the sums below are checked on the right entries even if the
        // order is wrong.
        const CRewardData& goldEntry = list[2].Sprite == gold ? list[2] : list[3];
        const CRewardData& crateEntry = list[2].Sprite == crate ? list[2] : list[3];
        EXPECT_EQ(goldEntry.Amount, 50);
        EXPECT_EQ(crateEntry.Amount, 2);
        // Summed, the gold has 2 + 3 = 5; otherwise it keeps the key of the first entry, 2, and
        // not the larger 3.
        EXPECT_FLOAT_EQ(goldEntry.SortKey, sumKeys ? 5 : 2);
        EXPECT_FLOAT_EQ(crateEntry.SortKey, sumKeys ? 10 : 5);
        EXPECT_TRUE(list.back().IsLast);
        EXPECT_EQ(std::ranges::count_if(list, &CRewardData::IsLast), 1);
    }
    list.clear();
    // There is no last element to mark here, so the call must cope without one.
    CBuyTransportPassRewards::SortAndMarkLast(list);
    EXPECT_TRUE(list.empty()) << "an empty list marks nothing";
}

}  // namespace
}  // namespace Brinmoor
