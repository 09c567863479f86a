/// What the city's tags ask of the city's placed buildings, which stand in a feature above the tags: the city's
/// building manager answers, bound under this by the city scene's installer.
#pragma once

#include "platform/base/Lifetime.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class ICityBuildings {
public:
    virtual ~ICityBuildings() = default;
    /// As if the placed building with that uid were tapped; nothing when none stands.
    virtual void TapBuilding(int uid) = 0;
    /// Claims the packages of the building's area, flying them out of `sourceRect` (the tapped tag; null for none).
    virtual void TryClaimPackage(int uid, Platform::Ref<Platform::RectTransform> sourceRect) = 0;
};

}  // namespace Brinmoor
