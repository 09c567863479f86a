/*
 * Keeps one entry per listed vehicle and turns each refresh into a sorted, positioned strip. Set
 * works out what the target asks for, then goes over the vehicles in three passes (relevant, busy
 * elsewhere, not owned), adding, updating or returning entries in each. It then sorts, sizes the
 * content, places the entries and raises a timer that keeps OnUpdate repainting while cards move.
 * Init must come first, because nearly everything reads the parent menu it stores. Entries are
 * shared objects, so a delayed move or a running glide still finds its vehicle after the vector
 * has been sorted or has shrunk.
 */
#include "game/dispatch/ui/CDispatchMenuPoolHandler.h"

#include "engine/core/CExtension.h"
#include "engine/render/CScreen.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuAdButton.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticVehicleItem;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CDispatchMenuPoolHandler)

namespace {

// Both values are read as bit masks and one common bit is enough: 6 and 2 share a bit, 4 and 2
// share none. A zero mask on either side matches nothing.
bool Shares(ServerData::ETransportType accepted, ServerData::ETransportType type) {
    return (int(accepted) & int(type)) != 0;
}

int StateOrder(EVehicleState state) {
    return int(state);
}

// Reduces a 64-bit difference to -1, 0 or 1, so that a large gap between two times is not cut down
// to an int with the wrong sign.
int Sign(int64_t difference) {
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

}  // namespace

// --- rules

int CDispatchMenuPoolHandler::CVehiclesComparer::Compare(const SEntry& x, const SEntry& y) const {
    if (&x == &y)
        return 0;
    const EVehicleState xState = x.VehicleState();
    const EVehicleState yState = y.VehicleState();
    // Relevance is weighed only when neither vehicle waits for collection. If either one does, the
    // state test below decides, whether or not that vehicle is relevant.
    if (xState != EVehicleState::Collect && yState != EVehicleState::Collect && x.IsRelevant != y.IsRelevant)
        return x.IsRelevant ? -1 : 1;
    // The state with the higher enum number goes first, so renumbering EVehicleState would reorder
    // the strip.
    if (xState != yState)
        return StateOrder(xState) > StateOrder(yState) ? -1 : 1;
    const CPlayerDataVehicleDecorator* xVehicle = x.VehicleDecorator;
    const CPlayerDataVehicleDecorator* yVehicle = y.VehicleDecorator;
    if (xVehicle && yVehicle) {
        const CPlayerDataDispatcherDecorator* xDispatcher = dispatchers.GetDispatcher(xVehicle->AssignedDispatcher);
        const CPlayerDataDispatcherDecorator* yDispatcher = dispatchers.GetDispatcher(yVehicle->AssignedDispatcher);
        // Compared only when both vehicles have a dispatcher. With completion times 1000 and 1300
        // the difference is -300, so x, which is back sooner, goes first.
        if (xDispatcher && yDispatcher)
            if (const int byEnd =
                    Sign(xDispatcher->Data().CompletionTime.LocalValue - yDispatcher->Data().CompletionTime.LocalValue))
                return byEnd;
        // The operands are swapped to put the larger first: capacities 40 for x and 60 for y give
        // +20, hence 1, and y leads.
        if (const int byCapacity = Sign(yVehicle->GetCurrentCapacity() - xVehicle->GetCurrentCapacity()))
            return byCapacity;
    } else if (xVehicle || yVehicle) {
        // When the states are equal but only one vehicle has a decorator, the one without it goes
        // first.
        return xVehicle ? 1 : -1;
    }
    if (const int byTime = Sign(x.TravelTime - y.TravelTime))
        return byTime;
    if (x.VehicleSeverData->Rarity != y.VehicleSeverData->Rarity)
        return int(x.VehicleSeverData->Rarity) > int(y.VehicleSeverData->Rarity) ? -1 : 1;
    // The last tie-break puts the higher id first. Different vehicles have different ids, so 0
    // comes back only for the same vehicle.
    return Sign(int64_t(y.VehicleId()) - int64_t(x.VehicleId()));
}

// Tests region, rarity and transport in turn, and each must pass. The region of an owned vehicle
// comes from the manager, that of a vehicle not owned from its configuration. A null decorator
// therefore means "judge it as configured".
bool CDispatchMenuPoolHandler::IsVehicleSuitableForThisTask(const SVehicleRequirementsData& requirements,
                                                            const CConfigStaticVehicleItem& vehicle,
                                                            const CPlayerDataVehicleDecorator* decorator,
                                                            const CPlayerDataVehiclesManager& vehicles) {
    const ServerData::ERegion region =
        decorator ? vehicles.GetVehicleRegion(vehicle.VehicleId, decorator) : vehicle.Region;
    if (region != requirements.Region)
        return false;
    // The required rarity is a mask, so one target can accept several rarities. None has to be
    // tested apart, since it means no restriction here rather than no match.
    if (requirements.Rarity != ServerData::ERarity::None && (int(requirements.Rarity) & int(vehicle.Rarity)) == 0)
        return false;
    return Shares(requirements.AcceptedTransport, vehicle.Type);
}

SVehicleRequirementsData
CDispatchMenuPoolHandler::Requirements(const ServerData::CConfigStaticWorldBuildingItem* worldBuilding,
                                       const CPlayerDataContractsManager& contracts, const std::string& contractId) {
    // The fields start at zero, and a zero transport mask matches nothing in Shares. That is how
    // requirements returned early for a missing contract leave the strip without suitable
    // vehicles.
    SVehicleRequirementsData requirements;
    // A building fills in the material target and leaves AssignedContract empty, which Set and the
    // cards' data carry on as "no contract".
    if (worldBuilding) {
        requirements.TransportingMaterial = worldBuilding->GeneratedMaterial;
        requirements.AcceptedTransport = worldBuilding->AcceptedTransport;
        requirements.Region = worldBuilding->Region;
        requirements.Rarity = worldBuilding->Rarity;
        return requirements;
    }
    const CContractDecoratorPtr contract = contracts.GetContract(contractId, true);
    if (!contract)
        return requirements;  // a contract that has gone suits no vehicle
    const CContractItem& item = *contract->Contract;
    const auto* position = CConfigStatic::ContractsPositions().GetContractPosition(item.ContractPosition);
    requirements.TransportingMaterial = item.MaterialToTransport;
    requirements.AssignedContract = item.Id;
    requirements.ContractTravelTime = item.TravelTime;
    // Without a position there is no transport to read, so None is used instead of dereferencing
    // null.
    requirements.AcceptedTransport = position ? position->AcceptedTransport : ServerData::ETransportType::None;
    requirements.Region = item.Region;
    requirements.Rarity = item.Rarity;
    return requirements;
}

// Suitability is required in every state; after that the state decides what ties the vehicle to
// this target. The result picks the pass of Set that owns the entry.
bool CDispatchMenuPoolHandler::IsRelevant(const CPlayerDataVehicleDecorator& vehicle,
                                          const CConfigStaticVehicleItem& config, bool everyoneBusy) const {
    CPlayerDataVehiclesManager& fleet = parentMenu->Vehicles();
    if (!IsVehicleSuitableForThisTask(vehicleRequirements, config, &vehicle, fleet))
        return false;
    const CPlayerDataDispatcherDecorator* dispatcher =
        parentMenu->Dispatchers().GetDispatcher(vehicle.AssignedDispatcher);
    const bool hasContract = dispatcher && dispatcher->AssignedContract() && !dispatcher->AssignedContract()->empty();
    switch (fleet.GetVehicleState(vehicle.Id())) {
    // A free vehicle is of use only while some dispatcher can take it and the contract still lacks
    // material.
    case EVehicleState::Free: return !everyoneBusy && !contractFullyTransported;
    case EVehicleState::InProgress:
        // A contract menu wants trips for this very contract. A material menu wants trips without
        // a contract that carry this material.
        if (isContractMenu)
            return dispatcher && hasContract && *dispatcher->AssignedContract() == vehicleRequirements.AssignedContract;
        return dispatcher && !hasContract && dispatcher->MaterialId() == vehicleRequirements.TransportingMaterial;
    // Looser than the test for a trip under way: a contract menu takes a finished trip for
    // whichever contract, and a material menu takes one that has no contract.
    case EVehicleState::Collect: return isContractMenu ? dispatcher && hasContract : !dispatcher || !hasContract;
    default: return true;
    }
}

// A contract brings its own base travel time, while a material trip is looked up by material,
// player level and tutorial state. A material that no building yields gives 0.
int64_t CDispatchMenuPoolHandler::GetVehicleTravelTime(EVehicleId vehicle) const {
    const ServerData::CConfigStaticVehicleBase& config = CConfigStatic::Vehicles();
    if (isContractMenu)
        return config.GetTravelTime(vehicleRequirements.ContractTravelTime, vehicle);
    if (!CConfigStatic::WorldBuildings().GetBuildingByMaterial(vehicleRequirements.TransportingMaterial))
        return 0;
    const CPlayerDataProgressManager& progress = parentMenu->Progress();
    return config.GetTravelTime(vehicleRequirements.TransportingMaterial, vehicle, progress.Level(),
                                progress.TutorialState());
}

// --- set-up and refresh

void CDispatchMenuPoolHandler::Init(CDispatchMenuBaseBase& menu) {
    parentMenu = &menu;
    // The width goes into a static that all strips share. Without a template it keeps its earlier
    // value, which is DefaultItemWidth at the start.
    if (Template)
        vehicleTemplateWidth = RectTransform::Of(Template->Owner()).GetRect().size.x;
    if (dispatchMenuAdButton)
        dispatchMenuAdButton->Init(menu, *this);
    CDispatchMenuVehicleStrip::Init(allPooledVehiclesData, menu.DiContainer(), 6);
    menu.AddMenuPart(*this);
    // The strip stays inactive until Set shows it with ShowVehicles(true).
    SetActive(false);
}

void CDispatchMenuPoolHandler::OnDestroy() {
    Dispose();
    Component::OnDestroy();
}

void CDispatchMenuPoolHandler::OnMenuOpenStart() {
    // Each opening starts at the left end, and sideways scrolling stays off until the tutorial is
    // Done.
    if (ScrollView* view = Owner().Get<ScrollView>()) {
        view->SetHorizontalNormalizedPosition(0);
        view->horizontal = parentMenu->Progress().TutorialState() == ServerData::ETutorialState::Done;
    }
    updateTimer = 0;
}

void CDispatchMenuPoolHandler::RegisterContractItem(CContractsMenuItem& item) {
    // The first item registered is kept; later calls change nothing.
    if (!contractsMenuItem)
        contractsMenuItem = &item;
}

void CDispatchMenuPoolHandler::Set(const ServerData::CConfigStaticWorldBuildingItem* worldBuilding,
                                   EVehicleId changedVehicle) {
    isContractMenu = worldBuilding == nullptr;
    vehicleRequirements = Requirements(worldBuilding, parentMenu->Contracts(), parentMenu->TargetContract());
    // Also true when the contract has gone, because its id is then empty. The flag stops free,
    // busy and missing vehicles from being offered, while trips under way or waiting for
    // collection can still be relevant.
    contractFullyTransported =
        isContractMenu &&
        (vehicleRequirements.AssignedContract.empty() ||
         parentMenu->Contracts().GetMaterialMissingForContract(vehicleRequirements.AssignedContract) == 0);
    CPlayerDataVehiclesManager& fleet = parentMenu->Vehicles();
    const bool everyoneBusy = parentMenu->Dispatchers().IsEveryoneBusy();
    const ServerData::CConfigStaticVehicleBase& configs = CConfigStatic::Vehicles();
    const std::vector<CPlayerDataVehicleDecorator*> owned = fleet.GetAllVehicles();

    // The vehicles that serve this target now, or are on their way for it.
    anyRelevant = false;
    // This pass goes first because the next one leaves alone whatever it has marked relevant. An
    // entry that was listed as busy or not owned and now becomes relevant is updated in place,
    // keeping its card.
    for (CPlayerDataVehicleDecorator* vehicle : owned) {
        const CConfigStaticVehicleItem* config = configs.GetVehicle(vehicle->Id());
        if (!config)
            continue;
        if (IsRelevant(*vehicle, *config, everyoneBusy)) {
            AddOrUpdate(*config, vehicle, true, changedVehicle);
            anyRelevant = true;
        } else if (CItemData* entry = Find(vehicle->Id()); entry && entry->Entry().IsRelevant) {
            // Only entries marked relevant are dropped here. If the vehicle still suits the target
            // but is busy elsewhere, the next pass makes a new entry for it while the old card
            // fades.
            ReturnToPool(size_t(entry - allPooledVehiclesData.data()));
        }
    }
    // The suitable ones that are busy with something else.
    for (CPlayerDataVehicleDecorator* vehicle : owned) {
        const CConfigStaticVehicleItem* config = configs.GetVehicle(vehicle->Id());
        if (!config)
            continue;
        // Looked up again because the first pass may have added or erased entries, which
        // invalidates pointers into the vector.
        CItemData* entry = Find(vehicle->Id());
        const bool listed = vehicle->State != EVehicleState::Free && !everyoneBusy && !contractFullyTransported &&
                            IsVehicleSuitableForThisTask(vehicleRequirements, *config, vehicle, fleet) &&
                            !(entry && entry->Entry().IsRelevant);
        if (listed)
            AddOrUpdate(*config, vehicle, false, changedVehicle);
        else if (entry && !entry->Entry().IsRelevant)
            ReturnToPool(size_t(entry - allPooledVehiclesData.data()));
    }
    // The ones the player lacks.
    anyUnavailable = false;
    for (const CConfigStaticVehicleItem* config : configs.GetAllVehicleItems()) {
        // Premium vehicles the player lacks are left out. With a null decorator, suitability is
        // judged by the configured region.
        const bool listed = !config->IsPremium && !everyoneBusy && !fleet.ContainsVehicle(config->VehicleId) &&
                            !contractFullyTransported &&
                            IsVehicleSuitableForThisTask(vehicleRequirements, *config, nullptr, fleet);
        CItemData* entry = Find(config->VehicleId);
        if (listed) {
            AddOrUpdate(*config, nullptr, false, EVehicleId::None);
            anyUnavailable = true;
        } else if (entry && !entry->Entry().IsRelevant && !entry->Entry().VehicleDecorator) {
            // Restricted to entries without a decorator, so that this pass can't remove what the
            // second pass has just listed for an owned vehicle.
            ReturnToPool(size_t(entry - allPooledVehiclesData.data()));
        }
    }

    // Sorting comes before the layout, which hands out places in vector order.
    std::sort(allPooledVehiclesData.begin(), allPooledVehiclesData.end(), CVehiclesComparer{parentMenu->Dispatchers()});
    // The button is refreshed before the two layout calls below, as both ask whether it is
    // visible.
    if (dispatchMenuAdButton)
        dispatchMenuAdButton->Refresh(isContractMenu && contractFullyTransported);
    UpdatePoolContentSize();
    UpdateVehiclesPosition(parentMenu->MenuState() == EMenuState::Opening);
    // Adds 0.6 s of repainting, enough to cover the 0.5 s glide that the position update may have
    // started.
    IncreaseUpdateTimer();
    ShowVehicles(true);
}

// The pointer holds only until the vector is next added to, erased from or sorted.
CDispatchMenuPoolHandler::CItemData* CDispatchMenuPoolHandler::Find(EVehicleId id) {
    for (CItemData& entry : allPooledVehiclesData)
        if (entry.Entry().VehicleId() == id)
            return &entry;
    return nullptr;
}

void CDispatchMenuPoolHandler::AddOrUpdate(const CConfigStaticVehicleItem& config,
                                           CPlayerDataVehicleDecorator* decorator, bool relevant,
                                           EVehicleId changedVehicle) {
    const int64_t travelTime = GetVehicleTravelTime(config.VehicleId);
    if (CItemData* entry = Find(config.VehicleId)) {
        // Only an owned vehicle animates: the one whose change caused the refresh, or one whose
        // animation is still pending from an earlier refresh. The pending flag must be carried
        // over, because UpdateData overwrites it.
        const bool animate =
            decorator && (entry->Entry().DoStateSpecificAnimation || config.VehicleId == changedVehicle);
        entry->UpdateData(vehicleRequirements.TransportingMaterial, vehicleRequirements.AssignedContract, travelTime,
                          animate, &config, decorator, relevant);
        // UpdateData changes the entry but not what is on screen, so a card already bound to it is
        // filled again. FirstTimeUsed turns false once a card has shown the entry.
        if (!entry->Entry().FirstTimeUsed && entry->Card())
            entry->Set(entry->Card());
        return;
    }
    allPooledVehiclesData.emplace_back(vehicleRequirements.TransportingMaterial, vehicleRequirements.AssignedContract,
                                       travelTime, false, &config, decorator, this, parentMenu, relevant);
}

void CDispatchMenuPoolHandler::ReturnToPool(size_t index) {
    // Copied before the erase, since the fade outlives the element. The copy shares the same entry
    // and hands it to the fade's callback.
    CItemData removed = allPooledVehiclesData[index];
    allPooledVehiclesData.erase(allPooledVehiclesData.begin() + std::ptrdiff_t(index));
    removed.ReturnAfterFade();
}

void CDispatchMenuPoolHandler::ShowVehicles(bool state) {
    SetActive(state);
    if (canvasGroup)
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
}

// --- layout

void CDispatchMenuPoolHandler::UpdatePoolContentSize() {
    const bool button = dispatchMenuAdButton && dispatchMenuAdButton->IsVisible();
    // The button counts as one more item. With width 330 and n = 4 the content is 1320 + 60 + 45 =
    // 1425 wide; the spacing term has one gap fewer than there are items.
    const float n = float(allPooledVehiclesData.size() + (button ? 1 : 0));
    poolContentRT->SetSizeDelta(
        Vec2(vehicleTemplateWidth * n + 2 * DefaultLeftPadding + (DefaultSpacing * n - DefaultSpacing), 0));
}

void CDispatchMenuPoolHandler::UpdateVehiclesPosition(bool menuOpening) {
    // Positions are card centres. Past the notch the first centre is 30 + 165 = 195, or 30 + 495 +
    // 15 = 540 with the button, which is one card and one gap further on.
    const bool button = dispatchMenuAdButton && dispatchMenuAdButton->IsVisible();
    // The first card keeps clear of a notch at the screen's left edge.
    float x = OrvelEngine::CScreen::SafeArea().position.x +
              (button ? DefaultLeftPadding + DefaultItemWidth * 1.5f + DefaultSpacing
                      : DefaultLeftPadding + DefaultItemWidth * 0.5f);
    const float visibleRight = GetBounds().second.x;
    for (CItemData& entry : allPooledVehiclesData) {
        const Vec3 position(x, 0, 0);
        x += HorizontalOffsetCentrePos();
        SEntry& shared = entry.Entry();
        // A move still held back from the last refresh gives way to this one, which knows the newer place.
        if (shared.DelayedPositionUpdate.IsRunning()) {
            // Stopping alone would leave the animation flag set and hold the move back again.
            // EndDelayedMove clears it except in the Collect state, so most entries fall through
            // to an immediate move.
            shared.DelayedPositionUpdate.Stop();
            EndDelayedMove(shared);
        }
        if (shared.DoStateSpecificAnimation) {
            // The entry takes its new place at once, so that visibility is judged by it, while the
            // card itself stays put until DelayedMove runs.
            entry.Position = position;
            shared.DelayedPositionUpdate = Start(DelayedMove(entry.Shared(), position));
            continue;
        }
        // A card glides only if its left edge at the new place lies before the right end of the
        // view, and not while the menu opens. Otherwise it jumps.
        entry.UpdatePosition(position.x < visibleRight + GetItemCentreOffset() && !menuOpening, position);
    }
}

// For Collect the flag is left alone, because the card's QueueAnimation clears it when the
// animation is queued.
void CDispatchMenuPoolHandler::EndDelayedMove(SEntry& entry) {
    entry.DelayedPositionUpdate = {};
    if (entry.VehicleState() != EVehicleState::Collect)
        entry.DoStateSpecificAnimation = false;
}

// Takes the entry by shared pointer and looks it up again after the wait, since sorting or erasing
// may have moved or removed it in those 0.3 s. If it is gone, no card moves.
Routine CDispatchMenuPoolHandler::DelayedMove(std::shared_ptr<SEntry> entry, Vec3 position) {
    co_await WaitSeconds(0.3f);
    EndDelayedMove(*entry);
    for (CItemData& item : allPooledVehiclesData)
        if (item.Shared() == entry)
            item.UpdatePosition(false, position);
}

void CDispatchMenuPoolHandler::OnUpdate() {
    if (std::abs(updateTimer) < 1e-6f)
        return;
    // The clamp ends on exactly 0, which the test above treats as idle. At 0.016 s a frame, 0.6 s
    // gives about 38 repaints.
    updateTimer = std::max(0.0f, updateTimer - Time::Delta());
    Repaint();
}

// --- queries

std::vector<EVehicleId> CDispatchMenuPoolHandler::GetAllActiveVehicles() const {
    // Returns the relevant vehicles only, in strip order; busy and not owned ones are listed in
    // the strip but not here.
    std::vector<EVehicleId> ids;
    for (const CItemData& entry : allPooledVehiclesData)
        if (entry.Entry().IsRelevant)
            ids.push_back(entry.Entry().VehicleId());
    return ids;
}

CDispatchMenuVehicleItem* CDispatchMenuPoolHandler::GetVehicleAtIndex(size_t index) const {
    // Null means either an index past the end or an entry that has no card at present.
    return index < allPooledVehiclesData.size() ? allPooledVehiclesData[index].Card() : nullptr;
}

// The pointer goes into the vector, so it must not be kept across a refresh.
const CDispatchMenuPoolHandler::CItemData* CDispatchMenuPoolHandler::GetPooledVehicle(EVehicleId id,
                                                                                      bool relevantOnly) const {
    for (const CItemData& entry : allPooledVehiclesData)
        if (entry.Entry().VehicleId() == id && (!relevantOnly || entry.Entry().IsRelevant))
            return &entry;
    return nullptr;
}

RectTransform* CDispatchMenuPoolHandler::GetMoreButton() const {
    return dispatchMenuAdButton ? &RectTransform::Of(dispatchMenuAdButton->Owner()) : nullptr;
}

void CDispatchMenuPoolHandler::PulseAdButton() {
    if (dispatchMenuAdButton)
        dispatchMenuAdButton->DoPulse();
}

}  // namespace Brinmoor
