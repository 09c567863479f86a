/// The promo codes that this server knows: what each gives, until when it runs and from which level. A player redeems
/// each code once; the question about a code and its claim both check it.
#pragma once

#include "serverdata/protocol/dto/Shop.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ServerData {
struct CTransportUserInfoDto;
}

namespace LocalServer {

struct SPromoCode {
    std::string_view code;
    /// Given at once.
    std::vector<ServerData::SCurrency> currencies;
    /// Queued for the player to see, as a purchase's rewards are.
    std::vector<ServerData::ERewardId> rewards;
    /// Epoch seconds after which the code is no longer taken; 0 for one that runs on.
    int64_t expiresAt = 0;
    int minimumLevel = 0;
};

class PromoCodes {
public:
    /// The level that a code for the players of the later regions asks for.
    static constexpr int eventLevel = 20;

    /// The code as it travels, lower case and without white space; nothing for a code that this server does not know.
    static const SPromoCode* Find(std::string_view code);
    /// Whether `player` may redeem the code now: `Valid`, or the reason why not. `alreadyUsed` tells whether that
    /// player has redeemed it before.
    static ServerData::EPromoCodeState Check(const SPromoCode* code, const ServerData::CTransportUserInfoDto& state,
                                             int64_t now, bool alreadyUsed);
    static ServerData::CPromoCodeRewardDto RewardOf(const SPromoCode& code);
};

}  // namespace LocalServer
