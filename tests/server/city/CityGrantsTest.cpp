/*
 * Runs a building grant through a player session against a real database in a temporary folder.
 * The fixture saves a new player's state, each test opens a session on it, and the grant changes
 * the session's state in memory. Finishing the session then yields the delta, which has to agree
 * with that state.
 */
#include "server/CAccounts.h"
#include "server/CServer.h"
#include "server/city/CCitySession.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/protocol/CServerData.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

class CityGrants : public testing::Test {
protected:
    CityGrants() { CPlayerStates(database).Save(player.id, *CNewPlayer::Make(player, 0, now)); }

    CRequestContext Context() { return {database, accounts, options, now, player.id}; }

    // Members are built in the order they are declared: the database needs the folder, the
    // accounts need the database and the player needs the accounts. Reordering them would use one
    // before it exists; the constructor's body runs after them all.
    static constexpr int64_t now = 1'700'000'000;
    Testing::TemporaryFolder folder;
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    SServerOptions options;
    const SPlayer player = accounts.Create("phone", now);
};

TEST_F(CityGrants, ARewardBuildingWaitsInTheStashUnderItsSeededIdAndCountsOnce) {
    CRequestContext context = Context();
    CPlayerSession session(context);
    const size_t held = session.State().City->Buildings.size();
    const std::optional<int> uid = CCityGrants::AddRewardBuilding(session, ECityBuildingId::ClassicApartments, 42, now);
    // The id depends on the seed alone, so repeating seed 42 names the same building and yields an
    // empty result.
    ASSERT_EQ(uid, CServerData::GetNewGuidInt(42));
    EXPECT_FALSE(CCityGrants::AddRewardBuilding(session, ECityBuildingId::ClassicApartments, 42, now))
        << "the same seed twice";
    // The seed is new here, so the refusal comes from the building id.
    EXPECT_FALSE(CCityGrants::AddRewardBuilding(session, ECityBuildingId(12345), 43, now));
    ASSERT_EQ(session.State().City->Buildings.size(), held + 1);
    const CPlayerDataBuildingDto& building = session.State().City->Buildings.back();
    EXPECT_TRUE(building.IsInStash);
    EXPECT_EQ(building.Level, 1);
    for (const CBuildingBonusDataDto& bonus : building.Bonusses)
        EXPECT_EQ(bonus.EffectStrength, 0) << "a stashed building earns nothing";
    const std::shared_ptr<CModifiedDataDto> delta = session.Finish();
    ASSERT_EQ(delta->Buildings.size(), 1u);
    EXPECT_EQ(delta->Buildings[0].Item.BuildingId, *uid);
    // The total counts the whole collection after the grant, while the delta's list holds just the
    // added building.
    EXPECT_EQ(delta->Buildings[0].TotalCollectionLenght, static_cast<int>(held + 1));
    ASSERT_NE(delta->CityHall, nullptr);
}

}  // namespace
}  // namespace LocalServer
