/// The wheel menus as the content builds them, over a crate-opening manager and the player of a local game with the
/// keys for one vehicle box: each menu drawn on a canvas of 1920 x 1080 units with its crate, its price and the item
/// in front. With BRINMOOR_SHOTS naming a folder, the pictures are kept there.
#include "engine/core/bundles/CBundleManagerBase.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/crates/ui/CMenuWheelScrew.h"
#include "game/crates/ui/CMenuWheelVehicle.h"
#include "game/ui/menus/CCurrencyExchangeMenu.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Json.h"
#include "platform/input/Screen.h"
#include "platform/render/GlContext.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Container.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/rules/CCrateRules.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/support/content/ContentTest.h"

#include <cstdlib>

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using namespace ServerData;

class CrateMenusContent : public ::Testing::ContentTest {
protected:
    CrateMenusContent() : game("crate-keys"), client(game) {
        Screen::Current().SetSize(size);
        OrvelEngine::CTranslation::Instance();  // the English texts
        const std::shared_ptr<Prefab> root =
            Prefab::Load("Resources", ParseJson(R"({"CResources": {"configsDb": "Configs/ConfigsDb",
                "configColors": "Configs/ConfigColors"}})"),
                         assets);
        resources = &Instantiate(root->Root()).Require<CResources>();
        resources->Init();
        // The pictures of the vehicles and the rarities' flags come by their links, from content that is all loaded.
        bundles =
            &Instantiate(Load<Prefab>("Singletons/_BundleManager")->Root()).Require<OrvelEngine::CBundleManagerBase>();
        bundles->Init();
        CResourceLinks::Bind(bundles, nullptr);

        stage3d = &Node::Create("CrateOpening");
        manager = &stage3d->Add<CTestManager>();
        manager->Construct(client.crateOpening, client.managers.progress, client.managers.currencies,
                           client.managers.vehicles, client.managers.queuedRewards, nullptr, &standIns, nullptr,
                           nullptr);
        for (const ECrateOpeningType type :
             {ECrateOpeningType::Vehicle, ECrateOpeningType::Screw, ECrateOpeningType::SpecialItem}) {
            CTestWheel& wheel = Node::Create(fmt::format("Wheel{}", EnumName(type)), stage3d).Add<CTestWheel>();
            wheel.type = type;
            for (int n = 1; n <= 12; ++n)
                wheel.ids.push_back(Item(n));
            wheel.Build();
        }
        manager->Init();

        canvasNode.Add<CanvasScaler>();
        RectTransform::Of(canvasNode).SetSizeDelta({1920, 1080});
        container.Bind<CCrateOpeningManager>(*manager);
        container.Bind<CPlayerDataCurrencyManager>(client.managers.currencies);
        container.Bind<CPlayerDataVehiclesManager>(client.managers.vehicles);
        container.Bind<CPlayerDataProgressManager>(client.managers.progress);
        container.Bind<CPlayerDataPityGatchaManager>(client.managers.pityGatcha);
        container.Bind<CMenuManagerCrateOpening>(crateMenus);
        container.Bind<Container>(container);
    }

    ~CrateMenusContent() override {
        // The menus go before the player data that they listen to, as they do in the game.
        canvasNode.Destroy();
        RunFrames();
        CResourceLinks::Bind(nullptr, nullptr);
    }

    /// The menu of the prefab, open on the canvas with the visit's data.
    template <class T>
    T& Open(std::string_view prefab, std::shared_ptr<CGameModeDataCrateOpening> data) {
        manager->OnGameModeEnabled(data);
        T& menu = Instantiate(Load<Prefab>(prefab)->Root(), &canvasNode, &container).template Require<T>();
        menu.Init(crateMenus);
        menu.EnableMenu(std::nullopt);
        for (int frame = 0; frame < 120 && menu.MenuState() != OrvelEngine::EMenuState::Opened; ++frame)
            RunFrames();
        menu.InitData(data);
        RunSeconds(1);
        return menu;
    }

    static std::shared_ptr<CGameModeDataCrateOpening> Crate(ERewardId crate, SCurrency price, bool forAd = false) {
        return std::make_shared<CGameModeDataCrateOpening>(crate, ERegion::Region1, price, nullptr, true, forAd);
    }

    void Shot(std::string_view name) {
        RunFrames();
        const Pixels pixels = Rendering::Current().Screenshot();
        if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
            pixels.SavePng(fmt::format("{}/CrateMenu-{}-{}x{}.png", folder, name, size.x, size.y));
    }
    static std::string TextOf(Node& menu, std::string_view part) {
        return std::string(menu.Find(part)->Require<Text>().GetText());
    }

    Int2 size{1280, 720};
    std::optional<GlContext> gl{std::in_place};
    CLocalGame game;
    CLocalManagers client;
    CStandInMenus standIns;
    Container container;
    Node& canvasNode = [] {
        Node& node = Node::Create("Canvas");
        node.Add<Canvas>();
        return std::ref(node);
    }();
    CMenuManagerCrateOpening& crateMenus = []() -> CMenuManagerCrateOpening& {
        Node& node = Node::Create("CrateMenus");
        node.SetActive(false);
        return node.Add<CMenuManagerCrateOpening>();
    }();
    CResources* resources = nullptr;
    OrvelEngine::CBundleManagerBase* bundles = nullptr;
    Node* stage3d = nullptr;
    CTestManager* manager = nullptr;
};

/// A vehicle box of the shop for keys, a vehicle in front of the turntable; then the same with too few keys, where
/// the price turns to gold and the player's gold shows.
TEST_F(CrateMenusContent, TheVehicleWheelShowsTheVehicleInFrontAndItsPrice) {
    client.managers.currencies.ForceCurrencyAmount(ECurrency::SoftKey, 12, EPlayerDataType::Local);
    auto data = Crate(ERewardId::VehicleBox, {ECurrency::SoftKey, 10});
    data->VariableRegion = true;
    data->SetHardCurrencyRequest(std::make_shared<CCrateOpeningRequestHardCurrency>(
        ERewardId::VehicleBox, ERegion::Region1, SCurrency{ECurrency::HardCurrency, 120}, nullptr));
    CMenuWheelVehicle& menu = Open<CMenuWheelVehicle>("CrateWheelVehicleMenu", data);
    menu.UpdateVehicle(EVehicleId::Daring);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf(menu.Owner(), "Claim/Button/Face/Price/Pill/Amount"), "10");
    EXPECT_FALSE(menu.HardCurrencyShown());
    // The drop chances beside the turntable: the box's badges, or those under the sentence of its pity count.
    int pity = 0;
    const bool counted = client.managers.pityGatcha.TryGetRewardCount(ERewardId::VehicleBox, pity);
    EXPECT_EQ(menu.Owner().Find("Rarity/Info")->IsActiveSelf(), counted);
    EXPECT_EQ(menu.Owner().Find("Rarity/Standard")->IsActiveSelf(), !counted);
    const std::string list = counted ? "Rarity/Info" : "Rarity/Standard";
    int percent = 0;
    for (const std::string_view rarity : {"Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
        const std::string chance = TextOf(menu.Owner(), fmt::format("{}/{}/Chance", list, rarity));
        ASSERT_TRUE(chance.ends_with('%')) << rarity << ": " << chance;
        percent += std::stoi(chance);
    }
    EXPECT_NEAR(percent, 100, 2) << "the box's chances, each rounded";
    Shot("Vehicle");

    client.managers.currencies.ForceCurrencyAmount(ECurrency::SoftKey, 3, EPlayerDataType::Local);
    menu.InitData(data);
    RunSeconds(1);
    EXPECT_EQ(TextOf(menu.Owner(), "Claim/Button/Face/Price/Pill/Amount"), "120");
    EXPECT_TRUE(menu.HardCurrencyShown());
    Shot("VehicleFewKeys");

    client.managers.currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 500, EPlayerDataType::Local);
    menu.OnOtherMenuClosed(Make<CCurrencyExchangeMenu>());
    menu.OnClaimButtonClick();
    RunSeconds(1);
    Shot("VehicleConfirm");
}

/// A box that gives its vehicles in quarters: the glass over a vehicle not owned is whole, and the label counts the
/// quarters still to win; the menu holds on the wide and the narrow screen.
TEST_F(CrateMenusContent, AQuarterBoxShowsTheGlassAndTheQuartersMissing) {
    for (const Int2 screen : {Int2{1280, 720}, Int2{2400, 1080}, Int2{1024, 768}}) {
        size = screen;
        Screen::Current().SetSize(size);
        RunFrames();
        auto data = Crate(ERewardId::HalloweenBox, {});
        CMenuWheelVehicle& menu = Open<CMenuWheelVehicle>("CrateWheelVehicleMenu", data);
        menu.UpdateVehicle(EVehicleId::Daring);
        RunSeconds(0.5f);
        EXPECT_EQ(menu.Glass().PlayedState(), "Empty");
        EXPECT_FALSE(TextOf(menu.Owner(), "Item/Shards").empty());
        Shot("VehicleGlass");
        menu.PlayGlassAnimation(EVehicleGlassState::Full, 0);
        RunSeconds(1);
        EXPECT_EQ(menu.Glass().PlayedState(), "DestroyFull");
        Shot("VehicleGlassBroken");
        menu.Owner().Destroy();
    }
}

TEST_F(CrateMenusContent, TheScrewWheelShowsTheScrewInFront) {
    CMenuWheelScrew& menu = Open<CMenuWheelScrew>("CrateWheelScrewMenu", Crate(ERewardId::ScrewBox, {}, true));
    menu.UpdateScrew(24, ERarity::Rare);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf(menu.Owner(), "Item/Count"), "24");
    Shot("Screw");
}

TEST_F(CrateMenusContent, TheSpecialItemWheelOffersItsBoxForGoldenKeys) {
    client.managers.currencies.ForceCurrencyAmount(ECurrency::HardKey, 1, EPlayerDataType::Local);
    auto data = Crate(ERewardId::SpecialItemBox, {ECurrency::HardKey, 5});
    CMenuWheelSpecialItem& menu = Open<CMenuWheelSpecialItem>("CrateWheelSpecialItemMenu", data);
    EXPECT_TRUE(menu.HardCurrencyShown());
    // The item in front lists its materials in the menu's own part.
    const ServerData::CSpecialItem& entry = CConfigStatic::SpecialItem().GetSpecialItemCrateItems().front();
    const std::vector<EMaterialId> materials = entry.GetMaterialIds();
    const CCrateOpeningItemSpecialItem item(CCrateRules::SpecialItemId(entry.Size, materials), ERarity::Rare, materials,
                                            nullptr, nullptr);
    menu.UpdateSpecialItem(item);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf(menu.Owner(), "Item/Contents/Slot0/Count"), fmt::format("x{}", entry.Materials.front().Count));
    EXPECT_TRUE(menu.Owner().Find("Item/Info")->IsActiveSelf()) << "the info button stands by the item's details";
    Shot("SpecialItem");
}

}  // namespace
}  // namespace Brinmoor::Testing
