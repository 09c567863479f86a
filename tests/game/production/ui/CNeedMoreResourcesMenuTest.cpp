/// The need-more-resources menu on the warehouse of a level 12 player of the local server: the amount that it shows
/// follows the stock while it is open, and its price moves with it, so that paying buys what is shown; a refusal's
/// line left on the screen goes as it opens.
#include "game/production/ui/CNeedMoreResourcesMenu.h"

#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "tests/game/production/model/CProductionWorld.h"
#include "tests/support/game/CRecordingTooltip.h"
#include "tests/support/game/CTestMenus.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::EMaterialId;

constexpr int menuId = int(EGlobalMenuId::NeedMoreResources);

class NeedMoreResources : public ::Testing::StageTest {
protected:
    NeedMoreResources() {
        world.emplace(game);
        world->Initialize();
        ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
        assets.AddPrefab("NeedMore", R"({"CanvasGroup": {}, "CNeedMoreResourcesMenu": {
            "resourcesAmountText": "Amount", "hcValueText": "Pay/Price", "payWithHcButton": "Pay",
            "closeButton": "Close"},
            "children": {"Amount": {"Text": {}}, "Close": {"Button": {}},
                         "Pay": {"Button": {}, "children": {"Price": {"Text": {}}}}}})");
        root = &Instantiate(assets.AddPrefab("Menus", R"({"CTestMenus": {"menuTemplates": [{"Menu": "@NeedMore"}]}})"));
        manager = &root->Require<Testing::CTestMenus>();
        manager->Init();
        menu = manager->GetMenu<CNeedMoreResourcesMenu>(menuId);
        menu->Construct(world->currencies, modes, world->materials, world->progress, globalMenus, nullptr,
                        &world->factories, nullptr, nullptr);
    }

    /// The menu goes while the managers that it listens to still stand.
    ~NeedMoreResources() override {
        root->Destroy();
        RunFrames(1);
    }

    void Open(EMaterialId material, int missing) {
        manager->OpenMenu(menuId);
        menu->SetMenuData(material, missing, nullptr);
        RunSeconds(1);
        ASSERT_EQ(menu->MenuState(), EMenuState::Opened);
    }
    std::string Shown(std::string_view path) const { return menu->Owner().Find(path)->Require<Text>().GetText(); }
    static int PriceOf(EMaterialId material, int amount) {
        return ServerData::CConfigStatic::Materials().MissingMaterialPrice(material, amount);
    }

    Testing::CLocalGame game{"level12"};
    std::optional<Testing::CProductionWorld> world;
    CGameModeManager& modes = Make<CGameModeManager>();
    CMenuManagerGlobal& globalMenus = Make<CMenuManagerGlobal>();
    Platform::Node* root = nullptr;
    Testing::CTestMenus* manager = nullptr;
    CNeedMoreResourcesMenu* menu = nullptr;
};

TEST_F(NeedMoreResources, AChangeOfTheStockMovesTheShownAmountAndItsPriceTogether) {
    Open(EMaterialId::Mail, 40);
    EXPECT_EQ(Shown("Amount"), "40");
    EXPECT_EQ(Shown("Pay/Price"), std::to_string(PriceOf(EMaterialId::Mail, 40)));

    world->materials.AddMaterial(EMaterialId::Mail, 25);
    EXPECT_EQ(menu->MissingMaterialAmount(), 15) << "a gain lowers what is missing";
    EXPECT_EQ(Shown("Amount"), "15");
    EXPECT_EQ(menu->Price(), PriceOf(EMaterialId::Mail, 15));
    EXPECT_EQ(Shown("Pay/Price"), std::to_string(menu->Price())) << "and the price at once, not at a later close";

    world->materials.OnMaterialChanged.Invoke({.Id = EMaterialId::Mail, .Amount = -10, .ParticleSourceOrTarget = {}});
    EXPECT_EQ(Shown("Amount"), "25") << "a loss raises it";
    EXPECT_EQ(Shown("Pay/Price"), std::to_string(PriceOf(EMaterialId::Mail, 25)));

    const EMaterialId other = EMaterialId::MailPackage;
    world->materials.OnMaterialChanged.Invoke({.Id = other, .Amount = 25, .ParticleSourceOrTarget = {}});
    EXPECT_EQ(Shown("Amount"), "25") << "another material leaves it alone";
}

TEST_F(NeedMoreResources, ItTakesOffTheRefusalThatTheTapBeforeLeftOnTheScreen) {
    // A hyperloop's dispatch refused for a missing material, then a tap on that material: the refusal's line stands
    // over every menu and would cover the name of the material in this one.
    Testing::CRecordingTooltip& tooltip = Testing::CRecordingTooltip::Install();
    tooltip.Show("Load every material first.");
    RunFrames(2);
    ASSERT_TRUE(tooltip.IsShowing());
    Open(EMaterialId::Mail, 40);
    EXPECT_FALSE(tooltip.IsShowing());
    tooltip.Show("Unlocks at level 20");
    EXPECT_TRUE(tooltip.IsShowing()) << "a refusal within the open menu shows";
}

}  // namespace
}  // namespace Brinmoor
