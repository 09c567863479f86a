/// What the garbage tag asks of the waste it stands over and of the waste's tag manager, which live in the world
/// feature above the tags: the waste objects implement the first, each mode's waste tag manager the second.
#pragma once

#include "platform/base/Lifetime.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

/// A waste dump or a container, as its tag sees it.
class IWasteTagObject {
public:
    virtual ~IWasteTagObject() = default;
    virtual bool IsContainer() const = 0;
    /// In the city, or on the map.
    virtual bool IsInCity() const = 0;
    /// A dump whose search runs or is done; a container never is.
    virtual bool IsSearchActive() const = 0;
    /// Seconds of search still needed.
    virtual float RequiredTime() const = 0;
    /// Starts the search, its particles and its sound, unless it runs or is done.
    virtual void TryClickOnWasteDump() = 0;
    /// The search is over: its particles stop.
    virtual void StopParticles() = 0;
};

/// The waste tag manager of a mode.
class IWasteDumpNameTags {
public:
    virtual ~IWasteDumpNameTags() = default;
    /// A dump's reward, flying from `particleSource`, or a container's menu.
    virtual void ClaimReward(IWasteTagObject& wasteObject, Platform::Ref<Platform::RectTransform> particleSource) = 0;
    /// The first tap on a dump's tag.
    virtual void OnFirstNameTagClick(IWasteTagObject& object) = 0;
    /// Tags for all the mode's standing waste, afresh; build mode takes them away meanwhile.
    virtual void EnableNameTags() = 0;
    virtual void DisableNameTags() = 0;
};

}  // namespace Brinmoor
