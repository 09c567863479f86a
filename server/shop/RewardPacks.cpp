// The reward packs: when one comes, and the claim of its days. A day's currencies are credited as the card shows them,
// scaled for the player's highest region with the top screws' modifier; its crate joins the reward queue and is
// drawn when the crate opening reveals it.

#include "server/shop/RewardPacks.h"

#include "engine/base/CRandom.h"
#include "server/CDatabase.h"
#include "server/CHitHandlers.h"
#include "server/core/CDayRefresh.h"
#include "server/crates/CRewardQueue.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/protocol/messages/Rewards.h"

#include <algorithm>

namespace LocalServer::RewardPacks {
namespace {

constexpr int32_t luckyDaySalt = 0x1d4c;

int DaysOf(ESpecialRewardPack id) {
    const CConfigSpecialRewardPack* pack = CConfigStatic::Rewards().GetSpecialRewardPack(id);
    return pack ? static_cast<int>(pack->RewardIds.size()) : 0;
}

std::vector<CSpecialRewardPackDto>* PacksOf(CTransportUserInfoDto& state) {
    return state.StoreSortiment ? &state.StoreSortiment->SpecialRewardPacks : nullptr;
}

/// Puts the pack in place of an earlier one of its kind.
void Give(CTransportUserInfoDto& state, ESpecialRewardPack id, int64_t now) {
    if (!state.StoreSortiment)
        state.StoreSortiment = std::make_shared<CPlayerDataShopSortimentDto>();
    std::vector<CSpecialRewardPackDto>& packs = state.StoreSortiment->SpecialRewardPacks;
    std::erase_if(packs, [id](const CSpecialRewardPackDto& pack) { return pack.PackId == id; });
    packs.push_back(Fresh(id, now));
}

/// Credits the day's currencies and queues its crates.
bool GrantDay(CPlayerSession& session, CRewardQueue& queue, const CConfigSpecialRewardPackReward& day) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    const ERegion highest = session.State().Progress->HighestUnlockedRegion;
    for (const ERewardId id : day.RewardIds) {
        if (!rewards.IsRewardDefined(id))
            return false;
        if (const auto* constant = dynamic_cast<const CRewardConstant*>(&rewards[id])) {
            for (const SCurrencyReward& currency : constant->reward)
                if (!session.Credit(currency.GetModifiedCurrency(highest, true), ESpendCurrencySource::None, id))
                    return false;
        } else if (!queue.Grant(id, {.region = ERegion::None})) {
            return false;
        }
    }
    return true;
}

/// The pack's next day, once 18 hours have passed since the last claim by the client's clock (the server's when the
/// client's is not plausible). A pack that is not held, not yet made or all claimed is refused, as is an early day.
CHitClaimSpecialRewardPackResponse Claim(CRequestContext& context, const CHitClaimSpecialRewardPackRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    std::vector<CSpecialRewardPackDto>* packs = PacksOf(state);
    const auto pack = packs ? std::ranges::find(*packs, request.PackId, &CSpecialRewardPackDto::PackId)
                            : std::vector<CSpecialRewardPackDto>::iterator();
    if (!packs || pack == packs->end() || !state.Progress || pack->LastGenerationTime <= 0)
        return session.Refuse(EErrorState::InternalHitError);
    const int day = pack->ClaimedIndex + 1;
    const int64_t claimTime = session.IsPlausibleClientTime(request) ? request.ClientTime : session.Now();
    if (day < 0 || day >= DaysOf(pack->PackId) ||
        claimTime < pack->LastClaimTime + CConfigStaticRewards::SpecialPackDayInterval)
        return session.Refuse(EErrorState::InternalHitError);
    CRewardQueue queue(session);
    const CConfigSpecialRewardPack& config = *CConfigStatic::Rewards().GetSpecialRewardPack(pack->PackId);
    if (!GrantDay(session, queue, config.RewardIds[static_cast<size_t>(day)]))
        return session.Refuse(EErrorState::InternalHitError);
    queue.RevealNext();
    pack->ClaimedIndex = day;
    pack->LastClaimTime = claimTime;

    CHitClaimSpecialRewardPackResponse response;
    response.PackId = pack->PackId;
    response.ClaimedIndex = day;
    response.QueuedRewards = queue.Copy();
    response.PityGachaInfo = CRewardQueue::Pity(state);
    response.ModifiedData = session.Finish();
    return response;
}

void AddRewardPackHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitClaimSpecialRewardPackRequest>(Claim);
}

}  // namespace

REGISTER_HANDLERS(AddRewardPackHandlers);

CSpecialRewardPackDto Fresh(ESpecialRewardPack id, int64_t now) {
    // Before the packs of the day's offers, which count from 0.
    return {.PackId = id,
            .ClaimedIndex = -1,
            .LastGenerationTime = now,
            .LastClaimTime = now - CConfigStaticRewards::SpecialPackDayInterval,
            .SortingOrder = -static_cast<int>(id)};
}

bool HoldsUnfinished(const CTransportUserInfoDto& state, ESpecialRewardPack id) {
    if (!state.StoreSortiment)
        return false;
    return std::ranges::any_of(state.StoreSortiment->SpecialRewardPacks, [id](const CSpecialRewardPackDto& pack) {
        return pack.PackId == id && pack.LastGenerationTime > 0 && pack.ClaimedIndex + 1 < DaysOf(id);
    });
}

bool Schedule(CTransportUserInfoDto& state, std::optional<int> lastDay, int64_t now) {
    if (!lastDay || !state.Progress || state.Progress->Level < minLevel)
        return false;
    const int today = CDayRefresh::DayOf(state, now);
    if (today <= *lastDay)
        return false;
    bool given = false;
    if (today - *lastDay >= awayDaysForWelcomeBack && !HoldsUnfinished(state, ESpecialRewardPack::WelcomeBack)) {
        Give(state, ESpecialRewardPack::WelcomeBack, now);
        given = true;
    }
    OrvelEngine::CRandom draw(CDayRefresh::DaySeed(state, now, luckyDaySalt));
    if (draw.Next(luckyDayOdds) == 0 && !HoldsUnfinished(state, ESpecialRewardPack::LuckyDay)) {
        Give(state, ESpecialRewardPack::LuckyDay, now);
        given = true;
    }
    return given;
}

bool ScheduleOnConnect(CDatabase& database, int64_t player, CTransportUserInfoDto& state, int64_t now) {
    CStatement select(database, "SELECT refreshed_day FROM player_states WHERE player_id = ?");
    const std::optional<int64_t> last = select.Bind(1, player).Step() ? select.OptionalInt(0) : std::nullopt;
    return Schedule(state, last ? std::optional<int>(static_cast<int>(*last)) : std::nullopt, now);
}

}  // namespace LocalServer::RewardPacks
