/// What the best-offer tab's packs show of their rewards, worked out apart from their pictures: the multi-offer's
/// crate and screw parts, the monthly card and the live event's pack. Each line's amount is what the player's highest
/// region gives the reward, and an override's extras are shown once, on their currency's line or on a free one.
#pragma once

#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/values/Amounts.h"

#include <utility>
#include <vector>

namespace Brinmoor {

struct COverrideProduct;

namespace OfferLayouts {

/// The override's rewards where it lists any, else the product's own.
std::vector<ServerData::ERewardId> RewardsOf(ServerData::EProductId product, const COverrideProduct* productOverride);

/// A crate picture: the crate and how many of it.
using SCrateLine = std::pair<ServerData::ERewardId, int>;

/// A crate part of a multi-offer: equal crates share a picture with their count, up to `cratePictures`; its one
/// currency line is the first currency reward, with the top screws' modifier, plus the override's extra of that
/// currency, or the override's first extra where the rewards hold no currency.
struct SCratePart {
    std::vector<SCrateLine> crates;
    ServerData::SCurrency currency;
};
SCratePart CratePart(ServerData::EProductId product, const COverrideProduct* productOverride,
                     ServerData::ERegion highest, size_t cratePictures);

/// A screw part: coins without the top screws' modifier, screws with it, each with the override's extra of its
/// currency; a part whose reward is none shows the override's extras alone.
struct SScrewPart {
    ServerData::SCurrency coins;
    std::vector<ServerData::SCurrency> screws;
};
SScrewPart ScrewPart(ServerData::ERewardId reward, const COverrideProduct* productOverride, ServerData::ERegion highest,
                     size_t screwPictures);

/// The monthly card: its rewards in ascending order, equal crates adjacent and sharing a picture, crates beyond the
/// pictures dropped; every currency of its rewards on a line of its own.
struct SPackLayout {
    std::vector<SCrateLine> crates;
    std::vector<ServerData::SCurrency> currencies;
};
SPackLayout MonthlyPack(ServerData::EProductId product, const COverrideProduct* productOverride,
                        ServerData::ERegion highest, size_t cratePictures, size_t currencyLines);
/// The live event's pack: one crate picture and one currency line.
SPackLayout LiveEventPack(ServerData::EProductId product, const COverrideProduct* productOverride,
                          ServerData::ERegion highest);

}  // namespace OfferLayouts
}  // namespace Brinmoor
