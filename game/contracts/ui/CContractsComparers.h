/// The orders of a contracts tab. Neither is a strict weak order (the story order asks each contract's blocking
/// prerequisite, and both leave many pairs equal), so they go only to the shared sort, which tolerates that.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"

#include <vector>

namespace Brinmoor {

class CContractsMenuItemData;
class CPlayerDataContractsManager;

/// A card's entry paired with its contract for one sort.
struct CItemDataForSorting {
    const CContractsMenuItemData* Item = nullptr;
    CContractDecoratorPtr ContractDecorator;
};

/// Ready ones first, then unlocked, higher regions, a contract before the one it blocks, lower opening levels, and
/// later tasks.
class CStoryContractsComparer {
public:
    explicit CStoryContractsComparer(const CPlayerDataContractsManager& contracts) : contracts(&contracts) {}
    /// Negative puts `x` first.
    int Compare(const CItemDataForSorting* x, const CItemDataForSorting* y) const;
    int operator()(const CItemDataForSorting& x, const CItemDataForSorting& y) const { return Compare(&x, &y); }

private:
    const CPlayerDataContractsManager* contracts;
};

/// Ready to collect first, then higher regions, then larger deliveries.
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

/// Sorts a tab's entries: the story tab all of them, the others only the available contracts, each placeholder and
/// contract that is not yet available keeping its own index.
void SortContractsTab(std::vector<CContractsMenuItemData>& items, bool storyTab,
                      const CPlayerDataContractsManager& contracts);

}  // namespace Brinmoor
