/// The world scene's side of the world mode's steps, which the world's mode controller runs in its own order: the
/// map's managers live in a scene above the controller, so the controller reaches them through this.
#pragma once

#include "serverdata/config/ids/Regions.h"

namespace Brinmoor {

class CInputLock;

class IWorldScene {
public:
    virtual ~IWorldScene() = default;
    /// When the world's controller initialises: the places, the contracts' tags and the moving props start.
    virtual void Init() = 0;
    /// When it is disposed: the buildings and the places stop listening.
    virtual void Dispose() = 0;
    /// The world mode comes: the continent and its regions are shown.
    virtual void EnableContinent(ServerData::EContinent continent) = 0;
    /// Right after: the buildings' and the contracts' tags appear and the props take their places.
    virtual void SpawnNameTags() = 0;
    /// The world mode goes: the tags are released and the continent is hidden.
    virtual void ReleaseNameTags() = 0;
    virtual void DisableContinent() = 0;
    /// The world's taps and the tags' buttons follow the world's input lock.
    virtual void AddInputLock(const CInputLock& lock) = 0;
    virtual void RemoveInputLock(const CInputLock& lock) = 0;
};

}  // namespace Brinmoor
