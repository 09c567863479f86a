/// The casual and VIP contracts, which only the server makes: one for each open position that stands empty, drawn
/// from the position's rows for the player's level. A position opens with the story contracts that its table names.
/// Every draw is seeded by the player's seed, the contracts held and finished, and the server's clock.
#pragma once

#include "engine/base/CRandom.h"
#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <vector>

namespace LocalServer {

class CSideContracts {
public:
    /// `now` is the server's clock, in Unix seconds.
    CSideContracts(CTransportUserInfoDto& state, int64_t now);

    /// The new contracts, which are also added to the held ones.
    std::vector<CContractItemDto> FillOpenPositions();

private:
    std::vector<EContractPosition> OpenCasualPositions() const;
    std::vector<EContractPosition> OpenVipPositions() const;
    bool IsTaken(EContractPosition position) const;
    bool IsFinished(EStoryContract story) const;
    std::optional<CContractItemDto> Casual(EContractPosition position);
    std::optional<CContractItemDto> Vip(EContractPosition position);
    /// The common part: id, kind, place, customer and the material's amount.
    CContractItemDto Base(EContractType type, EContractPosition position, const SMinMax& amount);
    int RewardXp();
    std::string NewId();

    CTransportUserInfoDto& state;
    OrvelEngine::CRandom random;
};

}  // namespace LocalServer
