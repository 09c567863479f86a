/// The vehicle detail menu (global menu 19), over the vehicles menu: one vehicle on a large card with its picture,
/// capacity and the next upgrade, the reliability panel and the evolution panel. Two arrows walk the vehicles of the
/// same region in the vehicles menu's order, cyclically; the menu keeps two cards and slides one out as the other comes
/// in. It is the hub that the card and its panels reach for the inspected vehicle and the managers; it makes the merged
/// upgrade requests leave before the player can look elsewhere, hears which menus close over it, opens the live view,
/// and keeps count of the screws flying to the picture.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "platform/base/Guid.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"

#include <map>
#include <optional>

namespace Platform {
class Button;
class Container;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CGameModeManager;
class CMainMenu;
class CMenuManagerGlobal;
class CPlainTextHintBubble;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataVehicleDecorator;
class CPlayerDataVehiclesManager;
class CVehicleDetailItemTemplate;
class CVehiclesMenu;

class CVehicleDetailMenu final : public CMenuQuentaBase, public IVehicleRepairObserver, public IVehicleEvolveObserver {
public:
    static constexpr float InstantDuration = 0.0f;
    static constexpr float AnimationDuration = 0.5f;

    /// The side by which a card last left the screen.
    enum class EDirection { None = 0, Left = 1, Right = 2 };

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    /// The base's rule, and not before the vehicle-upgrade tutorial is done.
    bool CanBeClosedByEscape() const override;

    /// Shows a vehicle: with movement the shown card slides out by `direction` and the other comes in from the other
    /// side. The vehicles menu calls it with `Left` and no movement once this menu is open.
    void ShowVehicle(ServerData::EVehicleId id, EDirection direction, bool showWithMovement);
    /// The arrows: the pending upgrades leave first, the flying screws blend out.
    void ShowNextVehicle();
    void ShowPreviousVehicle();

    /// One capacity step of the inspected vehicle, merged with the others the server client still holds.
    bool RequestVehicleUpgrade(const ServerData::CConfigStaticVehicleUpgradeItem& price);
    /// The merged upgrade requests leave now.
    void ExecutePendingVehicleUpgrades();
    /// Where a currency's counter stands: the vehicles menu's screws and the status bar's soft currency.
    Platform::RectTransform* GetScrewsTransform(ServerData::ECurrency currency) const;
    /// The card's live-view button; refused until the vehicle-upgrade tutorial is done.
    void GoToVehicleLiveScene();
    void ForceBlendOutEmittingScrews();
    void PulseEvolveButton();

    ServerData::EVehicleId InspectedVehicle() const { return inspectedVehicle; }
    /// Null when the player does not own the inspected vehicle.
    CPlayerDataVehicleDecorator* InspectedVehicleDecorator() const { return inspectedVehicleDecorator; }
    /// The active card's upgrade button, which the vehicle-upgrade tutorial points at.
    Platform::RectTransform* UpgradeButtonTransform() const;

    /// Each running emission of screws by id; true once it was made to blend out, so that its arrivals no longer
    /// pulse the picture.
    std::map<Platform::Guid, bool>& EmittingParticles() { return emittingParticles; }

    CMenuManagerGlobal& MenuManagerGlobal() const;
    CPlayerDataCurrencyManager& PlayerDataCurrencyManager() const;
    CPlayerDataProgressManager& PlayerDataProgressManager() const;
    CPlayerDataVehiclesManager& PlayerDataVehiclesManager() const;
    CPlainTextHintBubble& TextHintBubble() const;
    CMainMenu& MainMenu() const;

    void OnVehicleRepaired(ServerData::EVehicleId id) override;
    void OnVehicleEvolved(ServerData::EVehicleId id) override;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& menu) override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    // The menu's owner lays out its fields and the steps behind the operations above.
    COMPONENT(CVehicleDetailMenu, CMenuQuentaBase)

    ServerData::EVehicleId inspectedVehicle = ServerData::EVehicleId::None;
    CPlayerDataVehicleDecorator* inspectedVehicleDecorator = nullptr;
    std::map<Platform::Guid, bool> emittingParticles;
};

}  // namespace Brinmoor
