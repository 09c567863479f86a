/*
 * Builds one leaderboard tier row from an inline layout, with three reward slots and a header, and
 * checks what its widgets show after filling, claiming and recycling. The fixtures do the wiring
 * in their constructors: first the models and the board, then the row and its header. The second
 * fixture adds a HUD and hands its side bar to the slots. The tests share one server clock and one
 * set of live event data, so moving the clock past the lock or marking the reward as claimed shows
 * in the header after the next Set.
 */
#include "game/events/ui/event/CLiveEventLeaderboardRewardsMenu.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Container.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/game/core/resources/AudioRig.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ERewardId;

// The clock and the board's times are all set from this second: the clock starts 60 seconds before
// it and the event ends 86400 seconds, one day, after it, so lock + 1 falls between lock and end.
constexpr int64_t lock = 1'761'048'000;

/// A tier's row of three reward slots over a board that locks at `lock`, on which the player is listed.
class LeaderboardRewardRow : public Testing::HudTest {
protected:
    LeaderboardRewardRow() {
        // "me" is the same string as the PublicUid added to the board below. The two must agree
        // for the player to count as listed.
        liveEvents.Construct(hits, currencies, progress, queuedRewards, nullptr, "me");
        auto& board = playerData.LiveEvents();
        board.ActiveLiveEvent.LocalValue = ServerData::ELiveEvent::Halloween;
        board.EventLockTime.LocalValue = lock;
        board.EventEndTime.LocalValue = lock + 86400;
        board.LeaderboardPlayers.Collection.emplace_back(ServerData::CCompetitionPlayerDto{.PublicUid = "me"});
        hits.ServerTime().EpochTime = lock - 60;
        // Registered before the row is made, because its CMultiImage names both. Their order in
        // that list makes ToClaim index 0 and Claimed index 1, which the claim test reads back as
        // ActiveIndex.
        for (const char* name : {"ToClaim", "Claimed"})
            assets.Put(Sprite::kind, name, std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({4, 4}))));
        // One slot's layout, pasted in three times below as R1, R2 and R3. Its references are
        // relative to the slot's own node, with "." for that node itself, so the same text serves
        // each of them.
        const std::string slot = R"({"RectTransform": {}, "CanvasGroup": {},
            "CMenuLiveEventLeaderboardRewardVisual": {"divider": "Divider", "crateIcon": "Crate",
                "currencyIcon": "Currency", "frameIcon": "Frame", "amountText": "Amount", "canvasGroup": "."},
            "children": {"Crate": {"RectTransform": {}, "Image": {}}, "Currency": {"RectTransform": {}, "Image": {}},
                "Frame": {"RectTransform": {}, "Image": {}}, "Amount": {"RectTransform": {}, "Text": {}},
                "Divider": {"RectTransform": {}, "Image": {}}}})";
        // The string is cut open to paste the slots in, so the braces only balance once all the
        // pieces are joined. The header's claimButton and claimButtonImage both name the Claim
        // node, which carries the button, the image and the two-sprite switch together.
        row = &Make<CLiveEventLeaderboardRewardsItem>(
            R"({"RectTransform": {}, "Image": {}, "CUiTintSwapper": {"tints": ["#F2A72E", "#FFFFFF"]},
                "CLiveEventLeaderboardRewardsItem": {"rewardVisuals": ["R1", "R2", "R3"], "backgroundTints": ["."],
                    "header": "Header"},
                "children": {"R1": )" +
            slot + R"(, "R2": )" + slot + R"(, "R3": )" + slot + R"(,
                  "Header": {"RectTransform": {}, "CLiveEventLeaderboardRewardHeader": {"tierNumber": "Number",
                      "youCG": "You", "claimButton": "Claim", "claimButtonImage": "Claim",
                      "claimButtonText": "Claim/Label"},
                    "children": {"Number": {"RectTransform": {}, "Text": {}},
                      "You": {"RectTransform": {}, "CanvasGroup": {}},
                      "Claim": {"RectTransform": {}, "Image": {}, "Button": {},
                        "CMultiImage": {"sprites": ["ToClaim", "Claimed"]},
                        "children": {"Label": {"RectTransform": {}, "Text": {}}}}}}}})");
        // The row and its header are given their models separately, and both before Init and the
        // first Set.
        row->Construct(&liveEvents, &currencies, &queuedRewards, &hits, &progress);
        row->Header().Construct(&liveEvents);
        row->Init();
    }
    // Read-only, for checks; a test that has to call ApplyReward goes through row->Visuals(). The
    // index is not checked and must be 0 to 2.
    const CMenuLiveEventLeaderboardRewardVisual& Slot(size_t index) const { return *row->Visuals()[index]; }
    // Reads the text from the node rather than from the slot's fields, so a check sees what is
    // drawn. The name must match the layout, as the result of Find is used without a test.
    static std::string Amount(const CMenuLiveEventLeaderboardRewardVisual& slot) {
        return slot.Owner().Find("Amount")->Require<Text>().GetText();
    }
    // Looks at the divider's own switch, so the answer does not depend on whether the slot around
    // it is active.
    static bool HasDivider(const CMenuLiveEventLeaderboardRewardVisual& slot) {
        return slot.Owner().Find("Divider")->IsActiveSelf();
    }

    // Made from the same live event data that the constructor fills as the board; it has no
    // collaborators until Construct runs there.
    CPlayerDataLiveEventsManager liveEvents{playerData.LiveEvents()};
    CLiveEventLeaderboardRewardsItem* row = nullptr;
};

// The three rewards need two slots: the second HalloweenBox raises slot 0 to x2 instead of taking
// slot 2, which stays at None and inactive. That leaves slot 1 as the last in use, so the only
// divider is the one of slot 0.
TEST_F(LeaderboardRewardRow, ARepeatedBoxSharesOneSlotAndTheLastSlotInUseHasNoDivider) {
    row->Set({.LowestTier = 1,
              .HighestTier = 4,
              .Rewards = {ERewardId::HalloweenBox, ERewardId::TransportPassSoftKeySmall, ERewardId::HalloweenBox}});
    EXPECT_EQ(Slot(0).RewardId, ERewardId::HalloweenBox);
    EXPECT_EQ(Amount(Slot(0)), "x2");
    EXPECT_EQ(Slot(1).RewardId, ERewardId::TransportPassSoftKeySmall);
    // A currency's amount is the count's "x" before the grouped number.
    EXPECT_THAT(Amount(Slot(1)), testing::MatchesRegex("x[1-9][0-9]{0,2}( [0-9]{3})*"));
    EXPECT_EQ(Slot(2).RewardId, ERewardId::None);
    EXPECT_FALSE(Slot(2).Owner().IsActiveSelf());
    EXPECT_TRUE(HasDivider(Slot(0)));
    EXPECT_FALSE(HasDivider(Slot(1)));

    // Filled again, a slot counts from one.
    row->Set({.LowestTier = 5, .HighestTier = 9, .Rewards = {ERewardId::HalloweenBox}});
    // Were the old count kept, this would read x3: two boxes from the first Set and one from the
    // second.
    EXPECT_EQ(Amount(Slot(0)), "x1");
    EXPECT_FALSE(HasDivider(Slot(0)));
    // Slot 1 held the currency after the first Set, so a shorter list also has to empty the slots
    // it no longer reaches.
    EXPECT_EQ(Slot(1).RewardId, ERewardId::None);
}

// All four rewards differ on purpose: a repeated one would share a slot, and the list would fit
// into three.
TEST_F(LeaderboardRewardRow, ATierWithMoreRewardsThanSlotsIsAnError) {
    EXPECT_THROW(row->Set({.LowestTier = 0,
                           .HighestTier = 0,
                           .Rewards = {ERewardId::HalloweenBox, ERewardId::ChristmasBox,
                                       ERewardId::TransportPassSoftKeySmall, ERewardId::HalloweenFrame}}),
                 std::logic_error);
}

// The bounds are places counted from zero, both included, and are shown counted from one: 1 and 4
// become "2-5". For the last tier the upper bound is ignored, so 50 and 99 give "51+", and equal
// bounds give a single place.
TEST_F(LeaderboardRewardRow, TheRankReadsAsItsRangeAndTheLastTierOpenEnded) {
    EXPECT_EQ(CLiveEventLeaderboardRewardHeader::RankText(1, 4, false), "2-5");
    EXPECT_EQ(CLiveEventLeaderboardRewardHeader::RankText(50, 99, true), "51+");
    EXPECT_EQ(CLiveEventLeaderboardRewardHeader::RankText(0, 0, false), "1") << "without texts, the place alone";
}

TEST_F(LeaderboardRewardRow, OnlyTheOwnRowAfterTheLockOffersTheClaimWhichPulsesUntilItIsClaimed) {
    const ::Testing::LogCapture log;  // the tests have no texts
    const CLiveEventLeaderboardRewardItemData own{.LowestTier = 0, .HighestTier = 0, .ThisIsMe = true};
    row->Set(own);
    EXPECT_FALSE(row->Header().IsClaimShown()) << "before the lock";
    // The mark follows ThisIsMe and not the lock: it shows here before the lock, and is gone below
    // on another tier's row after it.
    EXPECT_EQ(row->Header().Owner().Find("You")->Require<CanvasGroup>().Alpha(), 1);

    hits.ServerTime().EpochTime = lock + 1;
    row->Set({.LowestTier = 1, .HighestTier = 4});
    EXPECT_FALSE(row->Header().IsClaimShown()) << "another tier's row";
    EXPECT_EQ(row->Header().Owner().Find("You")->Require<CanvasGroup>().Alpha(), 0);
    row->Set(own);
    EXPECT_TRUE(row->Header().IsClaimShown());
    EXPECT_TRUE(row->Header().IsPulsing());

    // Claimed, it stays in its claimed state and rests; a row back in the pool hides it.
    liveEvents.OnLeaderboardRewardClaimed();
    // The claimed state is kept in liveEvents and not in the item data, so filling the row with
    // the unchanged data is enough to bring it up.
    row->Set(own);
    EXPECT_TRUE(row->Header().IsClaimShown());
    EXPECT_FALSE(row->Header().IsPulsing());
    EXPECT_EQ(row->Header().Owner().Find("Claim")->Require<CMultiImage>().ActiveIndex(), 1);
    row->OnRecycle();
    EXPECT_FALSE(row->Header().IsClaimShown());
    // Each also holds for an empty log, so this rules out any other error without asking for a
    // certain number. The quote is left open so that longer keys with the same beginning match
    // too.
    EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("There is no translation of 'Generic.Claim")));
}

/// The row with the HUD's side bar, which a claimed frame flies to.
class LeaderboardRewardRowWithSidebar : public LeaderboardRewardRow {
protected:
    // The base constructor has already made the row and its slots, so only the HUD is added here.
    // The particle's node is inactive from the start, being the template named by its module.
    LeaderboardRewardRowWithSidebar() {
        Node& hud = Instantiate(assets.AddPrefab("Hud", R"({"RectTransform": {}, "Canvas": {}, "children": {
            "Particles": {"RectTransform": {}, "CParticlesManager": {"modules": [{"Id": "Frames", "Module": "Frames"}]},
              "children": {"Frames": {"RectTransform": {}, "CUiSheetParticleModule": {"particleTemplate": "Frame"},
                "children": {"Frame": {"active": false, "RectTransform": {}, "Image": {}, "CUiSheetParticle": {}}}}}},
            "Sidebar": {"RectTransform": {}, "CCurrenciesSidebar": {"itemTemplate": "Item"},
              "children": {"Item": {"RectTransform": {}, "CanvasGroup": {}, "Image": {},
                "CCurrenciesSidebarItem": {"canvasGroup": ".", "iconImage": "Icon", "kindSprites": [],
                                           "amountText": "Amount"},
                "children": {"Icon": {"RectTransform": {}, "Image": {}},
                             "Amount": {"RectTransform": {}, "Text": {}}}}}}}})"));
        profile.Construct(hits, progress, currencies, nullptr, nullptr, nullptr);
        materials.Construct(hits, currencies, profile, modifiedData, nullptr, nullptr, nullptr, nullptr);
        auto& particles = hud.Find("Particles")->Require<CParticlesManager>();
        // The particles come first, since the side bar's own Init is given them.
        particles.Init();
        sidebar = &hud.Find("Sidebar")->Require<CCurrenciesSidebar>();
        sidebar->Construct(currencies, container, materials, nullptr, nullptr, &profile, &liveEvents, &audio);
        sidebar->Init(particles);
        // The base fixture gives the slots no side bar; without this step ApplyReward would have
        // nowhere to send a frame.
        for (const Ref<CMenuLiveEventLeaderboardRewardVisual>& slot : row->Visuals())
            slot->Construct(&progress, sidebar);
    }
    // A flight is recognised by a pooled side bar item whose current type is Frame, so no time has
    // to pass and no particle is looked at.
    bool FrameFlies() const {
        return std::ranges::any_of(sidebar->Pool(), [](const Ref<CCurrenciesSidebarItem>& item) {
            return item->CurrentType == ESidebarCurrencyType::Frame;
        });
    }

    Container container;
    CAudioController& audio = Node::Create("Audio").Add<CAudioController>();
    // Takes audio by reference, so it has to stay declared after it: members are built in the
    // order of their declaration.
    Testing::AudioRig rig{audio};
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataMaterialsManager materials{playerData.Materials()};
    CCurrenciesSidebar* sidebar = nullptr;
};

TEST_F(LeaderboardRewardRowWithSidebar, OnlyAClaimedFrameFliesToTheSidebar) {
    row->Set({.LowestTier = 0, .HighestTier = 0, .Rewards = {ERewardId::HalloweenBox, ERewardId::HalloweenFrame}});
    ASSERT_EQ(Slot(1).RewardId, ERewardId::HalloweenFrame);
    EXPECT_EQ(Amount(Slot(1)), "x1");
    // The box and the empty slot go first. Once the frame has flown, the pool holds a Frame item
    // and the check could no longer tell who sent it.
    for (const size_t index : {0u, 2u})
        row->Visuals()[index]->ApplyReward();
    EXPECT_FALSE(FrameFlies()) << "a box comes with the claim's answer, and an empty slot has nothing";
    row->Visuals()[1]->ApplyReward();
    EXPECT_TRUE(FrameFlies());
}

}  // namespace
}  // namespace Brinmoor
