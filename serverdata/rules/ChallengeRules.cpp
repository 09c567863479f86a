/*
 * Checks level, time, premium and running event in turn, and adds points up to a target.
 */
#include "serverdata/rules/ChallengeRules.h"

#include <algorithm>

namespace ServerData::ChallengeRules {

bool TakesProgress(const SChallenge& challenge, const SGate& gate) {
    if (gate.playerLevel < UnlockLevel || gate.now < challenge.unlockTime)
        return false;
    const bool isEvent = challenge.type == EChallengeType::Event;
    if (challenge.isPremiumOnly && !(isEvent ? gate.eventPremium : gate.passPremium))
        return false;
    return !isEvent || gate.eventRunning;
}

int ProgressAfter(int progress, int points, int target) {
    // The sum is 64-bit, so it cannot overflow before the cap: 8 plus 5 towards 10 gives 10.
    return static_cast<int>(std::min<int64_t>(int64_t{progress} + points, target));
}

}  // namespace ServerData::ChallengeRules
