#include "server/events/CServerLeague.h"

#include "engine/base/CRandom.h"
#include "server/contracts/CLeagueContracts.h"
#include "server/contracts/CSideContracts.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/core/CDayRefresh.h"
#include "server/core/CLevelClaims.h"
#include "server/dispatch/CSettledTrips.h"
#include "server/events/CCompetitorDetails.h"
#include "server/events/CRivals.h"
#include "server/events/CServerLeagueShop.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CTutorialMoves.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/League.h"
#include "serverdata/rules/CDispatchTrips.h"
#include "serverdata/rules/LeagueRules.h"

#include <algorithm>

namespace LocalServer::Leagues {

namespace {

constexpr int64_t secondsPerDay = 86400;
/// A rival league contract's points, as the player's own are drawn.
constexpr int leastContractPoints = 40;
constexpr int mostContractPoints = 59;

int32_t Mixed(int32_t seed, int64_t salt) {
    return static_cast<int32_t>(static_cast<uint32_t>(seed) * 2654435761u + static_cast<uint32_t>(salt));
}

/// The rivals' public ids carry their group and their seat, from which they are drawn again.
std::string RivalUid(const std::string& group, int seat) {
    return fmt::format("{0}-{1:02}", group, seat);
}

int64_t PeriodStart(const CLeagueDto& league) {
    const CLeagueData* config = CConfigStatic::Leagues().GetLeague(league.CurrentLeague);
    return league.LeagueEndTime - (config ? config->DurationInDays : 0) * secondsPerDay;
}

/// The frames of the leagues up to the group's own, which its companies have earned.
std::vector<ECompanyIconFrame> LeagueFrames(ELeague league) {
    static constexpr std::pair<ELeague, ECompanyIconFrame> earned[] = {
        {ELeague::Wood1, ECompanyIconFrame::Wood_Frame1},     {ELeague::Wood2, ECompanyIconFrame::Wood_Frame2},
        {ELeague::Wood3, ECompanyIconFrame::Wood_Frame3},     {ELeague::Bronze1, ECompanyIconFrame::Bronze_Frame1},
        {ELeague::Bronze2, ECompanyIconFrame::Bronze_Frame2}, {ELeague::Bronze3, ECompanyIconFrame::Bronze_Frame3},
        {ELeague::Silver1, ECompanyIconFrame::Silver_Frame1}, {ELeague::Silver2, ECompanyIconFrame::Silver_Frame2},
        {ELeague::Silver3, ECompanyIconFrame::Silver_Frame3}, {ELeague::Gold1, ECompanyIconFrame::Gold_Frame1},
        {ELeague::Gold2, ECompanyIconFrame::Gold_Frame2},     {ELeague::Gold3, ECompanyIconFrame::Gold_Frame3}};
    std::vector<ECompanyIconFrame> frames;
    for (const auto& [step, frame] : earned)
        if (step <= league)
            frames.push_back(frame);
    return frames;
}

/// The group's rivals: each of their actions a league contract, about as many a day as the league pays coins for.
CRivals GroupRivals(const CLeagueDto& league) {
    const CLeagueData* config = CConfigStatic::Leagues().GetLeague(league.CurrentLeague);
    return CRivals(CServerData::GetDeterministicHashCode(league.LeagueGuid),
                   {.start = PeriodStart(league),
                    .lock = league.LeagueLockTime,
                    .stepMin = leastContractPoints,
                    .stepMax = mostContractPoints,
                    .actionsPerDay = static_cast<float>(config ? config->MaxDailyRewardedContracts : 0)},
                   {LeagueFrames(league.CurrentLeague)});
}

CCompetitionPlayerDto OwnRow(const CTransportUserInfoDto& state, int points, int64_t at) {
    return {.Name = state.Profile ? state.Profile->Name : "",
            .IsOnline = true,
            .Points = points,
            .PointsChangeTime = at,
            .PublicUid = state.Profile ? state.Profile->PublicUid : ""};
}

CLeagueComplementDto Complement(const CLeagueDto& league, std::vector<CCompetitionPlayerDto> players) {
    CLeagueComplementDto complement;
    static_cast<CLeagueStandingDto&>(complement) = league;
    complement.ModifiedPlayers = std::move(players);
    return complement;
}

int OwnRank(const CLeagueDto& league, const std::string& publicUid) {
    std::vector<CCompetitionPlayerDto> players = league.Players.value_or(std::vector<CCompetitionPlayerDto>{});
    SortCompetitors(players);
    const auto found = std::ranges::find(players, publicUid, &CCompetitionPlayerDto::PublicUid);
    return found == players.end() ? static_cast<int>(players.size()) - 1 : static_cast<int>(found - players.begin());
}

/// A league's dispatchers work for the player while it plays in a league that gives them: those of the league left
/// behind leave at the claim (a trip under way is still finished), then those of the league reached are hired for
/// good, so that one that both leagues give leaves and comes back, as the client sees it.
void SwapDispatchers(CPlayerSession& session, ELeague left, ELeague reached) {
    CTransportUserInfoDto& state = session.State();
    if (!state.Dispatchers)
        state.Dispatchers.emplace();
    std::vector<CDispatcherItemDto>& hired = *state.Dispatchers;
    const int64_t now = session.Now();
    if (const CLeagueData* from = CConfigStatic::Leagues().GetLeague(left))
        for (const EDispatcher id : from->Reward.Dispatchers) {
            const auto held = std::ranges::find(hired, id, &CDispatcherItemDto::Id);
            if (held == hired.end())
                continue;
            held->ExpirationTime = now;
            session.ChangedDispatcher(id);
        }
    if (const CLeagueData* to = CConfigStatic::Leagues().GetLeague(reached))
        for (const EDispatcher id : to->Reward.Dispatchers) {
            auto held = std::ranges::find(hired, id, &CDispatcherItemDto::Id);
            std::optional<int64_t> before;
            if (held == hired.end())
                held = hired.insert(hired.end(), {.Id = id, .Status = EDispatcherStatus::Free});
            else
                before = held->ExpirationTime;
            held->ExpirationTime = CDispatchTrips::ExpiryAfterGrant(before, now, CDispatchTrips::Forever);
            session.ChangedDispatcher(id);
            CStoryProgressionCount(session).HiredDispatcher(id);
        }
}

CHitGetLeagueResultsResponse Results(CRequestContext& context, const CHitGetLeagueResultsRequest&) {
    CPlayerSession session(context);
    CLeagueDto* league = session.State().League.get();
    if (!league || league->CurrentLeague == ELeague::None || session.Now() < league->LeagueLockTime)
        return session.Refuse(EErrorState::InternalHitError);
    AdvanceRivals(session.State(), league->LeagueLockTime);
    CHitGetLeagueResultsResponse response;
    response.FinalStandings = league->Players.value_or(std::vector<CCompetitionPlayerDto>{});
    SortCompetitors(response.FinalStandings);
    session.Save();
    return response;
}

CHitClaimLeagueRewardResponse Claim(CRequestContext& context, const CHitClaimLeagueRewardRequest&) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CLeagueDto* league = state.League.get();
    if (!league || league->CurrentLeague == ELeague::None || session.Now() <= league->LeagueEndTime)
        return session.Refuse(EErrorState::InternalHitError);
    AdvanceRivals(state, league->LeagueLockTime);
    const int rank = OwnRank(*league, state.Profile->PublicUid);
    const ELeague ended = league->CurrentLeague;
    // Each period is claimed once, so a first place counts once for the company's emblems.
    if (rank == 0 && state.Progress)
        ++state.Progress->FirstPlaceLeaguePlacementsCount;
    if (!session.Credit({ECurrency::LeagueCoin, CConfigStatic::Leagues().GetLeagueCoinReward(rank, ended)},
                        ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    // The next period starts at the claim: one that started at the old end might be over already for a player who
    // comes back late, and would demote through periods never played.
    StartPeriod(state, LeagueRules::LeagueAfter(ended, rank), session.Now(),
                Mixed(CServerData::GetDeterministicHashCode(league->LeagueGuid), rank));
    SwapDispatchers(session, ended, state.League->CurrentLeague);
    LeagueContracts::Drop(state);
    // A trip to one of the season's contracts ends with it, here and in the client, which frees those dispatchers
    // when it drops the contracts on this answer.
    for (const EDispatcher freed : EndTripsToContractsGone(state))
        session.ChangedDispatcher(freed);
    LeagueContracts::Fill(session);
    CHitClaimLeagueRewardResponse response;
    session.Delta().UnseenLeagueData = std::make_shared<CLeagueComplementDto>(
        Complement(*state.League, state.League->Players.value_or(std::vector<CCompetitionPlayerDto>{})));
    response.ModifiedData = session.Finish();
    response.ContractsData = state.Contracts;
    return response;
}

/// A company of the player's group; an id from elsewhere has no detail, which the client reads as unavailable.
CHitGetLeaguePlayerDetailResponse Detail(CRequestContext& context, const CHitGetLeaguePlayerDetailRequest& request) {
    CPlayerSession session(context);
    const CTransportUserInfoDto& state = session.State();
    CHitGetLeaguePlayerDetailResponse response;
    if (state.League && state.League->Players)
        response.PlayerDetail = CompetitorDetail(state, *state.League->Players, request.PlayerPublicUid, session.Now(),
                                                 context.accounts.Country(session.Player()));
    return response;
}

/// The league tutorial only moves on, as the pass's does.
CHitSetLeagueTutorialStateResponse SetTutorial(CRequestContext& context,
                                               const CHitSetLeagueTutorialStateRequest& request) {
    CPlayerSession session(context);
    const std::optional<ETutorialStateLeagues> stored = TutorialMoves::Advance(session.State(), request.State);
    if (!stored)
        return session.Refuse(EErrorState::InternalHitError);
    CHitSetLeagueTutorialStateResponse response;
    response.State = *stored;
    session.Save();
    return response;
}

}  // namespace

void StartPeriod(CTransportUserInfoDto& state, ELeague league, int64_t start, int32_t seed) {
    const CLeagueData* config = CConfigStatic::Leagues().GetLeague(league);
    auto next = std::make_shared<CLeagueDto>();
    next->CurrentLeague = league;
    next->HighestAchievedLeague = state.League ? std::max(state.League->HighestAchievedLeague, league) : league;
    next->LeagueGuid = fmt::format("league-{0:08x}", static_cast<uint32_t>(seed));
    next->LeagueEndTime = start + (config ? config->DurationInDays : 0) * secondsPerDay;
    next->LeagueLockTime = next->LeagueEndTime - LockBeforeEndSeconds;
    const CRivals rivals = GroupRivals(*next);
    std::vector<CCompetitionPlayerDto> players{OwnRow(state, 0, start)};
    for (int seat = 1; seat < CConfigStaticLeagues::MaxPlayersInLeague; ++seat)
        players.push_back(rivals.Row(seat, RivalUid(next->LeagueGuid, seat), start));
    next->Players = std::move(players);
    state.League = std::move(next);
}

bool StartIfDue(CTransportUserInfoDto& state, int64_t now) {
    if (!state.Progress || state.Progress->Level < CConfigStaticLeagues::UnlockLevel ||
        (state.League && state.League->CurrentLeague != ELeague::None))
        return false;
    const int32_t seed = state.Profile ? state.Profile->GlobalSeed : 0;
    StartPeriod(state, CConfigStaticLeagues::LowestLeague, now, Mixed(seed, now / secondsPerDay));
    state.LeagueShop = std::make_shared<CPlayerDataLeagueShopDto>(LeagueShop::Stock(state, now));
    return true;
}

std::vector<CCompetitionPlayerDto> AdvanceRivals(CTransportUserInfoDto& state, int64_t now) {
    std::vector<CCompetitionPlayerDto> changed;
    CLeagueDto* league = state.League.get();
    if (!league || !league->Players)
        return changed;
    const CRivals rivals = GroupRivals(*league);
    const int64_t at = std::min(now, league->LeagueLockTime);
    const std::string prefix = league->LeagueGuid + "-";
    for (CCompetitionPlayerDto& player : *league->Players) {
        if (state.Profile && player.PublicUid == state.Profile->PublicUid && player.Points != league->LeaguePoints) {
            player.Points = league->LeaguePoints;
            player.PointsChangeTime = at;
            changed.push_back(player);
        }
        if (!player.PublicUid.starts_with(prefix))
            continue;
        CCompetitionPlayerDto moved =
            rivals.Row(std::atoi(player.PublicUid.c_str() + prefix.size()), player.PublicUid, at);
        if (moved.IsEqual(player) && moved.PointsChangeTime == player.PointsChangeTime)
            continue;
        player = std::move(moved);
        changed.push_back(player);
    }
    return changed;
}

void Changed(CPlayerSession& session) {
    CTransportUserInfoDto& state = session.State();
    if (!state.League)
        return;
    std::vector<CCompetitionPlayerDto> moved = AdvanceRivals(state, session.Now());
    session.Delta().UnseenLeagueData =
        std::make_shared<CLeagueComplementDto>(Complement(*state.League, std::move(moved)));
}

void AddLeagueHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitGetLeagueResultsRequest>(Results);
    handlers.Add<CHitClaimLeagueRewardRequest>(Claim);
    handlers.Add<CHitGetLeaguePlayerDetailRequest>(Detail);
    handlers.Add<CHitSetLeagueTutorialStateRequest>(SetTutorial);
}
REGISTER_HANDLERS(AddLeagueHandlers);

namespace {

/// A league that the day starts has its contracts at once, none of the day collected yet.
void StartLeagueDay(CTransportUserInfoDto& state, int64_t now) {
    if (StartIfDue(state, now) && state.Contracts && state.Progress)
        CSideContracts(state, now).FillLeaguePositions(state.League->CurrentLeague, 0);
}
REGISTER_DAY_REFRESH(StartLeagueDay);

/// The league that the level opens comes with the claim, with its shop.
void StartLeagueAtLevel(CPlayerSession& session, int, CHitClaimLevelResponse& response) {
    CTransportUserInfoDto& state = session.State();
    if (!StartIfDue(state, session.Now()))
        return;
    response.LeagueData = state.League;
    response.NewLeagueShop = state.LeagueShop;
    for (CContractItemDto& drawn : LeagueContracts::Fill(session))
        response.NewContracts.Collection.push_back(std::move(drawn));
    if (state.Contracts)
        response.NewContracts.TotalCollectionLenght = static_cast<int>(state.Contracts->Contracts.size());
}
REGISTER_LEVEL_CLAIM(StartLeagueAtLevel);

}  // namespace

}  // namespace LocalServer::Leagues
