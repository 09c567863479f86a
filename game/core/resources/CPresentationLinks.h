/// Every link that a presentation row names, for the tools that check and show them all.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/scene/Asset.h"

namespace Brinmoor {

/// Those that its bundles need first, then the others (a vehicle's picture, a customer's name tag...).
std::vector<OrvelEngine::SBundleLink> PresentationLinks(const Platform::DataAsset& row);

}  // namespace Brinmoor
