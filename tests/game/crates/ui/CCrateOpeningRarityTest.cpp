/// The rarity panel beside the wheel: each badge's chance in whole percent, the sentence of the openings left until
/// a legendary, and the choice between the two layouts by whether the crate has a pity count.
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/crates/ui/CCrateOpeningRarityManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;
using namespace ServerData;
using testing::ElementsAre;

// Builds the rarity panel by hand from nodes and reads its badges back as text, without a prefab.
// The fixture's list holds five badges in a fixed order, so an expected row of texts is matched by
// position. The first test feeds chances straight into such a list, the second calls the static
// text helpers with no node at all, and the last puts a standard and an info list under one
// wrapper and watches which of them is active. In that last test the wrapper needs its lists,
// texts and places set before Init, and the crate is chosen after it.
class CrateOpeningRarity : public ::Testing::StageTest {
protected:
    /// A list with a badge for each rarity from common to legendary.
    CCrateOpeningRarityManager& MakeList(Node& parent, bool info = false) {
        Node& node = Node::Create(info ? "Info" : "Standard", &parent);
        // The info list is handled here through its base type, yet the object keeps its own type,
        // which the cast in the wrapper's test relies on.
        CCrateOpeningRarityManager& list =
            info ? node.Add<CCrateOpeningRarityManagerInfo>() : node.Add<CCrateOpeningRarityManager>();
        // This order is the order of the list's items, so each expected row reads common,
        // uncommon, rare, epic, legendary.
        for (const ERarity rarity :
             {ERarity::Common, ERarity::Uncommon, ERarity::Rare, ERarity::Epic, ERarity::Legendary}) {
            Node& badgeNode = Node::Create(std::string(EnumName(rarity)), &node);
            auto& badge = badgeNode.Add<CCrateOpeningRarityItem>();
            badge.rarity = rarity;
            badge.rarityBackground = &badgeNode.Add<Image>();
            badge.rarityText = &Node::Create("Text", &badgeNode).Add<Text>();
            list.items.push_back(&badge);
        }
        return list;
    }

    static std::vector<std::string> Shown(const CCrateOpeningRarityManager& list) {
        std::vector<std::string> texts;
        for (const Ref<CCrateOpeningRarityItem>& badge : list.items)
            texts.emplace_back(badge->Text());
        return texts;
    }
};

TEST_F(CrateOpeningRarity, EachBadgeShowsItsChanceInWholePercentAndARarityWithoutOneZero) {
    Node& root = Node::Create("Panel");
    CCrateOpeningRarityManager& list = MakeList(root);
    list.Init(nullptr, nullptr);
    // Legendary is left out on purpose: its badge must read 0% rather than stay empty.
    const SGeneratedRarity chances[] = {
        {ERarity::Common, 0.6}, {ERarity::Uncommon, 0.3}, {ERarity::Rare, 0.08}, {ERarity::Epic, 0.02}};
    list.SetDropChance(chances, false);
    EXPECT_THAT(Shown(list), ElementsAre("60%", "30%", "8%", "2%", "0%"));

    // 0.125 is exact in binary, so it is a true half: 12.5 becomes 13, while 12.49 becomes 12.
    const SGeneratedRarity halves[] = {{ERarity::Rare, 0.125}, {ERarity::Epic, 0.1249}};
    // Common and uncommon still read 60% and 30% from the call before, so their zeros show that a
    // new list of chances replaces the old one whole.
    list.SetDropChance(halves, true);
    EXPECT_THAT(Shown(list), ElementsAre("0%", "0%", "13%", "12%", "0%"))
        << "a half rounds up, and the rest start at 0";

    // A crate of the reward tables shows its own chances; one that is no generated reward leaves them be.
    list.SetRewardRarities(ERewardId::None);
    EXPECT_THAT(Shown(list), ElementsAre("0%", "0%", "13%", "12%", "0%"));
    list.SetRewardRarities(ERewardId::VehicleBox);
    // Only a difference is asked for, so the crate's own chances can be rebalanced without
    // touching this test.
    EXPECT_NE(Shown(list), (std::vector<std::string>{"0%", "0%", "13%", "12%", "0%"}));
}

// Two marks cut the sentence into three pieces. The middle piece keeps the space before it, while
// the last comes without one.
TEST_F(CrateOpeningRarity, TheSentenceIsCutWhereItsArgumentsStandAndTheNumberTakesTheLegendaryColour) {
    using Text = CCrateOpeningRarityManagerInfoText;
    const Text::SParts parts = Text::SplitSentence("Get a [ vehicle in [ openings");
    EXPECT_EQ(parts.get, "Get a");
    EXPECT_EQ(parts.vehicle, " vehicle in") << "only the white space after each piece goes";
    EXPECT_EQ(parts.times, "openings");
    // Two marks with nothing around them still give three pieces, all empty; joining them checks
    // all three at once.
    const Text::SParts bare = Text::SplitSentence("[[");
    EXPECT_EQ(bare.get + bare.vehicle + bare.times, "");
    // The colour is parsed from the same hex digits that are expected back, so the channels have
    // to survive the way there and back unchanged.
    EXPECT_EQ(Text::NumberMarkup(*Color::Parse("#F2A72E"), 9), "<color=#F2A72E><size=45>9</size></color>");
}

TEST_F(CrateOpeningRarity, ACrateWithAPityCountShowsTheSentenceAndOneWithoutTheBadgesAlone) {
    // Only the vehicle box has a record. The player data takes a pointer to these counts, so they
    // are declared first and outlive it.
    CPityGachaDto counts{.Records = {{ERewardId::VehicleBox, 7}}};
    CPlayerDataPityGatcha data(&counts);
    CPlayerDataPityGatchaManager pity(data);
    Node& root = Node::Create("Panel");
    auto& wrapper = root.Add<CCrateOpeningRarityManagerWrapper>();
    wrapper.standard = &MakeList(root);
    // The cast is to a reference, so a list of the plain type would throw here instead of leaving
    // a null pointer in the wrapper.
    wrapper.info = &dynamic_cast<CCrateOpeningRarityManagerInfo&>(MakeList(root, true));
    wrapper.info->infoText =
        &Node::Create("Sentence", &wrapper.info->Owner()).Add<CCrateOpeningRarityManagerInfoText>();
    wrapper.platform = &Node::Create("Platform", &root).Add<RectTransform>();
    wrapper.standardRectTransform = &Node::Create("StandardPlace", &root).Add<RectTransform>();
    wrapper.infoRectTransform = &Node::Create("InfoPlace", &root).Add<RectTransform>();
    // Only the info place is moved, so the platform's height tells which layout's place it took:
    // 120 for the sentence, 0 for the badges alone.
    wrapper.infoRectTransform->SetAnchoredPosition({0, 120});
    wrapper.Init(nullptr, &pity);

    wrapper.SetRewardRarities(ERewardId::VehicleBox);
    EXPECT_TRUE(wrapper.info->Owner().IsActiveSelf());
    EXPECT_FALSE(wrapper.standard->Owner().IsActiveSelf());
    EXPECT_EQ(wrapper.platform->AnchoredPosition(), Vec2(0, 120));

    // The same wrapper goes on to a crate without a record, so the sentence has to be hidden again
    // and the platform brought back from 120 to 0.
    wrapper.SetRewardRarities(ERewardId::SpecialItemBox);
    EXPECT_FALSE(wrapper.info->Owner().IsActiveSelf());
    EXPECT_TRUE(wrapper.standard->Owner().IsActiveSelf());
    EXPECT_EQ(wrapper.platform->AnchoredPosition(), Vec2(0));
}

}  // namespace
}  // namespace Brinmoor
