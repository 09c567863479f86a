/// The contracts menus in the real game against its own server, over a player whose stored state a test has moved
/// on: a contract ready to collect and a finished story goal, each claimed, with the claim kept for the next start.
#include "game/contracts/ui/CContractsMenuItem.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/contracts/CStoryProgressionRequirement.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/rules/CStoryProgressionRules.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>

namespace Brinmoor {
namespace {

using namespace ServerData;

bool Play(const std::filesystem::path& folder, std::string text, Platform::Int2 size) {
    Tools::Driver driver({.dataFolder = folder, .size = size});
    return Testing::PlayIn(driver, std::move(text), size);
}

/// Meets the stored player's current goal, as the city or the fleet would have; returns the goal.
EStoryProgressionTaskId FinishCurrentGoal(const std::filesystem::path& folder) {
    EStoryProgressionTaskId current = EStoryProgressionTaskId::None;
    Testing::EditStoredPlayer(folder, [&current](CTransportUserInfoDto& state) {
        current = CStoryProgressionRules::CurrentGoal(state.StoryProgression->HighestCompletedStoryProgressionTaskId);
        std::vector<CStoryProgressionTaskDto>& active = state.StoryProgression->ActiveTasks;
        std::erase_if(active, [current](const CStoryProgressionTaskDto& task) { return task.Id == current; });
        active.push_back(
            {.Id = current,
             .Progress = CStoryProgressionRules::Target(*CConfigStatic::StoryProgression().GetTask(current))});
    });
    return current;
}

constexpr Platform::Int2 sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}};

/// The orders' tab carries a badge of the contracts ready in place of its count; collecting one pays, and the contract
/// that takes its slot rises into the card.
TEST(ContractsInTheGame, AContractReadyToCollectIsBadgedOnItsTabAndCollectedFromItsCard) {
    for (const Platform::Int2 size : sizes) {
        const ::Testing::TemporaryFolder folder;
        ASSERT_TRUE(Play(folder.Path(), "start level12\nquit\n", size));
        std::string ready;
        Testing::EditStoredPlayer(folder.Path(), [&ready](CTransportUserInfoDto& state) {
            for (CContractItemDto& held : state.Contracts->Contracts)
                if (held.Type == EContractType::Casual && ready.empty()) {
                    held.RemainingMaterialAmount = 0;
                    // Coins in place of tokens, whose flight the HUD cannot show yet.
                    std::erase_if(held.Rewards.Rewards,
                                  [](const SCurrency& reward) { return reward.Id == ECurrency::TransportToken; });
                    held.Rewards.Rewards.push_back({.Id = ECurrency::SoftCurrency, .Value = 60});
                    ready = held.Id;
                }
        });
        ASSERT_FALSE(ready.empty());
        ASSERT_TRUE(Play(folder.Path(), R"(start
wait 3
tap Bottom/Contracts
see "Story"
see Casual/Number/Badge
gone Casual/Number/Count
gone Story/Number/Badge
tap Tabs/Casual
see "Collect"
wait 1
shot contracts-ready-to-collect
tap "Collect"
wait 0.2
shot contracts-collected
gone "Collect"
wait 3
shot contracts-replaced
gone Casual/Number/Badge
see Casual/Number/Count
tap ContractsMenu/Window/Close
quit
)",
                         size))
            << size.x;
        Testing::EditStoredPlayer(folder.Path(), [&ready](CTransportUserInfoDto& state) {
            EXPECT_FALSE(std::ranges::any_of(state.Contracts->Contracts, [&ready](const CContractItemDto& held) {
                return held.Id == ready;
            })) << "the collected contract is gone";
            EXPECT_EQ(
                std::ranges::count_if(state.Contracts->Contracts,
                                      [](const CContractItemDto& held) { return held.Type == EContractType::Casual; }),
                2)
                << "and another took its slot";
        });
    }
}

/// A story contract that ends in a works shows the works on its final reward, with the material that it makes, which
/// the info button beside it names in the hint bubble.
TEST(ContractsInTheGame, AWorksAsFinalRewardNamesItsMaterialInTheHintBubble) {
    const ::Testing::TemporaryFolder folder;
    // A player past the works' level, whose story contract becomes the works'.
    ASSERT_TRUE(Play(folder.Path(), "start level100\nquit\n", sizes[0]));
    Testing::EditStoredPlayer(folder.Path(), [](CTransportUserInfoDto& state) {
        for (CContractItemDto& held : state.Contracts->Contracts)
            if (held.Type == EContractType::Story)
                held.ContractStoryContext.Story = EStoryContract::Region1_SteelFactory;
    });
    EXPECT_TRUE(Play(folder.Path(), R"(start
tap Bottom/Contracts
tap "Final reward"
see "Steelworks"
wait 1
tap Building/Info
see "It makes Steel, which vehicles fetch from it."
wait 1
shot contracts-final-reward-works
)",
                     sizes[0]));
}

/// The claimed card shrinks away, the list slides on, the next goal's padlock opens and it comes first.
TEST(ContractsInTheGame, AClaimedStoryGoalMakesWayForTheNextWhichTheServerKeeps) {
    for (const Platform::Int2 size : sizes) {
        const ::Testing::TemporaryFolder folder;
        ASSERT_TRUE(Play(folder.Path(), "start level12\nquit\n", size));
        const EStoryProgressionTaskId claimed = FinishCurrentGoal(folder.Path());
        ASSERT_TRUE(Play(folder.Path(),
                         fmt::format(R"(start
wait 3
tap StoryMode/Story
see "Story progression"
see "Claim"
wait 1
shot story-claim-ready
tap "Claim"
wait 0.15
shot story-claim-shrinking
wait 0.25
shot story-claim-sliding
wait 2
shot story-claim-next
gone "Claim"
see "Go"
expect /StoryProgression/HighestCompletedStoryProgressionTaskId {0}
tap StoryProgressionMenu/Window/Close
quit
start
expect /StoryProgression/HighestCompletedStoryProgressionTaskId {0}
)",
                                     int(claimed)),
                         size))
            << size.x;
    }
}

/// A level claimed with the menu open on the orders opens a story contract: the story tab's count takes it in at once,
/// not only when the menu opens again.
TEST(ContractsInTheGame, TheStoryTabCountsTheContractThatAClaimedLevelOpensWhileTheMenuIsOpen) {
    const ::Testing::TemporaryFolder folder;
    ASSERT_TRUE(Play(folder.Path(), "start play-level10\nquit\n", sizes[0]));
    // Clean electricity finished, which the statue of the next level waits for, and an order delivered whose collect
    // reaches that level.
    Testing::EditStoredPlayer(folder.Path(), [](CTransportUserInfoDto& state) {
        std::erase_if(state.Contracts->Contracts, [](const CContractItemDto& held) {
            return held.ContractStoryContext.Story == EStoryContract::Region1_CleanElectricity;
        });
        state.StoryContracts->CompletedContracts.push_back(EStoryContract::Region1_CleanElectricity);
        state.Progress->Xp = CConfigStatic::Profile().GetXpNeededForNextLevel(state.Progress->Level) - 1;
        for (CContractItemDto& held : state.Contracts->Contracts)
            if (held.Type == EContractType::Casual) {
                held.RemainingMaterialAmount = 0;
                std::erase_if(held.Rewards.Rewards,
                              [](const SCurrency& reward) { return reward.Id == ECurrency::TransportToken; });
                break;
            }
    });
    EXPECT_TRUE(Play(folder.Path(), R"(start
wait 3
tap Bottom/Contracts
see Tabs/Story/Number/Count/Text "1"
tap Tabs/Casual
tap "Collect"
see "Level up!"
tap NewLevelMenuWithoutUnlocks/Window/Claim
wait 6
expect /Progress/Level 11
see ContractsMenu/Window/Tabs/Casual
see Tabs/Story/Number/Count/Text "2"
shot contracts-level-opens-story
tap Tabs/Story
see Tabs/Story/Number/Count/Text "2"
)",
                     sizes[0]));
}

/// A vehicle as a story contract's final reward names its rarity in capitals on a pill: the longest of the names fits
/// the pill on one line, at every screen size. Tao's shipbuilding ends in an uncommon ship.
TEST(ContractsInTheGame, TheFinalRewardsRarityFitsItsPill) {
    for (const Platform::Int2 size : sizes) {
        const ::Testing::TemporaryFolder folder;
        Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Testing::PlayIn(driver, R"(start play-region2-crude-oil
wait 3
tap Hud/Bottom/World
wait 6
tap Hud/Bottom/Contracts
tap "Final reward"
see "UNCOMMON"
wait 1
shot contracts-final-reward-rarity
)",
                                    size));
        Platform::Text* pill = nullptr;
        for (CContractsMenuItem* card : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CContractsMenuItem>())
            if (Platform::Node* text = card->Owner().Find("Holder/Body/FinalReward/Vehicle/Rarity/Text"))
                if (text->Require<Platform::Text>().GetText() == "UNCOMMON")
                    pill = &text->Require<Platform::Text>();
        ASSERT_NE(pill, nullptr) << size.x;
        const float room = Platform::RectTransform::Of(pill->Owner()).Size().x;
        for (const std::string_view name : {"UNCOMMON", "LEGENDARY", "COMMON", "RARE", "EPIC"}) {
            pill->SetText(name);
            ASSERT_EQ(pill->Layout().lines.size(), 1u) << name;
            EXPECT_LE(pill->Layout().lines.front().width, room) << name << " at " << size.x;
        }
    }
}

}  // namespace
}  // namespace Brinmoor
