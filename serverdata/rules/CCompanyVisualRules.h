/// Which of the company's icons and frames the player has earned without owning them, as both sides judge it: the
/// client offers what this allows, and the server takes no other choice.
#pragma once

#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Vehicles.h"

#include <functional>

namespace ServerData {

/// What the milestones of the icons and frames count.
struct SCompanyVisualFacts {
    int lastSeenLevel = 0;
    int completedHyperloops = 0;
    int completedTransportPasses = 0;
    int completedPremiumTransportPasses = 0;
    int claimedContainers = 0;
    int firstPlaceLeaguePlacements = 0;
    ELeague highestAchievedLeague{};
    /// Whether the player has completed the region's story and fleet; none completed when empty.
    std::function<bool(ERegion)> isRegionCompleted;
};

struct CCompanyVisualRules {
    /// Whether the visual's milestone is still ahead; `region` is the one that a completionist's icon names.
    static bool IsLockedByRule(const CConfigStaticIconBase& config, const SCompanyVisualFacts& facts, ERegion region);
    /// Whether a visual that the player does not own may be chosen: one that is not premium and whose milestone
    /// has been reached.
    static bool IsEarned(const CConfigStaticIconBase& config, const SCompanyVisualFacts& facts, ERegion region) {
        return !config.IsPremium && !IsLockedByRule(config, facts, region);
    }
    /// A region with a story whose contracts are all finished, and whose vehicles, premium ones apart, are all owned:
    /// what a completionist's emblem asks for.
    static bool IsRegionCompleted(ERegion region, const std::function<bool(EStoryContract)>& isStoryFinished,
                                  const std::function<bool(EVehicleId)>& owns);
};

}  // namespace ServerData
