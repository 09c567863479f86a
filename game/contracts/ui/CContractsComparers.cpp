/*
 * Pairs menu entries with their contracts, sorts the pairs, and copies the entries out in the new
 * order. Both comparers are ladders of keys: a step gives -1, 0 or 1, and the first answer other
 * than 0 decides. The story tab is sorted whole, while other tabs sort their movable entries and
 * weave the fixed ones back in at their old indexes. The pairs point into the vector being sorted
 * instead of holding entries, so that vector has to stay unchanged until the sort is unpacked.
 */
#include "game/contracts/ui/CContractsComparers.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItem.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/SharedSort.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"

#include <algorithm>
#include <map>

namespace Brinmoor {

namespace {

/// -1 when only `x` holds, 1 when only `y` does.
int FirstWhere(bool x, bool y) {
    return x == y ? 0 : x ? -1 : 1;
}

int HigherFirst(int x, int y) {
    // Compared, not subtracted, so distant values cannot overflow; 12 against 5 gives -1 and puts
    // the 12 first.
    return x == y ? 0 : x > y ? -1 : 1;
}

int LowerFirst(int x, int y) {
    return -HigherFirst(x, y);
}

/// Where a story contract stands in its chain of prerequisites: the highest opening level along the chain, and how
/// many contracts come before it. Each contract that another waits for has a place no later than the waiting one's.
struct SChainPlace {
    int level = 0;
    int depth = 0;
};

// Walks from the contract back through DependsOnContract. If A opens at level 5 and B opens at 3
// but waits for A, A gets level 5 and depth 0, while B gets max(3, 5) = 5 and depth 1. The levels
// tie and the depth puts A first, where B's own level of 3 would have put B ahead.
SChainPlace ChainPlace(ServerData::EStoryContract story) {
    // The table has no cycles; the bound only keeps a faulty one from hanging the menu.
    constexpr int longestChain = 256;
    SChainPlace place;
    if (story == ServerData::EStoryContract::None)
        return place;
    const auto& stories = ServerData::CConfigStatic::StoryContracts();
    for (const ServerData::CConfigStaticStoryContractItem* row = stories.GetStoryContract(story);
         row && place.depth < longestChain; row = stories.GetStoryContract(row->DependsOnContract)) {
        place.level = std::max(place.level, row->OpenLevel);
        if (row->DependsOnContract == ServerData::EStoryContract::None)
            break;
        ++place.depth;
    }
    return place;
}

}  // namespace

int CStoryContractsComparer::Compare(const CItemDataForSorting* x, const CItemDataForSorting* y) const {
    if (!x || !y)
        return FirstWhere(!x, !y);
    if (!x->ContractDecorator || !y->ContractDecorator)
        return FirstWhere(!x->ContractDecorator, !y->ContractDecorator);
    const CPlayerDataContractDecorator& a = *x->ContractDecorator;
    const CPlayerDataContractDecorator& b = *y->ContractDecorator;
    if (const int ready = FirstWhere(a.IsAllMaterialDispatched, b.IsAllMaterialDispatched))
        return ready;
    if (const int unlocked = FirstWhere(a.IsStoryUnlocked, b.IsStoryUnlocked))
        return unlocked;
    // Region outranks the chain, so the chain place decides only between contracts of one region
    // that are equally ready and unlocked.
    if (const int region = HigherFirst(int(a.Contract->Region), int(b.Contract->Region)))
        return region;
    const SChainPlace placeA = ChainPlace(a.Contract->ContractStoryContext.Story);
    const SChainPlace placeB = ChainPlace(b.Contract->ContractStoryContext.Story);
    if (const int level = LowerFirst(placeA.level, placeB.level))
        return level;
    if (const int depth = LowerFirst(placeA.depth, placeB.depth))
        return depth;
    // A pair with no entry counts as level -1 and so precedes an entry whose level is 0 or more.
    if (const int level = LowerFirst(x->Item ? x->Item->UnlockLevel : -1, y->Item ? y->Item->UnlockLevel : -1))
        return level;
    return HigherFirst(a.Contract->ContractStoryContext.Task, b.Contract->ContractStoryContext.Task);
}

int CNonStoryContractsComparer::Compare(const CItemDataForSorting* x, const CItemDataForSorting* y) const {
    if (!x || !y)
        return FirstWhere(!x, !y);
    if (!x->ContractDecorator || !y->ContractDecorator)
        return FirstWhere(!x->ContractDecorator, !y->ContractDecorator);
    const CPlayerDataContractDecorator& a = *x->ContractDecorator;
    const CPlayerDataContractDecorator& b = *y->ContractDecorator;
    if (const int ready =
            FirstWhere(contracts->IsContractFullyTransported(a), contracts->IsContractFullyTransported(b)))
        return ready;
    if (const int region = HigherFirst(int(a.Contract->Region), int(b.Contract->Region)))
        return region;
    return HigherFirst(a.Contract->InitialMaterialAmount, b.Contract->InitialMaterialAmount);
}

// Stores the address of each entry, so the result can be used only while `items` lives and does
// not reallocate.
std::vector<CItemDataForSorting> CItemDataConvertor::Pack(const std::vector<CContractsMenuItemData>& items,
                                                          const CPlayerDataContractsManager& contracts) {
    std::vector<CItemDataForSorting> packed;
    packed.reserve(items.size());
    for (const CContractsMenuItemData& item : items)
        packed.push_back({&item, contracts.GetContract(item.ContractId, true)});
    return packed;
}

// Copies through the stored addresses, so every pair needs a non-null Item.
std::vector<CContractsMenuItemData> CItemDataConvertor::Unpack(const std::vector<CItemDataForSorting>& sorted) {
    std::vector<CContractsMenuItemData> items;
    items.reserve(sorted.size());
    for (const CItemDataForSorting& pair : sorted)
        items.push_back(*pair.Item);
    return items;
}

std::vector<CContractsMenuItemData>
CContractsMenuTabContentSortingManager::Sort(ServerData::EContractType tabContractType,
                                             const std::vector<CContractsMenuItemData>& activeContracts) const {
    if (tabContractType == ServerData::EContractType::Story)
        return SortContracts(activeContracts, storyContractsComparer);
    return SortAndRestoreNonSortable(activeContracts);
}

// With five entries of which 1 and 3 are fixed, entries 0, 2 and 4 are sorted into s0, s1, s2, and
// the result reads s0, entry 1, s1, entry 3, s2.
std::vector<CContractsMenuItemData> CContractsMenuTabContentSortingManager::SortAndRestoreNonSortable(
    const std::vector<CContractsMenuItemData>& activeContracts) const {
    // Placeholders and contracts that open later stay where they stand; the rest fill the other places in order.
    std::map<size_t, const CContractsMenuItemData*> fixed;
    // The test comes before the decrement, so an empty list skips the loop instead of wrapping the
    // unsigned index.
    for (size_t index = activeContracts.size(); index-- > 0;) {
        const CContractsMenuItemData& item = activeContracts[index];
        if (item.IsWaitingForActivation || !contracts->IsContractAvailable(item.ContractId))
            fixed.emplace(index, &item);
    }
    std::vector<CContractsMenuItemData> sortable;
    for (size_t index = 0; index < activeContracts.size(); ++index)
        if (!fixed.contains(index))
            sortable.push_back(activeContracts[index]);
    const std::vector<CContractsMenuItemData> sorted = SortContracts(sortable, nonStoryContractsComparer);
    std::vector<CContractsMenuItemData> result;
    result.reserve(activeContracts.size());
    // Advances only at free indexes, whose number equals the size of `sortable`, so it stays
    // within `sorted` as long as the sort keeps its count.
    size_t next = 0;
    for (size_t index = 0; index < activeContracts.size(); ++index) {
        if (const auto kept = fixed.find(index); kept != fixed.end())
            result.push_back(*kept->second);
        else
            result.push_back(sorted[next++]);
    }
    return result;
}

template <class Comparer>
std::vector<CContractsMenuItemData>
CContractsMenuTabContentSortingManager::SortContracts(const std::vector<CContractsMenuItemData>& items,
                                                      const Comparer& comparer) const {
    std::vector<CItemDataForSorting> packed = CItemDataConvertor::Pack(items, *contracts);
    // The comparers answer with a three-way int. An algorithm that expects a bool for "less" would
    // take both -1 and 1 as true.
    ServerData::SharedSort::List(packed, comparer);
    return CItemDataConvertor::Unpack(packed);
}

}  // namespace Brinmoor
