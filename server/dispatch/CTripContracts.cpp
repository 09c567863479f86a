/*
 * Gives trips access to the contracts in the player's state: Find copies out what a contract asks
 * for, and Book changes the stored one.
 */
#include "server/dispatch/CTripContracts.h"

#include <algorithm>

namespace LocalServer {

// The pointer leads into the state's own list, so use it before that list changes.
CContractItemDto* CStateTripContracts::Contract(const std::string& contractId) const {
    if (!state.Contracts)
        return nullptr;
    auto& open = state.Contracts->Contracts;
    const auto found = std::ranges::find(open, contractId, &CContractItemDto::Id);
    return found != open.end() ? &*found : nullptr;
}

std::optional<ITripContracts::SContract> CStateTripContracts::Find(const std::string& contractId) const {
    const CContractItemDto* contract = Contract(contractId);
    if (!contract)
        return std::nullopt;
    return SContract{.Type = contract->Type,
                     .Material = contract->MaterialToTransport,
                     .Remaining = contract->RemainingMaterialAmount,
                     .TravelTime = contract->TravelTime,
                     .UnlockTime = contract->UnlockTime};
}

// An unknown id books nothing. The amount is subtracted as given, so the caller keeps it within
// Remaining.
void CStateTripContracts::Book(const std::string& contractId, int amount) {
    if (CContractItemDto* contract = Contract(contractId))
        contract->RemainingMaterialAmount -= amount;
}

}  // namespace LocalServer
