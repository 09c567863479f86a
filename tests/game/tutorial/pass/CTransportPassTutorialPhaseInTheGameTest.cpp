/// The transport pass's tutorial on the map, where it points at the way into the city: at every screen its caption
/// leaves that button, which lies in the bottom right corner, in sight.
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/tutorial/pass/CTutorialControllerTransportPass.h"
#include "game/world/ui/CMaterialMenu.h"
#include "tests/game/tutorial/TutorialInTheGame.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::CTransportUserInfoDto;
using ServerData::ETutorialStateTransportPass;

class TransportPassTutorialOnTheMap : public TutorialInTheGame,
                                      public ::testing::WithParamInterface<Platform::Int2> {};

/// The player comes to the map with the tutorial done, which the test then undoes locally, as a player who reaches the
/// eighth level there has it still to come.
TEST_P(TransportPassTutorialOnTheMap, ItsCaptionLeavesTheGoToCityButtonInSight) {
    size = GetParam();
    StartEdited(
        "level8",
        [](CTransportUserInfoDto& stored) {
            stored.Progress->TutorialStates.TutorialStateTransportPass = ETutorialStateTransportPass::Done;
        },
        "start\nwait 2\ntap Hud/Bottom/World\nwait 4\n");
    ASSERT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::World);
    auto* world = FindInScenes<CTutorialControllerTransportPassWorld>();
    ASSERT_NE(world, nullptr);
    Service<CPlayerDataProgressManager>().SetTutorialStateStateTransportPass(ETutorialStateTransportPass::None);
    world->ProcessTutorialState(false);
    ASSERT_TRUE(Play("wait 1\nshot pass-tutorial-world-pointer\n"));
    auto& materials = *world->MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    const auto* button = materials.GoToCityButtonTransform().Get<Platform::RectTransform>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(Highlight().Target(), button);
    EXPECT_TRUE(CaptionsLeaveClear(*button, size));
    ASSERT_TRUE(TapTarget(4));
    EXPECT_EQ(Service<CGameModeManager>().ActiveGameMode(), EGameMode::City);
}

INSTANTIATE_TEST_SUITE_P(Screens, TransportPassTutorialOnTheMap,
                         ::testing::Values(Platform::Int2{1280, 720}, Platform::Int2{2400, 1080},
                                           Platform::Int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Brinmoor::Testing
