/// The casual and VIP contracts, which only the server makes: one for each open position that stands empty, drawn
/// from the position's rows for the player's level. A casual position is the site of one of the story contracts that
/// its table names, and opens once that contract is finished. One place holds one contract: a side contract never
/// stands where another held contract stands, nor on a site whose story contract is not finished yet.
/// Every draw is seeded by the player's seed, the contracts held and finished, and the server's clock.
#pragma once

#include "engine/base/CRandom.h"
#include "server/Namespace.h"
#include "serverdata/config/contracts/CConfigStaticContractBase.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <vector>

namespace LocalServer {

class CSideContracts {
public:
    /// `now` is the server's clock, in Unix seconds.
    CSideContracts(CTransportUserInfoDto& state, int64_t now);

    /// The new contracts, which are also added to the held ones.
    std::vector<CContractItemDto> FillOpenPositions();
    /// The same for the league contracts of `league`, which share the casual positions that their table names: as many
    /// as the highest region allows, on the first of those that are open and free, which the casual contracts leave
    /// to them. Their rewards are drawn now, with `completedToday` league contracts of the day collected already.
    std::vector<CContractItemDto> FillLeaguePositions(ELeague league, int completedToday);

private:
    std::vector<EContractPosition> OpenCasualPositions() const;
    std::vector<EContractPosition> OpenVipPositions() const;
    /// The open and free positions that the league contracts are to take, as many as they lack, in the table's order.
    std::vector<EContractPosition> LeaguePlaces() const;
    /// Whether any held contract stands on the position.
    bool IsTaken(EContractPosition position) const;
    /// Whether no story contract still to be finished has its site on the position.
    bool IsSiteOpen(EContractPosition position) const;
    bool IsFinished(EStoryContract story) const;
    std::optional<CContractItemDto> Casual(EContractPosition position);
    std::optional<CContractItemDto> Vip(EContractPosition position);
    std::optional<CContractItemDto> League(EContractPosition position, ELeague league, int completedToday);
    /// A contract of `type` from one of the position's rows of a table of casual rows.
    std::optional<CContractItemDto>
    FromCasualRows(const CConfigStaticSideContractBase<CConfigStaticCasualContractData>& table, EContractType type,
                   EContractPosition position);
    /// A material the player can get, of one of the difficulties or the nearest easier one.
    std::optional<EMaterialId> DrawMaterial(EObtainingDifficultyMaterial difficulties);
    /// The common part: id, kind, place, customer and the material's amount.
    CContractItemDto Base(EContractType type, EContractPosition position, const SMinMax& amount);
    int RewardXp();
    std::string NewId();

    CTransportUserInfoDto& state;
    OrvelEngine::CRandom random;
};

}  // namespace LocalServer
