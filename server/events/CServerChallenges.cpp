/*
 * Turns rows of the challenge config into the player's list of challenges and counts progress on
 * it. Pick chooses rows with a seeded generator, and MakeDaily and MakeSeasonal turn them into
 * challenges whose guids are built from the same inputs. Renew relies on this: it builds the whole
 * list again and recognises by guid the challenges that are already under way. Count then raises
 * progress in the stored list, and Changed copies each raised challenge into the session's delta.
 */
#include "server/events/CServerChallenges.h"

#include "engine/base/CRandom.h"
#include "server/core/CDayRefresh.h"
#include "server/pass/CServerTransportPass.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticChallenges.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/rules/ChallengeRules.h"

#include <algorithm>

namespace LocalServer::Challenges {

namespace {

using ServerData::ChallengeRules::SGate;
using ServerData::ChallengeRules::UnlockLevel;

bool FitsLevel(const CChallengesBase& row, int level) {
    // The minimum is inclusive and the maximum exclusive, and a negative maximum means no upper
    // limit: a range of 5 to 10 fits levels 5 to 9.
    return row.playerLevelRange.min <= level && (row.playerLevelRange.max < 0 || level < row.playerLevelRange.max) &&
           CConfigStatic::Challenges().IsChallengeValidForLevel(row.id, level);
}

CChallengeDto Challenge(const CChallengesBase& row, ERegion region, OrvelEngine::CRandom& random, int64_t unlockTime,
                        std::string guid) {
    // The target is drawn from the generator that Pick has already advanced, so the order of these
    // calls is part of the result: another draw in between would change the targets of a given
    // seed.
    return {.Id = row.id,
            .Type = row.type,
            .Guid = std::move(guid),
            .TargetProgressPoints = random.Next(row.progressPoints.min, row.progressPoints.max + 1),
            .CanBeDoubledForAd = row.canBeDoubleRewarded,
            .UnlockTime = unlockTime,
            .Rewards = row.GetRewards(region, false)};
}

/// The rows of the level that are always given, then as many more as `count` wants, drawn by their priority; each
/// kind of task at most once.
std::vector<const CChallengesBase*> Pick(EChallengeType type, int level, size_t count, OrvelEngine::CRandom& random) {
    const auto* pool = CConfigStatic::Challenges().challengesByType.Find(type);
    std::vector<const CChallengesBase*> picked, chances;
    if (!pool)
        return picked;
    // Compares ids rather than rows, since the pool may hold several rows of one id.
    const auto taken = [&](EChallengeId id) {
        return std::ranges::any_of(picked, [&](auto* p) { return p->id == id; });
    };
    for (const CChallengesBase& row : *pool) {
        if (!FitsLevel(row, level) || taken(row.id))
            continue;
        // Once `count` is reached, further always-included rows are dropped and do not join the
        // draw, so the result never exceeds `count`.
        if (row.isAlwaysIncluded && picked.size() < count)
            picked.push_back(&row);
        else if (!row.isAlwaysIncluded)
            chances.push_back(&row);
    }
    while (picked.size() < count) {
        // Also needed before the first draw: a row may have joined the chances before an
        // always-included row of the same id was picked.
        std::erase_if(chances, [&](auto* row) { return taken(row->id); });
        int total = 0;
        for (const CChallengesBase* row : chances)
            total += std::max(row->GenerationPriority, 1);
        // Each row weighs at least 1, so the total is 0 only when no chances are left; the result
        // is then shorter than `count`.
        if (total == 0)
            break;
        // A weighted draw: with priorities 5, 0 and 3 the weights are 5, 1 and 3, the total 9. A
        // draw of 5 falls to 0 at the first row and to -1 at the second, which is picked.
        int draw = random.Next(total);
        for (const CChallengesBase* row : chances) {
            draw -= std::max(row->GenerationPriority, 1);
            if (draw < 0) {
                picked.push_back(row);
                break;
            }
        }
    }
    // Highest order first, ties as picked. The position matters to the callers: it goes into the
    // guid and chooses a seasonal challenge's unlock day.
    std::ranges::stable_sort(picked, std::greater{}, &CChallengesBase::frontendOrder);
    return picked;
}

// Names a place in the list, not the row that fills it: the row's id is not part of it. The start
// is reduced to its day number, so 172800 gives 2, and the seed is cast to unsigned to print
// without a sign.
std::string GuidOf(EChallengeType type, int64_t start, int32_t seed, size_t index) {
    return fmt::format("{0}-{1}-{2:08x}-{3}", Platform::EnumName(type), start / SecondsPerDay,
                       static_cast<uint32_t>(seed), index);
}

SGate GateOf(const CTransportUserInfoDto& state, int64_t now) {
    const CPlayerDataLiveEventsDto* event = state.LiveEvents.get();
    // Missing progress counts as level 0, and a missing pass or event as not premium and not
    // running. The event runs from its unlock time up to, but not including, its lock time.
    return {.playerLevel = state.Progress ? state.Progress->Level : 0,
            .now = now,
            .passPremium = state.TransportPass && state.TransportPass->Data.PremiumEnabled,
            .eventPremium = event && event->TransportPassData && event->TransportPassData->PremiumEnabled,
            .eventRunning = event && event->LiveEventId != ELiveEvent::None && event->EventUnlockTime <= now &&
                            now < event->EventLockTime};
}

}  // namespace

std::vector<CChallengeDto> MakeDaily(int level, ERegion region, int32_t seed, int64_t dayStart) {
    if (level < UnlockLevel)
        return {};
    OrvelEngine::CRandom random(seed);
    std::vector<CChallengeDto> daily;
    for (const CChallengesBase* row :
         Pick(EChallengeType::Daily, level, CConfigStaticChallenges::DailyChallengesCount, random))
        daily.push_back(
            Challenge(*row, region, random, dayStart, GuidOf(EChallengeType::Daily, dayStart, seed, daily.size())));
    // The special one pays once all the others are claimed.
    CChallengeDto special{
        .Id = EChallengeId::CompleteAnyDailyChallenge,
        .Type = EChallengeType::Daily,
        .Guid = GuidOf(EChallengeType::Daily, dayStart, seed, daily.size()),
        .TargetProgressPoints = static_cast<int>(daily.size()),
        .UnlockTime = dayStart,
        .Rewards = {{ECurrency::SoftCurrency, CConfigStaticChallenges::SpecialChallengeSoftCurrencyReward},
                    {ECurrency::HardKey, CConfigStaticChallenges::SpecialChallengeHardKeyReward}}};
    // Inserted only now, so that its target leaves itself out and its guid takes the index after
    // the last drawn one, although it stands first in the list.
    daily.insert(daily.begin(), std::move(special));
    return daily;
}

std::vector<CChallengeDto> MakeSeasonal(int level, ERegion region, int32_t seed, int64_t seasonStart) {
    if (level < UnlockLevel)
        return {};
    OrvelEngine::CRandom random(seed);
    std::vector<CChallengeDto> seasonal;
    for (const CChallengesBase* row :
         Pick(EChallengeType::Seasonal, level, CConfigStaticChallenges::SeasonalChallengesCount, random)) {
        // The size before the push is this challenge's index, so the table of days needs an entry
        // for each of the SeasonalChallengesCount places. An entry of 3 unlocks 259200 seconds
        // after the season's start.
        const int64_t unlock =
            seasonStart + SecondsPerDay * CConfigStaticChallenges::SeasonalChallengesUnlockTimesInDays[seasonal.size()];
        seasonal.push_back(Challenge(*row, region, random, unlock,
                                     GuidOf(EChallengeType::Seasonal, seasonStart, seed, seasonal.size())));
    }
    return seasonal;
}

void Renew(CTransportUserInfoDto& state, int64_t now) {
    const int level = state.Progress ? state.Progress->Level : 0;
    const ERegion region = state.Progress ? state.Progress->HighestUnlockedRegion : ERegion{};
    const int32_t seed = state.Profile ? state.Profile->GlobalSeed : 0;
    // Rounds down to the start of the day, so every call within a day gives the same daily seed
    // and guids: 200000 becomes 172800.
    const int64_t day = now - now % SecondsPerDay;
    const auto mixed = [&](int64_t salt) {
        // Unsigned arithmetic wraps where signed overflow would be undefined. Seed 2 with salt 10
        // gives 72.
        return static_cast<int32_t>(static_cast<uint32_t>(seed) * 31u + static_cast<uint32_t>(salt));
    };
    auto challenges = std::make_shared<CChallengesDto>();
    if (state.Challenges)
        challenges->DesignInfo = state.Challenges->DesignInfo;
    challenges->ActiveChallenges = MakeDaily(level, region, mixed(day / SecondsPerDay), day);
    if (const CTransportPassDto* season = state.TransportPass.get()) {
        // The season's start is derived from its end, not from `now`, which keeps the seasonal
        // guids the same on each day of the season.
        const int64_t start = season->SeasonEndTime - TransportPass::SeasonSeconds;
        for (CChallengeDto& challenge : MakeSeasonal(level, region, mixed(season->SeasonId * 7919), start))
            challenges->ActiveChallenges.push_back(std::move(challenge));
    }
    // A challenge that runs on (the season's, over its days) keeps its progress and its claim; the event's follow
    // the event, not the day.
    if (state.Challenges) {
        // Refers into the old list, so state.Challenges may be replaced only after the last use of
        // it.
        const auto& earlier = state.Challenges->ActiveChallenges;
        for (CChallengeDto& challenge : challenges->ActiveChallenges) {
            const auto kept = std::ranges::find(earlier, challenge.Guid, &CChallengeDto::Guid);
            // The earlier challenge replaces the new one whole, id, target and rewards included.
            // After a level gained during the day, a matching place thus keeps its challenge even
            // if Pick now chooses another row.
            if (kept != earlier.end())
                challenge = *kept;
        }
        std::ranges::copy_if(earlier, std::back_inserter(challenges->ActiveChallenges),
                             [](const CChallengeDto& challenge) { return challenge.Type == EChallengeType::Event; });
    }
    state.Challenges = std::move(challenges);
}

void Count(CPlayerSession& session, EChallengeId id, int points) {
    CTransportUserInfoDto& state = session.State();
    if (!state.Challenges || points <= 0)
        return;
    const SGate gate = GateOf(state, session.Now());
    for (CChallengeDto& challenge : state.Challenges->ActiveChallenges) {
        if (challenge.Id != id ||
            !ServerData::ChallengeRules::TakesProgress(
                {.type = challenge.Type, .isPremiumOnly = challenge.IsPremiumOnly, .unlockTime = challenge.UnlockTime},
                gate))
            continue;
        const int after =
            ServerData::ChallengeRules::ProgressAfter(challenge.ProgressPoints, points, challenge.TargetProgressPoints);
        if (after == challenge.ProgressPoints)
            continue;
        challenge.ProgressPoints = after;
        // Must follow the assignment above, because the delta receives a copy.
        Changed(session, challenge);
    }
}

void Changed(CPlayerSession& session, const CChallengeDto& challenge) {
    auto& changed = session.Delta().ModifiedModifiedTasks.ActiveChallenges;
    // Several counts in one session leave one entry with the latest progress, moved to the end.
    // `challenge` must not refer into this list itself, since the erase would shift or destroy it.
    std::erase_if(changed, [&](const CChallengeDto& earlier) { return earlier.Guid == challenge.Guid; });
    changed.push_back(challenge);
}

namespace {

/// The pass's season turns first, since the seasonal challenges follow it.
void RenewChallengesDay(CTransportUserInfoDto& state, int64_t now) {
    TransportPass::StartSeasonIfDue(state, now);
    Renew(state, now);
}
REGISTER_DAY_REFRESH(RenewChallengesDay);

}  // namespace

}  // namespace LocalServer::Challenges
