/*
 * Shows delivered cargo in a depot's slots for a few seconds and keeps one depot per contract
 * place for each vehicle type. CTrafficDepotInject hands depots to the traffic manager, which
 * passes each to the manager of its type, where RegisterDepot initialises it. SetMaterials then
 * fills the slots and starts a timer, and Release gives the pieces back when the timer ends, the
 * contract goes or the depot is destroyed.
 */
#include "game/traffic/scene/CTrafficDepot.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "platform/base/Log.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficDepot)
DEFINE_COMPONENT(CTrafficDepotManagerPlane)
DEFINE_COMPONENT(CTrafficDepotManagerShip)
DEFINE_COMPONENT(CTrafficDepotManagerTruck)
DEFINE_COMPONENT(CTrafficDepotManagerTrain)
DEFINE_COMPONENT(CTrafficDepotManagerHelicopter)
DEFINE_COMPONENT(CTrafficDepotInject)

void CTrafficDepot::Init(CTrafficDepotManager& depotManager) {
    manager = &depotManager;
    // One empty place per slot. SetMaterials writes by slot index, so this has to come first.
    materials.assign(materialTransforms.size(), Ref<Node>());
}

void CTrafficDepot::SetMaterials(std::vector<Node*> pieces, Callback<Node&> giveBack) {
    returnPiece = std::move(giveBack);
    for (size_t i = 0; i < pieces.size() && i < materialTransforms.size(); ++i) {
        if (!materialTransforms[i])
            continue;
        materials[i] = Ref<Node>(*pieces[i]);
        pieces[i]->SetParent(materialTransforms[i].Get(), Keep::LocalPose);
        pieces[i]->SetActive(true);
    }
    pendingRelease = Start(ReleaseLater(VisualRandom::Range(MinProcessingDuration, MaxProcessingDuration)));
}

Routine CTrafficDepot::ReleaseLater(float seconds) {
    co_await WaitSeconds(seconds);
    // Drops the routine's own handle first, so that the Stop in Release does not act on the
    // routine that is calling it.
    pendingRelease = {};
    Release();
}

void CTrafficDepot::Release() {
    pendingRelease.Stop();
    for (Ref<Node>& piece : materials) {
        if (piece && returnPiece)
            returnPiece(*piece);
        piece = {};
    }
}

void CTrafficDepot::Destroy() {
    // A depot that was never registered, for instance because its place was taken, has no manager
    // to leave.
    if (!manager)
        return;
    manager->RemoveDepot(*this);
    Release();
}

void CTrafficDepotManager::Init(CTrafficManager& trafficManager) {
    manager = &trafficManager;
    // The place comes from the previous state, and so does the id when the contract is gone and
    // the pointer is null.
    trafficManager.Contracts().OnContractChanged.AddListener(
        this, [this](const CContractDecoratorPtr& contract, const CContractDataPrototype& previous) {
            OnContractChanged(previous.ContractPosition, contract ? contract->Id() : previous.Id);
        });
}

void CTrafficDepotManager::OnContractChanged(ServerData::EContractPosition position, const std::string& contractId) {
    if (manager->Contracts().GetContract(contractId, true))
        return;
    if (CTrafficDepot* depot = GetDepot(position))
        depot->Release();
}

void CTrafficDepotManager::OnDestroy() {
    if (manager)
        manager->Contracts().OnContractChanged.RemoveListenersOf(*this);
    depots.clear();
}

void CTrafficDepotManager::RegisterDepot(CTrafficDepot& depot) {
    // GetDepot also gives null for an entry whose depot has been destroyed, so a reloaded scene's
    // depot can take that place over.
    if (GetDepot(depot.ContractPosition()))
        return;
    depot.Init(*this);
    depots[depot.ContractPosition()] = Ref<CTrafficDepot>(depot);
}

CTrafficDepot* CTrafficDepotManager::GetDepot(ServerData::EContractPosition position) const {
    const auto found = depots.find(position);
    return found != depots.end() ? found->second.Get() : nullptr;
}

void CTrafficDepotManager::RemoveDepot(const CTrafficDepot& depot) {
    // Compares the depot itself, so that one cannot remove another that holds the same place.
    if (GetDepot(depot.ContractPosition()) == &depot)
        depots.erase(depot.ContractPosition());
}

void CTrafficDepotManager::LogError(std::string_view message) const {
    Log::Error("Traffic {0} Error - {1}", TrafficType(), message);
}

void CTrafficDepotInject::Init(CTrafficManager& trafficManager) {
    for (CTrafficDepot* depot : Owner().GetAllInChildren<CTrafficDepot>(Search::IncludeInactive))
        trafficManager.InjectTrafficComponent(depot);
}

}  // namespace Brinmoor
