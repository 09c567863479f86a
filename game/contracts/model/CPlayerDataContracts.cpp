/*
 * Turns contract data into text for logs and analytics, into the plain snapshot that goes with a
 * change, and into a walk over the cells for the consistency check. The texts nest: a contract's
 * text contains those of its rewards and its story. Everything here only reads, so no contract is
 * altered.
 */
#include "game/contracts/model/CPlayerDataContracts.h"

#include "platform/base/Enum.h"

#include <fmt/format.h>

namespace Brinmoor {

namespace {

// Joins the amounts with dashes, so three amounts read a-b-c and an empty list gives empty text.
// The dash goes in front of an amount once something is written, so none trails.
template <class Amount>
std::string Joined(const std::vector<Amount>& amounts) {
    std::string text;
    for (const Amount& amount : amounts) {
        if (!text.empty())
            text += '-';
        text += amount.ToString();
    }
    return text;
}

}  // namespace

// League points are left out. With 50 xp and nothing else the text is "xp:50, rewardCurrency:,
// rewardMaterials:".
std::string CContractRewardsItem::ToString() const {
    return fmt::format("{0}:{1}, {2}:{3}, {4}:{5}", "xp", xp, "rewardCurrency", Joined(rewardCurrency),
                       "rewardMaterials", Joined(rewardMaterials));
}

std::string CContractStoryContextItem::ToString() const {
    return fmt::format("{0}:{1}, {2}:{3}", "Story", Platform::EnumName(Story), "Task", Task);
}

std::string CContractItem::ToString() const {
    // The first two pieces end in a comma and a space, so the fields stay evenly separated when
    // the three are joined.
    return fmt::format("{0}:{1}, {2}:{3}, {4}:{5}, {6}:{7}, {8}:{9}, {10}:{11}, ", "Id", Id, "Type",
                       Platform::EnumName(Type), "Customer", Platform::EnumName(Customer), "Rarity",
                       Platform::EnumName(Rarity), "Region", Platform::EnumName(Region), "MaterialToTransport",
                       Platform::EnumName(MaterialToTransport)) +
           fmt::format("{0}:{1}, {2}:{3}, {4}:{5}, {6}:{7}, ", "SeenContract", SeenContract.ToString(), "SeenIntro",
                       SeenIntro.ToString(), "InitialMaterialAmount", InitialMaterialAmount, "RemainingMaterialAmount",
                       RemainingMaterialAmount.ToString()) +
           fmt::format("{0}:{1}, {2}:{3}, {4}:{5}, {6}:{7}, {8}:{9}", "TravelTime", TravelTime, "UnlockTime",
                       UnlockTime, "Rewards", Rewards.ToString(), "ContractPosition",
                       Platform::EnumName(ContractPosition), "ContractStoryContext", ContractStoryContext.ToString());
}

// Cells give their local value, so the snapshot shows the player's own changes before the server
// confirms them. IsAllMaterialDispatched is not part of it, so snapshots from before and after
// SetFullyTransported are equal.
CContractDataPrototype CPlayerDataContractDecorator::GetPrototype() const {
    const CContractItem& item = *Contract;
    return {.Id = item.Id,
            .Type = item.Type,
            .Customer = item.Customer,
            .Rarity = item.Rarity,
            .Region = item.Region,
            .MaterialToTransport = item.MaterialToTransport,
            .SeenContract = item.SeenContract.LocalValue,
            .SeenIntro = item.SeenIntro.LocalValue,
            .InitialMaterialAmount = item.InitialMaterialAmount,
            .RemainingMaterialAmount = item.RemainingMaterialAmount.LocalValue,
            .TravelTime = item.TravelTime,
            .Rewards = item.Rewards.GetPrototype(),
            .ContractPosition = item.ContractPosition,
            .ContractStoryContext = item.ContractStoryContext.GetPrototype(),
            .IsUnlocked = IsStoryUnlocked,
            .WaitsForTutorialState = WaitsForTutorialState};
}

// Stops at the first cell for which Cell returns false and passes that on. The cells of the single
// contracts come before those of the part.
bool Walk(const CWalk& walk, const CPlayerDataContracts& part) {
    constexpr std::string_view owner = "CPlayerDataContracts";
    for (const auto& [id, item] : part.AllContracts.Collection) {
        const std::string entry = fmt::format("[{0}, CContractItem]", id);
        if (!walk.Cell("SeenContract", item->SeenContract, entry) || !walk.Cell("SeenIntro", item->SeenIntro, entry) ||
            !walk.Cell("RemainingMaterialAmount", item->RemainingMaterialAmount, entry))
            return false;
    }
    return walk.Cell("AllContracts", part.AllContracts, owner) &&
           walk.Cell("FinishedStoryContracts", part.FinishedStoryContracts, owner) &&
           walk.Cell("TotalFinishedContractsCount", part.TotalFinishedContractsCount, owner) &&
           walk.Cell("NextFreeDiscardTime", part.NextFreeDiscardTime, owner);
}

}  // namespace Brinmoor
