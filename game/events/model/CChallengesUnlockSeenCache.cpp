/*
 * Loads the seen challenges from the preferences at construction, answers from the set in memory,
 * and writes the whole set back on each record.
 */
#include "game/events/model/CChallengesUnlockSeenCache.h"

#include "engine/base/CPlayerPrefsX.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Brinmoor {

using namespace OrvelEngine;

CChallengesUnlockSeenCache::CChallengesUnlockSeenCache(int64_t transportPassSeasonId, CEvent<>* onUnlockSeen)
    : onUnlockSeen(onUnlockSeen) {
    // With nothing stored the season reads as 0, so a first run in season 5 also clears the list
    // and stores 5. Deleting comes before the season is stored: the other way round, a stop in
    // between would leave the old list under the new season.
    if (SavedSeason() != transportPassSeasonId) {
        CPlayerPrefsX::DeleteKey(ChallengeKey);
        SetSavedSeason(transportPassSeasonId);
        return;
    }
    if (const std::optional<CSerializedChallenges> saved = SavedChallenges())
        seenChallenges.insert(saved->challenges.begin(), saved->challenges.end());
}

void CChallengesUnlockSeenCache::SetChallengeUnlocked(const std::string& challengeGuid) {
    seenChallenges.insert(challengeGuid);
    // Stored before the event is raised, so listeners find the record in place. A repeated guid
    // leaves the set as it was, but still writes and raises.
    SetSavedChallenges({{seenChallenges.begin(), seenChallenges.end()}});
    if (onUnlockSeen)
        onUnlockSeen->Invoke();
}

int64_t CChallengesUnlockSeenCache::SavedSeason() {
    return CPlayerPrefsX::GetLong(SeasonIdKey, 0);
}

void CChallengesUnlockSeenCache::SetSavedSeason(int64_t season) {
    CPlayerPrefsX::SetLong(SeasonIdKey, season);
}

auto CChallengesUnlockSeenCache::SavedChallenges() -> std::optional<CSerializedChallenges> {
    const std::string text = CPlayerPrefsX::GetString(ChallengeKey);
    if (text.empty())
        return std::nullopt;
    try {
        return Platform::FromJson<CSerializedChallenges>(text);
    } catch (const std::exception& error) {
        Platform::Log::Error("The seen challenges do not read: {0}", error.what());
        return std::nullopt;
    }
}

void CChallengesUnlockSeenCache::SetSavedChallenges(const CSerializedChallenges& challenges) {
    CPlayerPrefsX::SetString(ChallengeKey, Platform::ToJson(challenges));
}

}  // namespace Brinmoor
