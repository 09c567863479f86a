/*
 * Decides whether an icon or frame is still locked by comparing the player's counts with the
 * milestone in its config. A league named by the config decides alone; otherwise the requirement
 * selects the fact to compare. The completionist's case calls back through the facts, and
 * `IsRegionCompleted` can work out that answer from the region's stories and vehicles.
 */
#include "serverdata/rules/CCompanyVisualRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <algorithm>

namespace ServerData {

bool CCompanyVisualRules::IsLockedByRule(const CConfigStaticIconBase& config, const SCompanyVisualFacts& facts,
                                         ERegion region) {
    // Compares by the numeric order of the enum, so reaching the named league itself unlocks. The
    // requirement and milestone value are then not looked at.
    if (config.UnlockLeague != ELeague{})
        return facts.highestAchievedLeague < config.UnlockLeague;
    // Reaching the milestone is enough: with a value of 10, a count of 9 is locked and 10 is not.
    const auto below = [&config](int count) { return count < config.MilestoneValue; };
    switch (config.Requirement) {
    case ECompanyGraphicSource::UnlockLevel: return below(facts.lastSeenLevel);
    case ECompanyGraphicSource::Hyperloop: return below(facts.completedHyperloops);
    case ECompanyGraphicSource::TransportPass: return below(facts.completedTransportPasses);
    case ECompanyGraphicSource::TransportPassPremium: return below(facts.completedPremiumTransportPasses);
    case ECompanyGraphicSource::ClaimedContainers: return below(facts.claimedContainers);
    case ECompanyGraphicSource::FirstPlaceLeague: return below(facts.firstPlaceLeaguePlacements);
    case ECompanyGraphicSource::HighestAchievedLeague: {
        const auto& leagues = CConfigStatic::Leagues();
        return leagues.GetLeagueIndex(facts.highestAchievedLeague) < leagues.GetLeagueIndex(config.UnlockLeague);
    }
    // The callback is tested first because calling an empty `std::function` throws.
    case ECompanyGraphicSource::TheCompletionist: return !facts.isRegionCompleted || !facts.isRegionCompleted(region);
    default: return false;
    }
}

bool CCompanyVisualRules::IsRegionCompleted(ERegion region, const std::function<bool(EStoryContract)>& isStoryFinished,
                                            const std::function<bool(EVehicleId)>& owns) {
    const CConfigStaticStoryContractBase::Items stories =
        CConfigStatic::StoryContracts().GetContractsFromRegion(region);
    // `all_of` is true for an empty range, so without the first test a region that has no stories
    // would pass.
    if (stories.empty() ||
        !std::ranges::all_of(stories, [&](const auto* story) { return isStoryFinished(story->StoryContract); }))
        return false;
    // Looks for one missing vehicle that counts. A region without such vehicles passes here, and
    // its stories alone decide.
    return std::ranges::none_of(CConfigStatic::Vehicles().GetAllVehicleItems(), [&](const auto* vehicle) {
        return !vehicle->IsPremium && vehicle->Region == region && !owns(vehicle->VehicleId);
    });
}

}  // namespace ServerData
