/// How the world map's menus open and close: their sliding part rises from below the screen into place, and sinks
/// back, at once while the world is being left.
#pragma once

#include "engine/ui/CMenuStrategyBase.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

/// What a sliding menu of the world map shows the strategy.
class IWorldSlidingMenu {
public:
    virtual ~IWorldSlidingMenu() = default;
    /// The part that slides.
    virtual Platform::RectTransform& MovableHolder() = 0;
    /// How far down the part sits while closed.
    virtual float MenuHeight() const = 0;
    /// The world's scene is being closed.
    virtual bool IsWorldSceneClosing() const = 0;
};

class CConfigWorldMenuStrategy : public OrvelEngine::CMenuStrategyBase {
public:
    static constexpr float OpenThreshold = -0.5f;
    static constexpr float CloseThreshold = 1.0f;

    void OnStartOpening(OrvelEngine::CMenuBase& menu) override;
    void OnStartClosing(OrvelEngine::CMenuBase& menu) override;
    bool IsOpened() const override;
    bool IsClosed() const override;
    std::string IsValid(const OrvelEngine::CMenuBase& menu) const override;

    /// The closing time while the world mode is being left.
    float instantDuration = 0;
    float tweenOpeningDuration = 0.5f;
    float tweenClosingDuration = 0.3f;
    DATA_ASSET(CConfigWorldMenuStrategy, CMenuStrategyBase, instantDuration, tweenOpeningDuration, tweenClosingDuration)

    Platform::Ref<Platform::RectTransform> rectTransform;
    /// The closed vertical position, below the open one whichever sign the menu gives its height.
    float verticalTweenDistance = 0;
};

}  // namespace Brinmoor
