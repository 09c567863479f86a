#include "game/ui/overlays/CSkipMenu.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/overlays/CButtonParts.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/game/CPlayerDataFixture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

using ServerData::ECurrency;

struct CNoAdsPeers final : IAdsManagerPeers {
    // Completes at once, so whatever waits for this step goes on within the same call.
    void RunBeforeFirstAd(Platform::Action onComplete) override { onComplete(); }
    void ShowLocalizedTooltip(std::string_view) override {}
    void MuteAllAudio(bool) override {}
};

struct CNoChallenges final : IChallengesProgress {
    void AddChallengeProgress(ServerData::EChallengeId, int) override {}
};

/// Hands each menu that it makes to `construct`, as the scene's container would inject it.
class CSkipTestMenus final : public OrvelEngine::CMenuManagerBase {
public:
    // Must be set before a menu is instantiated, since calling an empty `std::function` throws.
    std::function<void(OrvelEngine::CMenuBase&)> construct;

private:
    class CInstantiator final : public OrvelEngine::IMenuInstantiator {
    public:
        explicit CInstantiator(CSkipTestMenus& owner) : owner(&owner) {}
        OrvelEngine::CMenuBase& Instantiate(const OrvelEngine::CMenuBase& original, Platform::Node* parent) override {
            // The copy is injected before it is returned, so the manager never receives a menu
            // that lacks its dependencies.
            OrvelEngine::CMenuBase& copy = Platform::Instantiate(original, parent);
            owner->construct(copy);
            return copy;
        }
        // Not owned: the manager that hands out the instantiator has to outlive it.
        CSkipTestMenus* owner;
    };
    std::unique_ptr<OrvelEngine::IMenuInstantiator> GetInstantiator() override {
        return std::make_unique<CInstantiator>(*this);
    }
    COMPONENT(CSkipTestMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CSkipTestMenus)

/// The skip menu over the player data of a new player, opened as a contract's discard opens it: 40 hard currency, or
/// free in `wait` seconds.
class SkipMenu : public Testing::PlayerDataTest {
protected:
    SkipMenu() {
        auto texts = std::make_shared<Platform::TextAsset>();
        // One row for each text: the key, two empty columns, then the English words. Skip.Confirm,
        // which `Open` also passes, has no row here.
        texts->text = "\"Skip.Free\":\"\":\"\":\"Discard for free\"\n\"Skip.Paid\":\"\":\"\":\"Discard now\"\n";
        assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
        // The ads data, the menu and `Pass` share this one server time, so a single change moves
        // them together.
        adsData.Construct(hits.ServerTime());
        ads.Initialize();
        facade.Construct(challenges, ads);
        // References are paths from the menu's root. `Free` and `Waiting` each carry a
        // CanvasGroup, which `Shows` reads, and `Waiting/Pay` serves as both the pay button and
        // the price display.
        assets.AddPrefab("Skip", R"({"RectTransform": {}, "CanvasGroup": {},
            "CSkipMenu": {"freeDiscardCanvasGroup": "Free", "freeDiscardText": {"text": "Free/Text"},
                          "confirmButton": "Free/Confirm", "waitingForFreeDiscardCanvasGroup": "Waiting",
                          "hcPriceDisplay": "Waiting/Pay", "upperText": {"text": "Waiting/Upper"},
                          "bottomText": {"text": "Waiting/Bottom"}, "durationText": {"text": "Waiting/Time"},
                          "hcButton": "Waiting/Pay", "adButton": "Waiting/Advert",
                          "strategies": [{"type": "CMenuStrategyBlend", "speed": 4}]},
            "children": {
                "Free": {"RectTransform": {}, "CanvasGroup": {}, "children": {
                    "Text": {"RectTransform": {}, "Text": {}}, "Confirm": {"RectTransform": {}, "Image": {}, "Button": {}}}},
                "Waiting": {"RectTransform": {}, "CanvasGroup": {}, "children": {
                    "Upper": {"RectTransform": {}, "Text": {}}, "Bottom": {"RectTransform": {}, "Text": {}},
                    "Time": {"RectTransform": {}, "Text": {}},
                    "Pay": {"RectTransform": {}, "Image": {}, "Button": {}, "COnClickActionButton": {"button": "."},
                            "CUiPriceDisplay": {"text": "Amount"},
                            "children": {"Amount": {"RectTransform": {}, "Text": {}}}},
                    "Advert": {"RectTransform": {}, "Image": {}, "Button": {},
                               "CAdButton": {"button": ".", "bgImage": "."}}}}}})");
        menus = &Platform::Instantiate(
                     assets.AddPrefab("Menus", R"({"CSkipTestMenus": {"menuTemplates": [{"Menu": "@Skip"}]}})"))
                     .Require<CSkipTestMenus>();
        // The price display sits on a child node and needs the currencies as well, so it gets them
        // first. The cast to a reference throws if a template of another menu type is ever added.
        menus->construct = [this](OrvelEngine::CMenuBase& made) {
            made.Owner().Find("Waiting/Pay")->Require<CUiPriceDisplay>().Construct(currencies, nullptr);
            dynamic_cast<CSkipMenu&>(made).Construct(global, currencies, adsData, facade, hits.ServerTime());
        };
        // The hook above has to be in place by now, because the menu fetched on the next line is a
        // copy that went through it.
        menus->Init();
        menu = menus->GetMenu<CSkipMenu>(int(EGlobalMenuId::SkipMenu));
    }

    // `wait` is in seconds of server time, and the price is fixed at 40.
    void Open(bool free, int64_t wait) {
        menus->OpenMenu(int(EGlobalMenuId::SkipMenu));
        menu->Set(SSkipMenuInputData(free, wait, "Skip.Free", "Skip.Paid", "Skip.Confirm",
                                     ServerData::EAdType::DiscardContract, ERewardedVideoSource::DiscardContract, 40),
                  Platform::Unowned([this](SSkipMenuResult result) { results.push_back(result); }));
        // Thirty frames of 16.667 ms are about half a second, which gives the blend strategy time
        // to bring the menu in.
        Frames(30);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(std::chrono::microseconds(16'667));
            stage.RunFrame();
        }
    }
    // Alpha above zero counts as shown, so a group that is still partly faded in passes too.
    bool Shows(std::string_view part) { return menu->Owner().Find(part)->Require<Platform::CanvasGroup>().Alpha() > 0; }
    void Pass(int64_t seconds) {
        hits.ServerTime().EpochTime += seconds;
        // The frame lets the menu notice the new time before the test looks at it.
        Frames(1);
    }

    Platform::ManualClock clock;
    Platform::Stage stage;
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Declared before `ads`, which takes it in its initializer; members are built in the order of
    // their declaration.
    CNoAdsPeers peersOfAds;
    CNoChallenges challenges;
    CAdsManagerBQ ads{peersOfAds};
    CPlayerDataAdsManager adsData{playerData.Ads()};
    CAdsManagerFacade& facade = Platform::Node::Create("Facade").Add<CAdsManagerFacade>();
    CMenuManagerGlobal& global = Platform::Node::Create("Global").Add<CMenuManagerGlobal>();
    CSkipTestMenus* menus = nullptr;
    CSkipMenu* menu = nullptr;
    // Keeps each answer rather than the last one, so that a second answer shows up as a wrong
    // count.
    std::vector<SSkipMenuResult> results;
};

TEST_F(SkipMenu, AFreeDiscardShowsOnlyItsConfirmationAndAnswersOnce) {
    // A wait of 5000 seconds is passed along with `free`, and the flag wins: the waiting part
    // stays out of sight.
    Open(true, 5000);
    EXPECT_TRUE(Shows("Free"));
    EXPECT_FALSE(Shows("Waiting"));
    menu->OnFreeDiscard();
    menu->OnFreeDiscard();  // a second tap before the close
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].AdUsed);
    EXPECT_FALSE(results[0].HcUsed);
}

TEST_F(SkipMenu, PayingIsRefusedInTheLastTwoSecondsAndTheWaitTurnsFree) {
    // 100 covers the price of 40, so a refusal below comes from the time left and not from a lack
    // of currency.
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 100, EPlayerDataType::All);
    Open(false, 4);
    EXPECT_TRUE(Shows("Waiting"));
    Pass(2);  // 2 s left
    menu->OnHcDiscard();
    EXPECT_FALSE(menu->CanShowAd());
    EXPECT_TRUE(results.empty());
    Pass(2);  // 0 s left: still the wait
    EXPECT_TRUE(Shows("Waiting"));
    // One second past the end, at -1 s, the menu turns free. The change needs the wait to be below
    // zero, not just at it.
    Pass(1);
    EXPECT_TRUE(Shows("Free"));
    EXPECT_FALSE(Shows("Waiting"));
}

TEST_F(SkipMenu, HardCurrencyPaysOnceWhileTheresTime) {
    currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 100, EPlayerDataType::All);
    // Three seconds is the shortest whole wait above the two-second limit, so paying and the ad
    // are both still open.
    Open(false, 3);
    EXPECT_TRUE(menu->CanShowAd());
    menu->OnHcDiscard();
    menu->OnHcDiscard();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].HcUsed);
    EXPECT_NE(results[0].HcParticleSource, nullptr);
    // If the menu charged the price itself, 60 would be left. It only reports `HcUsed`, and the
    // charge is up to whoever receives the result.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 100)
        << "the menu spends nothing";
}

}  // namespace
}  // namespace Brinmoor
