/// The contracts menu over the real managers of a level 12 player: the region that its coming-soon panel promises,
/// and when the back key may close it.
#include "game/contracts/ui/CContractsMenu.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

constexpr auto listPrefab =
    R"({"RectTransform": {}, "CContractsMenuTabContentPoolHandler": {"tabContentContractType": "Casual"}})";
// The component's fields are filled by child path relative to its own node, so "Holder" is a child
// and "." is the node that carries the component itself.
constexpr auto panelPrefab = R"({"RectTransform": {}, "CanvasGroup": {},
    "CContractsMenuComingSoon": {"holder": "Holder", "storyContracts": "Story", "newRegion": "Region"},
    "children": {
        "Holder": {"RectTransform": {}},
        "Story": {"RectTransform": {}, "Image": {}, "CContractsMenuComingSoonStoryContracts": {"goToButton": "."}},
        "Region": {"RectTransform": {}, "Image": {}, "CContractsMenuComingSoonNewRegion": {"regionImage": "."}}}})";

// The menu is handed a pointer to this, so a test can flip `shown` after Construct and the next
// question to the menu sees the change.
struct CShownHighlight final : IStartupQueueHighlight {
    bool IsActive() const override { return shown; }
    bool shown = false;
};

class ContractsMenu : public ::Testing::StageTest {
protected:
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor. The reconnect comes first, since the managers are built over the
    // connected game.
    ContractsMenu() {
        EXPECT_NE(game.Reconnect(), nullptr);
        client.emplace(game);
    }
    CPlayerDataManagers& Managers() { return client->managers; }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Testing::CLocalGame game{"level12"};
    // Declared after `game`, so it is destroyed before the game it was built from. It is optional
    // because it can only be made once the game has connected.
    std::optional<Testing::CLocalManagers> client;
};

// The menu is made once a run: a region that opens meanwhile is no longer the one that the full tab waits for.
TEST_F(ContractsMenu, TheComingSoonPanelPromisesTheRegionAfterTheOneThatOpenedMeanwhile) {
    auto& list =
        Platform::Instantiate(assets.AddPrefab("List", listPrefab)).Require<CContractsMenuTabContentPoolHandler>();
    list.Construct(Managers().contracts, Managers().dispatchers, Managers().progress);
    auto& panel = Platform::Instantiate(assets.AddPrefab("Panel", panelPrefab)).Require<CContractsMenuComingSoon>();
    // The search below starts from Region1, so the player must stand there for `first` to be the
    // region that the panel looks for too.
    ASSERT_EQ(Managers().progress.HighestUnlockedRegion(), ERegion::Region1);
    panel.Init(list, Platform::RectTransform::Of(list.Owner()), Managers().progress, Managers().contracts);
    // The expected region is worked out by the same search over the same list, so the test holds
    // no region number that a change of content could make stale.
    const ERegion first = CContractsMenuComingSoon::FindNextRegion(list, ERegion::Region1);
    ASSERT_NE(first, ERegion::Region1);
    panel.Repaint(true, EStoryContract::None);
    EXPECT_EQ(panel.NextRegion(), first);

    // Only the player's progress changes between the two repaints. Init is not called again, so
    // the new promise has to come from Repaint reading the progress afresh.
    client->playerData.Progress().HighestUnlockedRegion.UpdateValue(first, EPlayerDataType::Local);
    panel.Repaint(true, EStoryContract::None);
    const ERegion after = CContractsMenuComingSoon::FindNextRegion(list, first);
    // Without this the next check could pass on a panel that still shows the old region.
    EXPECT_NE(after, first);
    EXPECT_EQ(panel.NextRegion(), after);
}

TEST_F(ContractsMenu, TheBackKeyLeavesItOpenWhileTheTutorialHighlightShows) {
    auto& modes = Make<CGameModeManager>();
    auto& menus = Make<CMenuManagerGlobal>();
    auto& arrows = Make<CHintArrowController>();
    auto& pulse = Make<CPulseController>();
    auto& goTo = Make<CGoToController>();
    goTo.Construct(modes, nullptr, menus, arrows);
    Platform::Container container;
    CShownHighlight highlight;
    auto& menu = Make<CContractsMenu>();
    menu.Construct(Managers().contracts, Managers().progress, menus, &highlight, container, pulse, nullptr, arrows,
                   Managers().dispatchers, goTo, nullptr, Managers().ads, Managers().weekendMiniEvent);
    // Shows that nothing else in this bare setup holds the menu open, so that the refusal below
    // can only come from the highlight.
    EXPECT_TRUE(menu.CanBeClosedByEscape());
    highlight.shown = true;
    EXPECT_FALSE(menu.CanBeClosedByEscape());
}

}  // namespace
}  // namespace Brinmoor
