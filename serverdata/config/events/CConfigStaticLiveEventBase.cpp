/*
 * Stores what one holiday event offers and picks the next challenge for a player. Setup code calls
 * `AddEventChallenge`, which files each challenge under the category whose range of completed
 * challenges is exactly the same, creating that category on first use. `GetChallengeForPlayer`
 * then searches the categories from the last added to the first and steps through each one that
 * applies. The caller keeps the returned index and passes it back the next time, so nothing here
 * changes when a challenge is picked.
 */
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"

#include "engine/base/CDebug.h"
#include "engine/base/CPrimeNumbers.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticChallenges.h"

#include <algorithm>
#include <stdexcept>

namespace ServerData {

CConfigStaticLiveEventPass::CConfigStaticLiveEventPass(std::vector<CEventPassItem> freeItems,
                                                       std::vector<CEventPassItem> premiumItems,
                                                       std::vector<ERewardId> extraRewards)
    : FreeItems(std::move(freeItems)), PremiumItems(std::move(premiumItems)), ExtraRewards(std::move(extraRewards)) {
    // Compares the members because the parameters have already been moved from. A mismatch is only
    // logged, so the pass is still built, and `RewardsCount` then follows the free track.
    if (FreeItems.size() != PremiumItems.size())
        CDebug::LogError(
            fmt::format("An event pass has {} free items but {} premium ones", FreeItems.size(), PremiumItems.size()));
}

void CConfigStaticLiveEventBase::AddPredefinedOrder(std::vector<ERarity> order, float priority) {
    PredefinedRarityOrders.predefinedOrders.push_back({priority, std::move(order)});
}

bool CLiveEventChallengesCategory::AppliesTo(int completedChallenges) const {
    // With a range of 10 to -1, a player with 9 completed challenges is refused, while 10 and any
    // higher number pass.
    if (CompletedTasksRange.max < 0)
        return completedChallenges >= CompletedTasksRange.min;
    return CompletedTasksRange.Contains(completedChallenges);
}

const CEventChallengeData& CLiveEventChallengesCategory::GetNext(int index) const {
    // Must come before the remainder below, which would otherwise divide by zero.
    if (Challenges.empty())
        throw std::out_of_range("The category has no challenges");
    return Challenges.at(index % ChallengesCount());
}

int CLiveEventChallengesCategory::GetCategoryHash() const {
    // The products are computed in 64 bits so that a large bound can't overflow a signed int; the
    // cast then narrows the sum.
    return static_cast<int>(int64_t{CompletedTasksRange.min} * CPrimeNumbers::Prime31 +
                            int64_t{CompletedTasksRange.max} * CPrimeNumbers::Prime307);
}

void CConfigStaticLiveEventChallenge::AddEventChallenge(SMinMax completedChallengesRange, EChallengeId challengeId,
                                                        SMinMax targetProgressPoints, EChallengeDifficulty difficulty) {
    CLiveEventChallengesCategory& category = GetCategory(completedChallengesRange);
    category.Challenges.push_back({.Difficulty = difficulty,
                                   .ChallengeId = challengeId,
                                   .CompletedChallengesRange = completedChallengesRange,
                                   .TargetProgressPoints = targetProgressPoints});
}

auto CConfigStaticLiveEventChallenge::GetChallengeForPlayer(int lastChallengeIndex, int completedEventChallenges,
                                                            int playerLevel,
                                                            std::span<const EChallengeId> bannedChallenges) const
    -> SChallengePick {
    const auto isAllowed = [&](EChallengeId id) {
        return CConfigStatic::Challenges().IsChallengeValidForLevel(id, playerLevel) &&
               std::ranges::find(bannedChallenges, id) == bannedChallenges.end();
    };
    // Runs backwards so that, where ranges overlap, the category added later wins. If it has no
    // allowed challenge, the search goes on to earlier ones that apply.
    for (auto category = eventChallengesPool.rbegin(); category != eventChallengesPool.rend(); ++category) {
        if (!category->AppliesTo(completedEventChallenges))
            continue;
        // Tries each challenge once at most. With four challenges and a last index of 5, it starts
        // at 5 % 4 = 1; if that one is banned, it takes 2 and returns 7 as the next index, which
        // is not wrapped.
        for (int attempt = 0; attempt < category->ChallengesCount(); ++attempt) {
            const int index = lastChallengeIndex + attempt;
            if (const CEventChallengeData& challenge = category->GetNext(index); isAllowed(challenge.ChallengeId))
                return {&challenge, index + 1, category->GetCategoryHash()};
        }
    }
    return {.nextIndex = completedEventChallenges};
}

CLiveEventChallengesCategory& CConfigStaticLiveEventChallenge::GetCategory(SMinMax completedChallengesRange) {
    for (CLiveEventChallengesCategory& category : eventChallengesPool)
        if (category.CompletedTasksRange == completedChallengesRange)
            return category;
    // May reallocate the pool, so a reference returned earlier must not be kept across another
    // call.
    eventChallengesPool.push_back({.CompletedTasksRange = completedChallengesRange});
    return eventChallengesPool.back();
}

}  // namespace ServerData
