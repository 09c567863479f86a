#include "game/core/root/CPlayerDataPeerAdapters.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"

namespace Brinmoor {

std::optional<SDispatchContract> CContractTripsAdapter::FindContract(const std::string& contractId) const {
    const CContractDecoratorPtr contract = contracts.GetContract(contractId, true);
    if (!contract)
        return std::nullopt;
    return SDispatchContract{.TravelTime = contract->Contract->TravelTime, .Type = contract->Contract->Type};
}

int CContractTripsAdapter::GetMaterialMissingForContract(const std::string& contractId) const {
    if (!contracts.GetContract(contractId, true))
        return 0;
    return contracts.GetMaterialMissingForContract(contractId);
}

void CContractTripsAdapter::AddMaterialBeingTransportedForContract(const std::string& contractId, int amount) {
    contracts.AddMaterialBeingTransportedForContract(contractId, amount);
}

void CContractTripsAdapter::UpdateContractRemainingMaterialAmount(const std::string& contractId, int amount) {
    if (contracts.GetContract(contractId, true))
        contracts.UpdateContractRemainingMaterialAmount(contractId, amount, EPlayerDataType::Remote);
}

void CContractTripsAdapter::NotifyContractIsFullyTransported(const std::string& contractId) {
    // A trip of the last session can arrive after its contract was collected: nothing is left to mark.
    if (contracts.GetContract(contractId, true))
        contracts.NotifyContractIsFullyTransported(contractId);
}

std::optional<std::string> CContractTripsAdapter::GetStoryContractId(ServerData::EStoryContract story) const {
    const CContractDecoratorPtr contract = contracts.GetStoryContract(story);
    if (!contract)
        return std::nullopt;
    return contract->Id();
}

bool CContractTripsAdapter::IsDispatcherAssignedTo(const std::string& contractId) const {
    return std::ranges::any_of(
        dispatchers.GetBusyDispatchers(),
        [&contractId](const CPlayerDataDispatcherDecorator* trip) { return trip->AssignedContract() == contractId; });
}

std::vector<SContractTrip> CContractTripsAdapter::BusyDispatchers() const {
    std::vector<SContractTrip> trips;
    for (const CPlayerDataDispatcherDecorator* trip : dispatchers.GetBusyDispatchers())
        trips.push_back({.Dispatcher = trip->Data().Id,
                         .ContractId = trip->AssignedContract().value_or(std::string()),
                         .CompletionTime = trip->Data().CompletionTime.LocalValue});
    return trips;
}

void CStoryGoalsAdapter::CompleteStoryContractTask(ServerData::EStoryContract contract) {
    if (const auto* task = ServerData::CConfigStatic::StoryProgression().GetStoryContractTask(contract))
        story.IncreaseProgress(task);
}

void CVehicleCityAdapter::Listen() {
    city.OnBuildingLevelUpClaim.AddListener(this, [this](CPlayerDataBuildingDecorator& building) {
        levelUpClaimed.Invoke(building.Building->CityBuildingId);
    });
}

void CVehicleCityAdapter::Dispose() {
    city.OnBuildingLevelUpClaim.RemoveListenersOf(*this);
    levelUpClaimed.RemoveAllListeners();
}

int CVehicleCityAdapter::GetBuildingLevel(ServerData::ECityBuildingId building) const {
    const CPlayerDataBuildingDecorator* decorator = city.GetBuilding(building);
    return decorator ? decorator->Building->Level.LocalValue : 0;
}

int CVehicleCityAdapter::GetBuildingLevelOfUid(int buildingUid) const {
    const CPlayerDataBuildingDecorator* decorator = city.GetBuilding(buildingUid);
    return decorator ? decorator->Building->Level.LocalValue : 0;
}

std::optional<int64_t> CAdsAllowanceAdapter::AdNextUseTime(ServerData::EAdType ad) const {
    const CRemainingAds* record = ads.Get(ad);
    if (!record)
        return std::nullopt;
    return record->NextUseTime.LocalValue;
}

}  // namespace Brinmoor
