/// The wheel menus over the crate-opening manager of a hand-made scene: what a crate is priced at and what the
/// player holds, the second tap of a paid claim, the speed-up that waits for the server, the region picker and the
/// balance that follows one currency at a time.
#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeSignals.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/crates/ui/CMenuWheelScrew.h"
#include "game/crates/ui/CMenuWheelVehicle.h"
#include "game/ui/menus/CCurrencyExchangeMenu.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using namespace ServerData;

/// Hands each menu that it makes to `construct`, as the scene's container would inject it.
class CWheelTestMenus final : public OrvelEngine::CMenuManagerBase {
public:
    // Has to be set before the first menu is made, because calling an empty function throws.
    std::function<void(OrvelEngine::CMenuBase&)> construct;

private:
    class CInstantiator final : public OrvelEngine::IMenuInstantiator {
    public:
        explicit CInstantiator(CWheelTestMenus& owner) : owner(&owner) {}
        // The copy is injected after it is cloned and before the manager gets it, so the manager
        // does not handle a menu without its services.
        OrvelEngine::CMenuBase& Instantiate(const OrvelEngine::CMenuBase& original, Node* parent) override {
            OrvelEngine::CMenuBase& copy = Platform::Instantiate(original, parent);
            owner->construct(copy);
            return copy;
        }
        // Borrowed: the instantiator must not outlive the manager that made it.
        CWheelTestMenus* owner;
    };
    std::unique_ptr<OrvelEngine::IMenuInstantiator> GetInstantiator() override {
        return std::make_unique<CInstantiator>(*this);
    }
    COMPONENT(CWheelTestMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CWheelTestMenus)

constexpr std::string_view menuParts = R"(
    "claimButton": "Claim/Button", "cancelButton": "Back/Button", "speedUpButton": "SpeedUp",
    "claimCanvas": "Claim/Button", "speedUpCanvas": "SpeedUp", "crateIcon": "Crate", "rewardName": "Name",
    "currencyIcons": ["Balance/Icon", "Claim/Button/Icon"], "rewardCurrencyText": "Claim/Button/Price",
    "currencyDisplay": "Balance", "playerCurrencyCanvasGroup": "Balance", "availableLabel": "Available/Text",
    "availableCanvasGroup": "Available", "confirm": "Claim/Confirm")";

// The nodes that the paths in menuParts point to, so a node renamed here has to be renamed there
// as well. Both texts are pasted into the prefabs as format arguments, which is why their braces
// are single while those in the prefabs' own text are doubled.
constexpr std::string_view menuNodes = R"(
    "Back": {"RectTransform": {}, "CanvasGroup": {}, "children": {"Button": {"RectTransform": {}, "Image": {}, "Button": {}}}},
    "Crate": {"RectTransform": {}, "Image": {}},
    "Name": {"RectTransform": {}, "Text": {}},
    "Balance": {"RectTransform": {}, "CanvasGroup": {}, "CCrateOpeningCurrencyDisplay": {"text": "Amount", "icon": "Icon", "useParticles": false},
                "children": {"Icon": {"RectTransform": {}, "Image": {}, "CMultiImage": {"sprites": SPRITES}},
                             "Amount": {"RectTransform": {}, "Text": {}}}},
    "Available": {"RectTransform": {}, "CanvasGroup": {}, "children": {"Text": {"RectTransform": {}, "Text": {}}}},
    "Claim": {"RectTransform": {}, "CanvasGroup": {}, "children": {
        "Button": {"RectTransform": {}, "Image": {}, "Button": {},
                   "CCrateOpeningClaimCanvas": {"canvasData": [{"Type": "Currency", "CanvasGroup": "Paid"},
                                                               {"Type": "Free", "CanvasGroup": "Free"},
                                                               {"Type": "Ad", "CanvasGroup": "Advert"}]},
                   "children": {"Icon": {"RectTransform": {}, "Image": {}, "CMultiImage": {"sprites": SPRITES}},
                                "Price": {"RectTransform": {}, "Text": {}},
                                "Paid": {"RectTransform": {}, "CanvasGroup": {}},
                                "Free": {"RectTransform": {}, "CanvasGroup": {}},
                                "Advert": {"RectTransform": {}, "CanvasGroup": {}}}},
        "Confirm": {"RectTransform": {}, "Image": {}, "Button": {}, "CanvasGroup": {},
                    "CCrateOpeningConfirm": {"button": ".", "canvasGroup": "."}}}},
    "SpeedUp": {"RectTransform": {}, "Image": {}, "Button": {}, "CanvasGroup": {}})";

// Builds a JSON array with the names of all currencies but None. The comma depends on the length:
// at the first name the list holds just the bracket, so none is written.
std::string Sprites() {
    std::string list = "[";
    for (const ECurrency currency : EnumValues<ECurrency>())
        if (currency != ECurrency::None)
            list += fmt::format("{}\"{}\"", list.size() > 1 ? ", " : "", EnumName(currency));
    return list + "]";
}

// Has to run on the finished text, since the placeholder also comes in with the pasted nodes. Each
// search starts again from the beginning, so the loop ends only as long as no currency's name
// contains the placeholder itself.
std::string WithSprites(std::string_view text) {
    std::string out(text);
    for (size_t at = out.find("SPRITES"); at != std::string::npos; at = out.find("SPRITES"))
        out.replace(at, 7, Sprites());
    return out;
}

/// A crate at `price`, whose claim action writes down the region that it is claimed for.
struct SClaims {
    // One entry for each claim, in order, so the size counts the claims and an empty list means
    // that nothing was claimed.
    std::vector<ERegion> regions;
};

// Puts the vehicle and screw menus over the scene's manager and wheel. The tests set the player's
// holdings, open a crate, call the button handlers directly and let simulated time run for the
// fades. What a claim did is read from the recorded regions, the wheel's state and the canvas
// groups.
class WheelMenu : public CrateOpeningScene {
protected:
    WheelMenu() : CrateOpeningScene("crate-keys") {
        // The prefabs name a sprite for each of these currencies, so they are put in under the
        // same names before the prefabs are added.
        for (const ECurrency currency : EnumValues<ECurrency>())
            if (currency != ECurrency::None)
                assets.Put(Sprite::kind, std::string(EnumName(currency)),
                           std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(Int2(4)))));
        // The two single pairs of braces take the shared parts and the shared nodes, in that
        // order; doubled braces come out as plain JSON braces. What is written out here is what
        // the vehicle menu has beyond them: region, capacity, gold, glass and the dropdown.
        assets.AddPrefab("Vehicle", WithSprites(fmt::format(R"({{"RectTransform": {{}}, "CanvasGroup": {{}},
            "CMenuWheelVehicle": {{{}, "buttonCanvases": ["Back", "Claim"], "regionNumber": "Region",
                "vehicleIcon": "Vehicle", "rarityBackground": "Rarity", "vehicleCapacity": "Capacity",
                "hardCurrencyDispay": "Gold", "hardCurrencyCanvasGroup": "Gold", "dropdownMenu": "Regions",
                "glass": "Glass", "labelShard": "Shards", "miniEvent": "Bonus"}},
            "children": {{{},
                "Region": {{"RectTransform": {{}}, "Text": {{}}}}, "Vehicle": {{"RectTransform": {{}}, "Image": {{}}}},
                "Rarity": {{"RectTransform": {{}}, "Image": {{}}}}, "Capacity": {{"RectTransform": {{}}, "Text": {{}}}},
                "Shards": {{"RectTransform": {{}}, "Text": {{}}}},
                "Gold": {{"RectTransform": {{}}, "CanvasGroup": {{}}, "CCrateOpeningCurrencyDisplay": {{"text": "Amount", "useParticles": false}},
                         "children": {{"Amount": {{"RectTransform": {{}}, "Text": {{}}}}}}}},
                "Bonus": {{"RectTransform": {{}}, "CMenuWheelVehicleMiniEvent": {{"label": "Label", "icon": "Icon"}},
                          "children": {{"Label": {{"RectTransform": {{}}, "Text": {{}}}}, "Icon": {{"RectTransform": {{}}, "Image": {{}}}}}}}},
                "Glass": {{"RectTransform": {{}}, "CanvasGroup": {{}}, "Animator": {{}},
                          "CMenuWheelVehicleGlass": {{"animator": ".", "canvasGroupGlass": ".", "canvasGroupShadow": "Shadow"}},
                          "children": {{"Shadow": {{"RectTransform": {{}}, "CanvasGroup": {{}}}}}}}},
                "Regions": {{"RectTransform": {{}}, "CDropdownMenuRegion": {{"header": "Header", "table": "Table", "elementTemplate": "Table/Rows/Row"}},
                    "children": {{
                        "Header": {{"RectTransform": {{}}, "Image": {{}}, "Button": {{}},
                                   "CDropdownHeaderRegion": {{"button": ".", "labels": {{"regionNumber": "Number", "regionName": "Name"}}}},
                                   "children": {{"Number": {{"RectTransform": {{}}, "Text": {{}}}}, "Name": {{"RectTransform": {{}}, "Text": {{}}}}}}}},
                        "Table": {{"RectTransform": {{}}, "CDropdownTableRegion": {{"tableRoot": ".", "elementRoot": "Rows"}},
                                  "children": {{"Rows": {{"RectTransform": {{}}, "children": {{
                                      "Row": {{"RectTransform": {{}}, "Image": {{}}, "Button": {{}},
                                              "CDropdownElementRegion": {{"button": ".", "labels": {{"regionNumber": "Number", "regionName": "Name"}}}},
                                              "children": {{"Number": {{"RectTransform": {{}}, "Text": {{}}}}, "Name": {{"RectTransform": {{}}, "Text": {{}}}}}}}}}}}}}}}}}}}}}}}})",
                                                            menuParts, menuNodes)));
        // The same shared parts and nodes with the screw's own picture, rarity text and flag. The
        // picture has its own list of sprites, whose active index the screw test reads.
        assets.AddPrefab("Screw", WithSprites(fmt::format(R"({{"RectTransform": {{}}, "CanvasGroup": {{}},
            "CMenuWheelScrew": {{{}, "buttonCanvases": ["Back", "Claim"], "screwIcon": "Screw", "rarityText": "Rarity",
                                "rarity": "Flag"}},
            "children": {{{}, "Screw": {{"RectTransform": {{}}, "Image": {{}}, "CMultiImage": {{"sprites": SPRITES}}}},
                         "Rarity": {{"RectTransform": {{}}, "Text": {{}}}},
                         "Flag": {{"RectTransform": {{}}, "Image": {{}}, "CUiRarityIconWithBg": {{"bgImage": {{"image": "."}}, "iconImage": {{"image": "Icon"}}}},
                                  "children": {{"Icon": {{"RectTransform": {{}}, "Image": {{}}}}}}}}}}}})",
                                                          menuParts, menuNodes)));
        // The templates refer to the two prefabs by name, so those are added first.
        testMenus =
            &Instantiate(
                 assets.AddPrefab(
                     "Menus", R"({"CWheelTestMenus": {"menuTemplates": [{"Menu": "@Vehicle"}, {"Menu": "@Screw"}]}})"))
                 .Require<CWheelTestMenus>();
        // Set before Init, so that it is in place whenever the manager makes a menu.
        testMenus->construct = [this](OrvelEngine::CMenuBase& made) {
            auto& wheelMenu = dynamic_cast<CMenuWheelBase&>(made);
            // Services that these tests do without are null. A test that reaches into another part
            // of the menu may have to supply one here.
            wheelMenu.Construct(*manager, client.managers.currencies, nullptr, nullptr, nullptr, nullptr,
                                client.managers.vehicles, client.managers.progress, crateMenus, nullptr, nullptr,
                                client.managers.pityGatcha, nullptr);
        };
        testMenus->Init();
        InitScene();
    }

    /// The menus follow the player's currencies, which go before the stage.
    ~WheelMenu() override { testMenus->Owner().Destroy(); }

    /// The visit of one crate, shown on the wheel with its menu open.
    CMenuWheelVehicle& OpenVehicleCrate(SCurrency price, bool forAd = false, bool variableRegion = false) {
        // The claim action only writes down its region and takes no currency, so the player's
        // holding stays as Hold set it.
        auto data = std::make_shared<CGameModeDataCrateOpening>(
            ERewardId::VehicleBox, ERegion::Region1, price,
            Unowned([this](ERegion region) { claims.regions.push_back(region); }), true, forAd);
        // Set before Open, which hands the data to the manager and the menu.
        data->VariableRegion = variableRegion;
        return Open<CMenuWheelVehicle>(ECrateOpeningMenuId::VehicleWheel, std::move(data));
    }

    template <class T>
    T& Open(ECrateOpeningMenuId id, std::shared_ptr<CGameModeDataCrateOpening> data) {
        // The manager takes the data first, so the wheel already has its crate when the menu is
        // opened and given the same data.
        manager->OnGameModeEnabled(data);
        testMenus->OpenMenu<T>(int(id), Unowned([data](T* opened) { opened->InitData(data); }));
        // Gives the opening fades time to finish; until then a canvas group may not yet count as
        // shown.
        RunSeconds(1);
        T* const menu = testMenus->GetMenu<T>(int(id));
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // Sets the local amount outright instead of adding to it, so a test or case does not depend on
    // what was held before.
    void Hold(ECurrency currency, int amount) {
        client.managers.currencies.ForceCurrencyAmount(currency, amount, EPlayerDataType::Local);
    }
    int Held(ECurrency currency) const {
        return client.managers.currencies.GetCurrencyAmount(currency, EPlayerDataType::Local);
    }
    // A part counts as shown only if it can be seen and also takes taps: a group that is visible
    // but not interactable gives false. The path starts at the menu's node and has to exist.
    static bool Shown(const OrvelEngine::CMenuBase& menu, std::string_view part) {
        const CanvasGroup& group = menu.Owner().Find(part)->Require<CanvasGroup>();
        return group.Alpha() > 0 && group.IsInteractable();
    }
    static std::string TextOf(const OrvelEngine::CMenuBase& menu, std::string_view part) {
        return std::string(menu.Owner().Find(part)->Require<Text>().GetText());
    }
    /// The claim's price shows the player short of it: white still, ringed in the warning colour.
    static bool PriceRinged(const OrvelEngine::CMenuBase& menu) {
        // The white fill is checked at each call, also when the answer is that there is no ring.
        const Text& price = menu.Owner().Find("Claim/Button/Price")->Require<Text>();
        EXPECT_EQ(price.GetColor(), Color::white);
        return price.style.outlineColor == CShortPriceLook::WarningColour() && price.style.outlineWidth > 0;
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    /// Not started: it only takes the wheel's call for the exchange.
    CMenuManagerCrateOpening& crateMenus = []() -> CMenuManagerCrateOpening& {
        Node& node = Node::Create("CrateMenus");
        // The node is switched off before the component is added, so the component does not start.
        node.SetActive(false);
        return node.Add<CMenuManagerCrateOpening>();
    }();
    CWheelTestMenus* testMenus = nullptr;
    SClaims claims;
};

/// What the claim button asks and what the balance shows, by the crate's price and the player's holding.
TEST_F(WheelMenu, ThePriceAndBalanceFollowWhatThePlayerHolds) {
    // The columns from claim onwards are the expected results. goldShown is the separate gold
    // balance, which comes up when the keys fall short, whether or not there is a gold price.
    struct SCase {
        std::string name;
        SCurrency price;
        bool forAd;
        int keysHeld;
        bool hardAlternative;
        ECrateOpeningClaimType claim;
        SCurrency shown;
        bool balanceShown;
        bool goldShown;
    };
    const std::vector<SCase> cases{
        {"an advert crate takes the advert whatever its price",
         {ECurrency::SoftKey, 5},
         true,
         10,
         false,
         ECrateOpeningClaimType::Ad,
         {ECurrency::SoftKey, 5},
         true,
         false},
        {"a crate without a price is free and shows no balance",
         {},
         false,
         10,
         false,
         ECrateOpeningClaimType::Free,
         {},
         false,
         false},
        {"keys enough",
         {ECurrency::SoftKey, 5},
         false,
         10,
         true,
         ECrateOpeningClaimType::Currency,
         {ECurrency::SoftKey, 5},
         true,
         false},
        {"too few keys show the gold price",
         {ECurrency::SoftKey, 5},
         false,
         2,
         true,
         ECrateOpeningClaimType::Currency,
         {ECurrency::HardCurrency, 90},
         true,
         true},
        {"too few keys and no gold price",
         {ECurrency::SoftKey, 5},
         false,
         2,
         false,
         ECrateOpeningClaimType::Currency,
         {ECurrency::SoftKey, 5},
         true,
         true},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        // All cases run in one scene, so both holdings are set anew each time. 1000 gold covers
        // the alternative price of 90, so that case must not be ringed.
        Hold(ECurrency::SoftKey, test.keysHeld);
        Hold(ECurrency::HardCurrency, 1000);
        auto data = std::make_shared<CGameModeDataCrateOpening>(ERewardId::VehicleBox, ERegion::Region1, test.price,
                                                                nullptr, true, test.forAd);
        // The alternative is attached before the crate is opened, as the menu picks the price to
        // show when it gets the data.
        if (test.hardAlternative)
            data->SetHardCurrencyRequest(std::make_shared<CCrateOpeningRequestHardCurrency>(
                ERewardId::VehicleBox, ERegion::Region1, SCurrency{ECurrency::HardCurrency, 90}, nullptr));
        CMenuWheelVehicle& menu = Open<CMenuWheelVehicle>(ECrateOpeningMenuId::VehicleWheel, data);
        EXPECT_EQ(menu.ClaimType(), test.claim);
        EXPECT_EQ(menu.ShownPrice().Id, test.shown.Id);
        EXPECT_EQ(menu.ShownPrice().Value, test.shown.Value);
        EXPECT_EQ(Shown(menu, "Balance"), test.balanceShown);
        EXPECT_EQ(menu.HardCurrencyShown(), test.goldShown);
        // The balance keeps to the keys even when the price has changed to gold: with 2 keys it
        // reads 2 while the claim asks for 90 gold.
        if (test.balanceShown)
            EXPECT_EQ(TextOf(menu, "Balance/Amount"), fmt::format("{}", test.keysHeld));
        // The ring follows the price that is shown, not the crate's own. With 2 keys against 5,
        // the gold price gives 1000 against 90 and no ring; without it, 2 is less than 5 and the
        // price is ringed.
        EXPECT_EQ(PriceRinged(menu), Held(test.shown.Id) < test.shown.Value);
    }
}

/// A paid claim asks for a second tap; only that tap spends, the wheel turns, and the speed-up waits for the
/// server's answer. A tap elsewhere takes the claim back.
TEST_F(WheelMenu, KeysGoOnTheSecondTapAndTheSpeedUpWaitsForTheServer) {
    // 10 keys against a price of 5, so the claim gets as far as the confirmation instead of being
    // stopped for want of keys.
    Hold(ECurrency::SoftKey, 10);
    CMenuWheelVehicle& menu = OpenVehicleCrate({ECurrency::SoftKey, 5});

    menu.OnClaimButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(Shown(menu, "Claim/Confirm"));
    EXPECT_TRUE(claims.regions.empty());
    menu.Owner().Find("Claim/Confirm")->Require<CCrateOpeningConfirm>().OnPointerDown(EInputKeyState::Up);
    RunSeconds(1);
    EXPECT_FALSE(Shown(menu, "Claim/Confirm"));
    EXPECT_FALSE(menu.IsProcessing()) << "a touch elsewhere cancels, and the menu takes taps again";
    EXPECT_TRUE(claims.regions.empty());

    // The menu has to be idle again after the cancelled round, or this tap would be ignored. The
    // confirmation then claims within the call itself, so the region and the wheel's state are
    // checked before any time runs.
    menu.OnClaimButtonClick();
    menu.Owner().Find("Claim/Confirm")->Require<CCrateOpeningConfirm>().OnButtonClick();
    EXPECT_EQ(claims.regions.size(), 1u);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::WaitingForServer);
    RunSeconds(1);
    EXPECT_FALSE(Shown(menu, "Claim"));
    EXPECT_FALSE(menu.IsSpeedUpShown());
    // Read while the wheel waits, as the measure for both taps on the speed-up: the first must
    // leave it as it is, the second make it four times as much.
    const float speed = manager->CurveSpeed();
    menu.OnSpeedUpButtonClick();
    EXPECT_EQ(manager->CurveSpeed(), speed) << "no speed-up before the server has answered";

    // Plays the server's answer, with an item of the wheel's own list as the reward. From here on
    // the speed-up may be offered.
    manager->OnSignalReceived(CGameModeSignalQueuedReward(Revealed(EVehicleId(Item(3)), ERewardId::VehicleBox)));
    RunSeconds(0.5f);
    EXPECT_TRUE(menu.IsSpeedUpShown());
    EXPECT_TRUE(Shown(menu, "SpeedUp"));
    menu.OnSpeedUpButtonClick();
    // Multiplying by four is exact for a float, so the speeds can be compared for equality.
    EXPECT_EQ(manager->CurveSpeed(), 4 * speed);
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown(menu, "SpeedUp"));
}

/// The answer came before the buttons had faded: the speed-up shows as they go.
TEST_F(WheelMenu, AFreeCrateWhoseAnswerIsThereAtOnceOffersTheSpeedUpAsTheButtonsGo) {
    CMenuWheelVehicle& menu = OpenVehicleCrate({});
    // The reward is queued before the tap, so the answer is there when the wheel starts. The
    // speed-up still has to wait for the fade, hence false right after the tap and shown a second
    // later.
    manager->QueuedReward = Revealed(EVehicleId(Item(3)), ERewardId::VehicleBox);
    menu.OnClaimButtonClick();
    EXPECT_FALSE(menu.IsSpeedUpShown());
    RunSeconds(1);
    EXPECT_TRUE(Shown(menu, "SpeedUp"));
}

/// The next crate's data, come while the buttons still fade out after a claim, brings them back for good.
TEST_F(WheelMenu, TheNextCratesDataStopsTheButtonsFadingOut) {
    CMenuWheelVehicle& menu = OpenVehicleCrate({});
    // A free crate asks for no second tap, so this one call claims and starts the fade.
    menu.OnClaimButtonClick();
    // Short enough to stop in the middle of the fade. With a longer wait the fade would be over,
    // and there would be nothing left to interrupt.
    RunSeconds(0.05f);
    menu.InitData(std::make_shared<CGameModeDataCrateOpening>(
        ERewardId::VehicleBox, ERegion::Region1, SCurrency{},
        Unowned([this](ERegion region) { claims.regions.push_back(region); }), true, false));
    // Longer than the fade would have needed, so a fade that was still running would have hidden
    // the buttons by now.
    RunSeconds(1);
    EXPECT_TRUE(Shown(menu, "Claim"));
    EXPECT_TRUE(Shown(menu, "Back"));
    EXPECT_FALSE(menu.IsProcessing());
}

/// A player short of gold opens the exchange over the wheel; when it closes, the wheel reads the balance again.
TEST_F(WheelMenu, TooLittleGoldOpensTheExchangeAndItsCloseRereadsTheBalance) {
    Hold(ECurrency::HardCurrency, 10);
    CMenuWheelVehicle& menu = OpenVehicleCrate({ECurrency::HardCurrency, 50});
    EXPECT_EQ(TextOf(menu, "Balance/Amount"), "10");
    EXPECT_TRUE(PriceRinged(menu));
    {
        // The exchange goes to the mode's own manager, which this scene leaves without menus.
        const ::Testing::LogCapture log;
        menu.OnClaimButtonClick();
        // The one error is the sign that the exchange was asked for. The capture ends with this
        // block, so it covers that tap alone.
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no menu with id 30")));
    }
    // A claim refused for want of gold must leave the menu idle, or the later tap would do
    // nothing.
    EXPECT_FALSE(menu.IsProcessing());
    RunSeconds(1);
    EXPECT_FALSE(Shown(menu, "Claim/Confirm"));

    Hold(ECurrency::HardCurrency, 80);
    CCurrencyExchangeMenu& exchange = Make<CCurrencyExchangeMenu>();
    // Tells the menu by hand that the exchange has closed. Both the amount and the ring must
    // follow the new holding, 80 against a price of 50.
    menu.OnOtherMenuClosed(exchange);
    EXPECT_EQ(TextOf(menu, "Balance/Amount"), "80");
    EXPECT_FALSE(PriceRinged(menu));
    menu.OnClaimButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(Shown(menu, "Claim/Confirm")) << "now the gold is enough, the second tap is asked";
}

/// The region picked in the dropdown is the region that the crate is claimed for.
TEST_F(WheelMenu, TheDropdownsOtherRegionIsTheOneClaimed) {
    // The test picks the second region, so it needs a player who has unlocked more than the first.
    ASSERT_GT(client.managers.progress.HighestUnlockedRegion(), ERegion::Region1);
    CMenuWheelVehicle& menu = OpenVehicleCrate({}, false, true);
    EXPECT_TRUE(menu.Dropdown().Owner().IsActiveSelf());
    // The region is read from the manager's data and the other of the two is picked, so the choice
    // is a change whichever one the crate starts with.
    const ERegion shown = manager->CrateOpeningData()->Region;
    const ERegion other = shown == ERegion::Region1 ? ERegion::Region2 : ERegion::Region1;
    const_cast<CDropdownMenuRegion&>(menu.Dropdown()).OnElementClick(other);
    EXPECT_EQ(wheel->StateType(), ECrateOpeningState::Switch);
    // Time for the wheel to finish the switch before the menu is used again.
    RunSeconds(3);
    // Hands the menu the manager's current data, which carries the region after the switch.
    menu.InitData(manager->CrateOpeningData());
    menu.OnClaimButtonClick();
    // Stops the test on any other count, since front() on an empty list is undefined.
    ASSERT_EQ(claims.regions.size(), 1u);
    EXPECT_EQ(claims.regions.front(), other);
}

/// Cancel leaves the mode, also while the second tap is asked; the back key does only while the menu is idle.
TEST_F(WheelMenu, CancelLeavesTheModeEvenFromTheConfirmation) {
    Hold(ECurrency::SoftKey, 10);
    CMenuWheelVehicle& menu = OpenVehicleCrate({ECurrency::SoftKey, 5});
    menu.OnClaimButtonClick();
    // The tap has left the menu waiting for its confirmation, so the back key is refused; the
    // cancel button below still works in the same state.
    EXPECT_FALSE(menu.CanBeClosedByEscape());
    EXPECT_EQ(manager->leaves, 0);
    menu.OnCancelButtonClick();
    EXPECT_EQ(manager->leaves, 1);
    EXPECT_TRUE(claims.regions.empty());
}

/// The balance follows the currency of the crate shown now: the one before no longer moves it, and it is
/// subscribed once however often the same currency comes again.
TEST_F(WheelMenu, TheBalanceFollowsOnlyTheLatestPriceCurrency) {
    Hold(ECurrency::SoftKey, 7);
    Hold(ECurrency::HardKey, 3);
    CMenuWheelVehicle& menu = OpenVehicleCrate({ECurrency::SoftKey, 5});
    auto& display = const_cast<CCrateOpeningCurrencyDisplay&>(menu.CurrencyDisplay());
    CPlayerDataCurrencyManager& currencies = client.managers.currencies;
    // Makes sure that there is a subscription to lose, or the check after the change of currency
    // would prove nothing.
    EXPECT_TRUE(currencies.OnChangeSpecificOf(ECurrency::SoftKey).HasListeners());

    display.UpdateCurrencyType(ECurrency::HardKey);
    // The repeat must not subscribe again: a second listener could survive the single Release at
    // the end and would show up there.
    display.UpdateCurrencyType(ECurrency::HardKey);
    EXPECT_FALSE(currencies.OnChangeSpecificOf(ECurrency::SoftKey).HasListeners());
    EXPECT_EQ(display.CurrentValue(), 3);
    currencies.AddCurrencyAmount(ECurrency::SoftKey, 20);
    EXPECT_EQ(display.CurrentValue(), 3) << "the keys of the last crate do not move the balance";
    // 3 held and 2 added make 5, so the display does follow the currency that it was changed to.
    currencies.AddCurrencyAmount(ECurrency::HardKey, 2);
    EXPECT_EQ(display.CurrentValue(), 5);

    display.Release();
    EXPECT_FALSE(currencies.OnChangeSpecificOf(ECurrency::HardKey).HasListeners());
}

/// The screw in front of the turntable: its count and its rarity's picture.
TEST_F(WheelMenu, TheScrewMenuShowsTheScrewInFront) {
    // Common to legendary map to 0 to 4. None gives 0 as well, so the result can still be used as
    // an index.
    EXPECT_EQ(CMenuWheelScrew::ScrewImageIndex(ERarity::Common), 0);
    EXPECT_EQ(CMenuWheelScrew::ScrewImageIndex(ERarity::Legendary), 4);
    EXPECT_EQ(CMenuWheelScrew::ScrewImageIndex(ERarity::None), 0);
    // The scene starts with a vehicle wheel. The screw wheel is added with the same items, and the
    // scene is set up again before a screw crate is opened, so that the manager knows it.
    AddWheel(ECrateOpeningType::Screw, wheel->ids);
    InitScene();
    auto data = std::make_shared<CGameModeDataCrateOpening>(ERewardId::ScrewBox, ERegion::Region1, SCurrency(), nullptr,
                                                            true, false);
    CMenuWheelScrew& menu = Open<CMenuWheelScrew>(ECrateOpeningMenuId::ScrewWheel, data);
    // Called directly in place of the turntable, so the count and rarity do not depend on which
    // item stands in front. Rare is the third rarity, hence picture 2.
    menu.UpdateScrew(21, ERarity::Rare);
    EXPECT_EQ(TextOf(menu, "Name"), "21");
    EXPECT_EQ(menu.Owner().Find("Screw")->Require<CMultiImage>().ActiveIndex(), 2);
    EXPECT_EQ(menu.ClaimType(), ECrateOpeningClaimType::Free);
}

}  // namespace
}  // namespace Brinmoor::Testing
