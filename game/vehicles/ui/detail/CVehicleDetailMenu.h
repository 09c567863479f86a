/// The vehicle detail menu (global menu 19), over the vehicles menu: one vehicle on a large card with its picture,
/// capacity and the next upgrade, the reliability panel and the evolution panel. Two arrows walk the vehicles of the
/// same region in the vehicles menu's order, cyclically; the menu keeps two cards and slides one out as the other comes
/// in. It is the hub that the card and its panels reach for the inspected vehicle and the managers; it makes the merged
/// upgrade requests leave before the player can look elsewhere, hears which menus close over it, opens the live view,
/// and keeps count of the screws flying to the picture.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "platform/base/Guid.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"

#include <map>
#include <optional>
#include <vector>

namespace Platform {
class Button;
class Container;
class Node;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CGameModeManager;
class CAudioController;
class ISceneLoader;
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

    /// One of the two cards: its rectangle, and the side by which it last left the screen.
    struct CTemplateData {
        Platform::RectTransform* RectTransform = nullptr;
        Platform::Ref<CVehicleDetailItemTemplate> Template;
        EDirection LastMovement = EDirection::Left;
    };

    /// The main menu is absent where the HUD is, as in a test of the menu alone.
    void Construct(CGameModeManager& modes, Platform::Container& container, CMenuManagerGlobal& globalMenus,
                   CPlayerDataCurrencyManager& currencies, CPlayerDataProgressManager& progress,
                   CPlayerDataVehiclesManager& vehicles, CMainMenu* hud, CPlainTextHintBubble* hintBubble,
                   CAudioController* audioController, ISceneLoader* sceneLoader = nullptr);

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

    CMenuManagerGlobal& MenuManagerGlobal() const { return *menuManagerGlobal; }
    CPlayerDataCurrencyManager& PlayerDataCurrencyManager() const { return *currencyManager; }
    CPlayerDataProgressManager& PlayerDataProgressManager() const { return *progressManager; }
    CPlayerDataVehiclesManager& PlayerDataVehiclesManager() const { return *vehiclesManager; }
    /// Null where the scene has none.
    CPlainTextHintBubble* TextHintBubble() const { return textHintBubble; }
    /// Null without the HUD.
    CMainMenu* MainMenu() const { return mainMenu; }
    CAudioController* Audio() const { return audio; }

    /// The card on screen, and both, for the tests and the tutorial.
    CVehicleDetailItemTemplate* ActiveTemplate() const;
    const std::vector<CTemplateData>& ItemTemplatesData() const { return itemTemplatesData; }
    int ActiveTemplateIndex() const { return activeTemplateIndex; }

    void OnVehicleRepaired(ServerData::EVehicleId id) override;
    void OnVehicleEvolved(ServerData::EVehicleId id) override;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& menu) override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void MoveTo(EDirection direction, CTemplateData& templateData, bool snap);
    void MoveToShow(Platform::RectTransform& rect, bool snap) { MoveX(rect, showTweenPosX, snap); }
    void MoveToLeft(Platform::RectTransform& rect, bool snap) { MoveX(rect, leftOffscreenTweenPosX, snap); }
    void MoveToRight(Platform::RectTransform& rect, bool snap) { MoveX(rect, endTweenPosX, snap); }
    void MoveX(Platform::RectTransform& rect, float x, bool snap);
    /// On the first opening: the vehicles menu below and where the screws' counters stand.
    void FindScrewCounters();
    void PlayTabClick();
    /// As the back key: not before the vehicle-upgrade tutorial is done.
    void OnCloseClicked();
    /// Off the screen while a crate opening runs, as the shop above it is, and back as the crate opening ends.
    void OnLoadingStart(EGameMode mode);

    Platform::Ref<Platform::Node> templateHolder;
    Platform::Ref<CVehicleDetailItemTemplate> vehicleDetailTemplate;
    Platform::Ref<Platform::Button> leftArrowButton;
    Platform::Ref<Platform::Button> rightArrowButton;
    Platform::Ref<Platform::Button> closeButton;
    COMPONENT(CVehicleDetailMenu, CMenuQuentaBase, templateHolder, vehicleDetailTemplate, leftArrowButton,
              rightArrowButton, closeButton)

    std::vector<CTemplateData> itemTemplatesData;
    int activeTemplateIndex = 0;
    float leftOffscreenTweenPosX = 0;
    float showTweenPosX = 0;
    float endTweenPosX = 0;
    /// Hides the card that slid out; a new move stops it.
    Platform::Tween tweenTimer;
    CVehiclesMenu* vehiclesMenu = nullptr;
    std::map<ServerData::ECurrency, Platform::Ref<Platform::RectTransform>> vehicleMenuScrewsPositions;

    ServerData::EVehicleId inspectedVehicle = ServerData::EVehicleId::None;
    CPlayerDataVehicleDecorator* inspectedVehicleDecorator = nullptr;
    std::map<Platform::Guid, bool> emittingParticles;

    CGameModeManager* gameModeManager = nullptr;
    Platform::Container* diContainer = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataVehiclesManager* vehiclesManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlainTextHintBubble* textHintBubble = nullptr;
    CAudioController* audio = nullptr;
    ISceneLoader* scenes = nullptr;
    bool hiddenForCrate = false;
};

}  // namespace Brinmoor
