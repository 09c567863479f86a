#include "game/core/ui/CDialogWithRequirementsBase.h"
#include "game/core/ui/CMenuManagerBasic.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECurrency;
using ServerData::EMaterialId;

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

/// A dialog of three rows on the managers of a new player.
class CDialogWithRequirementsTest : public ::Testing::StageTest {
protected:
    CDialogWithRequirementsTest() {
        const std::string row = R"({"CanvasGroup": {}, "CDialogRequirementRow": {"value": "Value",
            "checkmark": "Check", "exclamationMark": "Missing"}, "children": {"Value": {"Text": {}},
            "Check": {"CanvasGroup": {}}, "Missing": {"CanvasGroup": {}}}})";
        Node& original = assets.AddPrefab("Requirements", fmt::format(R"({{"CanvasGroup": {{}},
            "CTestRequirementsDialog": {{"confirmButton": "Confirm", "rows": ["Row1", "Row2", "Row3"],
            "dividers": ["Line1", "Line2", "Line3"]}}, "children": {{"Confirm": {{"Image": {{}}, "Button": {{}}}},
            "Row1": {0}, "Row2": {0}, "Row3": {0}, "Line1": {{"Image": {{"color": "#DDD3C0"}}}},
            "Line2": {{"Image": {{"color": "#DDD3C0"}}}}, "Line3": {{"Image": {{"color": "#DDD3C0"}}}}}}}})",
                                                                      row));
        services.Bind<CPlayerDataCurrencyManager>(client.managers.currencies);
        services.Bind<CPlayerDataMaterialsManager>(client.managers.materials);
        services.Bind<CPlayerDataCityManager>(client.managers.city);
        dialog = &Instantiate(original, nullptr, &services).Require<CTestRequirementsDialog>();
        dialog->Init(Make<CMenuManagerBasic>());
        dialog->EnableMenu(std::nullopt);
    }

    CDialogRequirementRow& Row(int index) const { return *dialog->Rows().at(index); }
    std::string Text(int index) const { return Row(index).Owner().Find("Value")->Require<Platform::Text>().GetText(); }
    int Coins() const {
        return client.managers.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Brinmoor::Testing::CLocalGame game;
    Brinmoor::Testing::CLocalManagers client{game};
    Container services;
    CTestRequirementsDialog* dialog = nullptr;
};

TEST_F(CDialogWithRequirementsTest, UnusedRowsHideAndTooManyRequirementsAreRefused) {
    dialog->SetRequirements(Requirements{std::make_shared<CDialogRequirementPopulationData>(0),
                                         std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 0)});
    EXPECT_TRUE(Row(0).Visible && Row(1).Visible);
    EXPECT_FALSE(Row(2).Visible);
    EXPECT_EQ(dialog->Owner().Find("Line3")->Require<Image>().GetColor(), Color::clear);
    EXPECT_EQ(dialog->Owner().Find("Line2")->Require<Image>().GetColor(), *Color::Parse("#DDD3C0"));

    const Requirements four(4, std::make_shared<CDialogRequirementPopulationData>(0));
    EXPECT_THROW(dialog->SetRequirements(four), std::invalid_argument);
}

TEST_F(CDialogWithRequirementsTest, AShortAmountIsMarkedAndTheConfirmationWaitsForEveryRow) {
    const int coins = Coins();
    dialog->SetRequirements(Requirements{
        std::make_shared<CDialogRequirementCurrencyData>(ServerData::SCurrency{ECurrency::SoftCurrency, coins + 500}),
        std::make_shared<CDialogRequirementMaterialData>(EMaterialId::Wood, 0)});
    EXPECT_FALSE(Row(0).Fulfilled);
    EXPECT_TRUE(Row(1).Fulfilled);
    EXPECT_THAT(Text(0), testing::StartsWith("<color=#"));
    EXPECT_THAT(Text(0), testing::HasSubstr("</color> / "));
    EXPECT_EQ(Text(1), "0 / 0");
    EXPECT_EQ(Row(0).Owner().Find("Missing")->Require<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(Row(0).Owner().Find("Check")->Require<CanvasGroup>().Alpha(), 0);

    dialog->Owner().Find("Confirm")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(dialog->confirmed, 0);

    dialog->SetRequirements(Requirements{
        std::make_shared<CDialogRequirementCurrencyData>(ServerData::SCurrency{ECurrency::SoftCurrency, coins})});
    EXPECT_TRUE(dialog->CheckFulfilled(false));
    dialog->Owner().Find("Confirm")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(dialog->confirmed, 1);
}

}  // namespace
}  // namespace Brinmoor
