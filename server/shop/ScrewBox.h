/// The shop's free screw box as the server keeps it: its two products are paid by the box's state rather than a
/// price, and each claim moves the box on through its cycle.
#pragma once

#include "server/player/CPlayerSession.h"

namespace LocalServer::ScrewBox {

/// Whether the product is one of the free screw box's.
bool IsScrewBoxProduct(EProductId product);
/// Pays the product by the box's state at `at` and moves the box on: the free box leaves it waiting for an advert, and
/// an advert (one of the crate opening's) starts its cooldown from then. False, changing nothing, when the state
/// gives nothing for the product or no advert is left. `at` is the server's clock as the client counted it when it
/// asked, if that is plausible, so that the cooldown that the client predicts ends when the server's does.
[[nodiscard]] bool Pay(CPlayerSession& session, EProductId product, int64_t at);

}  // namespace LocalServer::ScrewBox
