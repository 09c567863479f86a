/// The vehicle wheel's menu in the started game, over the crate scene, for the player with the keys for one vehicle
/// box: opened by the turntable's first state, it shows the crate's price in keys and the player's keys; the first
/// tap asks for a second, and only the second spends. The turntable is a stand-in that shows twelve plain items, for
/// the scene's own wheels are not part of this test.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/crates/ui/CMenuWheelVehicle.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

template <class T>
T* FindInScenes() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

TEST(CrateMenusInTheGame, TheVehicleWheelMenuTakesTheKeysOnTheSecondTap) {
    const Platform::Int2 size{1280, 720};
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start crate-keys\nwait 1\n", size));
    CPlayerDataCurrencyManager& currencies = Service<CPlayerDataCurrencyManager>();
    const int keys = currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local);
    ASSERT_GT(keys, 0);

    std::vector<ERegion> claims;
    auto visit = std::make_shared<CGameModeDataCrateOpening>(
        ERewardId::VehicleBox, ERegion::Region1, SCurrency{ECurrency::SoftKey, keys},
        Platform::Unowned([&claims](ERegion region) { claims.push_back(region); }), true, false);
    Service<CGameModeManager>().LoadGameMode(EGameMode::CrateOpening, visit);
    // The stand-in turntable joins the scene as it loads, before the mode is entered; the manager then looks for its
    // wheels again, as the mode's start did.
    CCrateOpeningManager* manager = nullptr;
    for (int frame = 0; frame < 600 && !manager; ++frame) {
        ASSERT_TRUE(PlayIn(driver, "wait 0.016\n", size));
        manager = FindInScenes<CCrateOpeningManager>();
    }
    ASSERT_NE(manager, nullptr);
    CTestWheel& wheel = Platform::Node::Create("StandInWheel", &manager->Owner()).Add<CTestWheel>();
    for (int n = 1; n <= 12; ++n)
        wheel.ids.push_back(Item(n));
    wheel.Build();
    manager->Init();

    ASSERT_TRUE(PlayIn(driver, "see Claim/Button\nwait 1\n", size));
    ASSERT_EQ(manager->ActiveWheel(), &wheel);
    FindInScenes<CMenuManagerCrateOpening>()->UpdateWheelVehicle(EVehicleId::Daring);
    ASSERT_TRUE(PlayIn(driver,
                       "see \"Daring\"\nwait 0.5\nshot crate-wheel\ntap Claim/Button\nsee Claim/Confirm\nwait "
                       "0.5\nshot crate-wheel-confirm\n",
                       size));
    EXPECT_TRUE(claims.empty()) << "the first tap spends nothing";
    ASSERT_TRUE(PlayIn(driver, "tap Claim/Confirm\nwait 1\nshot crate-wheel-spin\ngone Claim/Button\n", size));
    EXPECT_EQ(claims.size(), 1u);
}

}  // namespace
}  // namespace Brinmoor::Testing
