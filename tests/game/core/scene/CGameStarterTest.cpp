#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "tests/game/core/scene/GameRun.h"

#include <numeric>

namespace Brinmoor::Testing {
namespace {

using StartUp = GameRun;

TEST_F(StartUp, AFirstStartReportsEveryStageInOrderAndASecondIsTheSamePlayer) {
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    std::vector<int> expected(34);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(ReportedStages(), expected);
    const std::string player = CBaseGame::Instance()->GetPlayerDataInternal()->Profile().PlayerId;

    Quit();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    EXPECT_EQ(CBaseGame::Instance()->GetPlayerDataInternal()->Profile().PlayerId, player);
    // Each stage goes once per installation.
    EXPECT_EQ(ReportedStages(), expected);
}

}  // namespace
}  // namespace Brinmoor::Testing
