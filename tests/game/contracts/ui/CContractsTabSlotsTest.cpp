/// Where the cards of a hidden orders' tab stand while the local server takes a collected contract and sends the one
/// that replaces it.
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuTabContentPoolHandler.h"
#include "platform/scene/Node.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <algorithm>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Testing::CLocalGame;
using Testing::CLocalManagers;
using CContractPositionData = CContractsMenuTabContentReplacementManager::CContractPositionData;

constexpr auto listPrefab =
    R"({"RectTransform": {}, "CContractsMenuTabContentPoolHandler": {"tabContentContractType": "Casual"}})";

// Each test calls Start itself, since `client` and `list` are empty until then. The slots manager
// is made by the test on top of both.
class TabSlots : public ::Testing::StageTest {
protected:
    /// A level 12 player whose first casual contract is delivered; returns its id.
    std::string Start() {
        std::string ready;
        // The edit is made before the reconnect and before the managers exist, so they start out
        // with the delivered contract and see no change of it.
        game.EditState([&ready](CTransportUserInfoDto& state) {
            // Only the first casual contract is touched, because `ready` is no longer empty after
            // it. A state without casual contracts leaves `ready` empty, which the test that needs
            // it asserts against.
            for (CContractItemDto& held : state.Contracts->Contracts)
                if (held.Type == EContractType::Casual && ready.empty()) {
                    held.RemainingMaterialAmount = 0;
                    ready = held.Id;
                }
        });
        EXPECT_NE(game.Reconnect(), nullptr);
        client.emplace(game);
        CPlayerDataManagers& m = client->managers;
        list =
            &Platform::Instantiate(assets.AddPrefab("List", listPrefab)).Require<CContractsMenuTabContentPoolHandler>();
        list->Construct(m.contracts, m.dispatchers, m.progress);
        return ready;
    }
    // Returns copies in slot order, so a list taken before a change can be compared with one taken
    // after it.
    static std::vector<std::string> Ids(const CContractsMenuTabContentReplacementManager& slots) {
        std::vector<std::string> ids;
        for (const CContractPositionData& slot : slots.ContractsPositions())
            ids.push_back(slot.ContractId);
        return ids;
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CLocalGame game{"level12"};
    std::optional<CLocalManagers> client;
    CContractsMenuTabContentPoolHandler* list = nullptr;
};

TEST_F(TabSlots, ACollectedContractsReplacementTakesItsSlotWhileTheTabIsHidden) {
    const std::string ready = Start();
    ASSERT_FALSE(ready.empty());
    CPlayerDataContractsManager& contracts = client->managers.contracts;
    // Made before the collection, so that it already has a slot for the contract that is about to
    // go.
    CContractsMenuTabContentReplacementManager slots(*list, contracts, EContractType::Casual);
    std::vector<std::string> before = Ids(slots);
    // A missing id gives the distance to the end, which equals the size, and the assertion below
    // stops the test before the index is used.
    const auto at = std::ranges::find(before, ready) - before.begin();
    ASSERT_LT(size_t(at), before.size());

    // No frame runs between the request and the checks, so the slot has to be settled by the
    // answer alone and not by a later update of the tab.
    ASSERT_TRUE(contracts.RequestCollectContractRewards(ready));
    ASSERT_TRUE(client->IsConsistent());

    const std::vector<std::string> after = Ids(slots);
    ASSERT_EQ(after.size(), before.size());
    const CContractPositionData& slot = slots.ContractsPositions()[size_t(at)];
    EXPECT_NE(slot.ContractId, ready);
    ASSERT_NE(contracts.GetContract(slot.ContractId, true), nullptr) << "the replacement stands in the old slot";
    EXPECT_FALSE(slot.PendingReplacement);
    EXPECT_FALSE(slot.ReplacingFinishedNonStoryContract) << "nothing rises into a card that is not on screen";
    // Writing the new id into the old list lets one comparison cover both place and order: with
    // slots A, B, C and B collected, A, N, C is expected.
    before[size_t(at)] = slot.ContractId;
    EXPECT_EQ(after, before) << "the others stay where they stood";
}

TEST_F(TabSlots, ASlotKeptForADiscardsReplacementKeepsItsPlaceUntilItComes) {
    Start();
    CPlayerDataContractsManager& contracts = client->managers.contracts;
    CContractsMenuTabContentReplacementManager slots(*list, contracts, EContractType::Casual);
    std::vector<std::string> held = Ids(slots);
    // One contract has to go and at least one has to stay, or there would be no order to check.
    ASSERT_GE(held.size(), 2u);
    // The first contract has gone and its replacement is on the way; the list holds only the others.
    slots.ContractsPositions().front().ContractId = "on its way";
    std::vector<CContractsMenuItemData> shown;
    // Starts at 1 to leave out the contract whose slot was just renamed. The made-up id matches
    // none of those shown, as a replacement that has not come yet would not.
    for (size_t index = 1; index < held.size(); ++index)
        shown.emplace_back(contracts.GetContract(held[index]), list, true, -1, true);
    // The reversed order tells a kept slot from an untouched list. With A, B, C held, the update
    // gets C, B and must give the waiting slot, C, B: the others follow the list while the first
    // slot stays in front.
    std::ranges::reverse(shown);

    slots.UpdateContractPositions(shown);
    std::vector<std::string> expected{"on its way"};
    for (const CContractsMenuItemData& data : shown)
        expected.push_back(data.ContractId);
    EXPECT_EQ(Ids(slots), expected);
}

}  // namespace
}  // namespace Brinmoor
