/*
 * Sends gains of currencies and materials through the real player data managers and checks the
 * items that the side bar raises for them. A gain with a source rectangle launches pictures from
 * the particles manager, and an item counts up as they land, stays a moment and leaves. The model
 * has the full amount at once, so the tests compare it with the text and the running counts, which
 * lag behind. Time moves only through RunFrames, and loops that wait for a landing or a departure
 * have a frame limit, so a stuck flight fails the test and does not hang it.
 */
#include "game/ui/hud/CCurrenciesSidebar.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/ui/effects/CParticlesManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/core/resources/AudioRig.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ECurrency = ServerData::ECurrency;
using EMaterialId = ServerData::EMaterialId;

/// The side bar with coins and materials that fly to it, over a new player's wallet and warehouse.
class CurrenciesSidebar : public Testing::HudTest {
protected:
    CurrenciesSidebar() {
        // LeagueCoins and HardCurrency share the Gold module, while materials borrow copies of the
        // inactive Crates module. The event picture lists of the item know Easter alone, which the
        // Halloween test relies on.
        Node& canvas = Instantiate(assets.AddPrefab("Hud", R"({"RectTransform": {}, "Canvas": {}, "children": {
            "Particles": {"RectTransform": {}, "CParticlesManager": {"modules": [
                {"Id": "SoftCurrency", "Module": "Coins"}, {"Id": "HardCurrency", "Module": "Gold"},
                {"Id": "EventTokens", "Module": "Tokens"}, {"Id": "LeagueCoins", "Module": "Gold"}],
                "materialsModuleData": {"pooledModule": "Crates", "pooledModulesParent": "."}}, "children": {
              "Coins": {"RectTransform": {}, "CUiSheetParticleModule": {"particleTemplate": "Coin"},
                        "children": {"Coin": {"active": false, "RectTransform": {}, "Image": {}, "CUiSheetParticle": {}}}},
              "Gold": {"RectTransform": {}, "CUiSheetParticleModule": {"particleTemplate": "Coin"},
                       "children": {"Coin": {"active": false, "RectTransform": {}, "Image": {}, "CUiSheetParticle": {}}}},
              "Tokens": {"RectTransform": {}, "CUiSheetParticleModule": {"particleTemplate": "Coin"},
                         "children": {"Coin": {"active": false, "RectTransform": {}, "Image": {}, "CUiSheetParticle": {}}}},
              "Crates": {"active": false, "RectTransform": {}, "CUiSheetParticleModulePooled": {"particleTemplate": "Crate"},
                         "children": {"Crate": {"active": false, "RectTransform": {}, "Image": {}, "CUiSheetParticle": {}}}}}},
            "Source": {"RectTransform": {"anchor": "Center", "size": [100, 100]}},
            "Sidebar": {"RectTransform": {}, "CCurrenciesSidebar": {"itemTemplate": "Item", "spacing": 100, "stayDuration": 1},
              "children": {"Item": {"RectTransform": {"anchor": "Left", "at": [-300, 0], "size": [200, 80]}, "CanvasGroup": {},
                "Image": {}, "CCurrenciesSidebarItem": {"canvasGroup": ".", "iconImage": "Icon", "buttonImage": ".",
                    "kindSprites": [], "amountText": "Amount",
                    "eventParticles": [{"Event": "Easter", "Sprite": {"Object": {"fileName": "EasterToken"}}}],
                    "eventIcons": [{"Event": "Easter", "Sprite": {"Object": {"fileName": "EasterToken"}}}],
                    "eventButtons": [{"Event": "Easter", "Sprite": {"Object": {"fileName": "EasterToken"}}}]},
                "children": {"Icon": {"RectTransform": {}, "Image": {}}, "Amount": {"RectTransform": {}, "Text": {}}}}}}}})"));
        materials.Construct(hits, currencies, profile, modifiedData, nullptr, nullptr, nullptr, nullptr);
        // The particles manager is initialised first, because the side bar receives it in its own
        // Init.
        auto& particles = canvas.Find("Particles")->Require<CParticlesManager>();
        particles.Init();
        sidebar = &canvas.Find("Sidebar")->Require<CCurrenciesSidebar>();
        sidebar->Construct(currencies, container, materials, nullptr, nullptr, &profile, &liveEvents, &audio);
        sidebar->Init(particles);
        source = &RectTransform::Of(*canvas.Find("Source"));
    }
    // Reads the text on the item and not a value from the model, so a test sees what the player
    // would see.
    static std::string Shown(const CCurrenciesSidebarItem& item) {
        return item.Owner().Find("Amount")->Require<Text>().GetText();
    }
    int Coins() const { return currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local); }

    Container container;
    CAudioController& audio = Node::Create("Audio").Add<CAudioController>();
    // Members are built in the order they are declared, so the audio controller has to stand above
    // the rig that takes a reference to it.
    Testing::AudioRig rig{audio};
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataLiveEventsManager liveEvents{playerData.LiveEvents()};
    CPlayerDataMaterialsManager materials{playerData.Materials()};
    CCurrenciesSidebar* sidebar = nullptr;
    RectTransform* source = nullptr;
};

TEST_F(CurrenciesSidebar, OnlyAGainWithARectangleReachesTheBar) {
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 40);
    // Neither step so far may raise an item: the gain has no rectangle to fly from, and a spend
    // does not count even with one.
    currencies.SpendCurrency(ECurrency::SoftCurrency, 10, source);
    EXPECT_FALSE(sidebar->HasActiveItem());
    // From here on this currency is left to its own counter, so even a gain with a rectangle must
    // pass the bar by.
    sidebar->DisableCurrency(ECurrency::SoftCurrency);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 40, source);
    EXPECT_FALSE(sidebar->HasActiveItem()) << "its counter is on screen";
    for (const ECurrency none : {ECurrency::None, ECurrency(13)})
        sidebar->EnableCurrency(none);  // changes nothing
    EXPECT_FALSE(sidebar->HasActiveItem());
}

TEST_F(CurrenciesSidebar, TwoGainsOfOneCurrencyShareAnItemThatCountsFromBeforeTheFirstAndLeavesWhenAllHaveLanded) {
    // Read before any gain, since the wallet grows at once. With 100 coins at the start, the
    // wallet would hold 600 after both gains while the item still shows 100.
    const int before = Coins();
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 300, source);
    // A few frames put the first flight under way, so the second gain meets an item already in use
    // and has to join it.
    RunFrames(3);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 200, source);
    ASSERT_EQ(sidebar->Pool().size(), 1u);
    const CCurrenciesSidebarItem& item = *sidebar->Pool().front();
    EXPECT_EQ(Shown(item), std::to_string(before));
    int frames = 0;
    for (; item.RunningParticles() > 0 && frames < 600; ++frames)
        RunFrames(1);
    EXPECT_EQ(Shown(item), std::to_string(before + 500));
    EXPECT_EQ(item.RunningAmount(), 0);
    EXPECT_TRUE(sidebar->HasActiveItem()) << "it stays a moment after the last picture";
    // Two seconds at 60 frames a second: the one second of stayDuration, then time for the item to
    // leave.
    RunFrames(120);
    EXPECT_FALSE(sidebar->HasActiveItem());
}

TEST_F(CurrenciesSidebar, ALandingLeagueCoinSoundsATrophyAndACoinDoesNot) {
    // Launches five units and waits until the number of pictures in flight changes. The result is
    // true only if that number fell, so running out of frames gives false and stops the test at
    // its ASSERT.
    const auto firstLanding = [&](ECurrency currency) {
        currencies.AddCurrencyAmount(currency, 5, source);
        RunFrames(2);
        // A kind that has no item yet gets a new one at the end of the pool, so the last item
        // belongs to the gain just made.
        const CCurrenciesSidebarItem& item = *sidebar->Pool().back();
        const int flying = item.RunningParticles();
        for (int frame = 0; item.RunningParticles() == flying && frame < 600; ++frame)
            RunFrames(1);
        return item.RunningParticles() < flying;
    };
    // The coin goes first, so that the silence is checked before any league coin has been
    // launched.
    ASSERT_TRUE(firstLanding(ECurrency::SoftCurrency));
    EXPECT_FALSE(rig.Plays(EAudioSound::Trophy));
    ASSERT_TRUE(firstLanding(ECurrency::LeagueCoin));
    EXPECT_TRUE(rig.Plays(EAudioSound::Trophy));
}

// The pictures of an event that has them come from its bundle, which these tests do not have: the game's own test of
// the events' bundles shows each one.
TEST_F(CurrenciesSidebar, EventTokensOfAnEventWithoutPicturesShowNoOtherEventsToken) {
    const ::Testing::LogCapture log;
    // Halloween has no entry in the prefab's three event lists. Falling back to the first entry
    // would show the Easter token.
    playerData.LiveEvents().ActiveLiveEvent.LocalValue = ServerData::ELiveEvent::Halloween;
    currencies.AddCurrencyAmount(ECurrency::EventToken, 5, source);
    ASSERT_EQ(sidebar->Pool().size(), 1u);
    const Image& icon = sidebar->Pool().front()->Owner().Find("Icon")->Require<Image>();
    const Image& button = sidebar->Pool().front()->Owner().Require<Image>();
    // The image is hidden through its alpha, so the check is on the colour and not on whether the
    // node is active.
    EXPECT_EQ(icon.GetColor().a, 0) << "no other event's token";
    EXPECT_EQ(button.GetColor().a, 0);

    // Coins wear the item's own picture again.
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 5, source);
    // Looked up by type, so the test does not depend on where in the pool the coins' item ends up.
    const auto coins = std::ranges::find(sidebar->Pool(), ESidebarCurrencyType::SoftCurrency,
                                         [](const Ref<CCurrenciesSidebarItem>& item) { return item->CurrentType; });
    ASSERT_NE(coins, sidebar->Pool().end());
    // The prefab's Image names no sprite, so the item's own picture is null here. Full alpha is
    // what tells it from the hidden event token.
    EXPECT_EQ((*coins)->Owner().Require<Image>().GetSprite(), nullptr);
    EXPECT_EQ((*coins)->Owner().Require<Image>().GetColor().a, 1);
    // Exactly one error may be logged: a second message, for instance from the coins, would fail
    // this too.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Particles for event Halloween not set")));
}

TEST_F(CurrenciesSidebar, RepeatedMaterialGainsLandLeaveAndGiveTheirPooledModulesBack) {
    Node& particles = *source->Owner().Parent()->Find("Particles");
    const auto modules = [&] {
        // Inactive nodes have to be counted, because the Crates module that serves as the template
        // is itself inactive.
        return particles.GetAllInChildren<CUiSheetParticleModulePooled>(Search::IncludeInactive).size();
    };
    const size_t pooled = modules();
    // The second round runs on whatever the first one gave back, so a module or item left in a bad
    // state shows up there.
    for (int round = 0; round < 2; ++round) {
        const int before = materials.GetMaterial(EMaterialId::Coal).Amount.LocalValue;
        materials.AddMaterial(EMaterialId::Coal, 5, source);
        RunFrames(3);
        materials.AddMaterial(EMaterialId::Coal, 5, source);  // while the first one's pictures fly
        // The pool keeps an item after it has left the bar, which is why this reference can still
        // be read once the loop is over.
        const CCurrenciesSidebarItem& item = *sidebar->Pool().front();
        for (int frames = 0; sidebar->HasActiveItem() && frames < 900; ++frames)
            RunFrames(1);
        EXPECT_FALSE(sidebar->HasActiveItem()) << round;
        EXPECT_EQ(item.RunningParticles(), 0);
        // The amounts of both gains, 5 and 5, reach the model whatever the pictures do.
        EXPECT_EQ(materials.GetMaterial(EMaterialId::Coal).Amount.LocalValue, before + 10);
    }
    EXPECT_EQ(modules(), pooled);  // every flight's module went back
}

TEST_F(CurrenciesSidebar, TwoMaterialsTakeTwoItemsAndAThirdKindIsSpawnedBelowThem) {
    materials.AddMaterial(EMaterialId::Coal, 5, source);
    // A second material does not join the first one's item, as a second gain of the same currency
    // would: items are told apart by material too.
    materials.AddMaterial(EMaterialId::Wood, 5, source);
    currencies.AddCurrencyAmount(ECurrency::HardCurrency, 5, source);
    ASSERT_EQ(sidebar->Pool().size(), 3u);
    EXPECT_EQ(sidebar->Pool()[0]->Material, EMaterialId::Coal);
    EXPECT_EQ(sidebar->Pool()[1]->Material, EMaterialId::Wood);
    EXPECT_EQ(sidebar->Pool()[2]->CurrentType, ESidebarCurrencyType::HardCurrency);
    // The prefab's spacing is 100, so the third item lies two steps, 2 * 100 = 200, below the
    // first.
    EXPECT_FLOAT_EQ(sidebar->Pool()[2]->Owner().LocalPosition().y, sidebar->Pool()[0]->Owner().LocalPosition().y - 200);
}

}  // namespace
}  // namespace Brinmoor
