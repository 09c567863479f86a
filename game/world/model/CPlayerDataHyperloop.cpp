#include "game/world/model/CPlayerDataHyperloop.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace ServerData;

CPlayerDataHyperloopRequirements::CPlayerDataHyperloopRequirements(const CHyperloopRequirementDto& dto)
    : TaskOrder(dto.TaskOrder), RequiredMaterials(dto.Materials), Rewards{dto.Reward.Materials} {}

std::string CPlayerDataHyperloopRequirements::ToString() const {
    const SMaterial first = RequiredMaterials.empty() ? SMaterial() : RequiredMaterials.front();
    return fmt::format("Task Order:{0}, first required material:{1}, value:{2}", TaskOrder, first.Id, first.Value);
}

CPlayerDataHyperloop::CPlayerDataHyperloop(const CHyperloopDto* dto) {
    if (!dto)
        return;
    CompletedHyperloops = CDataInt(dto->CompletedTaskCount);
    ExpirationTime = CDataLong(dto->ExpirationTime);
    NextAvailableTime = CDataLong(dto->NextAvailableTime);
    CurrentRequirements = CPlayerDataHyperloopRequirements(dto->CurrentRequirement);
    NextRequirements = CPlayerDataHyperloopRequirements(dto->NextRequirement);
}

void CPlayerDataHyperloop::ActivateHyperloop(int64_t currentTime) {
    if (IsSetToExpire()) {
        const bool windowOver = currentTime >= ExpirationTime.LocalValue;
        const bool cooldownOver = NextAvailableTime.LocalValue > 0 && currentTime >= NextAvailableTime.LocalValue;
        if (windowOver || cooldownOver)
            SetNewRequirements();
    }
    ExpirationTime.LocalValue = currentTime + CConfigStaticHyperloop::HyperloopDurationInSecs;
    NextAvailableTime.LocalValue = ExpirationTime.LocalValue + CConfigStaticHyperloop::HyperloopCooldownInSecs;
}

void CPlayerDataHyperloop::CompleteHyperloop(int64_t, bool isClaim) {
    NextAvailableTime.LocalValue = ExpirationTime.LocalValue + CConfigStaticHyperloop::HyperloopCooldownInSecs;
    ExpirationTime.LocalValue = 0;
    if (isClaim)
        ++CompletedHyperloops.LocalValue;
    SetNewRequirements();
}

void CPlayerDataHyperloop::SetNewRequirements() {
    if (NextRequirements.TaskOrder > CurrentRequirements.TaskOrder)
        CurrentRequirements = NextRequirements;
    else
        NeedDataFromServer = true;
}

void CPlayerDataHyperloop::UpdateData(const CHyperloopDto& dto, EPlayerDataType type) {
    if (CompletedHyperloops.GetValue(type) != dto.CompletedTaskCount)
        CompletedHyperloops.UpdateValue(dto.CompletedTaskCount, type);
    if (ExpirationTime.GetValue(type) != dto.ExpirationTime)
        ExpirationTime.UpdateValue(dto.ExpirationTime, type);
    if (NextAvailableTime.GetValue(type) != dto.NextAvailableTime)
        NextAvailableTime.UpdateValue(dto.NextAvailableTime, type);
    if (dto.CurrentRequirement.TaskOrder > CurrentRequirements.TaskOrder) {
        CurrentRequirements = CPlayerDataHyperloopRequirements(dto.CurrentRequirement);
        NeedDataFromServer = false;
    }
    if (dto.NextRequirement.TaskOrder > NextRequirements.TaskOrder)
        NextRequirements = CPlayerDataHyperloopRequirements(dto.NextRequirement);
}

bool Walk(const CWalk& walk, const CPlayerDataHyperloop& part) {
    constexpr std::string_view owner = "CPlayerDataHyperloop";
    return walk.Cell("CompletedHyperloops", part.CompletedHyperloops, owner) &&
           walk.Cell("ExpirationTime", part.ExpirationTime, owner) &&
           walk.Cell("NextAvailableTime", part.NextAvailableTime, owner);
}

CPlayerDataHyperloopManager::~CPlayerDataHyperloopManager() {
    Dispose();
}

void CPlayerDataHyperloopManager::Construct(CServerHits& hits, CModifiedDataHandler& modifiedDataHandler,
                                            IHyperloopMaterials& materials, CPlayerDataCurrencyManager& currencies,
                                            IStoryProgress* storyProgression, CPlayerDataProgressManager& progress,
                                            IChallengesProgress* challenges, IPlayerDataTimer& timer,
                                            IHyperloopNotifications* notifications) {
    this->hits = &hits;
    this->modifiedDataHandler = &modifiedDataHandler;
    this->materials = &materials;
    this->currencies = &currencies;
    this->storyProgression = storyProgression;
    this->progress = &progress;
    this->challenges = challenges;
    this->timer = &timer;
    this->notifications = notifications;
}

void CPlayerDataHyperloopManager::Initialize() {
    const int64_t now = Now();
    if (!IsAvailable()) {
        SetState(EHyperloopState::LockedBehindLevel);
    } else if (NextAvailableTime() < now) {
        SetState(EHyperloopState::ReadyToActivate);
    } else if (ExpirationTime() < now) {
        SetState(EHyperloopState::Waiting);
        SetTimerForNextState(EHyperloopState::ReadyToActivate);
    } else {
        SetState(InCityState());
        SetTimerForNextState(EHyperloopState::Waiting);
    }
}

void CPlayerDataHyperloopManager::Dispose() {
    if (listeningToMaterialsChange && materials)
        materials->MaterialChanged().RemoveListenersOf(*this);
    listeningToMaterialsChange = false;
    OnActivateResponseHitWithNewData.RemoveAllListeners();
    ++nextActionTimer;
}

bool CPlayerDataHyperloopManager::IsAvailable() const {
    return progress->LastSeenLevel() >= CConfigStaticHyperloop::MinHyperloopLevel;
}

int64_t CPlayerDataHyperloopManager::Now() const {
    return hits->ServerTime().EpochTime;
}

bool CPlayerDataHyperloopManager::AreAllRequirementsMet() const {
    for (const SMaterial& material : data->CurrentRequirements.RequiredMaterials)
        if (!materials->HaveMaterial(material))
            return false;
    return true;
}

EHyperloopState CPlayerDataHyperloopManager::InCityState() const {
    return AreAllRequirementsMet() ? EHyperloopState::CanBeDispatched : EHyperloopState::CanBeLoaded;
}

void CPlayerDataHyperloopManager::SetState(EHyperloopState state) {
    if (state == currentState)
        return;
    currentState = state;
    OnStateChanged.Invoke(state);
    const bool listen = IsHyperloopInCity();
    if (listen == listeningToMaterialsChange)
        return;
    listeningToMaterialsChange = listen;
    if (listen)
        materials->MaterialChanged().AddListener(this, &CPlayerDataHyperloopManager::OnMaterialChanged);
    else
        materials->MaterialChanged().RemoveListenersOf(*this);
}

void CPlayerDataHyperloopManager::OnMaterialChanged(EMaterialId material) {
    if (!IsHyperloopInCity() || unloading)
        return;
    const auto& required = data->CurrentRequirements.RequiredMaterials;
    if (std::ranges::find(required, material, &SMaterial::Id) != required.end())
        SetState(InCityState());
}

void CPlayerDataHyperloopManager::SetTimerForNextState(EHyperloopState next) {
    int64_t end = 0;
    if (next == EHyperloopState::Waiting) {
        end = ExpirationTime();
    } else if (next == EHyperloopState::ReadyToActivate) {
        end = NextAvailableTime();
    } else {
        Log::Error("Nepouzitelny stav pre timer");
        return;
    }
    const int id = ++nextActionTimer;
    timer->AddTimer({this,
                     [this, id, next] {
                         if (id != nextActionTimer)
                             return;  // a later timer replaced this one
                         SetState(next);
                         if (next != EHyperloopState::ReadyToActivate)
                             SetTimerForNextState(EHyperloopState::ReadyToActivate);
                     }},
                    static_cast<float>(end - Now()), false);
}

void CPlayerDataHyperloopManager::RequestNotifications() {
    if (!notifications || !notifications->AreGiftNotificationsOn())
        return;
    const int64_t now = Now();
    notifications->RefreshHyperloopNotifications(NextAvailableTime() - now, ExpirationTime() - now);
}

std::optional<bool> CPlayerDataHyperloopManager::ApplyAnswer(const CHyperloopDto* dto,
                                                             const std::shared_ptr<CModifiedDataDto>& delta) {
    const bool newData =
        data->NeedDataFromServer && dto && dto->CurrentRequirement.TaskOrder > data->CurrentRequirements.TaskOrder;
    if (dto)
        data->UpdateData(*dto, EPlayerDataType::Remote);
    if (!modifiedDataHandler->SyncData(delta))
        return std::nullopt;
    return newData;
}

void CPlayerDataHyperloopManager::RaiseNewData() {
    OnActivateResponseHitWithNewData.Invoke();
    OnActivateResponseHitWithNewData.RemoveAllListeners();
}

EHyperloopErrorState CPlayerDataHyperloopManager::RequestActivateHyperloop(bool onSpeedup, CParticleSource source) {
    // A train in the city already is not called again, which the server refuses, also for a speed-up.
    if (IsHyperloopInCity())
        return EHyperloopErrorState::NotAvailable;
    CHitActivateHyperloopRequest request;
    request.DoCheckDataConsistencyBeforeResponseArrived = !doUnlockHyperloop;
    request.IsSpeedUpped = onSpeedup;
    CBaseRequestData::Stamp(request);
    const int64_t t = request.ClientTime;
    if (onSpeedup) {
        const int price = CConfigStaticHyperloop::GetSpeedupPrice(NextAvailableTime() - t);
        if (!currencies->HaveCurrency({ECurrency::HardCurrency, price}))
            return EHyperloopErrorState::NotEnoughCurrency;
        currencies->SpendCurrency(ECurrency::HardCurrency, price, source);
    } else if (t < NextAvailableTime()) {
        return EHyperloopErrorState::NotAvailable;
    }
    data->ActivateHyperloop(t);
    if (!doUnlockHyperloop) {
        SetState(InCityState());
        SetTimerForNextState(EHyperloopState::Waiting);
    }
    RequestNotifications();
    const bool needData = data->NeedDataFromServer;
    hits->Hit(std::move(request), needData)
        .SuccessCallback({this,
                          [this](const CHitActivateHyperloopResponse& response) {
                              const std::optional<bool> newData =
                                  ApplyAnswer(response.Data.get(), response.ModifiedDataDto);
                              if (!newData)
                                  return;
                              if (doUnlockHyperloop) {
                                  SetState(InCityState());
                                  SetTimerForNextState(EHyperloopState::Waiting);
                                  doUnlockHyperloop = false;
                              }
                              if (*newData)
                                  RaiseNewData();
                          }})
        .Go();
    return needData ? EHyperloopErrorState::NeedNewPlayerData : EHyperloopErrorState::EverythingOk;
}

EHyperloopErrorState CPlayerDataHyperloopManager::RequestClaimRewards(const CRewardsParticleSource& source,
                                                                      bool isClaim) {
    // Only a train in the city is loaded or sent on; the server refuses any other claim.
    if (!IsHyperloopInCity())
        return EHyperloopErrorState::NotAvailable;
    CHitClaimHyperloopRequest request;
    request.SkipHyperloop = !isClaim;
    CBaseRequestData::Stamp(request);
    if (isClaim) {
        const CPlayerDataHyperloopRequirements& requirements = data->CurrentRequirements;
        for (const SMaterial& material : requirements.RequiredMaterials) {
            if (!materials->HaveMaterial(material)) {
                Log::Error("Not enough:{0} for hyperloop requirement task order:{1}", material.Id,
                           requirements.TaskOrder);
                return EHyperloopErrorState::NotEnoughMaterial;
            }
        }
        const CPlayerDataHyperloopRequirements paid = requirements;  // the claim below may replace them
        // The train leaves with its load: unloading it must not show it as half loaded on the way.
        unloading = true;
        for (const SMaterial& material : paid.RequiredMaterials)
            materials->AddMaterial(material.Id, -material.Value, {});
        for (const SMaterial& reward : paid.Rewards.Materials)
            if (reward.Id != EMaterialId::None && reward.Value > 0)
                materials->AddMaterial(reward.Id, reward.Value, source ? source(reward.Id) : CParticleSource());
        unloading = false;
        if (storyProgression)
            storyProgression->AddRequirementProgress(EStoryProgressionRequirement::DispatchHyperloop, 1);
        if (challenges)
            challenges->AddChallengeProgress(EChallengeId::DispatchHyperloop, 1);
    }
    data->CompleteHyperloop(request.ClientTime, isClaim);
    SetState(EHyperloopState::Waiting);
    SetTimerForNextState(EHyperloopState::ReadyToActivate);
    RequestNotifications();
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this](const CHitClaimHyperloopResponse& response) {
                              const std::optional<bool> newData =
                                  ApplyAnswer(response.HyperloopData.get(), response.ModifiedData);
                              if (!newData)
                                  return;
                              CAnalytics::HyperloopDispatch(progress->Level());
                              if (*newData)
                                  RaiseNewData();
                          }})
        .Go();
    return EHyperloopErrorState::EverythingOk;
}

void CPlayerDataHyperloopManager::SyncData(const CHyperloopDto* dto) {
    if (dto)
        data->UpdateData(*dto, EPlayerDataType::Remote);
    if (currentState == EHyperloopState::LockedBehindLevel &&
        progress->Level() == CConfigStaticHyperloop::MinHyperloopLevel)
        SetState(EHyperloopState::ReadyToActivate);
}

}  // namespace Brinmoor
