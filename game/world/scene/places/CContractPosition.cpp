/*
 * Collects contract places from region scenes, keeps their colliders in step with the held
 * contracts and turns a tap into a request to jump to a contract. Places arrive through
 * `AddContractsPositions`, which hands them the manager; from then on they reach the contracts and
 * the jump controller through it. A contract change travels the other way: the manager looks up
 * the place and has it recount. `Construct` has to come first, because a place reads the contracts
 * during its own `Init`. References to places are weak, so an unloaded region leaves dead entries
 * that a later registration replaces.
 */
#include "game/world/scene/places/CContractPosition.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CModeSteps.h"
#include "game/core/ui/IJumpToWorld.h"
#include "platform/render/Collider.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EContractPosition;
using ServerData::ERegion;

DEFINE_COMPONENT(CContractPosition)
DEFINE_COMPONENT(CRegionContractsPositionsManager)
DEFINE_COMPONENT(CContractsPositionsManager)

SCENE_OBJECT(World, CContractsPositionsManager);
MODE_STEP(World, Initialize, CContractsPositionsManager, Init);
MODE_STEP(World, Dispose, CContractsPositionsManager, Dispose);

namespace {

bool StandsAt(const CPlayerDataContractDecorator& decorator, EContractPosition position) {
    return decorator.Contract->ContractPosition == position;
}

}  // namespace

// Has to run before `UpdateColliderState`, which uses `manager` unchecked.
void CContractPosition::Init(CContractsPositionsManager& registry) {
    manager = &registry;
    // Emptied first, so that a repeated call doesn't list the same colliders twice.
    colliders.clear();
    // Colliders on inactive children are gathered too; otherwise one that is shown later would
    // keep whatever state it had.
    for (Collider* collider : Owner().GetAllInChildren<Collider>(Search::IncludeInactive))
        colliders.emplace_back(collider);
    UpdateColliderState();
}

void CContractPosition::SetColliderState(bool enabled) {
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            collider->SetEnabled(enabled);
}

// Availability isn't asked here: a held contract that isn't available yet still switches the
// colliders on, and `OnPointerClick` then passes over it.
void CContractPosition::UpdateColliderState() {
    const std::vector<CContractDecoratorPtr> held = manager->ContractsManager().GetAllContracts();
    SetColliderState(std::ranges::any_of(
        held, [this](const CContractDecoratorPtr& decorator) { return StandsAt(*decorator, contractPosition); }));
}

void CContractPosition::OnPointerClick() {
    if (!manager)
        return;
    CPlayerDataContractsManager& contracts = manager->ContractsManager();
    for (const CContractDecoratorPtr& decorator : contracts.GetAllContracts()) {
        if (!StandsAt(*decorator, contractPosition) || !contracts.IsContractAvailable(decorator->Id()))
            continue;
        if (IJumpToWorld* const jumps = manager->GameModeController().JumpToWorld())
            jumps->OnContractClicked(decorator->Id());
        // One tap opens at most one contract, so the search ends here even when there is no jump
        // controller to tell.
        return;
    }
}

void CContractsPositionsManager::Construct(CGameModeControllerWorld& controller,
                                           CPlayerDataContractsManager& contracts) {
    gameModeController = &controller;
    contractsManager = &contracts;
}

void CContractsPositionsManager::Init() {
    // A second `Init` without a `Dispose` between would otherwise add the handler twice.
    if (!listening.IsOn())
        listening.Add(contractsManager->OnContractChanged, this, &CContractsPositionsManager::OnContractChanged);
}

void CContractsPositionsManager::Dispose() {
    listening.Stop();
}

void CContractsPositionsManager::AddContractsPositions(ERegion region,
                                                       std::span<const Ref<CContractPosition>> positions) {
    std::vector<Ref<CContractPosition>>& known = contractsPositionsByRegion[region];
    // A region registers once, unless its scene was unloaded since: then its objects are new.
    if (std::ranges::any_of(known, [](const Ref<CContractPosition>& position) { return bool(position); }))
        return;
    // Reached only when the region's list is empty or all dead, so dead references are replaced,
    // not added to.
    known.assign(positions.begin(), positions.end());
    for (const Ref<CContractPosition>& position : known) {
        if (!position)
            continue;
        position->Init(*this);
        // The first live object keeps the place. If two objects carry the same position, the
        // second is initialized but `FindPosition` goes on returning the first; an entry left dead
        // by an unloaded scene is taken over.
        Ref<CContractPosition>& entry = contractPositions[position->ContractPosition()];
        if (!entry)
            entry = position;
    }
}

// Null covers both a place that never registered and one whose object has since been destroyed.
CContractPosition* CContractsPositionsManager::FindPosition(EContractPosition position) const {
    const auto found = contractPositions.find(position);
    return found == contractPositions.end() ? nullptr : found->second.Get();
}

Node* CContractsPositionsManager::GetContractNameTagPosition(EContractPosition position) const {
    CContractPosition* const found = FindPosition(position);
    if (!found) {
        Log::Error("{0} is not defined", position);
        return nullptr;
    }
    return &found->NameTagTransform();
}

Node* CContractsPositionsManager::GetFirstContractPosition(ERegion region) const {
    return GetContractNameTagPosition(ServerData::CConfigStatic::Regions().GetRegion(region).OpeningContract);
}

void CContractsPositionsManager::OnContractChanged(const CContractDecoratorPtr& decorator,
                                                   const CContractDataPrototype& prototype) {
    // The place stays tappable while any held contract stands there, not only the one that changed.
    const EContractPosition position = decorator ? decorator->Contract->ContractPosition : prototype.ContractPosition;
    // Without a loaded place there is nothing to switch: its colliders are set from the held
    // contracts when its region registers.
    if (CContractPosition* const found = FindPosition(position))
        found->UpdateColliderState();
}

}  // namespace Brinmoor
