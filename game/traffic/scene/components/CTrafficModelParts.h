/// The one rule by which every vehicle model of the content becomes a traffic vehicle. The content builder draws a
/// vehicle as a body with its moving pieces; here the body becomes the front part of the chain, a lorry's `Trailer`
/// piece a trailer hitched behind it, a rotor an engine that turns with the speed, and the parts take their lengths
/// from what is drawn. A model that already carries its traffic parts is left as it is.
#pragma once

#include "game/core/resources/CResourceIds.h"

namespace Platform {
class Node;
}

namespace Brinmoor {

class CTrafficModelParts {
public:
    /// The piece of a lorry's model that is its trailer.
    static constexpr const char* TrailerPiece = "Trailer";

    /// `model` goes below a new node of its own name under `parent`, which drives it as a vehicle of `type`; that
    /// node is returned.
    static Platform::Node& MakeVehicle(Platform::Node& model, Platform::Node& parent, ETrafficVehicleType type,
                                       bool ambient);
    /// An added trailer or wagon of the kind.
    static void MakeTrailer(Platform::Node& model, ETrafficComponentType kind);
};

}  // namespace Brinmoor
