/// What the city's controller and the menus above it ask of the city's industrial zone, whose feature stands above
/// them: where a factory stands, and the walk to it that ends in its menu.
#pragma once

#include "platform/base/Math.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Materials.h"

namespace Brinmoor {

class ICityIndustrialZone {
public:
    virtual ~ICityIndustrialZone() = default;
    /// On the ground where the factory's plot is; zero for a factory whose plot the zone lacks.
    virtual Platform::Vec3 GetFactoryPosition(ServerData::EFactoryBuildingId factory) const = 0;
    /// Holds the city's input while it closes the menus, moves the camera over the factory and opens the factory's
    /// menu with the material highlighted; the input is free again at the end, whatever the menu does.
    virtual void GoToFactory(ServerData::EFactoryBuildingId factory, ServerData::EMaterialId material) = 0;
};

}  // namespace Brinmoor
