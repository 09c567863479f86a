#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor::Testing {
namespace {

/// The lost connection's dialog is up; the server comes back and its button leads into the game. The loss is logged
/// as the server error that it is, and the player data, which the lost requests did not change, is not reported as
/// inconsistent.
class ServerLoss : public GameRun {
protected:
    void ExpectBackInTheGameOnceTheServerIs(const ::Testing::LogCapture& log) {
        ASSERT_TRUE(RunUntil([] { return IsTextVisible("No connection"); }));
        StartServer();
        SetGameServer("127.0.0.1", serverPort);
        ASSERT_TRUE(TapText("Try again"));
        EXPECT_TRUE(RunUntil(IsGameReady));
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Server error: ClientOffline")));
        EXPECT_THAT(log.Errors(), testing::Not(testing::Contains(testing::HasSubstr("Inconsistent player data"))));
    }
};

TEST_F(ServerLoss, StoppedBeforeTheStartTheDialogTriesAgainOnceTheServerIsBack) {
    const ::Testing::LogCapture log;
    StartServer();
    StopServer();
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("No connection"); }));
    EXPECT_FALSE(IsGameReady());
    ExpectBackInTheGameOnceTheServerIs(log);
}

TEST_F(ServerLoss, StoppedDuringARequestTheDialogRestartsIntoTheGame) {
    const ::Testing::LogCapture log;
    ASSERT_TRUE(StartReadyGame());
    StopServer();
    CBaseGame::Instance()->ServerHits().RefreshTokenHit(nullptr);
    ExpectBackInTheGameOnceTheServerIs(log);
}

TEST_F(ServerLoss, StoppedDuringLoadingTheGameLoadsAndTheNextRequestSaysSo) {
    const ::Testing::LogCapture log;
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil([] { return !CBaseGame::IsNull() && CBaseGame::Instance()->GetPlayerDataInternal(); }));
    StopServer();
    ASSERT_TRUE(RunUntil(IsGameReady));
    CBaseGame::Instance()->ServerHits().RefreshTokenHit(nullptr);
    ExpectBackInTheGameOnceTheServerIs(log);
}

}  // namespace
}  // namespace Brinmoor::Testing
