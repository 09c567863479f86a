/*
 * Checks company icons and frames, the save-progress mark and the warehouse upgrade of a profile
 * manager that works on the fixture's player data. The manager is given three fakes whose fields a
 * test changes directly, and a lock or upgrade question is then put again to see the answer
 * follow. Requests go to the fixture's server, which replies through `answer`; a test pumps until
 * the server copy of a value has changed. The fakes must outlive the manager, and traffic is
 * settled before either goes.
 */
#include "game/core/model/CPlayerDataProfile.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

struct CFakeUnlocks final : ICompanyVisualUnlocks {
    ELeague HighestAchievedLeague() const override { return highest; }
    // Compares its two arguments alone, by the enum's order; `highest` plays no part here and
    // reaches the manager through HighestAchievedLeague.
    bool IsLeagueAtLeast(ELeague league, ELeague other) const override { return league >= other; }
    int CompletedHyperloops() const override { return 0; }
    bool IsRegionCompleted(ERegion) const override { return false; }
    ELeague highest = ELeague::None;
};

struct CFakeContracts final : IContractsProgress {
    // The save-progress test expects this same 12 in the local copy.
    int FinishedContractsCount() const override { return 12; }
};

struct CFakeStock final : IWarehouseStock {
    int Population() const override { return population; }
    // A material without an entry gives nullopt and not 0, so "never owned" stays distinct from
    // "none left".
    std::optional<int> OwnedMaterial(EMaterialId material) const override {
        const auto owned = materials.find(material);
        return owned == materials.end() ? std::nullopt : std::optional(owned->second);
    }
    int population = 0;
    std::map<EMaterialId, int> materials;
};

class Profile : public Testing::PlayerDataTest {
protected:
    Profile() {
        answer = [](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (request.As<CHitSignInRewardSeenAtRequest>())
                return MakeHit(CHitSignInRewardSeenAtResponse{.SaveProgressSeenAt = 12});
            // Echoes the icon and frame asked for, so the server copies end up showing exactly
            // what the request carried.
            if (const auto* change = request.As<CHitChangeCompanyIconRequest>())
                return MakeHit(
                    CHitChangeCompanyIconResponse{.NewIcon = change->NewIcon, .NewFrame = change->NewIconFrame});
            return MakeHit(CHitResponseBase());
        };
        profile->Construct(hits, progress, currencies, &unlocks, &stock, &contracts);
    }
    ~Profile() override { Settle(); }

    CFakeUnlocks unlocks;
    CFakeStock stock;
    CFakeContracts contracts;
    // Declared last so that it is destroyed first, while the fakes whose addresses Construct
    // received still exist. It is held by pointer so that a test can end the manager early with
    // reset().
    std::unique_ptr<CPlayerDataProfileManager> profile =
        std::make_unique<CPlayerDataProfileManager>(playerData.Profile());
};

TEST_F(Profile, ANewPlayerShowsTheDefaultVisualsUntilAChangeIsSent) {
    const CPlayerDataProfile& part = playerData.Profile();
    EXPECT_EQ(profile->CompanyIcon(), profile->GetDefaultIcon());
    // The stored value is still empty: the default shown by CompanyIcon() is supplied on reading,
    // not written into the data.
    EXPECT_EQ(part.CompanyIcon.LocalValue, ECompanyIcon{});
    EXPECT_EQ(profile->CompanyName(), "Brinmoor Freight");

    profile->TryRequestChangeCompanyVisuals();  // nothing pending
    int changes = 0;
    profile->OnCompanyVisualChanged.AddListener(Platform::Unowned([&] { ++changes; }));
    // Setting the value already stored raises no event; the two real changes below raise one each,
    // hence 2.
    profile->UpdateCompanyIcon(ECompanyIcon{});
    EXPECT_EQ(changes, 0);
    profile->UpdateCompanyIcon(ECompanyIcon::AlcoRS3);
    profile->UpdateCompanyIcon(ECompanyIcon{});
    EXPECT_EQ(changes, 2);

    // The local icon is back at its empty value, yet the change is sent, and the echoed answer
    // shows that it carried the default icon and frame in place of the empty ones.
    profile->TryRequestChangeCompanyVisuals();
    ASSERT_TRUE(PumpUntil([&] { return part.CompanyIcon.ServerValue != ECompanyIcon{}; }));
    EXPECT_EQ(part.CompanyIcon.ServerValue, profile->GetDefaultIcon());
    EXPECT_EQ(part.CompanyIconFrame.ServerValue, profile->GetDefaultFrame());
    ASSERT_EQ(server.Requests().size(), 1u);
    // The name is already this one, so no second request may appear; Settle gives a stray one time
    // to arrive.
    profile->RequestChangeCompanyName("Brinmoor Freight");
    Settle();
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Profile, LockedVisualsOpenByTheirRuleWithNothingStored) {
    const auto icon = profile->GetIcon(ECompanyIcon::AlcoRS3);  // opens at claimed level 50
    ASSERT_TRUE(icon);
    // The same `icon` object is asked before and after, so the rule has to be read at each
    // question: 49 is locked, 50 is open.
    playerData.Progress().LastSeenLevel = CDataInt(49);
    EXPECT_TRUE(icon->IsLocked());
    playerData.Progress().LastSeenLevel = CDataInt(50);
    EXPECT_FALSE(icon->IsLocked());

    const auto frame = profile->GetFrame(ECompanyIconFrame::Wood_Frame2);
    ASSERT_TRUE(frame);
    unlocks.highest = ELeague::Wood1;
    EXPECT_TRUE(frame->IsLocked());
    unlocks.highest = ELeague::Wood2;
    EXPECT_FALSE(frame->IsLocked());

    EXPECT_FALSE(profile->GetFrame(ECompanyIconFrame::Halloween));  // premium: listed only once owned
}

TEST_F(Profile, GrantedFramesAreNewAndADecoratorOutlivesItsManager) {
    const int before = profile->GetFramesNotSeenCount();
    auto delta = Testing::EmptyDelta();
    // Halloween was not listed at all and Gold_Frame3 was listed but locked, so each adds one to
    // the unlocked count.
    delta->ModifiedFrames = {{.Id = ECompanyIconFrame::Halloween, .IsSeen = false},
                             {.Id = ECompanyIconFrame::Gold_Frame3, .IsSeen = false}};
    ASSERT_TRUE(profile->GetFrame(ECompanyIconFrame::Gold_Frame3)->IsLocked());
    const int listed = profile->GetUnlockedFrames();
    profile->SyncModifiedData(*delta);
    profile->SyncModifiedData(*delta);  // one purchase's delta, synced twice
    EXPECT_EQ(profile->GetFramesNotSeenCount(), before + 2);
    EXPECT_EQ(profile->GetUnlockedFrames(), listed + 2);
    EXPECT_EQ(playerData.Profile().Frames.size(), 2u);
    EXPECT_FALSE(profile->GetFrame(ECompanyIconFrame::Gold_Frame3)->IsLocked());

    const auto granted = profile->GetFrame(ECompanyIconFrame::Halloween);
    const auto locked = profile->GetIcon(ECompanyIcon::AlcoRS3);
    // The owned frame stays open without the manager, while the icon that hangs on a level rule
    // falls back to locked.
    profile.reset();
    EXPECT_FALSE(granted->IsLocked());
    EXPECT_TRUE(locked->IsLocked());  // its rule can no longer be read
}

TEST_F(Profile, TheSaveProgressPromptIsMarkedAtTheContractsFinishedNow) {
    profile->RequestSetSaveProgressSeenAt();
    const CDataInt& seenAt = playerData.Profile().SaveProgressSeenAt;
    EXPECT_EQ(seenAt.LocalValue, 12);
    ASSERT_TRUE(PumpUntil([&] { return seenAt.ServerValue == 12; }));
}

TEST_F(Profile, TheWarehouseCanGrowOnlyWithAllThatItsNextLevelNeeds) {
    const auto* next = CConfigStatic::Profile().GetWarehouseLevelInfo(2);
    ASSERT_TRUE(next);
    // Sets every need to its exact amount, so each case below can fall short in one need alone.
    const auto meetAll = [&] {
        stock.population = next->PopulationNeeded;
        currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, next->Price, EPlayerDataType::All);
        for (const SMaterial& material : next->MaterialsNeeded)
            stock.materials[material.Id] = material.Value;
    };
    meetAll();
    EXPECT_TRUE(profile->WarehouseCanUpgrade());
    stock.population = next->PopulationNeeded - 1;
    // The expectation follows the config: with 10 needed and 9 present the upgrade is refused, but
    // a level that needs nobody must not be blocked.
    EXPECT_EQ(profile->WarehouseCanUpgrade(), next->PopulationNeeded <= 0);
    meetAll();
    currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, next->Price - 1, EPlayerDataType::All);
    EXPECT_EQ(profile->WarehouseCanUpgrade(), next->Price <= 0);
    meetAll();
    if (!next->MaterialsNeeded.empty()) {
        stock.materials.erase(next->MaterialsNeeded.front().Id);
        EXPECT_FALSE(profile->WarehouseCanUpgrade());
    }
    profile->SetWarehouseLevel(CConfigStatic::Profile().WarehouseLevels() + 1, true);
    EXPECT_FALSE(profile->WarehouseCanUpgrade());  // no level beyond the last
}

}  // namespace
}  // namespace Brinmoor
