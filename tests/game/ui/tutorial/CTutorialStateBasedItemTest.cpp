/*
 * Checks that nodes tied to a tutorial state stay locked until the player's progress reaches it,
 * and then open where they stand. Each test sets the progress first, builds items from inline
 * prefabs, binds them to that progress through Init, and then moves the progress on. The items
 * have to follow by themselves, as no test calls them again.
 */
#include "game/ui/tutorial/CTutorialStateBasedItem.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/game/CPlayerDataFixture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

using ServerData::ETutorialState;

class StateBasedItems : public Testing::PlayerDataTest {
protected:
    template <class T>
    T& Make(std::string_view json) {
        // The prefab goes by the component's type name, and its JSON has to hold that same
        // component for Require to find it.
        Platform::Node& node = Platform::Instantiate(assets.AddPrefab(std::string(Platform::TypeName<T>()), json));
        T& item = node.Require<T>();
        item.Init(progress, nullptr);
        return item;
    }
    // Writes both levels straight into the player data; the test that changes the seen level later
    // raises OnSeenLevelChanged itself.
    void SetLevels(int level, int seen) {
        playerData.Progress().Level.LocalValue = level;
        playerData.Progress().LastSeenLevel.LocalValue = seen;
    }

    // Members are built in this order, so the clock is there before the stage and is destroyed
    // after it.
    Platform::ManualClock clock;
    Platform::Stage stage;
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
};

TEST_F(StateBasedItems, AnItemOpensWhenTheTutorialReachesItsStateWithoutReopeningItsMenu) {
    progress.SetTutorialState(ETutorialState::FirstDispatcherOnTheWay);
    auto& shown = Make<CTutorialStateBasedItemSetActive>(
        R"({"CTutorialStateBasedItemSetActive": {"unlockState": "FirstContractClaimed"}})");
    auto& button = Make<CTutorialStateBasedItemSetButtonInteractable>(
        R"({"RectTransform": {}, "Image": {}, "Button": {},
            "CTutorialStateBasedItemSetButtonInteractable": {"unlockState": "FirstContractClaimed"}})");
    auto& grey = Make<CTutorialStateBasedItemSetGrayscale>(
        R"({"RectTransform": {}, "Image": {},
            "CTutorialStateBasedItemSetGrayscale": {"unlockState": "FirstContractClaimed", "targetImage": "."}})");
    EXPECT_FALSE(shown.Owner().IsActiveSelf());
    EXPECT_FALSE(button.Owner().Require<Platform::Button>().IsInteractable());
    EXPECT_NE(grey.Owner().Require<Platform::Image>().GetMaterial(), nullptr);

    progress.SetTutorialState(ETutorialState::FirstContractClaimed);
    EXPECT_TRUE(shown.Owner().IsActiveSelf());
    EXPECT_TRUE(button.Owner().Require<Platform::Button>().IsInteractable());
    EXPECT_EQ(grey.Owner().Require<Platform::Image>().GetMaterial(), nullptr);
}

TEST_F(StateBasedItems, LaterLooksTakeTheLevelThatThePlayerHasSeen) {
    progress.SetTutorialState(ETutorialState::FirstDispatcherOnTheWay);
    // Level 5 meets the minimum of 5, but only 4 has been seen, so reaching the state alone must
    // not open the item.
    SetLevels(5, 4);
    auto& item = Make<CTutorialStateBasedItemSetActive>(
        R"({"CTutorialStateBasedItemSetActive": {"unlockState": "FirstContractClaimed", "minPlayerLevel": 5}})");
    EXPECT_FALSE(item.Owner().IsActiveSelf());
    progress.SetTutorialState(ETutorialState::FirstContractClaimed);
    EXPECT_FALSE(item.Owner().IsActiveSelf()) << "level 5 is reached, but its level-up not yet seen";
    playerData.Progress().LastSeenLevel.LocalValue = 5;
    progress.OnSeenLevelChanged.Invoke(5);
    EXPECT_TRUE(item.Owner().IsActiveSelf());
}

}  // namespace
}  // namespace Brinmoor
