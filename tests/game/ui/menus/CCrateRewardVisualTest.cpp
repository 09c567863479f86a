/*
 * Checks how a crate reward's picture follows Set, Unset and AnimateClaim, on one instance built
 * from a small JSON template. The tests read the alpha of the badge, the amount and the root, the
 * written text and the public fields. Set has to work on a picture in any of these states,
 * including one that a claim has faded out.
 */
#include "game/ui/menus/CCrateRewardVisual.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ERegion;
using ServerData::ERewardId;

class CrateRewardVisual : public ::Testing::StageTest {
protected:
    CrateRewardVisual() {
        // The template lists a CanvasGroup only on "Tier". The tests also read one on "Amount" and
        // on the root, so those two have to be added outside this JSON.
        visual = &Instantiate(::Testing::InlineAssets::Install()
                                  .AddPrefab("Crate", R"({"RectTransform": {}, "CCrateRewardVisual": {"icon": "Icon",
            "tierNumber": {"text": "Tier/Number"}, "tierCG": "Tier", "amountText": "Amount/Text"},
            "children": {"Icon": {"RectTransform": {}, "Image": {}},
                         "Tier": {"RectTransform": {}, "CanvasGroup": {}, "children": {"Number": {"Text": {}}}},
                         "Amount": {"RectTransform": {}, "children": {"Text": {"Text": {}}}}}})")
                                  .Require<CCrateRewardVisual>());
        visual->Init();
    }
    float Alpha(std::string_view path) const { return visual->Owner().Find(path)->Require<CanvasGroup>().Alpha(); }

    CCrateRewardVisual* visual = nullptr;
};

TEST_F(CrateRewardVisual, AnEmptySlotHidesTheBadgeAndTheAmountButStillWritesIt) {
    // No region and an amount of zero are passed together, so these checks do not tell which of
    // the two hides which part.
    visual->Set(ERewardId::VehicleBox, ERegion::None, 0);
    EXPECT_EQ(Alpha("Tier"), 0);
    EXPECT_EQ(Alpha("Amount"), 0);
    EXPECT_EQ(visual->Owner().Find("Amount/Text")->Require<Text>().GetText(), "x0");
    // The amount is still 0 from the first Set, so this passes 1201, written with a space between
    // the thousands.
    visual->Set(ERewardId::VehicleBox, ERegion::Region1, visual->Amount + 1201);
    EXPECT_EQ(Alpha("Tier"), 1);
    EXPECT_EQ(Alpha("Amount"), 1);
    EXPECT_EQ(visual->Owner().Find("Amount/Text")->Require<Text>().GetText(), "x1 201");
    visual->Unset();
    EXPECT_EQ(visual->RewardId, ERewardId::None);
    EXPECT_EQ(visual->Amount, 0);
}

TEST_F(CrateRewardVisual, TheClaimEndsAfterItsDelayAndALaterSetRestoresThePicture) {
    visual->Set(ERewardId::VehicleBox, ERegion::Region1, 2);
    int done = 0;
    visual->AnimateClaim(0.5f, Unowned([&] { ++done; }));
    // With the delay of 0.5 s, the callback is still due at 1.3 s and has run by 1.5 s, so the
    // claim itself takes between 0.8 and 1 s after the delay.
    RunSeconds(1.3f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(visual->Owner().Require<CanvasGroup>().Alpha(), 0);
    // The claim left the root at alpha 0; the next Set must bring back both alpha and scale, or a
    // reused slot would stay invisible.
    visual->Set(ERewardId::VehicleBox, ERegion::Region1, 3);
    EXPECT_EQ(visual->Owner().Require<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(visual->Owner().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Brinmoor
