/*
 * Runs the welcome track on the client: a claim pays the next reward or shows its vehicle, moves
 * the claimed day on locally and sends a request whose answer fills the server's copy. Currency
 * and buildings are paid at once and go through Record in the same call; a vehicle the player
 * lacks is left to a callback that runs when it is collected. The recorded day and the request
 * share one stamped time, so stamping comes before both. Construct must run before any claim, as
 * the bindings are an empty optional until then.
 */
#include "game/pass/model/CPlayerDataDailyRewards.h"

#include "engine/base/CSharedRandom.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/CServerData.h"

namespace Brinmoor {

using namespace ServerData;

CPlayerDataDailyRewards::CPlayerDataDailyRewards(const CDailyRewardsDto& dto)
    : ClaimedDay(dto.ClaimedDay), LastAvailableClaimDay(dto.LastAvailableClaimDay) {}

// `type` picks the copy that is written: OnClaimed passes Remote, so the values predicted by
// SetNextRewardClaimed stay in the local copy.
void CPlayerDataDailyRewards::UpdateData(const CDailyRewardsDto& dto, EPlayerDataType type) {
    ClaimedDay.UpdateValue(dto.ClaimedDay, type);
    LastAvailableClaimDay.UpdateValue(dto.LastAvailableClaimDay, type);
}

void CPlayerDataDailyRewards::SetNextRewardClaimed(int64_t clientTime, int64_t timeZoneOffset) {
    // A new player's -1 becomes 0, the index of the first reward.
    ClaimedDay.UpdateValue(ClaimedDay.LocalValue + 1, EPlayerDataType::Local);
    LastAvailableClaimDay.UpdateValue(CServerData::EpochDays(clientTime, timeZoneOffset), EPlayerDataType::Local);
}

// The index counts from 0, so index + 1 is the number of claimed days: with seven rewards, 5 gives
// 6 and the track goes on, 6 gives 7 and it is over.
bool CPlayerDataDailyRewardsManager::AllRewardsClaimed() const {
    return ClaimedDayIndex() + 1 >= CConfigStatic::DailyRewards().GetRewardsCount();
}

// Neither this nor ClaimReward compares LastAvailableClaimDay with today, so a caller that wants
// one claim a day has to do that first.
ERewardId CPlayerDataDailyRewardsManager::NextReward() const {
    return CConfigStatic::DailyRewards().GetDailyReward(ClaimedDayIndex() + 1);
}

// One kind of reward is handled per claim: vehicle before currency, currency before buildings. A
// reward without a config entry matches no branch and is still recorded, so ask AllRewardsClaimed
// first.
EDailyRewardState CPlayerDataDailyRewardsManager::ClaimReward(CParticleSource particleSource) {
    const ERewardId rewardId = NextReward();
    const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(rewardId);
    // Static, so successive claims draw successive values of one sequence.
    static constinit OrvelEngine::CSharedRandom random("welcome reward seed");
    const int rewardGuidSeed = random->Next(2147483647);
    CClaimDailyRewardRequest request;
    // AddBuilding below gets the same number, so client and server work from one seed.
    request.RewardGuidSeed = rewardGuidSeed;

    EDailyRewardState result = EDailyRewardState::RewardClaimed;
    if (reward && !reward->vehicles.empty()) {
        const EVehicleId vehicle = reward->vehicles.front().vehicleId;
        if (!bindings->vehicles.HasVehicle(vehicle)) {
            // Nothing is recorded yet: until the player collects, the claimed day is unchanged and
            // NextReward still names this vehicle. The lambda is mutable because Stamp writes into
            // its own copy of the request.
            bindings->screens.LoadCrateOpening(
                vehicle, bindings->vehicles.GetVehicleRegion(vehicle),
                Platform::Action(this, [this, rewardId, request]() mutable {
                    // The player may have watched the vehicle for longer than the server lets a request's time be
                    // off: the claim carries the time it is sent, and that time's day is the one recorded.
                    CBaseRequestData::Stamp(request);
                    data->SetNextRewardClaimed(request.ClientTime, bindings->profile.TimeZoneOffset());
                    bindings->hits.Hit(request, false)
                        .SuccessCallback(Platform::Callback<const CClaimDailyRewardResponse&>(
                            this,
                            [this, rewardId](const CClaimDailyRewardResponse& response) {
                                OnClaimed(rewardId, response);
                                // Either level may be absent, and then there is nothing to
                                // confirm.
                                if (response.QueuedRewards && response.QueuedRewards->QueuedReward)
                                    bindings->queuedRewards.ConfirmReward(
                                        std::make_shared<CPlayerQueuedReward>(*response.QueuedRewards->QueuedReward));
                            }))
                        .Go();
                    // Outside the success callback, so the player leaves the showcase even when
                    // the claim gets no successful answer.
                    bindings->screens.LoadPreviousGameMode();
                }));
            // Returning here bypasses Record, which would count the day before the vehicle is
            // collected, and the callback would count it again.
            return EDailyRewardState::WaitingForPlayerAction;
        }
        // The day is still recorded, as for a building: else it would stay unclaimed and hold back every later day.
        Platform::Log::Error("Welcome reward is not added, player already owns vehicle:{0}", vehicle);
        result = EDailyRewardState::RewardAlreadyObtained;
    } else if (reward && !reward->reward.empty()) {
        const SCurrencyReward& entry = reward->reward.front();
        const int amount = entry.GetCurrency(bindings->progress.HighestUnlockedRegion(), false).Value();
        bindings->currencies.AddCurrencyAmount(entry.currency, amount, particleSource);
    } else if (reward) {
        // The first building already owned ends the loop: those before it stay added, those after
        // it are not.
        for (const CRewardBuilding& building : reward->buildings) {
            if (bindings->city.HasBuilding(building.buildingId)) {
                Platform::Log::Error("Welcome reward is not added, player already owns building:{0}",
                                     building.buildingId);
                result = EDailyRewardState::RewardAlreadyObtained;
                break;
            }
            bindings->city.AddBuilding(building.buildingId, rewardGuidSeed, particleSource, -1);
        }
    }
    // Must precede Record, which takes the claim's day from the request's ClientTime.
    CBaseRequestData::Stamp(request);
    Record(rewardId, std::move(request));
    return result;
}

// The request is moved into the hit, so its time has to be read by the two calls before that.
void CPlayerDataDailyRewardsManager::Record(ERewardId rewardId, CClaimDailyRewardRequest request) {
    data->SetNextRewardClaimed(request.ClientTime, bindings->profile.TimeZoneOffset());
    UpdateNotifications(rewardId, request.ClientTime);
    bindings->hits.Hit(std::move(request), false)
        .SuccessCallback(Platform::Callback<const CClaimDailyRewardResponse&>(
            this, [this, rewardId](const CClaimDailyRewardResponse& response) { OnClaimed(rewardId, response); }))
        .Go();
}

void CPlayerDataDailyRewardsManager::OnClaimed(ERewardId rewardId, const CClaimDailyRewardResponse& response) {
    if (response.DailyRewardsData)
        data->UpdateData(*response.DailyRewardsData, EPlayerDataType::Remote);
    bindings->peers.SyncPityGacha(response.PityGachaInfo.get());
    // The claim reaches analytics only when SyncData returns true for the answer's data.
    if (bindings->modifiedDataHandler.SyncData(response.ModifiedData))
        CAnalytics::WelcomeRewardClaim(rewardId);
}

void CPlayerDataDailyRewardsManager::UpdateNotifications(ERewardId currentReward, int64_t clientTime) {
    if (currentReward != ERewardId::DailyRewardsDay1)
        return;
    // The next local midnight, in the same clock as `clientTime`.
    const int64_t offset = bindings->profile.TimeZoneOffset();
    // With an offset of 7200 and a time of 1000000, the local time 1007200 lies in day 11; day 12
    // starts at 1036800 local, which leaves a delay of 1036800 - 7200 - 1000000 = 29600 seconds.
    const int64_t nextDay = CServerData::EpochDays(clientTime, offset) + 1;
    bindings->peers.SetWelcomeRewardNotification(nextDay * 86400 - offset - clientTime);
}

bool Walk(const CWalk& walk, const CPlayerDataDailyRewards& part) {
    constexpr std::string_view owner = "CPlayerDataDailyRewards";
    // The chain stops at the first cell for which Cell returns false, so later cells are then not
    // visited.
    return walk.Cell("ClaimedDay", part.ClaimedDay, owner) &&
           walk.Cell("LastAvailableClaimDay", part.LastAvailableClaimDay, owner);
}

}  // namespace Brinmoor
