/// The warehouse against the real local server: destroying units as the destroy menu's presses do goes out as one
/// request, and the server keeps what the client shows.
#include "tests/game/production/model/CProductionWorld.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// The accepted presses take 10 + 1 + 1 = 12 of the 40 units, so 28 must show in the client at once
// and again in the snapshot of the next connect.
TEST(WarehouseLocalGame, PressesInQuickSuccessionGoAsOneRequestThatTheServerKeeps) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    {
        CProductionWorld world(game);
        world.Initialize();
        ASSERT_EQ(world.materials.GetAmount(EMaterialId::Mail), 40);
        const int total = world.materials.GetTotalMaterialsAmount();
        EXPECT_TRUE(world.materials.DestroyMaterial(EMaterialId::Mail, 10));
        EXPECT_TRUE(world.materials.DestroyMaterial(EMaterialId::Mail, 1));
        EXPECT_TRUE(world.materials.DestroyMaterial(EMaterialId::Mail, 1));
        // One more than the 28 left: the refusal must change nothing, so the amount and the total
        // below still account for 12 units only.
        EXPECT_FALSE(world.materials.DestroyMaterial(EMaterialId::Mail, 29)) << "more than is left";
        EXPECT_EQ(world.materials.GetAmount(EMaterialId::Mail), 28) << "at once";
        EXPECT_EQ(world.materials.GetTotalMaterialsAmount(), total - 12);
        EXPECT_EQ(game.Hits().ProcessingHits() + game.Hits().HitsInQueue(), 0) << "the three wait together";
        // Called directly because Settle also lets the answers arrive, after which the request
        // could no longer be counted as processing.
        game.Hits().TryExecuteMultiHit();
        EXPECT_EQ(game.Hits().ProcessingHits(), 1) << "and go as one";
        EXPECT_EQ(game.Hits().HitsInQueue(), 0);
        ASSERT_TRUE(world.Settle());
        EXPECT_TRUE(world.IsConsistent());
        EXPECT_THAT(world.peers.errors, testing::IsEmpty());
    }
    // The world is destroyed by now, so the amount below comes from the server's snapshot and not
    // from the client's prediction.
    const auto stored = game.Reconnect();
    ASSERT_NE(stored, nullptr);
    const auto mail = std::ranges::find(*stored->Materials, EMaterialId::Mail, &CMaterialItemDto::Id);
    ASSERT_NE(mail, stored->Materials->end());
    EXPECT_EQ(mail->Amount, 28);
}

}  // namespace
}  // namespace Brinmoor::Testing
