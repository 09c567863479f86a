/// The single entry of go-to navigation: it takes one request at a time, blocks the player's input while it runs,
/// hands it to the handler of its class, and when the handler reports, frees the input and plays the go-to or the
/// decline sound. A handler that needs another game mode reports `GameModeChanged`; the HUD then stays blocked until
/// the new mode hands the request back and it ends there.
///
///     goTo.DoAction(std::make_shared<CGoToShop>(CGoToShop().SetGoToShopMenuTab(EShopMenuTab::Vehicles)));
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CInputLock.h"
#include "game/core/model/CGoToData.h"
#include "platform/base/Callback.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Routine.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Brinmoor {

class CAdsAccessibilityManager;
class CGameModeManager;
class CHintArrowController;
class CMainMenu;
class CMenuManagerGlobal;
class CPlayerDataCityManager;
class CPlayerDataContractsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataDailyDealsManager;
class CPlayerDataFactoriesManager;
class CPlayerDataLeagueManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataProgressManager;
class CPlayerDataStoreManager;
class CPlayerDataTransportPassManager;
class CPlayerDataVehiclesManager;
class CPlayerDataWasteContainersManager;
class CPlayerDataWasteDumpsManager;
class CPulseController;
class CSpeedUpAccessibilityManager;
class CUiInputBlocker;
class CUiNameTagManagerGlobal;
class CWasteSpawnerControllerMain;

/// One handler serves the requests of one class.
class IGoToHandler {
public:
    virtual ~IGoToHandler() = default;
    /// Reports exactly one result through `onComplete`, at once or later.
    virtual void ProcessAction(std::shared_ptr<const IGoToData> request,
                               Platform::Callback<EGoToActionSpecialResult> onComplete) = 0;
};

class CGoToController : public Platform::Component,
                        public Platform::IInitializable,
                        public Platform::IDisposable,
                        public IGoToActions {
public:
    /// `inputBlocker` is the HUD's; until the HUD brings one, only the modes' cameras are blocked. `nameTags` holds
    /// the modes' tag managers, whose taps a request in the city holds too. `collaborators` is the container of the
    /// base scene, where the handlers find what they ask (`Find`).
    void Construct(CGameModeManager& gameModeManager, CUiInputBlocker* inputBlocker,
                   CMenuManagerGlobal& menuManagerGlobal, CHintArrowController& hintArrowController,
                   CUiNameTagManagerGlobal* nameTags = nullptr, Platform::Container* collaborators = nullptr);
    void Initialize() override;
    void Dispose() override;

    /// Dropped, without a word, while another request runs.
    void DoAction(std::shared_ptr<const IGoToData> request) override;
    /// Starts a request whatever runs; callers check `IsProcessingAction` first.
    void ProcessAction(std::shared_ptr<const IGoToData> request);
    bool IsProcessingAction() const { return isProcessingAction; }

    /// Registers the handler of the requests of class `TRequest`.
    template <class TRequest>
    void AddHandler(std::unique_ptr<IGoToHandler> handler) {
        handlers[typeid(TRequest)] = std::move(handler);
    }
    /// Makes a feature's handler as the controller initialises: for a feature whose menu is made only when it is
    /// first needed, so that its requests find their way before that. Registered before `main`.
    using HandlerMaker = std::unique_ptr<IGoToHandler> (*)(CGoToController& controller);
    static bool RegisterHandlerMaker(std::type_index request, HandlerMaker maker);
    /// Null, with an error in the log, for a class without a handler.
    IGoToHandler* GetHandler(const IGoToData& request) const;
    bool HasHandler(const IGoToData& request) const override { return handlers.contains(typeid(request)); }
    /// Each report of a request, after the sound that it chose: the go-to sound for `None`, else the decline.
    OrvelEngine::CEvent<EGoToActionSpecialResult> OnReport;

    /// Runs a handler's wait on the controller, so that it does not depend on a menu staying alive. A wait that
    /// throws before its request has reported ends that request, as a throwing handler does.
    Platform::RoutineHandle StartRoutine(Platform::Routine routine);

    // What handlers reach through the controller.
    CGameModeManager& GameModeManager() const { return *gameModeManager; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menuManagerGlobal; }
    CHintArrowController& HintArrowController() const { return *hintArrowController; }
    /// What the base scene binds and a handler asks: the player data's managers (progress, city, contracts, vehicles,
    /// factories, currencies, store, daily deals, transport pass, league, live events, waste dumps and containers),
    /// the advert and speed-up accessibility services, the pulse controller and the waste spawner. Null when the
    /// scene lacks it, so that a handler ends its request rather than fail.
    template <class T>
    T* Find() const {
        return collaborators ? collaborators->Find<T>() : nullptr;
    }
    CMainMenu* MainMenu() const { return Find<CMainMenu>(); }
    CPlayerDataCityManager* CityManager() const { return Find<CPlayerDataCityManager>(); }
    CPulseController* PulseController() const { return Find<CPulseController>(); }
    CPlayerDataTransportPassManager* TransportPassManager() const { return Find<CPlayerDataTransportPassManager>(); }
    CPlayerDataWasteDumpsManager* WasteDumpsManager() const { return Find<CPlayerDataWasteDumpsManager>(); }
    CPlayerDataWasteContainersManager* ContainersManager() const { return Find<CPlayerDataWasteContainersManager>(); }
    CPlayerDataProgressManager* ProgressManager() const { return Find<CPlayerDataProgressManager>(); }
    CPlayerDataContractsManager* ContractsManager() const { return Find<CPlayerDataContractsManager>(); }
    CPlayerDataFactoriesManager* FactoriesManager() const { return Find<CPlayerDataFactoriesManager>(); }
    CPlayerDataCurrencyManager* CurrencyManager() const { return Find<CPlayerDataCurrencyManager>(); }
    CPlayerDataStoreManager* StoreManager() const { return Find<CPlayerDataStoreManager>(); }
    CPlayerDataDailyDealsManager* DailyDealsManager() const { return Find<CPlayerDataDailyDealsManager>(); }
    CPlayerDataVehiclesManager* VehiclesManager() const { return Find<CPlayerDataVehiclesManager>(); }
    CWasteSpawnerControllerMain* WasteDumpsController() const { return Find<CWasteSpawnerControllerMain>(); }
    CAdsAccessibilityManager* AdsAccessibilityManager() const { return Find<CAdsAccessibilityManager>(); }
    CSpeedUpAccessibilityManager* SpeedUpAccessibilityManager() const { return Find<CSpeedUpAccessibilityManager>(); }
    CPlayerDataLeagueManager* LeagueManager() const { return Find<CPlayerDataLeagueManager>(); }
    CPlayerDataLiveEventsManager* LiveEventsManager() const { return Find<CPlayerDataLiveEventsManager>(); }

private:
    void InitInputLock();
    void InitHandlers();
    void HandleSpecialActionResult(EGoToActionSpecialResult result);
    void EndThrownRequest();
    /// For the throw of request `number` out of its handler.
    void EndThrownRequest(int64_t number);
    Platform::Routine GuardedRoutine(Platform::Routine routine, int64_t number);
    void PlayAudio(bool allGood);
    void AddInputLock();
    void RemoveInputLock(bool isGameModeChanged);
    void HandleInputLocks(EGameMode mode);
    /// The city's taps on its objects and on its tags.
    void SetCityTapsLocked(bool locked);

    COMPONENT(CGoToController, Platform::Component)

    CGameModeManager* gameModeManager = nullptr;
    CUiInputBlocker* inputBlocker = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    CUiNameTagManagerGlobal* nameTagManagers = nullptr;
    Platform::Container* collaborators = nullptr;
    std::map<std::type_index, std::unique_ptr<IGoToHandler>> handlers;
    std::unique_ptr<CInputLock> inputLock;
    bool isProcessingAction = false;
    int64_t requestNumber = 0;
    /// The last request that has reported, and whether that report was a switch of mode.
    int64_t answeredRequest = 0;
    bool answerChangedMode = false;
};

/// The maker of a handler that needs nothing but the controller, as most do.
template <class THandler>
std::unique_ptr<IGoToHandler> MakeGoToHandler(CGoToController& controller) {
    return std::make_unique<THandler>(controller);
}

}  // namespace Brinmoor

/// `REGISTER_GOTO_HANDLER(CGoToVehicle, MakeGoToHandler<CGoToHandlerVehicles>)` in the feature's .cpp file.
#define REGISTER_GOTO_HANDLER(Request, maker)                                                                          \
    [[maybe_unused]] static const bool REGISTRY_JOIN(goToHandler, __LINE__) =                                          \
        ::Brinmoor::CGoToController::RegisterHandlerMaker(typeid(Request), maker);
