#include "game/contracts/ui/CContractsComparers.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItem.h"
#include "serverdata/config/SharedSort.h"

#include <map>

namespace Brinmoor {

namespace {

/// -1 when only `x` holds, 1 when only `y` does.
int FirstWhere(bool x, bool y) {
    return x == y ? 0 : x ? -1 : 1;
}

int HigherFirst(int x, int y) {
    return x == y ? 0 : x > y ? -1 : 1;
}

}  // namespace

int CStoryContractsComparer::Compare(const CItemDataForSorting* x, const CItemDataForSorting* y) const {
    if (!y)
        return 1;
    if (!x)
        return -1;
    if (!y->ContractDecorator)
        return 1;
    if (!x->ContractDecorator)
        return -1;
    const CPlayerDataContractDecorator& a = *x->ContractDecorator;
    const CPlayerDataContractDecorator& b = *y->ContractDecorator;
    if (const int ready = FirstWhere(a.IsAllMaterialDispatched, b.IsAllMaterialDispatched))
        return ready;
    if (const int unlocked = FirstWhere(a.IsStoryUnlocked, b.IsStoryUnlocked))
        return unlocked;
    if (const int region = HigherFirst(int(a.Contract->Region), int(b.Contract->Region)))
        return region;
    const auto blocker = [this](const CPlayerDataContractDecorator& decorator) {
        const CContractDecoratorPtr dependent =
            contracts->GetDependentContract(decorator.Contract->ContractStoryContext.Story);
        return dependent ? dependent->Contract->ContractStoryContext.Story : ServerData::EStoryContract::None;
    };
    const ServerData::EStoryContract storyA = a.Contract->ContractStoryContext.Story;
    const ServerData::EStoryContract storyB = b.Contract->ContractStoryContext.Story;
    if (storyB != ServerData::EStoryContract::None && blocker(a) == storyB)
        return 1;
    if (storyA != ServerData::EStoryContract::None && blocker(b) == storyA)
        return -1;
    const int levelA = x->Item ? x->Item->UnlockLevel : -1;
    const int levelB = y->Item ? y->Item->UnlockLevel : -1;
    if (levelA != levelB)
        return levelA < levelB ? -1 : 1;
    return HigherFirst(a.Contract->ContractStoryContext.Task, b.Contract->ContractStoryContext.Task);
}

int CNonStoryContractsComparer::Compare(const CItemDataForSorting* x, const CItemDataForSorting* y) const {
    if (!y)
        return 1;
    if (!x)
        return -1;
    if (!x->ContractDecorator || !y->ContractDecorator)
        return 0;
    const CPlayerDataContractDecorator& a = *x->ContractDecorator;
    const CPlayerDataContractDecorator& b = *y->ContractDecorator;
    if (const int ready =
            FirstWhere(contracts->IsContractFullyTransported(a), contracts->IsContractFullyTransported(b)))
        return ready;
    if (const int region = HigherFirst(int(a.Contract->Region), int(b.Contract->Region)))
        return region;
    return HigherFirst(a.Contract->InitialMaterialAmount, b.Contract->InitialMaterialAmount);
}

std::vector<CItemDataForSorting> CItemDataConvertor::Pack(const std::vector<CContractsMenuItemData>& items,
                                                          const CPlayerDataContractsManager& contracts) {
    std::vector<CItemDataForSorting> packed;
    packed.reserve(items.size());
    for (const CContractsMenuItemData& item : items)
        packed.push_back({&item, contracts.GetContract(item.ContractId, true)});
    return packed;
}

std::vector<CContractsMenuItemData> CItemDataConvertor::Unpack(const std::vector<CItemDataForSorting>& sorted) {
    std::vector<CContractsMenuItemData> items;
    items.reserve(sorted.size());
    for (const CItemDataForSorting& pair : sorted)
        items.push_back(*pair.Item);
    return items;
}

void SortContractsTab(std::vector<CContractsMenuItemData>& items, bool storyTab,
                      const CPlayerDataContractsManager& contracts) {
    if (storyTab) {
        std::vector<CItemDataForSorting> packed = CItemDataConvertor::Pack(items, contracts);
        ServerData::SharedSort::List(packed, CStoryContractsComparer(contracts));
        items = CItemDataConvertor::Unpack(packed);
        return;
    }
    // Placeholders and contracts that open later stay where they stand; the rest fill the other places in order.
    std::map<size_t, CContractsMenuItemData> fixed;
    std::vector<CContractsMenuItemData> sortable;
    for (size_t index = items.size(); index-- > 0;) {
        const CContractsMenuItemData& item = items[index];
        if (item.IsWaitingForActivation || !contracts.IsContractAvailable(item.ContractId))
            fixed.emplace(index, item);
    }
    for (size_t index = 0; index < items.size(); ++index)
        if (!fixed.contains(index))
            sortable.push_back(items[index]);
    std::vector<CItemDataForSorting> packed = CItemDataConvertor::Pack(sortable, contracts);
    ServerData::SharedSort::List(packed, CNonStoryContractsComparer(contracts));
    const std::vector<CContractsMenuItemData> sorted = CItemDataConvertor::Unpack(packed);
    std::vector<CContractsMenuItemData> result;
    result.reserve(items.size());
    size_t next = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        if (const auto kept = fixed.find(index); kept != fixed.end())
            result.push_back(kept->second);
        else
            result.push_back(sorted[next++]);
    }
    items = std::move(result);
}

}  // namespace Brinmoor
