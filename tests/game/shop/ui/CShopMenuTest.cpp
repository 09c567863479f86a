/// The shop's frame on the managers of a player of the local server, with every tab as a plain panel: the tab it
/// opens on by the player's level, the padlock that opens once, and the requests that wait for the end of its opening.
#include "game/shop/ui/CShopMenu.h"

#include "engine/ui/CTranslation.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/ids/CustomPlayerData.h"
#include "tests/support/game/CLocalCore.h"
#include "tests/support/game/CTestMenus.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::ECustomPlayerData;

constexpr int shopId = int(EGlobalMenuId::Shop);
// The order must follow EShopMenuTab, because the tests cast a tab's value to an index into this
// array. The first two names are also the tabs that TabJson gives a padlock.
constexpr std::array tabNames{"BestOffer", "DailyDeals", "Vehicles", "DollarsAndCoins", "Dispatchers"};

/// A tab button, with a padlock for the two tabs that open with a level.
std::string TabJson(int index) {
    const bool locks = index < 2;
    // Doubled braces come out as single ones, while the inserted pieces are not scanned again and
    // so keep plain braces. Index 2 gives {"Button": {}, "CShopTabButton": {"tab": "Vehicles"}},
    // without a lock or children.
    return fmt::format(R"({{"Button": {{}}, "CShopTabButton": {{"tab": "{0}"{1}}}{2}}})", tabNames[size_t(index)],
                       locks ? R"(, "lockedCG": "Lock", "lockedText": "Lock/Text")" : "",
                       locks ? R"(, "children": {"Lock": {"CanvasGroup": {}, "children": {"Text": {"Text": {}}}}})"
                             : "");
}

// One loop writes the tab list, the buttons and the pages from the same name, so the paths
// "Tabs/X" and "Pages/X" in the list always have a child node to match.
std::string ShopJson() {
    std::string tabs;
    std::string buttons;
    std::string pages;
    for (int index = 0; index < 5; ++index) {
        const std::string_view name = tabNames[size_t(index)];
        // The comma goes before each entry but the first, since JSON allows none after the last.
        tabs += fmt::format(R"({0}{{"Button": "Tabs/{1}", "Content": "Pages/{1}"}})", index ? ", " : "", name);
        buttons += fmt::format(R"({0}"{1}": {2})", index ? ", " : "", name, TabJson(index));
        pages += fmt::format(R"({0}"{1}": {{"CanvasGroup": {{}}, "CTabContent": {{}}}})", index ? ", " : "", name);
    }
    return fmt::format(R"({{"CTestMenus": {{"inGameMenus": ["Shop"]}}, "children": {{"Shop": {{
        "CanvasGroup": {{}},
        "CShopMenu": {{"strategies": [{{"type": "CMenuStrategyBlend", "speed": 4}}], "tabs": [{0}],
                      "closeButton": "Close"}},
        "children": {{"Close": {{"Button": {{}}}}, "Tabs": {{"children": {{{1}}}}},
                     "Pages": {{"children": {{{2}}}}}}}}}}}}})",
                       tabs, buttons, pages);
}

// A test calls Start before anything else: until then root, manager and shop are null, and the
// helpers all go through them.
class ShopMenu : public ::Testing::StageTest {
protected:
    /// A new player of `preset`; the shop of the last one goes first, while its managers still stand.
    void Start(const std::string& preset) {
        // A test may call Start several times. The emplace calls below destroy the last player's
        // game and core, which the old shop was constructed with, so the shop has to be gone by
        // then.
        if (root) {
            root->Destroy();
            RunFrames(1);
        }
        game.emplace(preset);
        core.emplace(*game);
        // The preset is part of the prefab's name, so a test that goes through several presets
        // registers a separate prefab for each, such as "Shop.new" and "Shop.level5".
        root = &Instantiate(assets.AddPrefab("Shop." + preset, ShopJson()));
        shop = &root->Find("Shop")->Require<CShopMenu>();
        CGoToController& goTo = Make<CGoToController>();
        goTo.Construct(modes, nullptr, globalMenus, arrows);
        shop->Construct(core->progress, modes, goTo, globalMenus);
        for (const char* name : tabNames)
            Button(name).Construct(core->progress, core->customFlags, nullptr);
        manager = &root->Require<Testing::CTestMenus>();
        // Init comes after every Construct, so that whatever it starts finds the shop and its tab
        // buttons with their managers in place.
        manager->Init();
    }
    // The destructor's body runs before the members are destroyed, so the shop leaves the stage
    // while game and core still exist.
    ~ShopMenu() override {
        if (root)
            root->Destroy();
        RunFrames(1);
    }
    // Inside the fixture this method hides the platform's type of the same name, which is why the
    // component is written Platform::Button here.
    CShopTabButton& Button(std::string_view tab) {
        return shop->Owner().Find("Tabs/" + std::string(tab))->Require<CShopTabButton>();
    }
    // Only BestOffer and DailyDeals have a Lock node, so LockText and LockShown are for these two.
    std::string LockText(std::string_view tab) {
        return shop->Owner().Find("Tabs/" + std::string(tab) + "/Lock/Text")->Require<Text>().GetText();
    }
    /// As the content builder writes it.
    void AddLanguage(const std::string& code, std::string_view lockedTab) {
        auto file = std::make_shared<TextAsset>();
        // The {0} in lockedTab is an argument's text here, not a format, so it reaches the file
        // unchanged for the shop to fill with a level.
        file->text = fmt::format("\"ShopMenu.TabLocked\":\"\":\"\":\"{}\"\n", lockedTab);
        assets.Put(TextAsset::kind, "Localizations/" + code, file);
    }
    // A padlock can vanish by its node being switched off or by fading to nothing, so both are
    // asked. One that is half faded still counts as shown.
    bool LockShown(std::string_view tab) {
        const Node& lock = *shop->Owner().Find("Tabs/" + std::string(tab) + "/Lock");
        return lock.IsActiveSelf() && lock.Require<CanvasGroup>().Alpha() > 0;
    }
    // The half second must outlast the opening blend. A failed ASSERT leaves this helper only, and
    // the test itself runs on.
    void Open() {
        manager->OpenMenu(shopId);
        RunSeconds(0.5f);
        ASSERT_EQ(shop->MenuState(), EMenuState::Opened);
    }
    void Close() {
        shop->Owner().Find("Close")->Require<Platform::Button>().Clicked.Raise();
        RunSeconds(1);
        ASSERT_EQ(shop->MenuState(), EMenuState::Closed);
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Both are optional because the preset is known only in Start. The core is built on the game,
    // so it is declared after it and destroyed before it.
    std::optional<Testing::CLocalGame> game;
    std::optional<Testing::CLocalCore> core;
    CGameModeManager& modes = Make<CGameModeManager>();
    CMenuManagerGlobal& globalMenus = Make<CMenuManagerGlobal>();
    CHintArrowController& arrows = Make<CHintArrowController>();
    Node* root = nullptr;
    Testing::CTestMenus* manager = nullptr;
    CShopMenu* shop = nullptr;
};

TEST_F(ShopMenu, OpensOnTheBestTabThatThePlayersLevelHasOpened) {
    // Best offers need level 6. At level 5 they are still locked and the daily deals come next,
    // and a new player has neither, which leaves the vehicles.
    const std::pair<const char*, EShopMenuTab> cases[] = {
        {"new", EShopMenuTab::Vehicles},
        {"level5", EShopMenuTab::DailyDeals},
        {"level12", EShopMenuTab::BestOffer},
    };
    for (const auto& [preset, tab] : cases) {
        Start(preset);
        Open();
        EXPECT_EQ(shop->CurrentActiveTab(), int(tab)) << preset;
        EXPECT_EQ(Button(tabNames[0]).IsLocked(), tab != EShopMenuTab::BestOffer) << preset;
        Close();
    }
}

TEST_F(ShopMenu, ALockedTabsPadlockNamesItsLevelInTheLanguageOfTheMoment) {
    AddLanguage("en", "From level {0}");
    AddLanguage("de", "Ab Stufe {0}");
    Start("level5");
    Open();
    EXPECT_TRUE(LockShown("BestOffer"));
    // The number is the level that opens the tab, not the player's own 5.
    EXPECT_EQ(LockText("BestOffer"), "From level 6");
    OrvelEngine::CTranslation::Instance()->SetLanguage("de");
    // No frame and no reopening come between the change of language and this check, so the label
    // has to follow at once.
    EXPECT_EQ(LockText("BestOffer"), "Ab Stufe 6");
    EXPECT_TRUE(Button("BestOffer").IsLocked()) << "and it stays locked";
}

TEST_F(ShopMenu, ATabsPadlockOpensAtTheFirstOpeningAfterItsLevelAndNeverAgain) {
    // The best offers open at level 6: a player at that very level has not seen their padlock spring yet.
    Start("level6");
    // With the flag already set there would be no animation to watch, so the test stops here.
    ASSERT_FALSE(core->customFlags.GetValueBool(ECustomPlayerData::SpecialOffersUnlockSeen));
    Open();
    EXPECT_TRUE(LockShown("BestOffer")) << "the padlock is there as the animation starts";
    RunSeconds(3);
    EXPECT_FALSE(LockShown("BestOffer"));
    EXPECT_TRUE(core->customFlags.GetValueBool(ECustomPlayerData::SpecialOffersUnlockSeen));
    // Level 6 is past the daily deals' level as well, so the one opening plays and records both
    // padlocks.
    EXPECT_TRUE(core->customFlags.GetValueBool(ECustomPlayerData::DailyDealsUnlockSeen));
    Close();
    Open();
    EXPECT_FALSE(LockShown("BestOffer")) << "seen once, it does not play again";
}

TEST_F(ShopMenu, ATapOnAnOpenTabSwitchesToIt) {
    Start("level12");
    Open();
    // The shop opens on BestOffer at this level, so each tap goes to a tab that is not the current
    // one, and the last one leads back.
    for (const EShopMenuTab tab : {EShopMenuTab::Vehicles, EShopMenuTab::Dispatchers, EShopMenuTab::BestOffer}) {
        Button(tabNames[size_t(tab)]).Owner().Require<Platform::Button>().Clicked.Raise();
        RunSeconds(0.5f);
        EXPECT_EQ(shop->CurrentActiveTab(), int(tab)) << EnumName(tab);
    }
}

TEST_F(ShopMenu, ARequestWaitsForTheEndOfTheOpeningButNotOnAShopAlreadyOpen) {
    Start("level12");
    // Open() would run past the end of the opening. A single frame leaves the menu in the middle
    // of it.
    manager->OpenMenu(shopId);
    RunFrames(1);
    ASSERT_EQ(shop->MenuState(), EMenuState::Opening);
    shop->PulseDispatchers({ServerData::EDispatcher::Jacob});
    EXPECT_EQ(shop->CurrentActiveTab(), int(EShopMenuTab::BestOffer)) << "not while it opens";
    RunSeconds(1);
    EXPECT_EQ(shop->CurrentActiveTab(), int(EShopMenuTab::Dispatchers)) << "at the end of the opening";

    // Moving off Dispatchers first lets the second pulse show an effect.
    shop->SwitchTab(int(EShopMenuTab::Vehicles));
    int ran = 0;
    // No frame runs before the check, so a callback kept for a later opening would leave ran at 0.
    shop->RunWhenOpened([&ran] { ++ran; });
    shop->PulseDispatchers({ServerData::EDispatcher::Jacob});
    EXPECT_EQ(ran, 1) << "an open shop acts at once; no other opening comes";
    EXPECT_EQ(shop->CurrentActiveTab(), int(EShopMenuTab::Dispatchers));
}

}  // namespace
}  // namespace Brinmoor
