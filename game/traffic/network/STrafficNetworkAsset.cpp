/*
 * Derives a network's stored name from its world and defines its asset type.
 */
#include "game/traffic/network/STrafficNetworkAsset.h"

#include "platform/base/MathCodec.h"
#include "platform/scene/AssetType.h"

namespace Brinmoor {

std::string STrafficNetworkAsset::AssetName(ETrafficWorld world) {
    // Changing how a world formats changes this name, so networks stored earlier no longer match.
    return fmt::format("TrafficNetwork.{}", world);
}

DEFINE_ASSET(STrafficNetworkAsset)

}  // namespace Brinmoor
