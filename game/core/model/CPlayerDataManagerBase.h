/// The base of every player-data manager: it wraps one part of the player data and is the only way the rest of the
/// game reads and changes it. The installer constructs it with its part, injects its collaborators with `Construct`,
/// and calls `Initialize` once every object of the scene is injected. Reads give the local copies.
#pragma once

#include "platform/base/Lifetime.h"

namespace Brinmoor {

template <class T>
class CPlayerDataManagerBase : public Platform::Tracked {
public:
    explicit CPlayerDataManagerBase(T& data) : data(&data) {}
    virtual ~CPlayerDataManagerBase() = default;

    /// Subscribes to other objects' events; they all exist by now.
    virtual void Initialize() {}

protected:
    T* data;
};

}  // namespace Brinmoor
