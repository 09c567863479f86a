/// The two side menus of the world map from which the player sends vehicles: the one that fetches a material from the
/// world building that yields it, and the one that carries warehouse material to a contract. Both slide in over the
/// map with the vehicle strip at their foot and the guide above it, refresh whenever a vehicle, a dispatcher or a menu
/// above them changes something, and give way to the materials menu on their exit button, on a tap or swipe beside
/// them, and once their contract is collected.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CListening.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/camera/CInputController.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/dispatch/model/data/CPlayerDataDispatchers.h"
#include "game/dispatch/ui/CDispatchMenuVehicleItem.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Platform {
class Button;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CContractsMenuItem;
class CDispatchForContractStateMessenger;
class CDispatchMenuPlayerHints;
class CDispatchMenuPoolHandler;
class CGameModeControllerWorld;
class CGameModeManager;
class CInputLock;
class CMainMenu;
class CTweenFirstNeededController;
class CUiWorldBuildingWindow;
class CMenuManagerWorld;
class CPlayerDataLeagueManager;
class CSwipeController;
class CUiVehicleDurabilityDecreaseManager;
class CWarehouseHUD;

/// The targets of the two dispatch menus, which the world's menu manager writes before it opens one: the contract and
/// the world building. They are kept on the manager's node, so that they end with the world's menus and a new game
/// starts with none.
class CDispatchMenuTargets final : public Platform::Component {
public:
    /// The targets of the menus of `menus`, made at the first use.
    static CDispatchMenuTargets& Of(OrvelEngine::CMenuManagerBase& menus);

    template <class T>
    T& Target() {
        return std::get<T>(targets);
    }

private:
    std::tuple<std::string, ServerData::EWorldBuildingId> targets;
    COMPONENT(CDispatchMenuTargets, Platform::Component)
};

/// What both menus share whatever their target.
class CDispatchMenuBaseBase : public CMenuQuentaBase {
public:
    void Construct(CMenuManagerGlobal& menuManagerGlobal, CPlayerDataVehiclesManager& vehiclesManager,
                   CPlayerDataMaterialsManager& materialsManager, CPlayerDataContractsManager& contractsManager,
                   CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataProgressManager& progressManager,
                   CPlayerDataCurrencyManager& currencyManager, CPlayerDataLeagueManager* leagueManager,
                   CGameModeControllerWorld* gameModeControllerWorld, CMainMenu* mainMenu,
                   CSwipeController* swipeController, CInputController* inputController,
                   CCameraController* cameraController, Platform::Container& diContainer);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetPreloadLevel() const override { return AlwaysPreloadMenu; }

    /// The contract for the contract menu, empty for the material menu.
    virtual std::string TargetContract() const { return {}; }
    bool IsContractMenu() const { return !TargetContract().empty() || GetMenuId() == 3; }

    std::vector<ServerData::EVehicleId> GetAllActiveVehicles() const;
    CDispatchMenuVehicleItem* GetVehicleCellAtIndex(size_t index) const;
    /// The entries of every card in the strip, on screen or not.
    const std::vector<CDispatchMenuVehicleItem::CItemData>& GetAllVehicleCells() const;
    /// The live card of `vehicle`, null when it is not on screen.
    CDispatchMenuVehicleItem* GetVehicle(ServerData::EVehicleId vehicle) const;
    void OnVehicleBecameVisibleInternal(const CDispatchMenuVehicleItem::SEntry& entry) {
        OnVehicleBecameVisible.Invoke(entry);
    }
    void OnVehicleReturnedToPoolInternal(const CDispatchMenuVehicleItem::SEntry& entry) {
        OnVehicleReturnedToPool.Invoke(entry);
    }

    CDispatchMenuPoolHandler& PoolHandler() const { return *poolHandler; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menus; }
    CPlayerDataVehiclesManager& Vehicles() const { return *vehicles; }
    CPlayerDataMaterialsManager& Materials() const { return *materials; }
    CPlayerDataContractsManager& Contracts() const { return *contracts; }
    CPlayerDataDispatchersManager& Dispatchers() const { return *dispatchers; }
    CPlayerDataProgressManager& Progress() const { return *progress; }
    CPlayerDataCurrencyManager& Currencies() const { return *currencies; }
    CPlayerDataLeagueManager* League() const { return league; }
    CGameModeControllerWorld* WorldController() const { return worldController; }
    CMenuManagerWorld* WorldMenus() const;
    CMainMenu* MainMenu() const { return mainMenu; }
    CWarehouseHUD* WarehouseHud() const;
    /// The world scene's toasts, which rise over the card that was sent; none where the scene lacks them.
    CUiVehicleDurabilityDecreaseManager* DurabilityDecreaseManager() const;
    Platform::Container& DiContainer() const { return *container; }

    OrvelEngine::CEvent<const CDispatchMenuVehicleItem::SEntry&> OnVehicleBecameVisible;
    OrvelEngine::CEvent<const CDispatchMenuVehicleItem::SEntry&> OnVehicleReturnedToPool;

    /// Runs `action` once the menu has finished opening, at once when it is open, and when it starts to close
    /// before that, so that what a requester holds until then is never kept.
    void RunWhenOpened(Platform::Action action);

protected:
    void OnDestroy() override;
    /// What waits for the menu to have opened.
    void RunOpenedActions();

    Platform::Action whenOpened;

    Platform::Ref<CDispatchMenuPoolHandler> poolHandler;
    COMPONENT(CDispatchMenuBaseBase, CMenuQuentaBase, poolHandler)

protected:
    CMenuManagerGlobal* menus = nullptr;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataLeagueManager* league = nullptr;
    CGameModeControllerWorld* worldController = nullptr;
    CMainMenu* mainMenu = nullptr;
    CSwipeController* swipes = nullptr;
    CInputController* input = nullptr;
    CCameraController* camera = nullptr;
    Platform::Container* container = nullptr;
};

/// The frame of a menu whose target is a `T`: the slide, the guide, the exit and the refreshes.
template <class T>
class CDispatchMenuBase : public CDispatchMenuBaseBase, public IVehicleChangeObserver {
public:
    static constexpr float WindowToAnimateTweenDuration = 0.25f;

    /// The menu's target, written by the world's menu manager before it opens the menu; none before the menu has a
    /// manager.
    T TargetId() const;

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    bool CanBeClosedByEscape() const override;

    void AddEscapeBlocker(const CInputLock& lock) { escapeBlockers.insert(&lock); }
    void RemoveEscapeBlocker(const CInputLock& lock) { escapeBlockers.erase(&lock); }
    Platform::RectTransform* ClaimContractButtonRect() const;
    Platform::RectTransform* ExitButtonRect() const;

    void OnVehicleChanged(ServerData::EVehicleId vehicle) override;
    void SetMenuAndTweens(ServerData::EVehicleId vehicle);
    /// The refresh; `updateMaterialFromWarehouse` when the target itself changed.
    virtual void SetMenuData(ServerData::EVehicleId changedVehicle, bool updateMaterialFromWarehouse) = 0;
    /// The exit: the materials menu takes this one's place.
    void OpenMaterialMenu();
    /// A tap or swipe beside the menu; a swipe that began on the menu cancels a tap of the same frame.
    void OnSwipe(Platform::Vec2 start, Platform::Vec2 end);
    void OnPointer(EInputKeyState state);

    CDispatchForContractStateMessenger* StateMessenger() const { return stateMessenger.Get(); }
    CDispatchMenuPlayerHints* PlayerHints() const { return playerHints.Get(); }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void OnDestroy() override;
    /// The material that the warehouse shows beside its total, and whether it is being fetched.
    virtual std::pair<ServerData::EMaterialId, bool> TargetMaterial() const = 0;

private:
    void OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher, const SDispatcherItemPrototype& before);
    /// The exit button leaves for the materials menu.
    void RegisterButtons();
    void UnregisterButtons();
    bool CanCloseBeside() const;
    void TryExitMenu();
    Platform::Routine ExitNextFrame();

    Platform::Ref<Platform::Node> windowToAnimate;
    Platform::OptionalRef<Platform::Node> offScreenAnimationStartPosition;
    Platform::OptionalRef<CDispatchForContractStateMessenger> stateMessenger;
    Platform::OptionalRef<Platform::Button> exitButton;
    Platform::OptionalRef<CDispatchMenuPlayerHints> playerHints;
    COMPONENT(CDispatchMenuBase, CDispatchMenuBaseBase, windowToAnimate, offScreenAnimationStartPosition,
              stateMessenger, exitButton, playerHints)

    /// Of the menu's elements that may pulse for attention (the guide's dispatchers button, then the strip's vehicle
    /// offer), only the first that asks does.
    Platform::OptionalRef<CTweenFirstNeededController> tweenFirstNeededController;

    Platform::Vec2 onScreenAnchorPosition{};
    Platform::Vec2 offScreenAnchorPosition{};
    std::set<const CInputLock*> escapeBlockers;
    Platform::RoutineHandle exitRoutine;
    bool canMenuBeClosedAfterClickOrSwipe = false;
    /// On from the start of the opening to the start of the closing: the taps beside the menu and the dispatchers.
    OrvelEngine::CListening listening;
    /// On from the start of the opening to the end of the closing.
    OrvelEngine::CListening swipeListening;
};

/// Carries warehouse material to the contract named by `TargetId`, with the contract's card at its top.
class CDispatchForContractMenu final : public CDispatchMenuBase<std::string> {
public:
    static constexpr const char* FirstContractInRegionTwoKey = "FirstContractInRegionTwo";

    void Construct(CGameModeManager* gameModeManager) { modes = gameModeManager; }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EWorldMenuId::DispatchForContract); }
    std::string TargetContract() const override { return TargetId(); }
    void SetMenuData(ServerData::EVehicleId changedVehicle, bool updateMaterialFromWarehouse) override;
    /// The guide's claim button: collects the contract and leaves.
    void OnContractComplete();

    std::string ActualContractId() const;
    ServerData::EStoryContract ActualStoryContractId() const;
    Platform::RectTransform* GetMoreMaterialsButton() const;
    Platform::RectTransform* MaterialForContractRect() const;
    CContractsMenuItem* ContractCard() const { return contractMenuItem.Get(); }

protected:
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    std::pair<ServerData::EMaterialId, bool> TargetMaterial() const override;

private:
    void SetHints(const CPlayerDataContractDecorator& contract, bool fully);

    Platform::Ref<CContractsMenuItem> contractMenuItem;
    COMPONENT(CDispatchForContractMenu, CDispatchMenuBase<std::string>, contractMenuItem)

    CGameModeManager* modes = nullptr;
    bool firstRegionTwoContractSelected = false;
    std::string shownContract;
};

/// Fetches the material of the world building named by `TargetId`.
class CDispatchForMaterialMenu final : public CDispatchMenuBase<ServerData::EWorldBuildingId> {
public:
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EWorldMenuId::DispatchForMaterial); }
    void SetMenuData(ServerData::EVehicleId changedVehicle, bool updateMaterialFromWarehouse) override;

protected:
    std::pair<ServerData::EMaterialId, bool> TargetMaterial() const override;

private:
    /// What the building is and what it takes.
    Platform::OptionalRef<CUiWorldBuildingWindow> infoWindow;
    COMPONENT(CDispatchForMaterialMenu, CDispatchMenuBase<ServerData::EWorldBuildingId>, infoWindow)
};

}  // namespace Brinmoor
