/// The spine of the crate-opening mode. It lives with the crate scene, driven by the mode's controller: it keeps the
/// visit's data, makes the wheel of the visit's kind the active one, turns the menus' buttons into purchases, claims
/// and state changes, receives the rewards that the server decides and gives a reward to the player only when it is
/// claimed. The server draws every crate: the wheel keeps turning until the server's reward is here, then stops on
/// its item. The wheels and their states animate; this decides.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/ECrateOpeningState.h"
#include "platform/base/Callback.h"
#include "platform/base/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"

#include <map>
#include <memory>
#include <vector>

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace ServerData {
class CInAppPricer;
}

namespace Brinmoor {

class CAudioController;
class CBaseGame;
class CCrateOpeningRewards;
class CCrateOpeningWheelBase;
class CGameModeDataBase;
class CGameModeManager;
class CPlayerDataProgressManager;
class CPlayerDataStoreManager;
class CPlayerDataVehiclesManager;
class ICrateOpeningMenus;
class ICrateOpeningVehicleShowcase;
class IGameModeSignal;
class ILoadingScreenState;

class CCrateOpeningManager : public Platform::Component {
public:
    /// Where the fly-ins of a claim of `Rewards` rewards of a kind start: the i-th from the i-th source.
    struct CCurrencySourceData {
        ECrateOpeningType Type = ECrateOpeningType::None;
        int Rewards = 0;
        std::vector<Platform::Ref<Platform::RectTransform>> Sources;
        FIELDS(Type, Rewards, Sources)
    };

    void Construct(CCrateOpeningRewards& pRewards, CPlayerDataProgressManager& pProgress,
                   CPlayerDataCurrencyManager& pCurrencies, CPlayerDataVehiclesManager& pVehicles,
                   CPlayerDataQueuedRewardsManager& pQueuedRewards, CGameModeManager* pGameModes,
                   ICrateOpeningMenus* pMenus, ICrateOpeningVehicleShowcase* pShowcase, CAudioController* pAudio,
                   CBaseGame* pGame = nullptr, const ServerData::CInAppPricer* pPricer = nullptr,
                   ILoadingScreenState* pLoadingScreen = nullptr, CPlayerDataStoreManager* pStore = nullptr);

    // The mode's controller.
    /// Once: every wheel below is initialised, hidden and entered under its type.
    void Init();
    /// Every entry, with this mode's data.
    void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data);
    /// Leaving: the active wheel lets go, every menu of the mode closes at once, and the visit's reward is forgotten.
    void OnGameModeDisabled();
    void OnSignalReceived(const IGameModeSignal& signal);
    void Dispose();

    // The menus.
    /// The player starts an opening: the wheel turns and the request's purchase or claim goes to the server.
    void OnBuyButtonClick();
    /// Only once the server's reward is here: the spin jumps ahead and runs four times as fast.
    void OnSpeedUpButtonClick();
    void OnCancelButtonClick() { LoadPreviousGameMode(); }
    /// The showcase's claim: the reward is given, the caller's claim action runs and the reward is confirmed.
    void OnClaimButtonClick(Platform::Action onSuccess, Platform::Action onFail);
    /// The vehicle wheel's dropdown: the list changes to that region's.
    void ChangeWheelRegion(ServerData::ERegion region);

    // The scene.
    /// The id of the item to stop on and to present.
    int32_t GetRewardId() const;
    EVehicleGlassState GetVehicleGlassState(ServerData::EVehicleId vehicle) const;
    /// The floor's reflection follows the active wheel's podium.
    void RefreshReflectionData();
    virtual void LoadPreviousGameMode();
    /// The fly-in starts for a claim of `count` rewards of a kind; none when the scene sets none.
    std::span<const CParticleSource> GetCurrencySources(ECrateOpeningType type, int count) const;

    // What the states read.
    bool IsRewardReady() const { return QueuedReward != nullptr; }
    ECrateOpeningState State() const;
    CCrateOpeningWheelBase* ActiveWheel() const { return activeWheel; }
    const std::shared_ptr<CGameModeDataCrateOpening>& CrateOpeningData() const { return crateOpeningData; }
    const Platform::Curve& CurveStartAnimation() const { return curveStartAnimation; }
    const Platform::Curve& CurveEndAnimation() const { return curveEndAnimation; }
    int CurveRounds() const { return curveRounds; }
    float CurveSpeed() const { return isSpeedUp ? 4 * curveSpeed : curveSpeed; }
    bool OwnsVehicle(ServerData::EVehicleId vehicle) const;
    int VehicleShards(ServerData::EVehicleId vehicle) const;
    /// The openings that the crate has left before a legendary is certain; false when the player has no count for it.
    bool TryGetPityCount(ServerData::ERewardId crate, int& count) const;
    /// Whether the visit's crate pays its vehicles in quarters.
    bool IsShardCrate() const;
    ICrateOpeningMenus* Menus() const { return menus; }
    ICrateOpeningVehicleShowcase* VehicleShowcase() const { return vehicleShowcase; }
    /// Null without an audio controller.
    OrvelEngine::IAudioSourceHandler* PlaySound(EAudioSound sound) const;

    /// The server's reward for the current opening; its presence is `IsRewardReady`.
    std::shared_ptr<CPlayerQueuedReward> QueuedReward;
    /// The region that crates of a variable region open for: the last one chosen.
    ServerData::ERegion VariableRegion = ServerData::ERegion::None;
    /// The tutorial is not over: the wheel menu hides the hard-currency claim.
    bool IsTutorial = false;
    /// After every processed queued reward; the wheel menu shows its speed-up then.
    OrvelEngine::CEvent<> OnRewardReceived;
    /// After every change of the active wheel's state; the crate tutorial listens.
    OrvelEngine::CEvent<ECrateOpeningState> OnStateChanged;

protected:
    std::vector<CCurrencySourceData> currencyData;
    /// The speed while the server is asked, by the second of waiting (0 to 1).
    Platform::Curve curveStartAnimation;
    /// The speed of the final spin, by its progress (0 to 1); it stays above 0 at 1.
    Platform::Curve curveEndAnimation;
    /// Degrees per second.
    float curveSpeed = 350;
    /// Passes through the crate's whole list that every final spin adds.
    int curveRounds = 2;
    COMPONENT(CCrateOpeningManager, Platform::Component, currencyData, curveStartAnimation, curveEndAnimation,
              curveSpeed, curveRounds)

private:
    void Enter(std::shared_ptr<CGameModeDataCrateOpening> data);
    void ProcessQueuedReward(const std::shared_ptr<CPlayerQueuedReward>& reward);
    void ProcessQueuedDynamicReward(const std::shared_ptr<CPlayerDataQueuedDynamicReward>& reward);
    void ActivateWheel(CCrateOpeningWheelBase* wheel);
    void ReleaseActiveWheel();
    void ChangeState(ECrateOpeningState state);
    /// A visit whose kind has no wheel in the scene, which no caller opens: it is reported and the mode is left, so
    /// that the player is never held over nothing to tap; its reward stays in the player's queue.
    void LeaveWithoutWheel();
    /// Leaves the mode, also while the loading screen that brought the visit in still shows.
    void LeaveWhenFree();
    Platform::Routine LeaveAsTheLoadingEnds();
    /// The current request's purchase or claim, in the hard currency when the player is short of its price.
    void ClaimRequest(CGameModeDataCrateOpening& data);
    /// The store's purchase of the vehicle that the visit sells; its vehicle comes back as a queued reward.
    void BuyVehicleOffer(Platform::Action onSuccess, Platform::Action onFail);
    /// The extra currencies that the player's offer of the product adds to the vehicle, as the server credits them.
    void AddExtraReward(ServerData::EVehicleId vehicle, ServerData::EProductId product);

    CCrateOpeningRewards* rewards = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CGameModeManager* gameModes = nullptr;
    ICrateOpeningMenus* menus = nullptr;
    ICrateOpeningVehicleShowcase* vehicleShowcase = nullptr;
    CAudioController* audio = nullptr;
    CBaseGame* game = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    ILoadingScreenState* loadingScreen = nullptr;
    CPlayerDataStoreManager* store = nullptr;
    Platform::RoutineHandle leaving;

    std::map<ECrateOpeningType, std::map<int, std::vector<CParticleSource>>> currencySources;
    std::map<ECrateOpeningType, CCrateOpeningWheelBase*> wheels;
    CCrateOpeningWheelBase* activeWheel = nullptr;
    std::shared_ptr<CGameModeDataCrateOpening> crateOpeningData;
    bool isSpeedUp = false;
};

}  // namespace Brinmoor
