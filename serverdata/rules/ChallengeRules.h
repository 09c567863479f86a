/// When a challenge takes progress, as both sides judge it: the client when it predicts, the server when it counts
/// the same action from its request. Both must reach the same number, so the gate is written once.
#pragma once

#include "serverdata/config/ids/Challenges.h"

#include <cstdint>

namespace ServerData::ChallengeRules {

/// Below it no action counts towards any challenge.
constexpr int UnlockLevel = 8;

/// What the gate looks at besides the challenge.
struct SGate {
    int playerLevel = 0;
    int64_t now = 0;
    bool passPremium = false;
    bool eventPremium = false;
    /// A live event is active, unlocked and not locked yet.
    bool eventRunning = false;
};

/// What the gate looks at of the challenge.
struct SChallenge {
    EChallengeType type{};
    bool isPremiumOnly = false;
    int64_t unlockTime = 0;
};

/// Counts from its unlock second on; a premium-only one only with the premium of its own pass; an event one only
/// while its event runs. Claimed and completed ones pass too: their progress stays at the target.
bool TakesProgress(const SChallenge& challenge, const SGate& gate);
/// Progress after `points` more, never beyond the target.
int ProgressAfter(int progress, int points, int target);

}  // namespace ServerData::ChallengeRules
