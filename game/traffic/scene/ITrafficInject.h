/// Objects that reach the traffic after their world has registered: depots and the moving parts of bridges, which
/// come with region scenes and story sites, and the bridges that wait for those parts.
#pragma once

#include "game/traffic/network/CTrafficIds.h"

namespace Brinmoor {

/// Handed to the traffic manager once its scene object is made.
class ITrafficInject {
public:
    virtual ~ITrafficInject() = default;
    virtual ETrafficInjectType InjectType() const = 0;
};

/// A world's object that takes graphics injected later.
class ITrafficInjectRequired {
public:
    virtual ~ITrafficInjectRequired() = default;
    virtual ETrafficInjectType InjectType() const = 0;
};

}  // namespace Brinmoor
