/// What buying a dispatcher does on the server: the shop's products whose first reward names dispatchers grant them,
/// adding to the time that a time-limited one still has. The purchase's own handler calls this once it has taken the
/// payment or the receipt.
#pragma once

#include "server/player/CPlayerSession.h"
#include "serverdata/config/rewards/CRewardDataBase.h"

#include <span>

namespace LocalServer {

struct CDispatcherPurchases {
    /// Whether the product grants dispatchers at all.
    static bool GrantsDispatchers(EProductId product);
    /// Pays a product that the shop sells for hard currency or an advert, and grants it. False, with nothing changed
    /// in the session's state, for a product of neither kind, one whose dispatchers the player cannot have yet, a
    /// permanent dispatcher that the player has for good already, or one that is not paid.
    [[nodiscard]] static bool BuyForInternalCurrency(CPlayerSession& session, EProductId product);
    /// Grants the dispatchers of a product that is paid already. False, granting nothing, when the player cannot have
    /// them yet.
    [[nodiscard]] static bool Grant(CPlayerSession& session, EProductId product);
    /// Grants dispatchers of a reward, from wherever it came. A dispatcher that needs another may come with it in the
    /// same reward. False, granting nothing, when the player cannot have one of them yet.
    [[nodiscard]] static bool GrantDispatchers(CPlayerSession& session, std::span<const CDispatcherReward> hires);
};

}  // namespace LocalServer
