/// The factory menu (city menu 5), in which the player runs one factory at a time: a header with the factory's name
/// and icon, the strip of factories, the material choice, the status window of the running production with its
/// speed-ups, the row of tickets, the row of finished materials and the factory's animated cut-away. The menu tells
/// its parts (`IFactoryMenuItem`) about the shown factory and its changes; the rules live in the factories manager.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/ui/CWhenMenuOpened.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/menu/tickets/IFactoryMenuHost.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <vector>

namespace Platform {
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAdsManagerFacade;
class CCameraController;
class CHintArrowController;
class CInputController;
class CMainMenu;
class CMenuManagerGlobal;
class CPlayerDataAdsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPlayerDataWeekendMiniEventManager;
class CPulseController;
class CSwipeController;
class CUiMenuFactoryAnimationController;
class CUiMenuFactoryCompletedMaterialsQueue;
class CUiMenuFactoryFactoryButtons;
class CUiMenuFactoryMaterial;
class CUiMenuFactoryMaterialMakeAnimationBridge;
class CUiMenuFactoryMaterialsPanel;
class CUiMenuFactoryStatusWindow;
class CUiMenuFactorySwipeController;
class CUiMenuFactoryTicketsQueue;
class IFactoryMenuItem;

class CUiMenuFactory final : public CMenuQuentaBase, public IFactoryMenuHost, public CMenuUnderlay::IUnderlayMenu {
public:
    using EPointAtButtons = CGoToBuilding::CGoToFactory::EPointAtButtons;

    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataFactoriesManager& factoriesManager,
                   CPlayerDataMaterialsManager& materialsManager, CMenuManagerGlobal& menuManagerGlobal,
                   CPlayerDataCurrencyManager& currencyManager, CPlayerDataAdsManager& adsManager,
                   CAdsManagerFacade& adsFacade, CMainMenu& mainMenu, CPulseController& pulseController,
                   CInputController& inputController, CCameraController& cameraController,
                   CSwipeController& swipeController, CHintArrowController& hintArrowController,
                   CPlayerDataWeekendMiniEventManager* weekendMiniEventManager);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    /// The unlock level of the first factory.
    int GetPreloadLevel() const override;
    /// Not before the main tutorial has finished.
    bool CanBeClosedByEscape() const override;

    /// Shows the factory at once.
    void SetFactory(ServerData::EFactoryBuildingId factoryId);
    /// Behind a cross-fade: the factory changes while the cover is opaque.
    void SetFactoryAnimated(ServerData::EFactoryBuildingId factoryId);
    /// A finished ticket of the material waits: it is highlighted there; otherwise its card in the panel.
    void HighlightMaterial(ServerData::EMaterialId material);
    /// Every finished ticket, or when none waits every card of the panel.
    void HighlightCompletedOrMaterialsInPanel();
    /// At once when the menu is open, otherwise once its opening has ended.
    void PulseBuySlot();
    /// The same deferral, for the status window's hint arrows.
    void PointAtSpeedupButtons(EPointAtButtons pointAtButtons);
    EFactoryErrorState StartMakeMaterial(ServerData::EMaterialId material);
    /// A ticket has reached the machine.
    void SetMaterialInProduction(const std::string& materialGuid) override;
    void CallOnMaterialButtonStateChanged(CUiMenuFactoryMaterial& button, bool newState);
    void button_CloseMenu();

    /// The tutorial's and the highlights' targets; null when there is none.
    Platform::RectTransform* GetFirstFactoryItem() const;
    Platform::RectTransform* GetFirstCompletedMaterial() const;
    /// Where a ticket flies to: the active cut-away's start point.
    Platform::RectTransform* MaterialAnimationStartPoint() const override;
    Platform::RectTransform* SpeedupButtonTransform() const;
    Platform::RectTransform& ExitButton() const { return *exitButton; }

    /// Null until a factory was first shown; kept after closing.
    CPlayerDataFactoryDecorator* CurrentFactory() const { return currentFactory; }
    ServerData::EFactoryBuildingId CurrentActiveFactory() const { return currentActiveFactory; }

    CPulseController& PulseController() const override { return *pulse; }
    CInputController& InputController() const { return *input; }
    CCameraController& CameraController() const { return *camera; }
    CSwipeController& SwipeController() const { return *swipe; }
    CHintArrowController& HintArrowController() const override { return *hintArrows; }

    /// At once while the menu is open, otherwise once, when its opening ends; the actions run in their order.
    void RunWhenOpened(Platform::Action action);
    /// Drops what waits for an opening that was refused.
    void ForgetWhenOpened();
    /// The city-building tutorial keeps a player above level 11 out of the factories until it is done.
    bool IsOpenRefused() const;

    /// A material card's confirm button was shown (true) or hidden (false).
    OrvelEngine::CEvent<CUiMenuFactoryMaterial&, bool> OnMaterialButtonStateChanged;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void OnFactoryChanged(CPlayerDataFactoryDecorator& factoryDecorator,
                          const CFactoryDataPrototype& factoryDataPrototype);
    void StopListening();
    /// The row of finished materials sits in the active cut-away's packing room.
    void PlaceCompletedMaterials();

    Platform::Ref<Platform::Text> factoryName;
    Platform::Ref<Platform::Image> factoryIcon;
    Platform::Ref<CUiMenuFactoryMaterialsPanel> materialsPanel;
    Platform::Ref<CUiMenuFactoryTicketsQueue> ticketsQueue;
    Platform::Ref<CUiMenuFactoryMaterialMakeAnimationBridge> materialMakeAnimation;
    Platform::Ref<CUiMenuFactoryCompletedMaterialsQueue> completedMaterials;
    Platform::Ref<CUiMenuFactoryStatusWindow> statusWindow;
    Platform::Ref<CUiMenuFactoryFactoryButtons> factoryButtons;
    Platform::Ref<CUiMenuFactorySwipeController> swipeController;
    Platform::Ref<CUiMenuFactoryAnimationController> animationControllerOnFactorySwap;
    Platform::Ref<Platform::RectTransform> exitButton;
    Platform::OptionalRef<Platform::Node> manufacturerManiaBoostsWrapper;
    COMPONENT(CUiMenuFactory, CMenuQuentaBase, factoryName, factoryIcon, materialsPanel, ticketsQueue,
              materialMakeAnimation, completedMaterials, statusWindow, factoryButtons, swipeController,
              animationControllerOnFactorySwap, exitButton, manufacturerManiaBoostsWrapper)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataFactoriesManager* factories = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataAdsManager* adsData = nullptr;
    CAdsManagerFacade* ads = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPulseController* pulse = nullptr;
    CInputController* input = nullptr;
    CCameraController* camera = nullptr;
    CSwipeController* swipe = nullptr;
    CHintArrowController* hintArrows = nullptr;
    CPlayerDataWeekendMiniEventManager* weekendMiniEvent = nullptr;

    /// In the order of the scene below the menu; filled once by `Init`.
    std::vector<IFactoryMenuItem*> factoryMenuItems;
    /// None while the menu is closed, so that the next `SetFactory` counts as a new factory.
    ServerData::EFactoryBuildingId currentActiveFactory = ServerData::EFactoryBuildingId::None;
    CPlayerDataFactoryDecorator* currentFactory = nullptr;
    /// What waits for the end of the opening.
    OrvelEngine::CWhenMenuOpened whenOpened;
};

}  // namespace Brinmoor
