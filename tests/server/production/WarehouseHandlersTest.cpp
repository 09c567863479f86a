/// The warehouse's requests as its menus send them: an upgrade takes the next level's price and items and needs its
/// population, the last level has no next, and an advert buys one unit; the warehouse's presets stand where the
/// journeys need them.
#include "server/player/Balances.h"
#include "server/player/CPlayerPresets.h"
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/protocol/messages/Production.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace LocalServer {
namespace {

// A fixed clock for both the presets and the store, so no result depends on the day the tests run.
constexpr int64_t now = 1'700'000'000;

// A material without an entry counts as 0, so callers need not look for it first. The list itself
// must be set, as it is dereferenced unchecked.
int Held(const CTransportUserInfoDto& state, EMaterialId id) {
    const auto found = std::ranges::find(*state.Materials, id, &CMaterialItemDto::Id);
    return found != state.Materials->end() ? found->Amount : 0;
}

int Coins(const CTransportUserInfoDto& state) {
    return Balance(state, ECurrency::SoftCurrency);
}

/// The stored player of a preset.
Testing::CStoredPlayer Preset(std::string_view name) {
    // The lambda keeps only a view of the name, which stays valid because the callers pass string
    // literals.
    return Testing::CStoredPlayer(now, [name](CTransportUserInfoDto& state) {
        // The whole state is assigned, so nothing of the player that the store began with remains
        // beside the preset.
        state = *CPlayerPresets::Make(name, {.id = 1, .publicUid = "preset", .created = now}, 0, now);
    });
}

CHitWarehouseUpgradeRequest Upgrade() {
    CHitWarehouseUpgradeRequest request;
    request.UpgradeCounts = 1;
    return request;
}

TEST(WarehouseHandlers, AnUpgradeTakesTheNextLevelsPriceAndTheCitysPeopleBoundWhatFollows) {
    Testing::CStoredPlayer store = Preset("warehouse-upgrade-ready");
    // The price check subtracts from this snapshot, so it relies on the later Send leaving the
    // object behind it unaltered.
    const auto before = store.State();
    const int level = before->Profile->WarehouseLevel;
    // The expected price and capacity are read from the config, so the test follows a change of
    // the level table.
    const auto* next = CConfigStatic::Profile().GetWarehouseLevelInfo(level + 1);
    ASSERT_NE(next, nullptr);
    const CHitWarehouseUpgradeResponse answer = store.Send(Upgrade());
    ASSERT_EQ(answer.Error, EErrorState::Ok);
    EXPECT_EQ(answer.NewLevel, level + 1);
    const auto after = store.State();
    EXPECT_EQ(after->Profile->WarehouseLevel, level + 1);
    EXPECT_EQ(Coins(*after), Coins(*before) - next->Price);
    EXPECT_EQ(CWarehouse::Capacity(*after), next->Capacity);
    // The preset's city has too few people for the level after.
    const std::string stored = store.Stored();
    // This asks for level + 2. Comparing the whole stored text as well as the error shows that the
    // refusal took neither coins nor items.
    EXPECT_NE(store.Send(Upgrade()).Error, EErrorState::Ok);
    EXPECT_EQ(store.Stored(), stored);
}

TEST(WarehouseHandlers, TheLastLevelsAskForAllThatTheyTakeAndTheLastHasNoNext) {
    Testing::CStoredPlayer before = Preset("warehouse-53");
    const auto state = before.State();
    // The preset stands at 53, so this is level 54, whose price and materials the player must
    // already hold.
    const auto* last = CConfigStatic::Profile().GetWarehouseLevelInfo(state->Profile->WarehouseLevel + 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(state->Profile->WarehouseLevel, 53);
    EXPECT_EQ(CConfigStatic::Profile().GetWarehouseLevelInfo(55), nullptr) << "54 is the last level";
    EXPECT_GE(Coins(*state), last->Price);
    for (const SMaterial& needed : last->MaterialsNeeded)
        EXPECT_GE(Held(*state, needed.Id), needed.Value);
    // All but the population, which the city's buildings give.
    EXPECT_NE(before.Send(Upgrade()).Error, EErrorState::Ok);

    Testing::CStoredPlayer top = Preset("warehouse-54");
    EXPECT_EQ(top.State()->Profile->WarehouseLevel, 54);
    const std::string stored = top.Stored();
    EXPECT_NE(top.Send(Upgrade()).Error, EErrorState::Ok);
    EXPECT_EQ(top.Stored(), stored);
}

TEST(WarehouseHandlers, AFullWarehouseHoldsAsMuchAsItsRoom) {
    Testing::CStoredPlayer store = Preset("warehouse-full");
    const auto state = store.State();
    // Equality, not a lower bound: a preset filled past its capacity fails here too.
    EXPECT_EQ(CWarehouse::Total(*state), CWarehouse::Capacity(*state));
}

TEST(WarehouseHandlers, AnAdvertBuysOneUnitAndNoMore) {
    Testing::CStoredPlayer store(now);
    const auto buy = [&](int amount) {
        CHitBuyMaterialRequest request;
        request.Records = {{EMaterialId::Coal, amount, EAdType::BuyMaterial}};
        return store.Send(request).Error;
    };
    const std::string before = store.Stored();
    // The refused amount goes first, while the stored player is still untouched, so an advert's
    // use spent on it would show in the comparison below.
    EXPECT_NE(buy(50), EErrorState::Ok);
    EXPECT_EQ(store.Stored(), before);
    // Counted after the refusal and before the purchase, so the difference of 1 belongs to the
    // allowed request alone.
    const int coal = Held(*store.State(), EMaterialId::Coal);
    ASSERT_EQ(buy(1), EErrorState::Ok);
    EXPECT_EQ(Held(*store.State(), EMaterialId::Coal), coal + 1);
}

}  // namespace
}  // namespace LocalServer
