/// A special item given for its advert: one unit for each advert, only for the advert of its own kind, and only once
/// the advert's pause is over.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace LocalServer {
namespace {

// Buys special items with adverts through a stored player and checks both the item gained and the
// advert's next use time. ItemOf picks the items from the config, Buy sends the request, and Held
// counts units before and after. The clock belongs to the store and moves only when a test moves
// it, so the pause is tested without waiting.
constexpr int64_t now = 1'700'000'000;

/// The first special item of the kind.
EMaterialId ItemOf(ESpecialItemType type) {
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    const auto& items = materials.GetSpecialItems();
    const auto found = std::ranges::find_if(
        items, [&](EMaterialId item) { return materials.GetMaterial(item)->SpecialItemType == type; });
    // None means that the config has no item of the kind; callers have to check for it before they
    // rely on the result.
    return found != items.end() ? *found : EMaterialId::None;
}

int Held(const CTransportUserInfoDto& state, EMaterialId id) {
    const auto found = std::ranges::find(*state.Materials, id, &CMaterialItemDto::Id);
    // A material without an entry counts as 0, so the count before a first purchase needs no
    // special case.
    return found != state.Materials->end() ? found->Amount : 0;
}

class SpecialItemForAd : public testing::Test {
protected:
    EErrorState Buy(EMaterialId material, EAdType adType) {
        CHitBuySpecialItemForAdRequest request;
        request.MaterialId = material;
        request.AdType = adType;
        return store.Send(request).Error;
    }

    // GoogleTest builds a new fixture for each test, so an advert used in one test is not on pause
    // in another.
    Testing::CStoredPlayer store{now};
    const EMaterialId repairKit = ItemOf(ESpecialItemType::VehicleRepairItem);
    const EAdType repairAd = EAdType::BuySpecialItemVehicleRepair;
};

TEST_F(SpecialItemForAd, GivesOneUnitAndUsesTheAdvert) {
    // Stops here if the config has no repair item, as the purchase below would otherwise ask for
    // None.
    ASSERT_NE(repairKit, EMaterialId::None);
    const int before = Held(*store.State(), repairKit);
    ASSERT_EQ(Buy(repairKit, repairAd), EErrorState::Ok);
    const auto state = store.State();
    EXPECT_EQ(Held(*state, repairKit), before + 1);
    const auto advert = std::ranges::find(*state->RemainingAds, repairAd, &CRemainingAdDto::AdType);
    ASSERT_NE(advert, state->RemainingAds->end());
    // The pause counts from the moment of use: with a delay of 600 s, the next use would be at
    // 1'700'000'600.
    EXPECT_EQ(advert->NextUseTime, now + CConfigStatic::Ads()[repairAd]->delayBetweenAdsInSecs);
}

TEST_F(SpecialItemForAd, RefusesWhatNoAdvertOffersWithTheStoredPlayerUnchanged) {
    const EMaterialId evolutionPart = ItemOf(ESpecialItemType::Evolution);
    struct SCheat {
        std::string_view what;
        EMaterialId material;
        EAdType adType;
    };
    const std::vector<SCheat> cheats = {
        {"the advert of another kind", repairKit, EAdType::BuySpecialItemCityExpansions},
        {"no advert", repairKit, EAdType::None},
        {"a material that is no special item", EMaterialId::Coal, EAdType::BuyMaterial},
        {"an evolution part", evolutionPart, repairAd},
        {"an unknown material", EMaterialId::None, repairAd},
    };
    // One snapshot serves the whole loop, because no case may change the player; a case that did
    // would make the later comparisons fail as well.
    const std::string before = store.Stored();
    for (const SCheat& cheat : cheats) {
        SCOPED_TRACE(cheat.what);
        EXPECT_NE(Buy(cheat.material, cheat.adType), EErrorState::Ok);
        EXPECT_EQ(store.Stored(), before);
    }
}

TEST_F(SpecialItemForAd, WaitsForTheAdvertsPause) {
    ASSERT_EQ(Buy(repairKit, repairAd), EErrorState::Ok);
    const std::string before = store.Stored();
    // The clock has not moved since the first purchase, so this one falls within the pause. The
    // unchanged player also shows that a refused try does not lengthen it.
    EXPECT_NE(Buy(repairKit, repairAd), EErrorState::Ok);
    EXPECT_EQ(store.Stored(), before);
    // Moves the clock exactly to the stored next use time, so the purchase below checks that the
    // pause is over at that very second and not one later.
    store.now += CConfigStatic::Ads()[repairAd]->delayBetweenAdsInSecs;
    EXPECT_EQ(Buy(repairKit, repairAd), EErrorState::Ok);
}

}  // namespace
}  // namespace LocalServer
