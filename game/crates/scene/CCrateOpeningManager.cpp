/*
 * Takes a visit to the crate scene from its entry to its exit. The mode steps feed it: entry data
 * goes through Enter, which fixes region and wheel, while signals bring rewards to
 * ProcessQueuedReward or ProcessQueuedDynamicReward, and these pick the wheel's next state. The
 * visit's data, the active wheel and the held reward are shared by nearly all paths, so the data
 * is set before a wheel is activated, and a reward is held before the wheel changes state. A claim
 * gives the held reward, confirms it to the queue, and the signal that the queue is empty then
 * resets the wheel. A visit without a wheel is logged and sent back to the previous mode.
 */
#include "game/crates/scene/CCrateOpeningManager.h"

#include "engine/base/CDebug.h"
#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CGameModeSignals.h"
#include "game/core/ui/CModeSteps.h"
#include "game/crates/model/CCrateOpeningRewards.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "game/crates/scene/ICrateOpeningWheelParts.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/rules/CCrateRules.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningManager)

SCENE_OBJECT(CrateOpening, CCrateOpeningManager);

// Init has to run before the first entry, because Enter looks wheels up in the map that Init
// fills. With an empty map each visit would end in LeaveWithoutWheel.
MODE_STEP(CrateOpening, Initialize, CCrateOpeningManager, Init);
MODE_STEP(CrateOpening, Enabled, CCrateOpeningManager, OnGameModeEnabled);
MODE_STEP(CrateOpening, Disabled, CCrateOpeningManager, OnGameModeDisabled);
MODE_STEP(CrateOpening, Signal, CCrateOpeningManager, OnSignalReceived);
MODE_STEP(CrateOpening, Dispose, CCrateOpeningManager, Dispose);

namespace {

/// From this step of the tutorial on, the wheel menu offers the hard-currency claim.
constexpr ETutorialState TutorialOverState = ETutorialState::TrainClaimed;

bool Contains(const auto& list, auto value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// Services passed by reference are required, and most are used without a null check; those passed
// by pointer may be null and are tested where this class calls them. All are kept as plain
// pointers and not owned, so they must outlive the manager. It has to run before Init, which reads
// the progress at once.
void CCrateOpeningManager::Construct(CCrateOpeningRewards& pRewards, CPlayerDataProgressManager& pProgress,
                                     CPlayerDataCurrencyManager& pCurrencies, CPlayerDataVehiclesManager& pVehicles,
                                     CPlayerDataQueuedRewardsManager& pQueuedRewards, CGameModeManager* pGameModes,
                                     ICrateOpeningMenus* pMenus, ICrateOpeningVehicleShowcase* pShowcase,
                                     CAudioController* pAudio, CBaseGame* pGame,
                                     const ServerData::CInAppPricer* pPricer, ILoadingScreenState* pLoadingScreen,
                                     CPlayerDataStoreManager* pStore) {
    rewards = &pRewards;
    progress = &pProgress;
    currencies = &pCurrencies;
    vehicles = &pVehicles;
    queuedRewards = &pQueuedRewards;
    gameModes = pGameModes;
    menus = pMenus;
    vehicleShowcase = pShowcase;
    audio = pAudio;
    game = pGame;
    inAppPricer = pPricer;
    loadingScreen = pLoadingScreen;
    store = pStore;
}

void CCrateOpeningManager::Init() {
    // Until the player picks a region in the wheel menu, visits with a variable region open for
    // the highest one unlocked.
    VariableRegion = progress->HighestUnlockedRegion();
    // Inactive children are searched too, since a wheel that is hidden in the scene would
    // otherwise never reach the map and its crates could not be opened.
    for (CCrateOpeningWheelBase* const wheel :
         Owner().GetAllInChildren<CCrateOpeningWheelBase>(Search::IncludeInactive)) {
        wheel->Init(*this);
        wheel->Owner().SetActive(false);
        // The map holds one wheel for a type; a second wheel of the same type would replace the
        // first and leave it hidden.
        wheels[wheel->Type()] = wheel;
    }
    currencySources.clear();
    for (const CCurrencySourceData& entry : currencyData) {
        // The key is the kind and then the exact number of rewards. An entry for Screw with
        // Rewards 3 serves a claim of three screws, not one of two. A later entry with the same
        // pair replaces the earlier one.
        std::vector<CParticleSource>& sources = currencySources[entry.Type][entry.Rewards];
        sources.assign(entry.Sources.begin(), entry.Sources.end());
    }
}

void CCrateOpeningManager::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    // Data of another mode casts to null and is ignored, which leaves the previous visit's data as
    // it was.
    if (auto visit = std::dynamic_pointer_cast<CGameModeDataCrateOpening>(data))
        Enter(std::move(visit));
}

void CCrateOpeningManager::Enter(std::shared_ptr<CGameModeDataCrateOpening> data) {
    // Order matters for these two steps: a missing region becomes the highest unlocked, but a
    // visit marked as variable then takes the last chosen region whatever was set before. Both
    // write into the shared data, so whoever else holds it sees the final region.
    if (data->Region == ERegion::None)
        data->Region = progress->HighestUnlockedRegion();
    if (data->VariableRegion)
        data->Region = VariableRegion;
    // The comparison relies on the order in which the tutorial states are declared; a state
    // inserted out of order would change when the hard-currency claim appears.
    IsTutorial = progress->TutorialState() < TutorialOverState;
    // Stored before the wheel lookup, because the error report, the wheel's InitData and the
    // reward handling below all read it from the member.
    crateOpeningData = data;
    isSpeedUp = false;

    const auto found = wheels.find(data->Type);
    if (found == wheels.end()) {
        ReleaseActiveWheel();
        activeWheel = nullptr;
        LeaveWithoutWheel();
        return;
    }
    ActivateWheel(found->second);

    // The first match wins: a queued reward, then a dynamic reward, then an ordinary crate, and
    // last a single vehicle to present.
    if (data->PlayerQueuedReward) {
        ProcessQueuedReward(data->PlayerQueuedReward);
        return;
    }
    if (data->PlayerDataQueuedDynamicReward) {
        ProcessQueuedDynamicReward(data->PlayerDataQueuedDynamicReward);
    } else if (data->VehicleId == EVehicleId::None) {
        activeWheel->PrepareWheel();
        if (activeWheel->StateType() != ECrateOpeningState::Switch)  // a switch of region finishes itself
            ChangeState(ECrateOpeningState::PlayerMovement);
    } else {
        ChangeState(ECrateOpeningState::Transition);  // one vehicle, straight to the podium
    }
}

void CCrateOpeningManager::ActivateWheel(CCrateOpeningWheelBase* wheel) {
    // A visit that uses the same wheel again does not release it; the wheel just receives the new
    // data.
    if (activeWheel && activeWheel != wheel)
        ReleaseActiveWheel();
    activeWheel = wheel;
    activeWheel->Owner().SetActive(true);
    activeWheel->InitData(crateOpeningData);
    RefreshReflectionData();
}

// The pointer is left set on purpose of reuse: after the mode is disabled, the next visit of the
// same type finds its wheel here and ActivateWheel shows it again. A caller that goes on without a
// wheel has to set activeWheel to null itself.
void CCrateOpeningManager::ReleaseActiveWheel() {
    if (!activeWheel)
        return;
    activeWheel->Release();
    activeWheel->Owner().SetActive(false);
}

// Does nothing without an active wheel, so callers need not test for one.
void CCrateOpeningManager::ChangeState(ECrateOpeningState state) {
    if (activeWheel)
        activeWheel->ChangeState(state);
}

// Decides how a reward from the server is shown: picked up by a waiting wheel, presented directly,
// or spun for. The checks run from the special cases to the general one, so their order is part of
// the logic. It needs crateOpeningData to be set, which both callers see to.
void CCrateOpeningManager::ProcessQueuedReward(const std::shared_ptr<CPlayerQueuedReward>& reward) {
    // A reward given already, or one that this opening has, is not opened again.
    if (!reward || reward->IsConfirmed || (QueuedReward && QueuedReward->Guid == reward->Guid))
        return;
    CGameModeDataCrateOpening& data = *crateOpeningData;
    // Held before any state change, so that a state that asks IsRewardReady or GetRewardId already
    // finds it.
    QueuedReward = reward;
    // A vehicle ties later visits of a variable region to the region it was opened in.
    if (reward->Vehicle != EVehicleId::None)
        VariableRegion = data.Region;
    if (!activeWheel) {
        LeaveWithoutWheel();
        return;
    }
    if (activeWheel->StateType() == ECrateOpeningState::WaitingForServer)
        return;  // that state starts the spin
    if (data.VehicleProduct != EProductId::None) {
        // The vehicle of an offer just bought: the visit starts again with the reward, shown without a spin.
        QueuedReward = nullptr;
        // The held reward is cleared first because Enter can lead back into this method with the
        // same reward, and the duplicate check at the top would then drop it. Enter also replaces
        // crateOpeningData, so `data` may refer to a destroyed object afterwards; nothing may use
        // it before the return.
        Enter(std::make_shared<CGameModeDataCrateOpening>(reward, data.Region, nullptr));
        return;
    }
    // A vehicle that comes from no reward id has no crate to spin and goes straight to its
    // presentation.
    if (reward->SourceReward == ERewardId::None && reward->Vehicle != EVehicleId::None) {
        ChangeState(ECrateOpeningState::Transition);
        return;
    }
    // A visit that presents one given vehicle keeps presenting it. Another reward that arrives
    // meanwhile is let go and confirmed at once, so that OnClaimButtonClick, which prefers a held
    // reward, still claims the visit's vehicle.
    if (data.VehicleId != EVehicleId::None) {
        QueuedReward = nullptr;
        queuedRewards->ConfirmReward(reward);
        return;
    }
    // DailyRewardsDay2 only blocks the spin that the product would bring. If the source reward is
    // itself in RewardsToSpin, the wheel spins whatever the product is.
    const bool spin = (Contains(CGameModeDataCrateOpening::ProductsToSpin, reward->SourceProduct) &&
                       reward->SourceReward != ERewardId::DailyRewardsDay2) ||
                      Contains(CGameModeDataCrateOpening::RewardsToSpin, reward->SourceReward);
    if (!spin) {
        ChangeState(ECrateOpeningState::Transition);
        return;
    }
    // Remembered before SetQueuedReward, which can change the crate, its region and its type; the
    // comparison further down decides from these whether the wheel must be rebuilt.
    const ERewardId oldRewardId = data.RewardId;
    const ERegion oldRegion = data.Region;
    data.SetQueuedReward(reward);
    if (activeWheel->Type() != data.Type) {
        const auto found = wheels.find(data.Type);
        ReleaseActiveWheel();
        // Set to null so that ActivateWheel does not release the old wheel a second time, and so
        // that no stale wheel remains if the new type has none.
        activeWheel = nullptr;
        if (found == wheels.end()) {
            LeaveWithoutWheel();
            return;
        }
        ActivateWheel(found->second);
    }
    // The wheel is built again for another crate or another region: a wheel of the same crate kept from another
    // region would lack the vehicle that the server drew.
    if (data.RewardId != oldRewardId || data.Region != oldRegion ||
        activeWheel->StateType() == ECrateOpeningState::None) {
        activeWheel->InitData(crateOpeningData);
        activeWheel->PrepareWheel();
    }
    isSpeedUp = false;
    // The state is read after the possible PrepareWheel above. A wheel that still shows its last
    // item goes through Reset first; any other starts with PlayerMovement.
    ChangeState(activeWheel->StateType() == ECrateOpeningState::Showcase ? ECrateOpeningState::Reset
                                                                         : ECrateOpeningState::PlayerMovement);
}

// Unlike a queued reward, a dynamic one is not held in QueuedReward: it only changes the visit's
// data, and OnBuyButtonClick claims it later.
void CCrateOpeningManager::ProcessQueuedDynamicReward(const std::shared_ptr<CPlayerDataQueuedDynamicReward>& reward) {
    if (!reward || !crateOpeningData)
        return;
    CGameModeDataCrateOpening& data = *crateOpeningData;
    const ERewardId oldRewardId = data.RewardId;
    data.SetQueuedDynamicReward(reward);
    if (!activeWheel) {
        LeaveWithoutWheel();
        return;
    }
    // The list is rebuilt only for another crate; the same crate keeps the wheel it has.
    if (data.RewardId != oldRewardId) {
        activeWheel->InitData(crateOpeningData);
        activeWheel->PrepareWheel();
    }
    // An idle wheel is prepared and started, one that presents a result is reset, and one in the
    // middle of a region switch is prepared again with the new data. In other states, such as a
    // running spin, the data changes and the animation goes on undisturbed.
    switch (activeWheel->StateType()) {
    case ECrateOpeningState::None:
        activeWheel->PrepareWheel();
        ChangeState(ECrateOpeningState::PlayerMovement);
        break;
    case ECrateOpeningState::Showcase:
    case ECrateOpeningState::Shard:
        isSpeedUp = false;
        ChangeState(ECrateOpeningState::Reset);
        break;
    case ECrateOpeningState::Switch: activeWheel->PrepareWheel(); break;
    default: break;
    }
}

void CCrateOpeningManager::LeaveWithoutWheel() {
    // Every kind of crate that is opened here has its wheel in the scene; a visit of any other kind is a fault. It
    // is reported and ends, so that the player is not left over nothing to tap, and its reward stays in the queue.
    OrvelEngine::CDebug::LogError(fmt::format("CrateOpening Error - the scene has no wheel for the crate {}",
                                              crateOpeningData ? EnumName(crateOpeningData->RewardId) : "none"));
    LeaveWhenFree();
}

void CCrateOpeningManager::OnGameModeDisabled() {
    ReleaseActiveWheel();
    if (menus)
        menus->CloseAllMenus();
    // A reward of this visit that was never claimed stays in the player's queue; the next visit must not take it for
    // one that it has seen.
    QueuedReward = nullptr;
}

void CCrateOpeningManager::Dispose() {
    OnRewardReceived.RemoveAllListeners();
    OnStateChanged.RemoveAllListeners();
}

void CCrateOpeningManager::OnSignalReceived(const IGameModeSignal& signal) {
    // A signal can come before the first visit, and the reward handling dereferences the visit's
    // data.
    if (!crateOpeningData)
        return;
    if (const auto* const queued = dynamic_cast<const CGameModeSignalQueuedReward*>(&signal)) {
        ProcessQueuedReward(queued->Reward);
        // Raised even when the reward was ignored as confirmed or already held, so a listener
        // should ask IsRewardReady and not take the event as proof of a new reward.
        OnRewardReceived.Invoke();
    } else if (const auto* const dynamic = dynamic_cast<const CGameModeSignalQueuedDynamicReward*>(&signal)) {
        ProcessQueuedDynamicReward(dynamic->Reward);
    } else if (dynamic_cast<const CGameModeSignalRewardsQueueEmptyCommand*>(&signal)) {
        isSpeedUp = false;
        ChangeState(ECrateOpeningState::Reset);
    }
}

void CCrateOpeningManager::OnBuyButtonClick() {
    if (!crateOpeningData)
        return;
    CGameModeDataCrateOpening& data = *crateOpeningData;
    // The waiting state comes before the request. If the answer arrives during the call,
    // ProcessQueuedReward finds the wheel waiting and merely stores the reward; in another state
    // it would choose a new state itself.
    ChangeState(ECrateOpeningState::WaitingForServer);
    ClaimRequest(data);
    if (data.PlayerDataQueuedDynamicReward)
        rewards->ClaimDynamicReward(*data.PlayerDataQueuedDynamicReward, data.Region);
    data.ProcessRequest();
}

// Compares the price with the local balance. At a price of 100, a balance of 60 takes the
// hard-currency claim, while exactly 100 still pays the normal way. A price without a currency is
// never too high, and a missing request or an empty action claims nothing.
void CCrateOpeningManager::ClaimRequest(CGameModeDataCrateOpening& data) {
    const std::shared_ptr<CCrateOpeningRequest> request = data.Request();
    const bool shortOfPrice =
        request && request->Price.Id != ECurrency::None &&
        currencies->GetCurrencyAmount(request->Price.Id, EPlayerDataType::Local) < request->Price.Value;
    if (shortOfPrice) {
        if (data.RequestHardCurrency && data.RequestHardCurrency->ClaimAction)
            data.RequestHardCurrency->ClaimAction(data.Region);
    } else if (request && request->ClaimAction) {
        request->ClaimAction(data.Region);
    }
}

void CCrateOpeningManager::OnSpeedUpButtonClick() {
    if (!activeWheel)
        return;
    // The final spin is entered first, so the remaining rotation below is read from that state and
    // not from the waiting one.
    if (activeWheel->StateType() == ECrateOpeningState::WaitingForServer)
        ChangeState(ECrateOpeningState::Spinning);
    // Passes on 95% of what is left: with 1000 required and 200 done, 0.95 × 800 = 760, which
    // leaves a short rest of 40 for the wheel to come to its stop.
    activeWheel->UpdateRotationSpeedUp(0.95f * (activeWheel->RequiredRotation() - activeWheel->CurrentRotation()));
    // From here CurveSpeed returns four times its base, 1400 instead of 350 degrees per second by
    // default, until the next entry, spin or reset clears the flag.
    isSpeedUp = true;
}

// Handles four cases: a vehicle offer still to be bought, a single vehicle, a held reward, and a
// visit with nothing to give. Only the purchase can call onFail; the other cases finish here and
// call onSuccess before returning.
void CCrateOpeningManager::OnClaimButtonClick(Action onSuccess, Action onFail) {
    if (!crateOpeningData)
        return;
    CGameModeDataCrateOpening& data = *crateOpeningData;
    if (data.VehicleProduct != EProductId::None) {
        BuyVehicleOffer(std::move(onSuccess), std::move(onFail));
        return;
    }
    const ECrateOpeningType type = activeWheel ? activeWheel->Type() : data.Type;
    // A held reward takes precedence over the visit's vehicle, so that one claim never gives both.
    if (data.VehicleId != EVehicleId::None && !QueuedReward) {
        rewards->ClaimSingleVehicle(data.VehicleId, data.CurrencyCompensation, GetCurrencySources(type, 1));
        data.OnRewardClaim();
        // No queue brings this vehicle, so none says when it is empty: the showcase's claim ends the opening here.
        if (activeWheel && activeWheel->StateType() == ECrateOpeningState::Showcase) {
            isSpeedUp = false;
            ChangeState(ECrateOpeningState::Reset);
        }
    } else if (QueuedReward) {
        // The reward is forgotten before its confirmation, which may at once say that the queue is empty.
        const std::shared_ptr<CPlayerQueuedReward> reward = std::exchange(QueuedReward, nullptr);
        // The count only selects the set of fly-in starts. Three screw rewards give 3 and an item
        // with two materials gives 2; a reward without compensation gives 1, with four
        // compensations 4. A SpecialItem reward with no items falls to this last rule.
        const size_t count = type == ECrateOpeningType::Screw ? reward->CurrencyRewards.size()
                             : type == ECrateOpeningType::SpecialItem && !reward->SpecialItems.empty()
                                 ? reward->SpecialItems.front().Materials.size()
                                 : std::max<size_t>(1, reward->CurrencyCompensation.size());
        // Given first, then the caller's claim runs, then the server is told that it was seen.
        const bool added = rewards->AddQueuedReward(type, data.RewardId, *reward, GetCurrencySources(type, int(count)));
        data.OnRewardClaim();
        // A reward that could not be added stays unconfirmed. As it is no longer held either, the
        // same reward can arrive again without being taken for a duplicate.
        if (added)
            queuedRewards->ConfirmReward(reward);
    } else {
        data.OnRewardClaim();
    }
    if (onSuccess)
        onSuccess();
}

// Starts the purchase and returns; the outcome arrives through the callbacks. They capture ids and
// copies instead of `data` or the offer, because the visit may have been replaced by the time the
// store answers.
void CCrateOpeningManager::BuyVehicleOffer(Action onSuccess, Action onFail) {
    CGameModeDataCrateOpening& data = *crateOpeningData;
    if (!game || !inAppPricer) {
        OrvelEngine::CDebug::LogError("CrateOpening Error - no store to sell the vehicle offer through");
        if (onFail)
            onFail();
        return;
    }
    // The player's own offer of the product is sold at its price, and tells the server which offer was bought.
    const CDataSpecialOffer* const offer = store ? store->GetSpecialOffer(data.VehicleProduct) : nullptr;
    // Points into the store's offer and is used only while the purchase is filled in. Without an
    // override the purchase carries no key and a default price id.
    const COverrideProduct* const overrideProduct =
        offer && offer->OverrideProduct ? &*offer->OverrideProduct : nullptr;
    SProductPurchase purchase{.productId = data.VehicleProduct,
                              .inAppPricer = inAppPricer,
                              .purchasedProductKey = overrideProduct ? overrideProduct->Key : std::nullopt,
                              .overridePriceId = overrideProduct ? overrideProduct->ProductId : EInAppPrice{},
                              .overrideRegion = ERegion::None};
    // The visit's own callback is heard even once the mode has gone; what the manager adds after it, only while it
    // stands.
    const Action added = {this, [this, vehicle = data.VehicleId, product = data.VehicleProduct, onSuccess] {
                              // The extra currencies are credited before the caller's success
                              // action, so that action already sees the new balance.
                              AddExtraReward(vehicle, product);
                              if (onSuccess)
                                  onSuccess();
                          }};
    purchase.validatePurchaseResponseCallback =
        Unowned([bought = data.ValidatePurchaseResponseCallback, added](const CValidatePurchaseResponse& response) {
            if (bought)
                bought(response);
            added();
        });
    // The failure callback is set only when the caller gave one, since the wrapper calls onFail
    // without testing it. It drops the reason, which the caller's action does not take.
    if (onFail)
        purchase.onFailCallback = {this, [onFail](EPurchaseFailureReason) { onFail(); }};
    game->Purchasing().BuyProduct(std::move(purchase));
}

// Looks the offer up again by product when the purchase has succeeded, and does nothing if the
// vehicle, the product, the store, the offer or its override is absent. The amounts are worked out
// for the highest unlocked region, not for the region of the visit.
void CCrateOpeningManager::AddExtraReward(EVehicleId vehicle, EProductId product) {
    const CDataSpecialOffer* const offer =
        vehicle != EVehicleId::None && product != EProductId::None && store ? store->GetSpecialOffer(product) : nullptr;
    if (!offer || !offer->OverrideProduct)
        return;
    const COverrideProduct& overrideProduct = *offer->OverrideProduct;
    const ERegion highest = progress->HighestUnlockedRegion();
    const std::span<const CParticleSource> sources =
        GetCurrencySources(ECrateOpeningType::VehicleOffer, int(overrideProduct.ExtraCurrencyRewards.size()));
    for (size_t i = 0; i < overrideProduct.ExtraCurrencyRewards.size(); ++i) {
        const ECurrency currency = overrideProduct.ExtraCurrencyRewards[i].currency;
        // Missing fly-in starts never cost the player a currency: if the scene has no set for this
        // number of extras, each is still credited, with a default source.
        currencies->AddCurrencyAmount(currency, overrideProduct.GetOverrideCurrency(currency, highest, true),
                                      i < sources.size() ? sources[i] : CParticleSource());
    }
}

void CCrateOpeningManager::ChangeWheelRegion(ERegion region) {
    // Choosing the current region again is ignored, which spares the wheel a needless switch.
    if (!crateOpeningData || region == crateOpeningData->Region)
        return;
    // Both regions are updated before the Switch state starts, so that it works with the new one
    // and later visits of a variable region open for it too.
    crateOpeningData->ChangeRegion(region);
    VariableRegion = region;
    ChangeState(ECrateOpeningState::Switch);
}

// The visit's own vehicle comes first, even while a reward is held; with neither, the result is 0.
// For a held reward only the first currency and the first special item count, and empty lists are
// passed on as None or as no materials, so that front() is never called on an empty list.
int32_t CCrateOpeningManager::GetRewardId() const {
    if (crateOpeningData && crateOpeningData->VehicleId != EVehicleId::None)
        return int32_t(crateOpeningData->VehicleId);
    if (!QueuedReward)
        return 0;
    const CPlayerQueuedReward& reward = *QueuedReward;
    const ECurrency screws = reward.CurrencyRewards.empty() ? ECurrency::None : reward.CurrencyRewards.front().Id;
    const ESpecialItemSize itemSize =
        reward.SpecialItems.empty() ? ESpecialItemSize::None : reward.SpecialItems.front().Size;
    const std::vector<EMaterialId> materials =
        reward.SpecialItems.empty() ? std::vector<EMaterialId>() : reward.SpecialItems.front().GetMaterialIds();
    return CCrateRules::RewardItemId(reward.Vehicle, screws, reward.ScrewSize, itemSize, materials);
}

EVehicleGlassState CCrateOpeningManager::GetVehicleGlassState(EVehicleId vehicle) const {
    return rewards->GetVehicleGlassState(vehicle, crateOpeningData ? crateOpeningData->RewardId : ERewardId::None);
}

void CCrateOpeningManager::RefreshReflectionData() {
    // The movement holds the camera, and so the camera's reflection.
    if (activeWheel && activeWheel->Movement())
        activeWheel->Movement()->SetReflectionPoint(activeWheel->Podium() ? activeWheel->Podium()->ReflectionPoint()
                                                                          : nullptr);
}

void CCrateOpeningManager::LeaveWhenFree() {
    if (!gameModes)
        LoadPreviousGameMode();
    else if (!leaving.IsRunning())
        leaving = Start(LeaveAsTheLoadingEnds());
}

Routine CCrateOpeningManager::LeaveAsTheLoadingEnds() {
    // The loading screen refuses a switch while it still shows the way in, and a visit given as it comes in would
    // then stay, with the HUD hidden over nothing to tap: it asks again each frame until the way back has begun.
    co_await Until([this] { return !loadingScreen || !loadingScreen->IsLoadingScreenShown(); });
    const auto wayBackBegun = [this] {
        // No request means that nothing is loading yet, and a request for CrateOpening is the way
        // in, not out. Only a request for another mode ends the loop.
        const CGameModeManager::CLoadingRequestData* const request = gameModes->LoadingRequestData();
        return request && request->GameMode != EGameMode::CrateOpening;
    };
    // Tested before the first attempt as well, so a way out that something else has already begun
    // is not asked for twice.
    while (!wayBackBegun()) {
        LoadPreviousGameMode();
        co_await NextFrame();
    }
}

void CCrateOpeningManager::LoadPreviousGameMode() {
    if (gameModes)
        gameModes->LoadPreviousGameMode(nullptr);
}

// The number must match exactly; a set for three rewards is not shortened to serve two. The span
// looks into the vectors held by this manager and owns nothing, so it must not be kept across
// another Init, which clears them.
std::span<const CParticleSource> CCrateOpeningManager::GetCurrencySources(ECrateOpeningType type, int count) const {
    const auto byType = currencySources.find(type);
    if (byType == currencySources.end())
        return {};
    const auto byCount = byType->second.find(count);
    return byCount == byType->second.end() ? std::span<const CParticleSource>() : byCount->second;
}

ECrateOpeningState CCrateOpeningManager::State() const {
    return activeWheel ? activeWheel->StateType() : ECrateOpeningState::None;
}

bool CCrateOpeningManager::OwnsVehicle(EVehicleId vehicle) const {
    return vehicles->ContainsVehicle(vehicle);
}

int CCrateOpeningManager::VehicleShards(EVehicleId vehicle) const {
    return vehicles->GetVehicleShards(vehicle);
}

bool CCrateOpeningManager::TryGetPityCount(ERewardId crate, int& count) const {
    // Unlike most methods here, this one tolerates a manager that was not yet given its services.
    const CPlayerDataPityGatchaManager* const pity = rewards ? rewards->PityGatcha() : nullptr;
    // Zeroed first, so that a caller that ignores the result reads 0 and not a leftover value when
    // there is no pity data.
    count = 0;
    return pity && pity->TryGetRewardCount(crate, count);
}

bool CCrateOpeningManager::IsShardCrate() const {
    return crateOpeningData && CConfigStatic::Rewards().IsRewardUsingShardSystem(crateOpeningData->RewardId);
}

OrvelEngine::IAudioSourceHandler* CCrateOpeningManager::PlaySound(EAudioSound sound) const {
    return audio ? &audio->PlayClip(sound) : nullptr;
}

}  // namespace Brinmoor
