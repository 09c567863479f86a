/// What the city's tags ask of the city's placed buildings, which stand in a feature above the tags: the city's
/// building manager answers, bound under this by the city scene's installer.
#pragma once

#include "platform/base/Math.h"

#include <optional>

namespace Brinmoor {

class ICityBuildings {
public:
    virtual ~ICityBuildings() = default;
    /// As if the placed building with that uid were tapped; nothing when none stands.
    virtual void TapBuilding(int uid) = 0;
    /// Claims the packages of the building's area for a tap at `worldPoint`, flying them out of `sourceRect`.
    virtual void TryClaimPackage(int uid, Platform::Vec3 worldPoint, std::optional<Platform::Rect> sourceRect) = 0;
};

}  // namespace Brinmoor
