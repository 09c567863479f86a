/// The places on the world map where contracts stand: the region of each, the transport that reaches it, and the kind
/// of contract that it hosts. League contracts use the casual positions.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

namespace ServerData {

struct CConfigStaticContractPositionItem {
    EContractPosition Position{};
    ERegion Region{};
    ETransportType AcceptedTransport{};
    EContractType ContractType{};
};

class CConfigStaticContractsPositionsBase {
public:
    using Items = std::vector<const CConfigStaticContractPositionItem*>;

    OrderedMap<EContractType, Items> ContractPositions;

    /// The player's cities and the regions that are not open yet have no rows.
    const CConfigStaticContractPositionItem* GetContractPosition(EContractPosition position) const;
    int GetContractPositionsCount() const { return int(allContractsPositions.size()); }
    /// Throws for a region without positions.
    const Items& GetAllContractPositions(ERegion region) const { return allContractsPositionsPerRegion.At(region); }
    /// In the reverse of the table's order.
    Items GetContractsInRegion(ERegion region, EContractType contractType) const;
    Items GetContractsUpToRegion(ERegion region, EContractType contractType) const;

protected:
    CConfigStaticContractsPositionsBase() = default;
    CConfigStaticContractsPositionsBase(const CConfigStaticContractsPositionsBase&) = delete;

    void AddContractPosition(const CConfigStaticContractPositionItem& item);
    /// Builds the indexes. No position may be added afterwards.
    void Init();

private:
    OrderedMap<EContractPosition, CConfigStaticContractPositionItem> allContractsPositions;
    OrderedMap<ERegion, Items> allContractsPositionsPerRegion;
};

class CConfigStaticContractsPositions : public CConfigStaticContractsPositionsBase {
public:
    CConfigStaticContractsPositions();
};

}  // namespace ServerData
