/// Whether a pass can pay out one of some rewards now, as the shop's go-tos ask before they send the player to a pass
/// rather than to the shop's own box. The shop does not reach the passes' data; the installer binds the answer.
#pragma once

#include "serverdata/config/ids/Rewards.h"

#include <span>

namespace Brinmoor {

class IPassPayouts {
public:
    enum class EPass { None, TransportPass, LiveEventPass };

    /// The transport pass when it holds one of `rewards` ready to claim, else the running live event's pass when it
    /// does, else `None`.
    virtual EPass PassThatPaysOut(std::span<const ServerData::ERewardId> rewards) const = 0;

protected:
    ~IPassPayouts() = default;
};

}  // namespace Brinmoor
