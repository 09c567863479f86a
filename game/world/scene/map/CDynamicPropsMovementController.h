/// The world map's looping props (windmills, cranes, boats at anchor): each region lists its clips, and every time the
/// world is shown the clips are set forward by the time that has passed since the world was first shown, so the map
/// seems to have gone on while the player was away.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {
class ClipPlayer;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

/// A region scene's props, every clip player below it, inactive ones included.
class CRegionDynamicPropsMovementManager final : public Platform::Component {
public:
    void Init() {}
    std::span<const Platform::Ref<Platform::ClipPlayer>> Animations();

private:
    COMPONENT(CRegionDynamicPropsMovementManager, Component)

    std::vector<Platform::Ref<Platform::ClipPlayer>> animations;
    bool gathered = false;
};

class CDynamicPropsMovementController final : public Platform::Component {
public:
    void Construct(ServerData::ITimeProvider& serverTime) { time = &serverTime; }
    /// From the world mode's start: the moment the world was first shown.
    void Init();
    void AddRegionAnimations(std::span<const Platform::Ref<Platform::ClipPlayer>> animations);
    /// Each time the world is shown, once the continent and the building tags are up.
    void CalculateThePositions();

    /// Where a clip of `length` seconds stands after `elapsed` seconds: reduced by whole lengths only beyond one.
    static int64_t PlaybackSeconds(int64_t elapsed, float length);

private:
    COMPONENT(CDynamicPropsMovementController, Component)

    ServerData::ITimeProvider* time = nullptr;
    std::vector<Platform::Ref<Platform::ClipPlayer>> worldAnimations;
    int64_t seenWorldFirstTime = 0;
};

}  // namespace Brinmoor
