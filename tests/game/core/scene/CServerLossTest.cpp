#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor::Testing {
namespace {

using ServerLoss = GameRun;

/// The lost connection's dialog, which is logged as the server error that it is; what the lost exchange carried is
/// not taken for inconsistent data.
void ExpectOfflineLogged(const ::Testing::LogCapture& log) {
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Server error: ClientOffline")));
    EXPECT_THAT(log.Errors(), testing::Not(testing::Contains(testing::HasSubstr("Inconsistent player data"))));
}

TEST_F(ServerLoss, StoppedBeforeTheStartTheDialogTriesAgainOnceTheServerIsBack) {
    const ::Testing::LogCapture log;
    StartServer();
    StopServer();
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("No connection"); }));
    EXPECT_FALSE(IsGameReady());
    StartServer();
    SetGameServer("127.0.0.1", serverPort);
    ASSERT_TRUE(TapText("Try again"));
    EXPECT_TRUE(RunUntil(IsGameReady));
    ExpectOfflineLogged(log);
}

TEST_F(ServerLoss, StoppedDuringARequestTheDialogRestartsIntoTheGame) {
    const ::Testing::LogCapture log;
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    StopServer();
    CBaseGame::Instance()->ServerHits().RefreshTokenHit(nullptr);
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("No connection"); }));
    StartServer();
    SetGameServer("127.0.0.1", serverPort);
    ASSERT_TRUE(TapText("Try again"));
    EXPECT_TRUE(RunUntil(IsGameReady));
    ExpectOfflineLogged(log);
}

TEST_F(ServerLoss, StoppedDuringLoadingTheGameLoadsAndTheNextRequestSaysSo) {
    const ::Testing::LogCapture log;
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil([] { return !CBaseGame::IsNull() && CBaseGame::Instance()->GetPlayerDataInternal(); }));
    StopServer();
    ASSERT_TRUE(RunUntil(IsGameReady));
    CBaseGame::Instance()->ServerHits().RefreshTokenHit(nullptr);
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("No connection"); }));
    StartServer();
    SetGameServer("127.0.0.1", serverPort);
    ASSERT_TRUE(TapText("Try again"));
    EXPECT_TRUE(RunUntil(IsGameReady));
    ExpectOfflineLogged(log);
}

}  // namespace
}  // namespace Brinmoor::Testing
