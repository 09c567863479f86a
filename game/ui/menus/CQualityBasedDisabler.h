/// Shows its objects only within a range of picture qualities, and follows the quality as it changes.
#pragma once

#include "game/core/model/CSettingsData.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class Node;
}

namespace Brinmoor {

class CBaseGame;

class CQualityBasedDisabler final : public Platform::Component {
public:
    void Construct(CBaseGame* baseGame) { game = baseGame; }

    /// `None` as the upper end means no upper end.
    static bool IsShown(EQualitySettings quality, EQualitySettings minimum, EQualitySettings maximum);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(EQualitySettings quality);

    EQualitySettings minimumQualityLevel = EQualitySettings::None;
    EQualitySettings maximumQualityLevel = EQualitySettings::VeryHigh;
    std::vector<Platform::OptionalRef<Platform::Node>> objects;
    COMPONENT(CQualityBasedDisabler, Platform::Component, minimumQualityLevel, maximumQualityLevel, objects)

    CBaseGame* game = nullptr;
};

}  // namespace Brinmoor
