/// The vehicle-upgrade tutorial, played by taps from its start at a player who has just finished it but for this:
/// the commentator's texts, the vehicles menu, the first vehicle's detail and the counter bubble down to "0x".
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/tutorial/vehicles/CTutorialControllerUpgradeVehicle.h"
#include "game/tutorial/vehicles/CTutorialControllerUpgradeVehicleBubble.h"
#include "game/tutorial/vehicles/CVehicleTutorialPhase.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "tests/game/tutorial/TutorialInTheGame.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::CTransportUserInfoDto;
using ServerData::ETutorialStateVehicleUpgrade;

class VehicleTutorialInTheGame : public TutorialInTheGame {
protected:
    CPlayerDataProgressManager& Progress() const { return Service<CPlayerDataProgressManager>(); }
    CTutorialControllerUpgradeVehicleBubble* Bubble() const {
        return Service<CMenuManagerGlobal>().GetExistingMenu<CTutorialControllerUpgradeVehicleBubble>(
            int(EGlobalMenuId::VehicleTutorialBubble));
    }
    bool Continue(const std::string& shot) {
        return Play(fmt::format("see TutorialCommentatorRight/Bubble\nwait 3\nshot {}\n"
                                "tap TutorialCommentatorRight/Bubble\nwait 1\n",
                                shot));
    }
    /// From the tutorial's start by taps to the first card's detail, which `detail` then holds.
    void PlayToTheDetail(CVehicleDetailMenu*& detail) {
        EXPECT_EQ(Progress().TutorialStateStateVehicleUpgrade(), ETutorialStateVehicleUpgrade::Started);
        ASSERT_TRUE(Continue("vehicle-tutorial-1"));
        ASSERT_TRUE(Continue("vehicle-tutorial-2"));
        ASSERT_TRUE(Play("shot vehicle-tutorial-button\n"));
        ASSERT_TRUE(TapTarget(1.5f));
        ASSERT_TRUE(Service<CMenuManagerGlobal>().IsMenuActive(int(EGlobalMenuId::Vehicles)));
        for (const char* shot :
             {"vehicle-tutorial-3", "vehicle-tutorial-capacity", "vehicle-tutorial-5", "vehicle-tutorial-6"})
            ASSERT_TRUE(Continue(shot));
        ASSERT_TRUE(Play("shot vehicle-tutorial-detail-button\n"));
        ASSERT_TRUE(TapTarget(2.5f));
        detail = Service<CMenuManagerGlobal>().GetExistingMenu<CVehicleDetailMenu>(int(EGlobalMenuId::VehicleDetail));
        ASSERT_NE(detail, nullptr);
    }
};

TEST_F(VehicleTutorialInTheGame, LeadsToTheFirstVehiclesUpgradesAndEndsWhenNoneIsLeftToPay) {
    StartEdited("vehicle-screws", [](CTransportUserInfoDto& stored) {
        stored.Progress->TutorialStates.TutorialStateStateVehicle = ETutorialStateVehicleUpgrade::None;
        // Coins and screws of every kind for all the first card's upgrades.
        using ServerData::ECurrency;
        for (const ECurrency currency : {ECurrency::SoftCurrency, ECurrency::CommonScrew, ECurrency::UncommonScrew,
                                         ECurrency::RareScrew, ECurrency::EpicScrew, ECurrency::LegendaryScrew}) {
            std::erase_if(*stored.Currencies,
                          [currency](const ServerData::SCurrency& held) { return held.Id == currency; });
            stored.Currencies->push_back({.Id = currency, .Value = 10000000});
        }
    });
    CVehicleDetailMenu* detail = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayToTheDetail(detail));
    ASSERT_TRUE(detail->IsActive());
    ASSERT_NE(Bubble(), nullptr);
    ASSERT_TRUE(Bubble()->IsActive());
    ASSERT_TRUE(Play("shot vehicle-tutorial-bubble\n"));
    // The frame goes around the next upgrade's caption, prices and button, and its edge stays below the capacity's
    // row, cutting through none of them.
    {
        const auto part = [&](const char* path) {
            Platform::Node* node = detail->Owner().Find(path);
            EXPECT_NE(node, nullptr) << path;
            return node ? ScreenBounds(Platform::RectTransform::Of(*node)) : Platform::Rect{};
        };
        const Platform::Rect frame = ScreenBounds(Highlight().Frame());
        for (const char* above :
             {"Window/Cards/VehicleDetailCard/Capacity/Holder", "Window/Cards/VehicleDetailCard/Capacity/Bar"})
            EXPECT_LE(frame.Max().y, part(above).Min().y) << above;
        for (const char* inside :
             {"Window/Cards/VehicleDetailCard/Upgrade/Caption", "Window/Cards/VehicleDetailCard/Upgrade/Prices"}) {
            const Platform::Rect framed = part(inside);
            EXPECT_TRUE(frame.Min().x <= framed.Min().x && framed.Max().x <= frame.Max().x &&
                        frame.Min().y <= framed.Min().y && framed.Max().y <= frame.Max().y)
                << inside;
        }
    }
    const auto& vehicles = Service<CPlayerDataVehiclesManager>();
    int count = vehicles.GetAvailableUpgradesCount(detail->InspectedVehicle());
    ASSERT_GT(count, 0);
    EXPECT_EQ(Bubble()->CountText(), fmt::format("{}x", count));
    // Each paid upgrade counts one down; the last ends the tutorial and closes the bubble.
    for (int taps = 0; count > 0 && taps < 60; ++taps) {
        ASSERT_TRUE(TapTarget(1));
        const int now = vehicles.GetAvailableUpgradesCount(detail->InspectedVehicle());
        ASSERT_LT(now, count);
        count = now;
        if (count > 0)
            EXPECT_EQ(Bubble()->CountText(), fmt::format("{}x", count));
        else
            ASSERT_TRUE(Play("shot vehicle-tutorial-done\n"));
    }
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Progress().TutorialStateStateVehicleUpgrade(), ETutorialStateVehicleUpgrade::Done);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FALSE(Bubble()->IsActive());
    EXPECT_FALSE(Highlight().IsActive());
}

// A player who cannot pay the first upgrade would be held by the frame on a grey button, waiting for a change that no
// tap can make: the count is at its end as the bubble opens, and the tutorial ends there.
TEST_F(VehicleTutorialInTheGame, EndsAsTheDetailOpensWhenNoUpgradeCanBePaid) {
    StartEdited("vehicle-screws", [](CTransportUserInfoDto& stored) {
        stored.Progress->TutorialStates.TutorialStateStateVehicle = ETutorialStateVehicleUpgrade::None;
        std::erase_if(*stored.Currencies,
                      [](const ServerData::SCurrency& held) { return held.Id == ServerData::ECurrency::SoftCurrency; });
    });
    CVehicleDetailMenu* detail = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayToTheDetail(detail));
    EXPECT_EQ(Service<CPlayerDataVehiclesManager>().GetAvailableUpgradesCount(detail->InspectedVehicle()), 0);
    ASSERT_TRUE(Play("wait 1\nshot vehicle-tutorial-none\n"));
    EXPECT_EQ(Progress().TutorialStateStateVehicleUpgrade(), ETutorialStateVehicleUpgrade::Done);
    EXPECT_TRUE(Bubble() == nullptr || !Bubble()->IsActive());
    EXPECT_FALSE(Highlight().IsActive());
    // The input is free: the detail closes with its own button.
    ASSERT_TRUE(Play("tap VehicleDetailMenu/Window/Close\nwait 1\n"));
    EXPECT_FALSE(detail->IsActive());
}

}  // namespace
}  // namespace Brinmoor::Testing
