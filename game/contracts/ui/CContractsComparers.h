/// The orders of a contracts tab, and the sorting manager that applies them. Both orders compare keys that each card
/// has on its own, so they are strict weak orders: a contract that another waits for goes first because its place in
/// the chain of prerequisites is a key, not because the pair is asked about each other.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "serverdata/config/ids/Contracts.h"

#include <vector>

namespace Brinmoor {

class CContractsMenuItemData;
class CPlayerDataContractsManager;

/// A card's entry paired with its contract for one sort.
struct CItemDataForSorting {
    const CContractsMenuItemData* Item = nullptr;
    CContractDecoratorPtr ContractDecorator;
};

/// Ready ones first, then unlocked, higher regions, a contract before those that wait for it, lower opening levels,
/// and later tasks. Entries without a contract go before all others.
class CStoryContractsComparer {
public:
    /// Negative puts `x` first.
    int Compare(const CItemDataForSorting* x, const CItemDataForSorting* y) const;
    int operator()(const CItemDataForSorting& x, const CItemDataForSorting& y) const { return Compare(&x, &y); }
};

/// Ready to collect first, then higher regions, then larger deliveries. Entries without a contract go first.
class CNonStoryContractsComparer {
public:
    explicit CNonStoryContractsComparer(const CPlayerDataContractsManager& contracts) : contracts(&contracts) {}
    int Compare(const CItemDataForSorting* x, const CItemDataForSorting* y) const;
    int operator()(const CItemDataForSorting& x, const CItemDataForSorting& y) const { return Compare(&x, &y); }

private:
    const CPlayerDataContractsManager* contracts;
};

/// Pairs entries with their contracts, sorts the pairs, and hands the entries back in the new order.
class CItemDataConvertor {
public:
    static std::vector<CItemDataForSorting> Pack(const std::vector<CContractsMenuItemData>& items,
                                                 const CPlayerDataContractsManager& contracts);
    static std::vector<CContractsMenuItemData> Unpack(const std::vector<CItemDataForSorting>& sorted);
};

/// Orders a tab's entries: the story tab all of them, the others only their available contracts, each placeholder and
/// contract that is not yet available keeping its own index.
class CContractsMenuTabContentSortingManager {
public:
    explicit CContractsMenuTabContentSortingManager(const CPlayerDataContractsManager& contracts)
        : nonStoryContractsComparer(contracts), contracts(&contracts) {}

    std::vector<CContractsMenuItemData> Sort(ServerData::EContractType tabContractType,
                                             const std::vector<CContractsMenuItemData>& activeContracts) const;

private:
    std::vector<CContractsMenuItemData>
    SortAndRestoreNonSortable(const std::vector<CContractsMenuItemData>& activeContracts) const;
    template <class Comparer>
    std::vector<CContractsMenuItemData> SortContracts(const std::vector<CContractsMenuItemData>& items,
                                                      const Comparer& comparer) const;

    CStoryContractsComparer storyContractsComparer;
    CNonStoryContractsComparer nonStoryContractsComparer;
    const CPlayerDataContractsManager* contracts;
};

}  // namespace Brinmoor
