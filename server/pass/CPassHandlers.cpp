// The lucky wheel's spins and the welcome rewards. The client pays both itself, from the same tables and the same
// seeded wheel, so the server replays each claim by those rules and refuses one that they do not allow.

#include "server/CHitHandlers.h"
#include "server/crates/CRewardQueue.h"
#include "server/events/CServerChallenges.h"
#include "server/pass/PassDay.h"
#include "server/player/CPlayerSession.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Pass.h"

#include <algorithm>

namespace LocalServer {
namespace {

/// A run of spins fits today's wheel only when it starts where the last one ended and stays within the day's limit,
/// which is the server's own: the client's `MaxDailySpins` is only what it believes.
bool IsPlausibleRun(const CLuckyWheelDataDto& wheel, const CClaimLuckyWheelRequest& request, int maxDailySpins) {
    return request.SpinsCount >= 1 && request.StartSpin == wheel.ExecutedSpins &&
           request.MaxDailySpins == maxDailySpins && request.SpinsCount <= maxDailySpins - wheel.ExecutedSpins;
}

CClaimLuckyWheelResponse SpinLuckyWheel(CRequestContext& context, const CClaimLuckyWheelRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.LuckyWheel || !state.Progress || state.Progress->Level < CConfigStaticLuckyWheel::UnlockLevel)
        return session.Refuse(EErrorState::InternalHitError);
    CLuckyWheelDataDto& wheel = *state.LuckyWheel;
    const CConfigStaticLuckyWheel& table = CConfigStatic::LuckyWheel();
    const int maxDailySpins = table.GetVariant(0).MaxDailySpins;
    if (!IsPlausibleRun(wheel, request, maxDailySpins))
        return session.Refuse(EErrorState::InternalHitError);
    // The day's wheel stays the one made at its start: perfect spins are only counted off at the day refresh.
    const CConfigLuckyWheelPreset day = table.GenerateWheel({wheel.Seed, maxDailySpins, wheel.PerfectSpins});
    for (const SCurrency& reward :
         table.ComputeRewards(day, request.StartSpin, request.SpinsCount, state.Progress->HighestUnlockedRegion))
        if (!session.Credit(reward, ESpendCurrencySource::None))
            return session.Refuse(EErrorState::InternalHitError);
    wheel.ExecutedSpins += request.SpinsCount;
    // Every spin after the day's free ones is paid with an advert. The wheel's own limit says how many: its allowance
    // is spent as the client spends it, but at 0 it stops no spin.
    if (const int adverts =
            request.StartSpin + request.SpinsCount - std::max(request.StartSpin, CConfigStaticLuckyWheel::FreeSpins);
        adverts > 0)
        TakeAdverts(session, EAdType::LuckyWheel, adverts);
    Challenges::Count(session, EChallengeId::SpinOneLuckyWheel, request.SpinsCount);
    if (wheel.ExecutedSpins >= maxDailySpins)
        Challenges::Count(session, EChallengeId::SpinWholeLuckyWheel, 1);
    CClaimLuckyWheelResponse response;
    response.WheelDataDto = std::make_shared<CLuckyWheelDataDto>(wheel);
    response.ModifiedData = session.Finish();
    return response;
}

/// The amount of a welcome reward's currency; the table's amounts are fixed, so the client reaches the same.
std::optional<SCurrency> WelcomeCurrency(const CRewardConstant& reward, ERegion region) {
    if (reward.reward.empty())
        return std::nullopt;
    const SCurrencyReward& entry = reward.reward.front();
    return SCurrency{entry.currency, entry.GetCurrency(region, false).Value()};
}

CClaimDailyRewardResponse ClaimDailyReward(CRequestContext& context, const CClaimDailyRewardRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.DailyRewards || !state.Profile || !state.Progress || request.RewardGuidSeed < 0 ||
        !session.IsPlausibleClientTime(request))
        return session.Refuse(EErrorState::InternalHitError);
    CDailyRewardsDto& track = *state.DailyRewards;
    const int today = CServerData::EpochDays(request.ClientTime, state.Profile->TimeZoneOffset);
    const int next = track.ClaimedDay + 1;
    const CConfigStaticDailyRewards& days = CConfigStatic::DailyRewards();
    // One claim a local day, and none past the track's end.
    if (next < 0 || next >= days.GetRewardsCount() || (track.ClaimedDay >= 0 && today <= track.LastAvailableClaimDay))
        return session.Refuse(EErrorState::InternalHitError);
    const ERewardId rewardId = days.GetDailyReward(next);
    const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(rewardId);
    if (!reward)
        return session.Refuse(EErrorState::InternalHitError);
    CRewardQueue queue(session);
    if (const std::optional<SCurrency> amount = WelcomeCurrency(*reward, state.Progress->HighestUnlockedRegion)) {
        if (!session.Credit(*amount, ESpendCurrencySource::None, rewardId))
            return session.Refuse(EErrorState::InternalHitError);
    } else if (!reward->vehicles.empty()) {
        // A vehicle that the player owns already is not given again, yet the day is recorded all the same, as the
        // client records it, so that the later days are not held back. The client shows the vehicle on its own and
        // confirms the revealed reward at once, so it is this one that is revealed, whatever else waits.
        const EVehicleId vehicle = reward->vehicles.front().vehicleId;
        if (std::ranges::count(state.Vehicles->Vehicles, vehicle, &CVehicleItemDto::Id) == 0)
            queue.RevealAtOnce({.Vehicle = vehicle, .RewardVisual = ERewardVisualId::Crate, .SourceReward = rewardId});
    } else if (!queue.Grant(rewardId, {.buildingSeed = request.RewardGuidSeed})) {
        return session.Refuse(EErrorState::InternalHitError);
    }
    track.ClaimedDay = next;
    track.LastAvailableClaimDay = today;
    CClaimDailyRewardResponse response;
    response.DailyRewardsData = std::make_shared<CDailyRewardsDto>(track);
    response.QueuedRewards = queue.Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

void AddPassHandlers(CHitHandlers& handlers) {
    handlers.Add<CClaimLuckyWheelRequest>(SpinLuckyWheel);
    handlers.Add<CClaimDailyRewardRequest>(ClaimDailyReward);
}

}  // namespace

REGISTER_HANDLERS(AddPassHandlers);

}  // namespace LocalServer
