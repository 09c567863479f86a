/// Which challenges' unlocks the player has watched, so that each unlock animation plays once. Kept in the
/// preferences for one transport pass season; a new season starts an empty list.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Fields.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brinmoor {

class CChallengesUnlockSeenCache {
public:
    static constexpr std::string_view SeasonIdKey = "challenges_season";
    static constexpr std::string_view ChallengeKey = "challenges_keys";

    struct CSerializedChallenges {
        std::vector<std::string> challenges;
        FIELDS(challenges)
    };

    /// `onUnlockSeen` is raised after each record, and may be null.
    CChallengesUnlockSeenCache(int64_t transportPassSeasonId, OrvelEngine::CEvent<>* onUnlockSeen);

    bool IsChallengeUnlockSeen(const std::string& challengeGuid) const {
        return seenChallenges.contains(challengeGuid);
    }
    void SetChallengeUnlocked(const std::string& challengeGuid);

    static int64_t SavedSeason();
    static void SetSavedSeason(int64_t season);
    /// None for nothing stored, and for text that does not read; the latter is logged.
    static std::optional<CSerializedChallenges> SavedChallenges();
    static void SetSavedChallenges(const CSerializedChallenges& challenges);

private:
    std::set<std::string> seenChallenges;
    OrvelEngine::CEvent<>* onUnlockSeen = nullptr;
};

}  // namespace Brinmoor
