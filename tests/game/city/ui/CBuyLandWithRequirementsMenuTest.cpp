/// The buy-land dialog on the managers of a new player and the real server: its size and rows, the purchase, and rows
/// that wait for the shop to close before they change.
#include "game/city/ui/land/CBuyLandWithRequirementsMenu.h"

#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerBasic.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/rules/CLandForSaleRules.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::ECurrency;
using ServerData::ELandForSale;

/// A menu of another manager, known only by its id, whose closing the dialog hears of.
class CStandInMenu final : public OrvelEngine::CMenuBase {
public:
    // The id comes from a field, so this one type can play the shop in one place and another
    // global menu in the next.
    int GetMenuId() const override { return menuId; }
    int menuId = 0;
    COMPONENT(CStandInMenu, OrvelEngine::CMenuBase, menuId)
};
DEFINE_COMPONENT(CStandInMenu)

class BuyLandDialog : public ::Testing::StageTest {
protected:
    BuyLandDialog() {
        // One row's markup, put into the prefab four times through {0}. It is passed as an
        // argument, so its braces stay single, while those of the format string around it are
        // doubled.
        const std::string row = R"({"RectTransform": {}, "CanvasGroup": {}, "CDialogRequirementRow": {"value": "Value"},
            "children": {"Value": {"Text": {}}}})";
        Node& original = assets.AddPrefab("BuyLand", fmt::format(R"({{"CanvasGroup": {{}},
            "CBuyLandWithRequirementsMenu": {{"confirmButton": "Confirm", "rows": ["R1", "R2", "R3", "R4"],
            "area": "Area"}}, "children": {{"Confirm": {{"Image": {{}}, "Button": {{}}}}, "Area": {{"Text": {{}}}},
            "R1": {0}, "R2": {0}, "R3": {0}, "R4": {0}}}}})",
                                                                 row));
        // The dialog is handed these same managers when it is instantiated, so what a test changes
        // through client is what the dialog reads, and a purchase made in the dialog shows up in
        // client.
        services.Bind<CPlayerDataCurrencyManager>(client.managers.currencies);
        services.Bind<CPlayerDataMaterialsManager>(client.managers.materials);
        services.Bind<CPlayerDataCityManager>(client.managers.city);
        services.Bind<CPlayerDataOwnedLandForSaleManager>(client.managers.ownedLandForSale);
        dialog = &Instantiate(original, nullptr, &services).Require<CBuyLandWithRequirementsMenu>();
        menus = &Make<CMenuManagerBasic>();
        dialog->Init(*menus);
    }

    void Open(ELandForSale id) {
        dialog->Set(id);
        // The dialog is enabled directly rather than through a manager's open call, and only after
        // Set has named the plot.
        dialog->EnableMenu(std::nullopt);
    }

    /// Coins and materials for the next plot.
    void Afford() {
        // The price depends on how many plots are owned, not on which plot is chosen, so this must
        // run again after a purchase to cover the next one. The coins are set to exactly the
        // price, while the materials are added to those already held.
        const auto& price = *CConfigStatic::LandForSale().GetPrice(Owned().LandsCount());
        client.managers.currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, price.SoftCurrency,
                                                       EPlayerDataType::Local);
        for (const ServerData::SMaterial needed : price.Materials)
            client.managers.materials.AddMaterial(needed.Id, needed.Value);
    }

    /// The plots of the starting ring, which a new player may buy.
    static std::vector<ELandForSale> Offered() {
        // The plots keep the order of the config, so offered[0] and offered[1] are its first two
        // that pass the rule.
        std::vector<ELandForSale> offered;
        for (const ServerData::CConfigStaticLandForSaleItem* plot : CConfigStatic::LandForSale().GetAll())
            if (ServerData::CLandForSaleRules::IsForSale(plot->Id, {}))
                offered.push_back(plot->Id);
        return offered;
    }

    CPlayerDataOwnedLandForSaleManager& Owned() { return client.managers.ownedLandForSale; }
    std::string RowText(int index) const {
        return dialog->Rows().at(index)->Owner().Find("Value")->Require<Text>().GetText();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Members are built in this order and destroyed in reverse: client needs game, and services
    // refers to managers inside client, so game must stay first and services last of the three.
    Brinmoor::Testing::CLocalGame game;
    Brinmoor::Testing::CLocalManagers client{game};
    Container services;
    CMenuManagerBasic* menus = nullptr;
    CBuyLandWithRequirementsMenu* dialog = nullptr;
};

TEST_F(BuyLandDialog, ShowsThePlotsSizeAndTheNextPriceInFourRowsCoinsFirst) {
    Open(ELandForSale::LandForSale1);
    EXPECT_EQ(dialog->Owner().Find("Area")->Require<Text>().GetText(), "10x10");
    const auto& price = *CConfigStatic::LandForSale().GetPrice(Owned().LandsCount());
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(dialog->Rows().at(index)->Visible) << index;
    EXPECT_THAT(RowText(0), testing::EndsWith(std::to_string(price.SoftCurrency)));
    // Row 0 holds the coins, so material i stands in row i + 1: Materials[0] in row 1 and
    // Materials[2] in row 3. The price must therefore list at least three materials.
    for (int index = 0; index < 3; ++index)
        EXPECT_THAT(RowText(index + 1), testing::EndsWith(std::to_string(price.Materials[index].Value))) << index;
}

TEST_F(BuyLandDialog, ConfirmingPaysThePriceOfThePlotsOwnedBeforeAndAddsThePlot) {
    const int ownedBefore = Owned().LandsCount();
    const std::vector<ELandForSale> offered = Offered();
    ASSERT_GE(offered.size(), 2u);
    // The coins come before the dialog opens, as a change of currency while it is open can leave
    // the rows waiting to be redrawn.
    Afford();
    Open(offered[0]);
    ASSERT_TRUE(dialog->CheckFulfilled(false));
    {
        // The stand-in manager holds no menus, so the dialog's request to close itself is refused, and says so.
        const ::Testing::LogCapture log;
        dialog->Owner().Find("Confirm")->Require<Button>().Clicked.Raise();
        // Exactly one error is allowed, so any other one logged during the purchase fails the test
        // too.
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no menu with id 6")));
    }
    EXPECT_TRUE(Owned().ContainsLand(offered[0]));
    EXPECT_EQ(Owned().LandsCount(), ownedBefore + 1);
    // Afford set the coins to exactly the price, so any remainder would mean that a different
    // price was charged, such as the one for the count after the purchase.
    EXPECT_EQ(client.managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), 0);

    // The next plot costs the next row's price; confirming without it buys nothing.
    Open(offered[1]);
    // The coins are at zero after the first purchase and Afford is not called again.
    dialog->Owner().Find("Confirm")->Require<Button>().Clicked.Raise();
    EXPECT_FALSE(Owned().ContainsLand(offered[1]));
}

TEST_F(BuyLandDialog, CurrencyChangesWhileOpenWaitForTheShopToCloseBeforeTheRowsRedraw) {
    Open(ELandForSale::LandForSale1);
    RunFrames();
    const std::string before = RowText(0);
    // The plot and the price stay the same from here on, so only the amount held can change the
    // row's text.
    client.managers.currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 1000);
    EXPECT_TRUE(dialog->IsDataDirty());
    EXPECT_EQ(RowText(0), before);

    // Another global menu closing leaves them; the shop's closing shows the coins that came meanwhile.
    auto& global = Make<CMenuManagerGlobal>();
    CStandInMenu& settings = Make<CStandInMenu>();
    settings.menuId = int(EGlobalMenuId::Settings);
    settings.Init(global);
    CStandInMenu& shop = Make<CStandInMenu>();
    shop.menuId = int(EGlobalMenuId::Shop);
    shop.Init(global);
    // Without this the Settings check below would prove nothing: a dialog that is not among the
    // opened menus would keep its rows simply because it never heard of the closing.
    ASSERT_TRUE(menus->IsOpenedMenu(dialog->GetMenuId()));
    menus->SendCallbackToOpenedMenusThatOtherMenuClosed(settings);
    EXPECT_EQ(RowText(0), before);
    EXPECT_TRUE(dialog->IsDataDirty());
    menus->SendCallbackToOpenedMenusThatOtherMenuClosed(shop);
    // The row still ends with the same price, as no plot was bought, so the difference lies in the
    // part before it.
    EXPECT_NE(RowText(0), before);
    EXPECT_FALSE(dialog->IsDataDirty());
}

}  // namespace
}  // namespace Brinmoor
