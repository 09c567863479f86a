/// The container menu on the managers of a level 30 player and the real server, whose first container holds preset 9
/// (4 gold, 60 coins, 20 keys) and drew its second reward, the coins: the showcase, the pick, the claim, the discard,
/// and the closes and refreshes that must neither claim twice nor lose the container.
#include "game/world/ui/container/CContainerMenu.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/ui/ads/CAdButton.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/game/CTestMenus.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::CConfigStaticWasteContainerReward;
using ServerData::ECurrency;
using ServerData::EWasteContainerReward;
using ::testing::UnorderedElementsAre;

constexpr int menuId = int(EGlobalMenuId::ContainerReward);
constexpr int drawnReward = 2;

const char* const boxTemplate = R"({"RectTransform": {"at": [-300, 40], "size": [260, 300]}, "Image": {},
    "Button": {}, "CUiSubmenuSkipAutoInteractableButtonBehaviour": {}, "CContainerMenuRewardTemplate": {"boxObject": "Box", "boxImage": "Box", "button": ".",
        "unpackedObject": "Unpacked", "rewardValueText": "Unpacked/Amount", "rewardIcon": "Unpacked/Icon"},
    "children": {"Box": {"RectTransform": {"size": [220, 220]}, "CanvasGroup": {}, "Image": {}},
                 "Unpacked": {"RectTransform": {}, "CanvasGroup": {},
                              "children": {"Icon": {"Image": {}}, "Amount": {"Text": {}}}}}})";

class ContainerMenu : public ::Testing::StageTest {
protected:
    ContainerMenu() {
        game.EditState([](ServerData::CTransportUserInfoDto& state) {
            ServerData::CWasteContainerDto& first = state.WasteContainers->Containers.at(0);
            first.ContainerRewardsId = EWasteContainerReward::Reward9;
            first.FinalRewardId = drawnReward;
            first.IsAdFree = adFree;
        });
        EXPECT_NE(game.Reconnect(), nullptr);
        client.emplace(game);
        Containers().AddActiveContainers(1);
        ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
        assets.AddPrefab("Container", fmt::format(R"({{"RectTransform": {{}}, "CanvasGroup": {{}},
            "CContainerMenu": {{"rewardTemplate": "Boxes/Box", "buttonsGroup": "Buttons",
                "adButton": "Buttons/Advert", "cancelButton": "Buttons/Cancel", "containerRect": "Mouth"}},
            "children": {{
                "Mouth": {{"RectTransform": {{"at": [-400, -300]}}}},
                "Boxes": {{"RectTransform": {{}}, "children": {{"Box": {0}}}}},
                "Buttons": {{"RectTransform": {{}}, "CanvasGroup": {{}}, "children": {{
                    "Cancel": {{"RectTransform": {{"at": [-200, -400]}}, "Image": {{}}, "Button": {{}}}},
                    "Advert": {{"RectTransform": {{"at": [200, -400]}}, "Image": {{}}, "Button": {{}},
                                "CAdButton": {{"button": ".", "bgImage": "."}}}}}}}}}}}})",
                                                  boxTemplate));
        root =
            &Instantiate(assets.AddPrefab("Menus", R"({"CTestMenus": {"menuTemplates": [{"Menu": "@Container"}]}})"));
        manager = &root->Require<Testing::CTestMenus>();
        manager->Init();
        menu = manager->GetMenu<CContainerMenu>(menuId);
        CPlayerDataManagers& managers = client->managers;
        menu->Construct(managers.wasteContainers, managers.progress, &managers.refreshUser, &managers.challenges,
                        nullptr, nullptr, &game.Hits(), &managers.modifiedData, &modes, remoteConfig, nullptr);
    }

    ~ContainerMenu() override {
        root->Destroy();
        RunFrames(1);
    }

    CPlayerDataWasteContainersManager& Containers() { return client->managers.wasteContainers; }
    int Coins() {
        return client->managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    }
    static const ServerData::CConfigStaticWasteContainerRewardConfig& Preset() {
        return *ServerData::CConfigStatic::WasteContainer().GetReward(EWasteContainerReward::Reward9);
    }

    void Open() {
        manager->OpenMenu(menuId);
        RunSeconds(1);
        ASSERT_EQ(menu->MenuState(), EMenuState::Opened);
        ASSERT_EQ(menu->Boxes().size(), 3u);
    }
    /// The advert has paid, and the boxes have leapt out and float.
    void Reveal() {
        // The reveal follows the advert, which the test does not play: it counts as watched, as the advert's end
        // counts it for the day's challenges, and as the server counts it with the claim.
        client->managers.challenges.AddChallengeProgress(ServerData::EChallengeId::WatchAd, 1);
        menu->StartRevealRewardPhase();
        RunSeconds(2);
        for (CContainerMenuRewardTemplate* box : menu->Boxes())
            ASSERT_TRUE(box->IsLevitating());
    }
    void Pick(int box) { menu->Boxes().at(static_cast<size_t>(box))->PickButton()->Clicked.Raise(); }
    static std::vector<int> RewardIds(const std::vector<CContainerMenuRewardTemplate*>& boxes) {
        std::vector<int> ids;
        for (const CContainerMenuRewardTemplate* box : boxes)
            ids.push_back(box->ContainerReward()->Id);
        return ids;
    }

    inline static bool adFree = false;
    Brinmoor::Testing::CLocalGame game{"level30"};
    std::optional<Brinmoor::Testing::CLocalManagers> client;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    CGameModeManager& modes = Make<CGameModeManager>();
    Node* root = nullptr;
    Testing::CTestMenus* manager = nullptr;
    CContainerMenu* menu = nullptr;
};

TEST_F(ContainerMenu, TheShowcaseShowsThePresetInARowWithBothButtons) {
    Open();
    std::vector<float> xs;
    for (const CContainerMenuRewardTemplate* box : menu->Boxes()) {
        xs.push_back(RectTransform::Of(box->Owner()).AnchoredPosition().x);
        EXPECT_FALSE(box->IsBoxShown()) << "the rewards show unpacked before the advert";
        EXPECT_FALSE(box->PickButton()->IsInteractable());
    }
    EXPECT_THAT(xs, ::testing::ElementsAre(-300, 0, 300));
    EXPECT_THAT(RewardIds(menu->Boxes()), ::testing::ElementsAre(1, 2, 3)) << "in the preset's order";
    EXPECT_TRUE(menu->AdButton()->Owner().IsActive());
    EXPECT_TRUE(menu->Owner().Find("Buttons/Cancel")->IsActive()) << "a container that needs its advert";
}

/// Whatever box the player picks, it opens on the drawn reward, the others on the rest, and the claim pays that.
TEST_F(ContainerMenu, EveryPickRevealsTheDrawnRewardAndClaimsItOnce) {
    for (int picked = 0; picked < 3; ++picked) {
        SCOPED_TRACE(picked);
        if (picked > 0) {
            Containers().AddActiveContainers(1);
            ASSERT_GT(Containers().ContainersLeft(), 0);
        }
        const int index = Containers().ContainerIndexCurrent();
        // Copied: the claim's answer may add a container to the list, which moves its entries.
        const int drawn = Containers().GetCurrentReward().FinalRewardId.LocalValue;
        const auto* preset = ServerData::CConfigStatic::WasteContainer().GetReward(
            Containers().GetCurrentReward().ContainerRewardsId.LocalValue);
        ASSERT_NE(preset, nullptr);
        const int coins = Coins();
        Open();
        Reveal();
        Pick(picked);
        Pick((picked + 1) % 3);  // a second pick is ignored
        RunSeconds(1.5f + 0.5f + 0.1f);
        const CContainerMenuRewardTemplate& chosen = *menu->Boxes().at(static_cast<size_t>(picked));
        EXPECT_TRUE(chosen.IsChosen());
        EXPECT_EQ(chosen.ContainerReward()->Id, drawn);
        std::vector<int> shown = RewardIds(menu->Boxes());
        std::ranges::sort(shown);
        EXPECT_THAT(shown, ::testing::ElementsAre(1, 2, 3)) << "the others show the rest of the preset";
        EXPECT_EQ(Containers().ContainerIndexCurrent(), index) << "not before the pause";
        RunSeconds(3);
        EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
        EXPECT_EQ(Containers().ContainerIndexCurrent(), index + 1);
        const CConfigStaticWasteContainerReward* won = preset->GetReward(drawn);
        if (won->Currency.Id == ECurrency::SoftCurrency)
            EXPECT_EQ(Coins(), coins + won->GetRewardValue(client->managers.progress.HighestUnlockedRegion()));
    }
    EXPECT_TRUE(client->IsConsistent());
}

TEST_F(ContainerMenu, CancelDiscardsAndPaysNothing) {
    const int coins = Coins();
    Open();
    menu->Owner().Find("Buttons/Cancel")->Require<Button>().Clicked.Raise();
    menu->Owner().Find("Buttons/Cancel")->Require<Button>().Clicked.Raise();
    RunSeconds(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Containers().ContainerIndexCurrent(), 1) << "discarded once";
    EXPECT_EQ(Containers().ContainersActive, 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(client->IsConsistent());
}

/// The day's data replaces the list under an open menu: the container is claimed first, and only once, wherever
/// the refresh comes, and the reveal's own end or the return of the boxes does not claim the next one.
TEST_F(ContainerMenu, ARefreshClaimsOnceWhereverItComes) {
    enum class EMoment { Showcase, Floating, Revealing, AfterTheClaim };
    for (const EMoment moment : {EMoment::Showcase, EMoment::Floating, EMoment::Revealing, EMoment::AfterTheClaim}) {
        SCOPED_TRACE(int(moment));
        if (moment != EMoment::Showcase)
            Containers().AddActiveContainers(1);
        const int index = Containers().ContainerIndexCurrent();
        const ::Testing::LogCapture log;
        Open();
        if (moment != EMoment::Showcase)
            Reveal();
        if (moment == EMoment::Revealing || moment == EMoment::AfterTheClaim) {
            Pick(0);
            RunSeconds(1);
        }
        if (moment == EMoment::AfterTheClaim)
            menu->ClaimReward(nullptr);
        client->managers.refreshUser.OnNewDataLoadStart.Invoke();
        RunSeconds(5);
        EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
        EXPECT_EQ(Containers().ContainerIndexCurrent(), index + 1);
        client->managers.refreshUser.OnNewDataLoadStart.Invoke();
        EXPECT_EQ(Containers().ContainerIndexCurrent(), index + 1) << "a closed menu hears no refresh";
        EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
    }
}

/// A close by the back key in the showcase keeps the container; once the advert is under way the key does nothing,
/// and a close that comes another way after the boxes are out claims them, once.
TEST_F(ContainerMenu, ClosesBeforeTheAdvertKeepTheContainerAndLaterOnesClaim) {
    Open();
    EXPECT_TRUE(menu->CanBeClosedByEscape());
    manager->CloseMenu(menuId);
    RunSeconds(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Containers().ContainerIndexCurrent(), 0);
    EXPECT_EQ(Containers().ContainersActive, 1) << "the container still stands";

    Open();
    Reveal();
    EXPECT_FALSE(menu->CanBeClosedByEscape());
    Pick(1);
    RunSeconds(0.5f);
    manager->CloseMenu(menuId);
    RunSeconds(5);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Containers().ContainerIndexCurrent(), 1);
    EXPECT_EQ(Containers().ContainersActive, 0);
    EXPECT_TRUE(client->IsConsistent());
}

/// Boxes given back to the pool while they leap out are hidden with nothing left running: the leap's end would start
/// their endless float.
TEST_F(ContainerMenu, BoxesClosedAwayMidLeapKeepNoTweenRunning) {
    Open();
    menu->StartRevealRewardPhase();
    RunSeconds(0.2f);
    const std::vector<CContainerMenuRewardTemplate*> boxes = menu->Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (const CContainerMenuRewardTemplate* box : boxes)
        ASSERT_FALSE(box->IsLevitating()) << "still on its way";
    manager->CloseMenu(menuId);
    RunSeconds(5);
    ASSERT_EQ(menu->MenuState(), EMenuState::Closed);
    for (const CContainerMenuRewardTemplate* box : boxes) {
        EXPECT_FALSE(box->Owner().IsActiveSelf());
        EXPECT_FALSE(box->IsLevitating());
        EXPECT_FALSE(box->IsRevealing());
    }
}

TEST_F(ContainerMenu, AFailedAdvertReturnsToTheShowcase) {
    Open();
    menu->AdButton()->OnClick();
    EXPECT_TRUE(menu->IsGivingReward());
    EXPECT_FALSE(menu->CanBeClosedByEscape());
    RunSeconds(1);
    EXPECT_EQ(menu->Owner().Find("Buttons")->Require<CanvasGroup>().Alpha(), 0);
    menu->OnAdFailed();
    EXPECT_FALSE(menu->IsGivingReward());
    EXPECT_EQ(menu->Owner().Find("Buttons")->Require<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(menu->Boxes().size(), 3u) << "the same three boxes, not three more";
    EXPECT_THAT(RewardIds(menu->Boxes()), ::testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Containers().ContainerIndexCurrent(), 0);
}

/// With the remote value on, an ad-free container opens with the one button, moved to the middle of the two.
class AdFreeContainerMenu : public ContainerMenu {
protected:
    static void SetUpTestSuite() { adFree = true; }
    static void TearDownTestSuite() { adFree = false; }
    AdFreeContainerMenu() {
        free.emplace(CConfigRemoteConfig{
            .isEnabled = true,
            .overrides = {{"abtest_container_free_reward", ERemoteConfigKey::ContainerFreeReward, "1"}}});
        remoteConfig = &*free;
        CPlayerDataManagers& managers = client->managers;
        menu->Construct(managers.wasteContainers, managers.progress, &managers.refreshUser, &managers.challenges,
                        nullptr, nullptr, &game.Hits(), &managers.modifiedData, &modes, remoteConfig, nullptr);
    }
    std::optional<CRemoteConfigQuenta> free;
};

TEST_F(AdFreeContainerMenu, ShowsTheOpenButtonInTheMiddleAndNoCancel) {
    Open();
    EXPECT_TRUE(menu->IsAdFree());
    EXPECT_FALSE(menu->Owner().Find("Buttons/Cancel")->IsActive());
    EXPECT_EQ(menu->AdButton()->Rect().AnchoredPosition(), Vec2(0, -400));
}

}  // namespace
}  // namespace Brinmoor
