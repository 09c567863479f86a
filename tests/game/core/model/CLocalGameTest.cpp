/// The fixture that the features' tests play against: a connect, and the same player after a restart.
#include "tests/support/game/CLocalGame.h"

#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

TEST(LocalGame, ReconnectsAsTheSamePlayerWithTheStoredState) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const auto first = game.Snapshot();
    ASSERT_NE(first->Profile, nullptr);
    const auto second = game.Reconnect();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Profile->PlayerId, first->Profile->PlayerId);
    EXPECT_EQ(Platform::ToJson(*second->Currencies), Platform::ToJson(*first->Currencies));
}

TEST(LocalGame, ATestCanEditTheStoredState) {
    CLocalGame game;
    game.EditState([](ServerData::CTransportUserInfoDto& state) { state.Progress->Xp = 77; });
    EXPECT_EQ(game.Reconnect()->Progress->Xp, 77);
}

TEST(LocalGame, StartsFromAPreset) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    EXPECT_EQ(game.Snapshot()->Progress->Level, 30);
}

}  // namespace
}  // namespace Brinmoor::Testing
