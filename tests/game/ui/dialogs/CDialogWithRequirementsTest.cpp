/*
 * Opens a dialog of three rows and checks what its rows show for given requirements. The fixture
 * writes the prefab as JSON, fills a container with the player's managers, instantiates the dialog
 * with it, then initialises and opens it. A test hands requirements to SetRequirements, in row
 * order, and reads the rows back through the small helpers: flags, text, alpha, active buttons and
 * go-to data. Demands for coins and population mostly build on what the player holds at the start,
 * while wood is taken to start at 0.
 */
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuManagerBasic.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/dialogs/CDialogWithRequirementsBase.h"
#include "game/ui/tutorial/CGoToButton.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/tutorial/CHintButton.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/dialogs/HudWithoutParticles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECurrency;
using ServerData::EMaterialId;

// Stands in for a real dialog: confirming only raises a counter, so a test can see whether a click
// got through.
class CTestRequirementsDialog final : public CDialogWithRequirementsBase {
public:
    int GetMenuId() const override { return int(EGlobalMenuId::WarehouseUpgrade); }
    int confirmed = 0;

protected:
    void Confirm() override { ++confirmed; }

private:
    COMPONENT(CTestRequirementsDialog, CDialogWithRequirementsBase)
};

DEFINE_COMPONENT(CTestRequirementsDialog)

using Requirements = std::vector<std::shared_ptr<const CDialogRequirementRowData>>;

// Lets the adverts manager run without any screens: the step before a first advert completes at
// once, inside the call, and tooltips and muting do nothing.
struct CNoAdsPeers final : IAdsManagerPeers {
    void RunBeforeFirstAd(Platform::Action onComplete) override { onComplete(); }
    void ShowLocalizedTooltip(std::string_view) override {}
    void MuteAllAudio(bool) override {}
};

/// A dialog of three rows on the managers of a new player, each row with its go-to, advert and help buttons.
class CDialogWithRequirementsTest : public ::Testing::StageTest {
protected:
    // The advert type goes into the prefab's text, so a derived fixture can change it before the
    // dialog exists.
    explicit CDialogWithRequirementsTest(std::string_view adType = "BuyMaterial") {
        auto texts = std::make_shared<TextAsset>();
        // One entry a line: the key, two empty fields, then the English words.
        texts->text = "\"GoToButton.GoTo\":\"\":\"\":\"Go to\"\n\"Generic.GetMore\":\"\":\"\":\"Get more\"\n";
        assets.Put(TextAsset::kind, "Localizations/en", texts);
        // The row's fields refer to its children by name, and the helpers below look up the same
        // names, so a renamed child must change in all these places. The advert button has no
        // children; its "." means its own node, which carries both the Button and the Image.
        const std::string row = R"({"RectTransform": {}, "CanvasGroup": {}, "CDialogRequirementRow": {"value": "Value",
            "checkmark": "Check", "exclamationMark": "Missing", "materialIconWrapper": "Material", "gotoButton": "GoTo",
            "adButton": "Advert", "helpButton": "Help"}, "children": {"Value": {"Text": {}},
            "Check": {"CanvasGroup": {}}, "Missing": {"CanvasGroup": {}},
            "Material": {"RectTransform": {}, "CUiMaterialWrapper": {"icon": {"imageIcon": "Picture"}},
                         "children": {"Picture": {"RectTransform": {}, "Image": {}}}},
            "GoTo": {"RectTransform": {}, "Image": {}, "Button": {}, "CGoToButton": {"buttonText": {"text": "Caption"}},
                     "children": {"Caption": {"RectTransform": {}, "Text": {}}}},
            "Advert": {"RectTransform": {}, "Image": {}, "Button": {}, "CAdButton": {"button": ".", "bgImage": "."}},
            "Help": {"RectTransform": {}, "Image": {}, "Button": {}, "CHintButton": {"id": "RarityHintSeen"}}}})";
        // In this format string a doubled brace stands for a plain one, {0} is the row, used three
        // times, and {1} the advert type. The row comes in as an argument, so its own braces stay
        // single. A test compares the dividers' colour, so it must change there too.
        Node& original = assets.AddPrefab("Requirements", fmt::format(R"({{"CanvasGroup": {{}},
            "CTestRequirementsDialog": {{"confirmButton": "Confirm", "rows": ["Row1", "Row2", "Row3"],
            "dividers": ["Line1", "Line2", "Line3"], "adType": "{1}"}}, "children": {{"Confirm": {{"Image": {{}},
            "Button": {{}}}}, "Row1": {0}, "Row2": {0}, "Row3": {0}, "Line1": {{"Image": {{"color": "#DDD3C0"}}}},
            "Line2": {{"Image": {{"color": "#DDD3C0"}}}}, "Line3": {{"Image": {{"color": "#DDD3C0"}}}}}}}})",
                                                                      row, adType));
        adsManager.Initialize();
        facade.Construct(client.managers.challenges, adsManager);
        // The container must be filled before Instantiate receives it below.
        services.Bind<CPlayerDataCurrencyManager>(client.managers.currencies);
        services.Bind<CPlayerDataMaterialsManager>(client.managers.materials);
        services.Bind<CPlayerDataCityManager>(client.managers.city);
        services.Bind<CPlayerDataAdsManager>(client.managers.ads);
        services.Bind<CPlayerDataCustomFlagsManager>(client.managers.customFlags);
        services.Bind<CAdsManagerFacade>(facade);
        services.Bind<IHudParticles>(*hud);
        dialog = &Instantiate(original, nullptr, &services).Require<CTestRequirementsDialog>();
        dialog->Init(Make<CMenuManagerBasic>());
        // Leaves the dialog open for every test; one that needs it closed calls DisableMenu first.
        dialog->EnableMenu(std::nullopt);
    }

    CDialogRequirementRow& Row(int index) const { return *dialog->Rows().at(index); }
    // The name must be that of a child in the row's JSON, since the result of Find is used
    // unchecked.
    bool Shows(int index, std::string_view button) const { return Row(index).Owner().Find(button)->IsActive(); }
    // The pointer is only borrowed from the button. After the row has changed, ask for it again,
    // as the advert test does.
    const IGoToData* GoTo(int index) const {
        return Row(index).Owner().Find("GoTo")->Require<CGoToButton>().GoToData().get();
    }
    std::string Text(int index) const { return Row(index).Owner().Find("Value")->Require<Platform::Text>().GetText(); }
    // Tests add to this amount, such as coins + 500 for a row that is short by 500, so they hold
    // whatever the starting balance is.
    int Coins() const {
        return client.managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Members are built in the order they stand here. The client takes the game and the adverts
    // manager takes its peers, so each of those must be declared first.
    Brinmoor::Testing::CLocalGame game;
    Brinmoor::Testing::CLocalManagers client{game};
    CNoAdsPeers adsPeers;
    CAdsManagerBQ adsManager{adsPeers};
    CAdsManagerFacade& facade = Make<CAdsManagerFacade>();
    std::unique_ptr<IHudParticles> hud = Brinmoor::Testing::MakeHudWithoutParticles();
    Container services;
    CTestRequirementsDialog* dialog = nullptr;
};

// The same dialog with the advert type "None" written into its prefab.
class CDialogWithoutAdvertsTest : public CDialogWithRequirementsTest {
protected:
    CDialogWithoutAdvertsTest() : CDialogWithRequirementsTest("None") {}
};

TEST_F(CDialogWithRequirementsTest, UnusedRowsHideAndTooManyRequirementsAreRefused) {
    // Two requirements for three rows: rows 0 and 1 are used and row 2 is left over. Demands of 0
    // still show their rows.
    dialog->SetRequirements(Requirements{std::make_shared<CDialogRequirementPopulationData>(0),
                                         std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 0)});
    EXPECT_TRUE(Row(0).Visible && Row(1).Visible);
    EXPECT_FALSE(Row(2).Visible);
    // The third divider goes clear together with its hidden row, while the second keeps the colour
    // from the prefab.
    EXPECT_EQ(dialog->Owner().Find("Line3")->Require<Image>().GetColor(), Color::clear);
    EXPECT_EQ(dialog->Owner().Find("Line2")->Require<Image>().GetColor(), *Color::Parse("#DDD3C0"));

    // One more than the dialog has rows. The four entries share one object, as only their number
    // matters.
    const Requirements four(4, std::make_shared<CDialogRequirementPopulationData>(0));
    EXPECT_THROW(dialog->SetRequirements(four), std::invalid_argument);
}

TEST_F(CDialogWithRequirementsTest, AShortAmountIsMarkedAndTheConfirmationWaitsForEveryRow) {
    const int coins = Coins();
    // Row 0 is short by 500 coins; row 1 asks for nothing and so is met from the start.
    dialog->SetRequirements(Requirements{
        std::make_shared<CDialogRequirementCurrencyData>(ServerData::SCurrency{ECurrency::SoftCurrency, coins + 500}),
        std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 0)});
    EXPECT_FALSE(Row(0).Fulfilled);
    EXPECT_TRUE(Row(1).Fulfilled);
    // A short row wraps the amount held in a colour tag before " / " and the demand; a met row is
    // plain text, such as "0 / 0".
    EXPECT_THAT(Text(0), testing::StartsWith("<color=#"));
    EXPECT_THAT(Text(0), testing::HasSubstr("</color> / "));
    EXPECT_EQ(Text(1), "0 / 0");
    // Both marks stay in the row and are told apart by alpha alone, so exactly one of them reads
    // 1.
    EXPECT_EQ(Row(0).Owner().Find("Missing")->Require<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(Row(0).Owner().Find("Check")->Require<CanvasGroup>().Alpha(), 0);

    // Raises the click directly, without pointer input. One unmet row is enough to hold the
    // confirmation back, although the other is met.
    dialog->Owner().Find("Confirm")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(dialog->confirmed, 0);

    // Asks for exactly the coins held, as an equal amount already counts as enough. The two rows
    // of before give way to this one.
    dialog->SetRequirements(Requirements{
        std::make_shared<CDialogRequirementCurrencyData>(ServerData::SCurrency{ECurrency::SoftCurrency, coins})});
    EXPECT_TRUE(dialog->CheckFulfilled(false));
    dialog->Owner().Find("Confirm")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(dialog->confirmed, 1);
}

TEST_F(CDialogWithRequirementsTest, EachShortRowLeadsToWhatIsMissingAndAnAdvertBuysOneUnit) {
    const int coins = Coins();
    const int population = client.managers.city.Population();
    // Three kinds of shortage at once: 500 coins, 3 wood with none held, and 10 inhabitants.
    dialog->SetRequirements(Requirements{
        std::make_shared<CDialogRequirementCurrencyData>(ServerData::SCurrency{ECurrency::SoftCurrency, coins + 500}),
        std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 3),
        std::make_shared<CDialogRequirementPopulationData>(population + 10)});

    // The currency leads to the exchange for the whole price, the material to the units that are missing.
    const auto* const exchange = dynamic_cast<const CGoToShop*>(GoTo(0));
    // The cast gives null for any other kind of go-to, and the assertion ends the test before that
    // null is read.
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->Currency, ECurrency::SoftCurrency);
    EXPECT_EQ(exchange->CurrencyAmount, coins + 500);
    const auto* const missing = dynamic_cast<const CGotoMissingMaterial*>(GoTo(1));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Material, EMaterialId::Wood);
    EXPECT_EQ(missing->Amount, 3);
    // Only a short material offers the advert; only the population offers the help, and no go-to.
    EXPECT_FALSE(Shows(0, "Advert"));
    EXPECT_TRUE(Shows(1, "Advert"));
    EXPECT_FALSE(Shows(2, "Advert"));
    EXPECT_FALSE(Shows(0, "Help") || Shows(1, "Help"));
    EXPECT_TRUE(Shows(2, "Help"));
    EXPECT_FALSE(Shows(2, "GoTo"));
    EXPECT_TRUE(Shows(1, "Material"));

    // Calls the advert's outcome directly, so none has to be shown. Wood goes from 0 to 1, and the
    // row rewrites its text by itself, without another SetRequirements; at 1 of 3 it is still
    // short and keeps its colour.
    Row(1).OnAdSeen();
    EXPECT_EQ(client.managers.materials.GetAmount(EMaterialId::Wood), 1);
    EXPECT_THAT(Text(1), testing::EndsWith(">1</color> / 3"));
    const auto* const rest = dynamic_cast<const CGotoMissingMaterial*>(GoTo(1));
    ASSERT_NE(rest, nullptr);
    // The go-to follows the new amount as well: 3 asked less 1 held leaves 2.
    EXPECT_EQ(rest->Amount, 2);
    EXPECT_TRUE(client.IsConsistent());

    // Met, a row hides its buttons with the rest of its help.
    dialog->SetRequirements(Requirements{std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 1)});
    // Row 0 showed the coins before; it now carries the wood, with 1 held of 1 asked.
    EXPECT_FALSE(Shows(0, "Advert"));
    EXPECT_EQ(Row(0).Owner().Find("Missing")->Require<CanvasGroup>().Alpha(), 0);
}

// The row is short of 3 wood, as in the test above where the advert shows, so only the dialog's
// advert type can keep it hidden. The go-to does not depend on that type.
TEST_F(CDialogWithoutAdvertsTest, ADialogWithoutAnAdvertTypeNeverShowsTheAdvertButtons) {
    dialog->SetRequirements(Requirements{std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 3)});
    EXPECT_FALSE(Row(0).Fulfilled);
    EXPECT_FALSE(Shows(0, "Advert"));
    EXPECT_TRUE(Shows(0, "GoTo"));
}

TEST_F(CDialogWithRequirementsTest, ArrowsPointAtTheAdvertsOfShortMaterialsOnceTheDialogIsOpen) {
    CInputController& input = Make<CInputController>();
    auto& arrows = Instantiate(assets.AddPrefab("HintArrows", R"({"RectTransform": {}, "Canvas": {},
        "CHintArrowController": {"arrowTemplate": "Template"}, "children": {"Template": {"active": false,
        "RectTransform": {}, "CanvasGroup": {"alpha": 0}, "CHintArrow": {"arrow": "Graphic"},
        "children": {"Graphic": {"RectTransform": {}, "Image": {}}}}}})"))
                       .Require<CHintArrowController>();
    arrows.Construct(&input);
    arrows.Initialize();
    // Counts the pooled arrows in use. No step below gives one back, so the count adds up over the
    // test: 1, 1 again, then 2.
    const auto inUse = [&arrows] {
        return std::ranges::count_if(arrows.Pool(), [](const CHintArrow* arrow) { return arrow->IsInUse; });
    };
    // Both rows are short, the first by a single coin, yet only the wood may draw an arrow, hence
    // 1 and not 2.
    const Requirements shortOfWood{
        std::make_shared<CDialogRequirementCurrencyData>(ServerData::SCurrency{ECurrency::SoftCurrency, Coins() + 1}),
        std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 3)};

    dialog->SetRequirements(shortOfWood);
    dialog->PointAtAdButtonsOfRowsWithMissingMaterial(arrows);
    EXPECT_EQ(inUse(), 1);

    // A row left over from an earlier opening points at nothing, and a closed dialog waits for its opening.
    dialog->DisableMenu();
    // Row 1 held the wood a moment ago and is now unused; its old data must not earn it an arrow
    // when the dialog opens.
    dialog->SetRequirements(Requirements{std::make_shared<CDialogRequirementPopulationData>(0)});
    dialog->PointAtAdButtonsOfRowsWithMissingMaterial(arrows);
    dialog->EnableMenu(std::nullopt);
    EXPECT_EQ(inUse(), 1);

    dialog->DisableMenu();
    dialog->SetRequirements(shortOfWood);
    dialog->PointAtAdButtonsOfRowsWithMissingMaterial(arrows);
    EXPECT_EQ(inUse(), 1) << "not open yet";
    // The request made while closed is kept and carried out by the opening, which takes the count
    // from 1 to 2.
    dialog->EnableMenu(std::nullopt);
    EXPECT_EQ(inUse(), 2);
}

/// Without the pictures to fly, the caller that waits for the first of them to arrive is told at once; a hidden row
/// flies nothing and never calls back.
TEST_F(CDialogWithRequirementsTest, AFlightWithoutItsParticlesStillReportsItsFirstArrival) {
    ::Testing::LogCapture log;
    // Fills rows 0 and 1, so row 2 stays hidden and has nothing to fly.
    dialog->SetRequirements(Requirements{
        std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 3),
        std::make_shared<CDialogRequirementCurrencyData>(ServerData::SCurrency{ECurrency::SoftCurrency, 10})});
    Node& target = Node::Create("Target");
    // Each callback adds its own weight, 1, 10 or 100, so the sum tells which of them ran and how
    // often: 11 is the first two, once each.
    int arrivals = 0;
    EXPECT_TRUE(Row(0).AnimateFlyingItem(target, Unowned([&arrivals] { ++arrivals; })));
    EXPECT_TRUE(Row(1).AnimateFlyingItem(target, Unowned([&arrivals] { arrivals += 10; })));
    // Checked before any frame has run, so both callbacks came from within the calls themselves.
    EXPECT_EQ(arrivals, 11);
    EXPECT_FALSE(Row(2).AnimateFlyingItem(target, Unowned([&arrivals] { arrivals += 100; })));
    // Two more frames show that no callback comes late or a second time.
    RunFrames(2);
    EXPECT_EQ(arrivals, 11);
    // Two errors for the two flights tried.
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace Brinmoor
