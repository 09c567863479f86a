/*
 * Gathers bundle links from a row whose concrete class is known only at run time.
 * PresentationLinks first asks the row itself through IIHaveBundleLinks, when it implements that
 * interface, then appends what OtherLinks finds by testing the row's class.
 */
#include "game/core/resources/CPresentationLinks.h"

#include "game/core/resources/CResourceManagers.h"

namespace Brinmoor {
namespace {

using Platform::DataAsset;

// The casts are tried in turn and the first match returns, so a row gives at most one link here,
// assigned or not. A new row class with such a picture needs a cast of its own, or it falls
// through to the empty list.
std::vector<SBundleLink> OtherLinks(const DataAsset& row) {
    if (const auto* vehicle = dynamic_cast<const CConfigVehicle*>(&row))
        return {vehicle->vehicleImageLink};
    if (const auto* building = dynamic_cast<const CConfigCityBuilding*>(&row))
        return {building->popUpOfferImageLink};
    if (const auto* building = dynamic_cast<const CConfigWorldBuilding*>(&row))
        return {building->nameTagIconLink};
    if (const auto* customer = dynamic_cast<const CConfigCustomer*>(&row))
        return {customer->nameTagSprite};
    if (const auto* message = dynamic_cast<const CConfigMessageType*>(&row))
        return {message->backgroundImageLink};
    if (const auto* banner = dynamic_cast<const CConfigCommunityBannerType*>(&row))
        return {banner->backgroundImageLink};
    if (const auto* task = dynamic_cast<const CConfigStoryProgressionTask*>(&row))
        return {task->backgroundImage};
    if (const auto* bonus = dynamic_cast<const CConfigWeekendMiniEventBonus*>(&row))
        return {bonus->icon};
    return {};
}

}  // namespace

std::vector<SBundleLink> PresentationLinks(const DataAsset& row) {
    std::vector<SBundleLink> links;
    if (const auto* const linked = dynamic_cast<const OrvelEngine::IIHaveBundleLinks*>(&row))
        links = linked->GetBundleLinks();
    std::ranges::move(OtherLinks(row), std::back_inserter(links));
    return links;
}

}  // namespace Brinmoor
