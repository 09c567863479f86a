/// What the shop's badges count on the real managers of a local game: the next permanent dispatcher once the
/// player's level allows it, the key boxes that the keys in hand pay for, and nothing before the tutorial's first
/// train is claimed.
#include "game/shop/ui/CShopMenuMarkersController.h"

#include "game/core/root/CPlayerDataManagers.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

class ShopMarkers : public ::Testing::StageTest {
protected:
    /// The badges of a level 12 player whose stored state the edit changed.
    void Open(const std::function<void(CTransportUserInfoDto&)>& edit) {
        game.EditState(edit);
        ASSERT_TRUE(game.Reconnect());
        managers.emplace(game);
        CPlayerDataManagers& m = managers->managers;
        controller = &Make<CShopMenuMarkersController>();
        controller->Construct(nullptr, m.store, m.dailyDeals, m.progress, m.currencies, m.dispatchers);
    }

    Testing::CLocalGame game{"level12"};
    std::optional<Testing::CLocalManagers> managers;
    CShopMenuMarkersController* controller = nullptr;
};

TEST_F(ShopMarkers, ThePermanentDispatchersBadgeWaitsForHisLevelAndTheFirstTrain) {
    struct SCase {
        int level;
        ETutorialState tutorial;
        int badge;
    };
    // The level 12 player has Kiara; the next for sale is TJ, who opens at level 17.
    const SCase cases[] = {
        {12, ETutorialState::Done, 0},
        {17, ETutorialState::Done, 1},
        {17, ETutorialState::TrainClaimed, 1},
        {17, ETutorialState(int(ETutorialState::TrainClaimed) - 1), 0},
    };
    for (const SCase& each : cases) {
        Open([&](CTransportUserInfoDto& state) {
            state.Progress->Level = each.level;
            state.Progress->TutorialStates.TutorialStateGlobal = each.tutorial;
        });
        EXPECT_EQ(controller->DispatcherValue(), each.badge) << each.level << " " << int(each.tutorial);
    }
}

TEST_F(ShopMarkers, TheKeyBoxesBadgeCountsTheBoxesThatTheKeysPayFor) {
    const auto keys = [this](int soft, int hard) {
        Open([&](CTransportUserInfoDto& state) {
            for (SCurrency& currency : *state.Currencies)
                if (currency.Id == ECurrency::SoftKey || currency.Id == ECurrency::HardKey)
                    currency.Value = currency.Id == ECurrency::SoftKey ? soft : hard;
        });
        return controller->BoxInfoValue();
    };
    EXPECT_EQ(keys(0, 0), 0);
    EXPECT_EQ(keys(100'000, 0), 2) << "both vehicle boxes for soft keys";
    EXPECT_EQ(keys(100'000, 100'000), 3);
}

}  // namespace
}  // namespace Brinmoor
