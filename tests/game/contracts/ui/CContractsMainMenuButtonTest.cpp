/// The HUD's contracts button on the managers of a local game: its two badges, where the lone one sits, and that a
/// hidden button counts nothing ready.
#include "game/contracts/ui/CContractsMainMenuButton.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using Testing::CLocalGame;
using Testing::CLocalManagers;

// Both badges start under ClaimSlot and NewSlot starts empty, so a badge found under NewSlot can
// only have been moved there by the button.
constexpr auto buttonPrefab = R"({"RectTransform": {}, "CanvasGroup": {},
    "CContractsMainMenuButton": {"claimMarker": "ClaimSlot/Ready", "claimMarkerText": "ClaimSlot/Ready/Count",
        "newMarker": "ClaimSlot/Unseen", "newMarkerText": "ClaimSlot/Unseen/Count", "newMarkerHolder": "NewSlot",
        "claimMarkerHolder": "ClaimSlot"},
    "children": {
        "ClaimSlot": {"RectTransform": {}, "children": {
            "Ready": {"RectTransform": {}, "children": {"Count": {"RectTransform": {}, "Text": {}}}},
            "Unseen": {"RectTransform": {}, "children": {"Count": {"RectTransform": {}, "Text": {}}}}}},
        "NewSlot": {"RectTransform": {}}}})";

class ContractsButton : public ::Testing::StageTest {
protected:
    /// A level 12 player whose first `ready` casual contracts are delivered and of whose contracts only `unseen` are
    /// still to be looked at.
    void Start(int ready, int unseen) {
        // The lambda is mutable because it counts its own copies of both numbers down while it
        // walks the contracts.
        game.EditState([ready, unseen](CTransportUserInfoDto& state) mutable {
            for (CContractItemDto& held : state.Contracts->Contracts) {
                // Story contracts are marked seen without using up the count, as the right side is
                // not evaluated for them. With 2 unseen, the first two other contracts stay new
                // and the rest are seen.
                held.SeenContract = held.Type == EContractType::Story || unseen-- <= 0;
                // Only casual contracts count down here. Both counts start at the front of the
                // list, so one contract may be ready and new at once.
                if (held.Type == EContractType::Casual && ready-- > 0)
                    held.RemainingMaterialAmount = 0;
            }
        });
        // The state is edited on the game's side, so the reconnect has to come before the client's
        // managers are built from it.
        ASSERT_NE(game.Reconnect(), nullptr);
        client.emplace(game);
        button = &Platform::Instantiate(assets.AddPrefab("Button", buttonPrefab)).Require<CContractsMainMenuButton>();
        button->Construct(client->managers.contracts);
        button->Init();
        // Needed for the counts, since a hidden button reports nothing ready.
        button->SetVisible(true);
    }
    // The path is dereferenced unchecked, so it must exist; where a badge may have moved, the
    // tests assert its place first.
    const Platform::Node& Node(std::string_view path) const { return *button->Owner().Find(path); }
    std::string Count(std::string_view badge) const {
        return button->Owner().Find(badge)->Find("Count")->Require<Platform::Text>().GetText();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CLocalGame game{"level12"};
    std::optional<CLocalManagers> client;
    CContractsMainMenuButton* button = nullptr;
};

TEST_F(ContractsButton, ShowsWhatIsReadyAndWhatIsNewEachInItsSlot) {
    Start(1, 2);
    EXPECT_EQ(button->FullyTransportedContracts(), 1);
    EXPECT_EQ(button->NotYetSeenContracts(), 2);
    EXPECT_TRUE(Node("ClaimSlot/Ready").IsActiveSelf());
    EXPECT_EQ(Count("ClaimSlot/Ready"), "1");
    ASSERT_NE(button->Owner().Find("NewSlot/Unseen"), nullptr) << "beside the collect badge";
    EXPECT_EQ(Count("NewSlot/Unseen"), "2");
}

// With nothing ready the collect badge is off, and the new badge sits in ClaimSlot instead of
// NewSlot.
TEST_F(ContractsButton, ALoneCountOfNewContractsTakesTheCollectBadgesPlace) {
    Start(0, 2);
    EXPECT_FALSE(Node("ClaimSlot/Ready").IsActiveSelf());
    ASSERT_NE(button->Owner().Find("ClaimSlot/Unseen"), nullptr);
    EXPECT_TRUE(Node("ClaimSlot/Unseen").IsActiveSelf());
}

// No contract changes between the calls; hiding alone brings the count to 0, and showing the
// button brings both the count and the badge back.
TEST_F(ContractsButton, AHiddenButtonCountsNothingReady) {
    Start(1, 0);
    button->SetVisible(false);
    EXPECT_EQ(button->FullyTransportedContracts(), 0);
    EXPECT_FALSE(Node("ClaimSlot/Ready").IsActiveSelf());
    button->SetVisible(true);
    EXPECT_EQ(button->FullyTransportedContracts(), 1);
    EXPECT_TRUE(Node("ClaimSlot/Ready").IsActiveSelf());
}

}  // namespace
}  // namespace Brinmoor
