/// The factory menu's row of tickets: what waits for the machine, in order, the empty slots and the ticket that buys
/// one more. A ticket flies to the machine when its turn comes.
#pragma once

#include "engine/core/CSimplePool.h"
#include "engine/core/IMenuPart.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "game/production/ui/menu/tickets/CTicketsCollection.h"
#include "game/production/ui/menu/tickets/CUiMenuFactoryTicket.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Platform {
class CanvasGroup;
}

namespace Brinmoor {

class CMainMenu;
class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataFactoriesManager;
class IFactoryMenuHost;
class CUiMenuFactoryBuySlotTicket;
class CUiMenuFactoryTicket;
class CWarehouseHUD;

class CUiMenuFactoryTicketsQueue final : public Platform::Component,
                                         public IFactoryMenuItem,
                                         public OrvelEngine::IMenuPartOpenStart,
                                         public OrvelEngine::IMenuPartCloseEnd {
public:
    /// A ticket stays this long in its slot at least, and two leave for the machine at least this far apart.
    static constexpr float MinimumSecondsBetweenStarts = 1.0f;

    void Init(IFactoryMenuHost& factoryMenu, CPlayerDataFactoriesManager& factoriesManager,
              CPlayerDataCurrencyManager& currencyManager, CMainMenu& mainMenu, CMenuManagerGlobal& menuManagerGlobal);

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before, bool isInitialSet,
                          bool repaintVisuals) override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// One slot for each of the factory's; with `animate` the new ones grow in.
    void UpdateMaxTicketSlots(bool animate);
    void EnqueueMaterial(const CFactoryPlayerMaterial& material, bool isInitialSet);
    /// Runs the oldest waiting placement once there is a free slot for it.
    void TryProcessNext();
    /// Sends the front ticket to the machine once its material is the one in production.
    void TryStartProduction();
    void RepaintTicketPositions();
    void button_AddSlot();
    void PulseBuySlot();
    /// Static while no scale tween runs on them, so that the text renderer leaves them alone.
    void SetStaticScaleOfActiveTexts(bool state);

    const CTicketsCollection& Tickets() const { return *ticketsCollection; }
    size_t PendingPlacements() const { return queuedActions.size(); }
    float LastStartProductionTime() const { return lastStartProductionTime; }

private:
    /// A material that waits for its slot.
    struct SPlacement {
        ServerData::EMaterialId Material{};
        int Amount = 0;
        std::optional<std::string> Guid;
        bool IsInitialSet = false;
    };

    void OnUpdate() override;
    void RunPlacement(const SPlacement& placement);
    void OnTicketLanded(CUiMenuFactoryTicket& ticket, std::optional<std::string> guid,
                        ServerData::EFactoryBuildingId factoryId);
    void OnSlotBought(int price);
    /// The HUD's warehouse display, where the materials fly from; none without a HUD.
    CWarehouseHUD* WarehouseHUD() const;

    Platform::Ref<CUiMenuFactoryTicket> ticketTemplate;
    Platform::Ref<CUiMenuFactoryBuySlotTicket> upgradeSlotsTicket;
    /// The row's touch input: the group on the row takes taps only while the menu is open.
    Platform::Ref<Platform::CanvasGroup> raycaster;
    COMPONENT(CUiMenuFactoryTicketsQueue, Platform::Component, ticketTemplate, upgradeSlotsTicket, raycaster)

    std::unique_ptr<OrvelEngine::CSimplePool<CUiMenuFactoryTicket>> ticketsPools;
    std::unique_ptr<CTicketsCollection> ticketsCollection;
    std::deque<SPlacement> queuedActions;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    IFactoryMenuHost* factoryMenu = nullptr;
    CMainMenu* mainMenu = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPlayerDataCurrencyManager* playerDataCurrencyManager = nullptr;
    /// The factory that the row shows.
    CPlayerDataFactoryDecorator* factory = nullptr;
    /// Scene time; kept across factories and closings, so that the spacing of departures holds across them.
    float lastStartProductionTime = 0;
};

}  // namespace Brinmoor
