/// The vehicle wheel's menu in the started game, over the crate scene, for the player with the keys for one vehicle
/// box: opened by the turntable's first state, it shows the crate's price in keys and the player's keys; the first
/// tap asks for a second, and only the second spends. The turntable is a stand-in that shows twelve plain items, for
/// the scene's own wheels are not part of this test.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/crates/ui/CMenuWheelScrew.h"
#include "game/crates/ui/CMenuWheelVehicle.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>

#include <optional>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

template <class T>
T* FindInScenes() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

/// The started game at `preset`, and the crate mode entered with `visit` over a stand-in turntable of twelve items.
class CrateMenusInTheGame : public ::testing::Test {
protected:
    void Start(const std::string& preset) {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play(fmt::format("start {}\nwait 1\n", preset)));
    }
    bool Play(std::string text) { return PlayIn(*driver, std::move(text), size); }

    /// `front` stands on the middle pedestal, where the player sees it first.
    void Enter(std::shared_ptr<CGameModeDataCrateOpening> visit, EVehicleId front = EVehicleId::None) {
        const ECrateOpeningType type = visit->Type;
        Service<CGameModeManager>().LoadGameMode(EGameMode::CrateOpening, std::move(visit));
        // The stand-in turntable joins the scene as it loads, before the mode is entered; the manager then looks for
        // its wheels again, as the mode's start did.
        for (int frame = 0; frame < 600 && !manager; ++frame) {
            ASSERT_TRUE(Play("wait 0.016\n"));
            manager = FindInScenes<CCrateOpeningManager>();
        }
        ASSERT_NE(manager, nullptr);
        wheel = &Platform::Node::Create("StandInWheel", &manager->Owner()).Add<CTestWheel>();
        wheel->type = type;
        for (int n = 1; n <= 12; ++n)
            wheel->ids.push_back(Item(n));
        if (front != EVehicleId::None)
            wheel->ids[5] = int32_t(front);
        wheel->Build();
        manager->Init();
        ASSERT_TRUE(Play("see Claim/Button\nwait 1\n"));
        ASSERT_EQ(manager->ActiveWheel(), wheel);
        menus = FindInScenes<CMenuManagerCrateOpening>();
        ASSERT_NE(menus, nullptr);
    }

    std::shared_ptr<CGameModeDataCrateOpening> VehicleBox(SCurrency price) { return Box(ERewardId::VehicleBox, price); }
    std::shared_ptr<CGameModeDataCrateOpening> Box(ERewardId crate, SCurrency price) {
        return std::make_shared<CGameModeDataCrateOpening>(
            crate, ERegion::Region1, price, Platform::Unowned([this](ERegion region) { claims.push_back(region); }),
            true, false);
    }
    static int Held(ECurrency currency) {
        return Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(currency, EPlayerDataType::Local);
    }

    Platform::Int2 size{1280, 720};
    const ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
    CCrateOpeningManager* manager = nullptr;
    CMenuManagerCrateOpening* menus = nullptr;
    CTestWheel* wheel = nullptr;
    std::vector<ERegion> claims;
};

TEST_F(CrateMenusInTheGame, TheVehicleWheelMenuTakesTheKeysOnTheSecondTap) {
    Start("crate-keys");
    const int keys = Held(ECurrency::SoftKey);
    ASSERT_GT(keys, 0);
    // The card shows the vehicle in front as the menu opens, though the turntable named it before.
    Enter(VehicleBox({ECurrency::SoftKey, keys}), EVehicleId::Daring);
    ASSERT_TRUE(Play("see \"Daring\"\nwait 0.5\nshot crate-wheel\ntap Claim/Button\nsee Claim/Confirm\nwait 0.5\n"
                     "shot crate-wheel-confirm\n"));
    EXPECT_TRUE(claims.empty()) << "the first tap spends nothing";
    ASSERT_TRUE(Play("tap Claim/Confirm\nwait 1\nshot crate-wheel-spin\ngone Claim/Button\n"));
    EXPECT_EQ(claims.size(), 1u);
}

/// Too little gold for the crate: the exchange opens over the wheel, which stays; when it closes, the wheel reads the
/// balance again, and the gold that came meanwhile pays.
TEST_F(CrateMenusInTheGame, TooLittleGoldOpensTheExchangeOverTheWheelWhichThenRereadsTheBalance) {
    Start("crate-few-keys");
    const int gold = Held(ECurrency::HardCurrency);
    Enter(VehicleBox({ECurrency::HardCurrency, gold + 100}));
    menus->UpdateWheelVehicle(EVehicleId::Daring);
    ASSERT_TRUE(Play("tap Claim/Button\nsee Window/Buttons/Shop\nwait 0.5\nshot crate-wheel-exchange\n"));
    auto* const menu = menus->GetExistingMenu<CMenuWheelVehicle>(int(ECrateOpeningMenuId::VehicleWheel));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive()) << "the wheel stays open under the exchange";
    EXPECT_TRUE(claims.empty());

    Service<CPlayerDataCurrencyManager>().ForceCurrencyAmount(ECurrency::HardCurrency, gold + 500,
                                                              EPlayerDataType::Local);
    ASSERT_TRUE(Play("tap Window/Close\ngone Window/Buttons/Shop\nwait 0.5\n"));
    EXPECT_EQ(menu->CurrencyDisplay().CurrentValue(), gold + 500);
    ASSERT_TRUE(Play("tap Claim/Button\nsee Claim/Confirm\ntap Claim/Confirm\nwait 1\n"));
    EXPECT_EQ(claims.size(), 1u);
}

/// A holiday box gives its vehicles in quarters: the glass stands over the vehicle, and the label counts the quarters
/// still to win; on the narrow screen too.
TEST_F(CrateMenusInTheGame, AQuarterBoxShowsTheGlassOnTheNarrowScreen) {
    size = {1024, 768};
    Start("crate-keys");
    Enter(Box(ERewardId::HalloweenBox, {}));
    menus->UpdateWheelVehicle(EVehicleId::Daring);
    ASSERT_TRUE(Play("see \"Daring\"\nwait 0.5\nshot crate-wheel-glass\n"));
}

/// The screw box's and the special-item box's wheel menus over the turntable, with their prices.
TEST_F(CrateMenusInTheGame, TheScrewWheelMenuShowsTheScrewsInFront) {
    Start("crate-keys");
    Enter(Box(ERewardId::AdvancedScrewBox, {ECurrency::HardCurrency, Held(ECurrency::HardCurrency)}));
    menus->UpdateWheelScrew(32, ERarity::Epic);
    ASSERT_TRUE(Play("see \"32\"\nwait 0.5\nshot crate-wheel-screws\n"));
}

TEST_F(CrateMenusInTheGame, TheSpecialItemWheelMenuAsksForGoldenKeys) {
    Start("crate-keys");
    const int keys = Held(ECurrency::HardKey);
    ASSERT_GT(keys, 0);
    Enter(Box(ERewardId::SpecialItemBox, {ECurrency::HardKey, keys}));
    ASSERT_TRUE(Play("wait 0.5\nshot crate-wheel-special-item\n"));
    auto* const menu = menus->GetExistingMenu<CMenuWheelSpecialItem>(int(ECrateOpeningMenuId::SpecialItemWheel));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->HardCurrencyShown()) << "the keys are enough";
    EXPECT_EQ(menu->ShownPrice().Id, ECurrency::HardKey);
}

}  // namespace
}  // namespace Brinmoor::Testing
