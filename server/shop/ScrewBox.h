/// The shop's free screw box as the server keeps it: its two products are paid by the box's state rather than a
/// price, and each claim moves the box on through its cycle.
#pragma once

#include "server/player/CPlayerSession.h"

namespace LocalServer::ScrewBox {

/// Whether the product is one of the free screw box's.
bool IsScrewBoxProduct(EProductId product);
/// Pays the product by the box's state at the server's clock and moves the box on: the free box leaves it waiting
/// for an advert, and an advert (one of the crate opening's) starts its cooldown. False, changing nothing, when the
/// state gives nothing for the product or no advert is left.
[[nodiscard]] bool Pay(CPlayerSession& session, EProductId product);

}  // namespace LocalServer::ScrewBox
