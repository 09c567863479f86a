/// The factory menu's row of tickets and row of finished materials on the forge of a player of the local server,
/// told about the forge as the menu tells them: rebuilt when it is shown, and every change of it after.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/ui/menu/completed/CUiMenuFactoryCompletedMaterialsQueue.h"
#include "game/production/ui/menu/tickets/CUiMenuFactoryTicket.h"
#include "game/production/ui/menu/tickets/CUiMenuFactoryTicketsQueue.h"
#include "game/production/ui/menu/tickets/IFactoryMenuHost.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "tests/game/production/model/CProductionWorld.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECurrency;
using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;

constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;

constexpr std::string_view partsPrefab = R"({"RectTransform": {}, "children": {
    "Machine": {"RectTransform": {}},
    "Tickets": {"RectTransform": {}, "CanvasGroup": {"blocksRaycasts": false},
        "CUiMenuFactoryTicketsQueue": {"ticketTemplate": "Ticket", "upgradeSlotsTicket": "BuySlot", "raycaster": "."},
        "children": {
            "Ticket": {"RectTransform": {"size": [136, 160]},
                "CUiMenuFactoryTicket": {"icon": "Graphics/Filled/Icon", "count": "Graphics/Filled/Count",
                    "ticketGraphics": "Graphics", "graphicsVisuals": ["Graphics/Empty", "Graphics/Filled"]},
                "children": {"Graphics": {"RectTransform": {}, "children": {
                    "Empty": {"RectTransform": {}},
                    "Filled": {"RectTransform": {}, "children": {"Icon": {"RectTransform": {}, "Image": {}},
                                                                 "Count": {"RectTransform": {}, "Text": {}}}}}}}},
            "BuySlot": {"RectTransform": {}, "Image": {}, "Button": {},
                "CUiMenuFactoryBuySlotTicket": {"text": "Price", "buySlotParticleSource": "Price", "button": "."},
                "children": {"Price": {"RectTransform": {}, "Text": {}}}}}},
    "Completed": {"RectTransform": {}, "CUiMenuFactoryCompletedMaterialsQueue": {"completedMaterialTemplate": "Material"},
        "children": {
            "Material": {"RectTransform": {"size": [128, 128]}, "Image": {}, "Button": {},
                "CUiMenuFactoryCompletedMaterial": {"icon": "Wrapper/Icon", "amount": "Wrapper/Amount",
                                                    "graphicsWrapper": "Wrapper", "button": "."},
                "children": {"Wrapper": {"RectTransform": {}, "children": {
                    "Icon": {"RectTransform": {}, "Image": {}}, "Amount": {"RectTransform": {}, "Text": {}}}}}}}}}})";

/// The menu around the rows: the tickets fly to its machine, and it counts those that arrive.
struct CFakeFactoryMenu final : IFactoryMenuHost {
    RectTransform* MaterialAnimationStartPoint() const override { return machine; }
    void SetMaterialInProduction(const std::string& materialGuid) override { arrived.push_back(materialGuid); }
    CHintArrowController& HintArrowController() const override { return *arrows; }
    CPulseController& PulseController() const override { return *pulse; }

    RectTransform* machine = nullptr;
    CHintArrowController* arrows = nullptr;
    CPulseController* pulse = nullptr;
    std::vector<std::string> arrived;
};

/// A level-12 player whose forge has `slots` slots, with the steel for many tickets and 500 gold; with
/// `finished`, the forge also holds that many finished tickets of fasteners.
class FactoryMenuParts : public ::Testing::StageTest {
protected:
    explicit FactoryMenuParts(int slots = 1, int finished = 0) {
        game.EditState([slots, finished](ServerData::CTransportUserInfoDto& state) {
            state.Materials->push_back({.Id = EMaterialId::Steel, .Amount = 400});
            std::erase_if(*state.Currencies, [](const auto& held) { return held.Id == ECurrency::HardCurrency; });
            state.Currencies->push_back({ECurrency::HardCurrency, 500});
            auto& factories = *state.Factories;
            auto found = std::ranges::find(factories, forge, &ServerData::CFactoryItemDto::Factory);
            found->QueueSlots = slots;
            for (int ticket = 0; ticket < finished; ++ticket)
                found->MaterialsInFinalState.push_back({.MaterialGuid = fmt::format("f1n15h0{}", ticket),
                                                        .MaterialProductionStartLevel = 12,
                                                        .MaterialId = EMaterialId::Fasteners});
        });
        game.Reconnect();
        world.emplace(game);
        world->Initialize();
        ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
        root = &Instantiate(assets.AddPrefab("Parts", partsPrefab));
        menu.machine = &root->Find("Machine")->Require<RectTransform>();
        menu.arrows = &arrows;
        menu.pulse = &pulse;
        tickets = &root->Find("Tickets")->Require<CUiMenuFactoryTicketsQueue>();
        buySlot = &root->Find("Tickets/BuySlot")->Require<CUiMenuFactoryBuySlotTicket>();
        completed = &root->Find("Completed")->Require<CUiMenuFactoryCompletedMaterialsQueue>();
        tickets->Init(menu, world->factories, world->currencies, hud, globalMenus);
        completed->Init(menu, world->factories, arrows);
        tickets->OnMenuOpenStart();
        buySlot->OnMenuOpenStart();
        Show();
        Forge().OnFactoryChanged.AddListener(
            Unowned([this](CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before) {
                for (IFactoryMenuItem* item : Items())
                    item->OnFactoryChanged(factory, before, false, true);
            }));
    }

    ~FactoryMenuParts() override {
        Forge().OnFactoryChanged.RemoveAllListeners();
        root->Destroy();
        RunFrames(1);
    }

    std::vector<IFactoryMenuItem*> Items() const { return {tickets, buySlot, completed}; }
    CPlayerDataFactoryDecorator& Forge() { return world->factories.GetFactory(forge); }
    /// What the menu does when it shows the forge.
    void Show() {
        const CFactoryDataPrototype snapshot = Forge().GetPrototype();
        for (IFactoryMenuItem* item : Items())
            item->OnFactoryChanged(Forge(), snapshot, true, true);
    }
    std::string Order() {
        EXPECT_EQ(world->factories.RequestFactoryMakeMaterial(Forge(), EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        return Forge().LastMaterialInQueue()->Guid.LocalValue.value_or("");
    }
    /// The ids that the slots show, in row order; empty for an empty slot.
    std::vector<std::string> Slots() const {
        std::vector<std::string> shown;
        for (const auto& record : tickets->Tickets().Records())
            shown.push_back(record->MaterialMakeGuid.value_or(""));
        return shown;
    }
    /// Frames until a ticket leaves for the machine; the scene time at which it left, or none within `seconds`.
    std::optional<float> NextDeparture(float seconds = 3) {
        const float before = tickets->LastStartProductionTime();
        for (float passed = 0; passed < seconds; passed += 1 / 60.0f) {
            RunFrames(1);
            if (tickets->LastStartProductionTime() != before)
                return tickets->LastStartProductionTime();
        }
        return std::nullopt;
    }

    Testing::CLocalGame game{"level12"};
    std::optional<Testing::CProductionWorld> world;
    CMenuManagerGlobal& globalMenus = Make<CMenuManagerGlobal>();
    Node* root = nullptr;
    CPulseController& pulse = Make<CPulseController>();
    /// Without its status bar: no particles fly.
    CMainMenu& hud = Make<CMainMenu>();
    CHintArrowController& arrows = Make<CHintArrowController>();
    CFakeFactoryMenu menu;
    CUiMenuFactoryTicketsQueue* tickets = nullptr;
    CUiMenuFactoryBuySlotTicket* buySlot = nullptr;
    CUiMenuFactoryCompletedMaterialsQueue* completed = nullptr;
};

class FactoryMenuPartsWithTwoSlots : public FactoryMenuParts {
protected:
    FactoryMenuPartsWithTwoSlots() : FactoryMenuParts(2) {}
};

TEST_F(FactoryMenuPartsWithTwoSlots, TicketsLeaveForTheMachineInTurnAtLeastASecondApart) {
    ASSERT_THAT(Slots(), testing::ElementsAre("", ""));
    const std::string first = Order();
    const float firstSet = Time::SinceSceneLoad();
    const std::string second = Order();
    // The ticket in production is only in the row until it reaches the machine.
    EXPECT_THAT(Slots(), testing::ElementsAre(first, second));

    const std::optional<float> firstLeft = NextDeparture();
    ASSERT_TRUE(firstLeft);
    EXPECT_GE(*firstLeft, firstSet + 1);
    EXPECT_LT(*firstLeft, firstSet + 1.1f);
    // Its production ends at once, long after the second ticket came: the second still waits out a second.
    ASSERT_EQ(world->factories.RequestFactorySpeedup(Forge(), false), EFactoryErrorState::EverythingOk);
    const std::optional<float> secondLeft = NextDeparture();
    ASSERT_TRUE(secondLeft);
    EXPECT_GE(*secondLeft, *firstLeft + 1);
    EXPECT_LT(*secondLeft, *firstLeft + 1.1f);

    // Once both have landed, the row has its two empty slots again.
    RunSeconds(1.5f);
    EXPECT_THAT(Slots(), testing::ElementsAre("", ""));
    EXPECT_EQ(tickets->PendingPlacements(), 0u);
}

/// A rebuild while a placement waits for a slot that is still to come: the placement belongs to the row before, and
/// run after the rebuild it would put a ticket in the new row that never leaves.
TEST_F(FactoryMenuParts, ARebuildDropsThePlacementsOfTheRowBeforeItAndTheThirdTicketIsRefused) {
    const std::string inProduction = Order();
    const std::string waiting = Order();
    EXPECT_EQ(world->factories.RequestFactoryMakeMaterial(Forge(), EMaterialId::Fasteners),
              EFactoryErrorState::QueueFull);
    EXPECT_THAT(Slots(), testing::ElementsAre(inProduction));
    ASSERT_EQ(tickets->PendingPlacements(), 1u) << "the second waits for the first's slot";

    Show();
    EXPECT_THAT(Slots(), testing::ElementsAre(waiting));
    EXPECT_EQ(tickets->PendingPlacements(), 0u);

    ASSERT_EQ(world->factories.RequestFactorySpeedup(Forge(), false), EFactoryErrorState::EverythingOk);
    ASSERT_TRUE(NextDeparture());
    RunSeconds(1.5f);
    EXPECT_THAT(Slots(), testing::ElementsAre("")) << "no ticket stays behind";
    EXPECT_EQ(tickets->PendingPlacements(), 0u);
}

class FactoryMenuPartsWithFinished : public FactoryMenuParts {
protected:
    FactoryMenuPartsWithFinished() : FactoryMenuParts(2, 2) {}
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& record : completed->Materials().Records())
            shown.push_back(record->MaterialMakeGuid);
        return shown;
    }
    CUiMenuFactoryCompletedMaterial& ViewOf(const std::string& guid) const {
        for (const auto& record : completed->Materials().Records())
            if (record->MaterialMakeGuid == guid)
                return *record->MaterialObject;
        throw std::runtime_error("not shown: " + guid);
    }
    float XOf(const std::string& guid) const { return RectTransform::Of(ViewOf(guid).Owner()).AnchoredPosition().x; }
};

TEST_F(FactoryMenuPartsWithFinished, AFinishedMaterialIsCollectedByATapAndAFullWarehouseRefusesIt) {
    ASSERT_THAT(Shown(), testing::UnorderedElementsAre("f1n15h00", "f1n15h01"));
    RunFrames(1);
    // The newest stands at the origin, the older one beside it.
    EXPECT_EQ(XOf("f1n15h01"), 0);
    EXPECT_LT(XOf("f1n15h00"), 0);

    const int fasteners = world->materials.GetAmount(EMaterialId::Fasteners);
    const int amount =
        ServerData::CConfigStatic::Factories().GetFactory(forge)->GetFactoryMaterial(EMaterialId::Fasteners)->Amount;
    ViewOf("f1n15h01").Button().Clicked.Raise();
    EXPECT_EQ(world->materials.GetAmount(EMaterialId::Fasteners), fasteners + amount);
    RunSeconds(0.5f);
    EXPECT_THAT(Shown(), testing::ElementsAre("f1n15h00"));
    EXPECT_EQ(XOf("f1n15h00"), 0) << "the row closes up";

    world->materials.AddMaterial(EMaterialId::Coal, world->materials.GetWarehouseSpaceLeft() - amount + 1);
    ViewOf("f1n15h00").Button().Clicked.Raise();
    RunSeconds(0.5f);
    EXPECT_THAT(Shown(), testing::ElementsAre("f1n15h00")) << "it stays";
    EXPECT_EQ(Forge().MaterialsInFinalState().size(), 1u);
    EXPECT_EQ(world->materials.GetAmount(EMaterialId::Fasteners), fasteners + amount);
}

}  // namespace
}  // namespace Brinmoor
