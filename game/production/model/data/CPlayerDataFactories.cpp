/*
 * Keeps the player's factories and their production tickets, and converts them from and to the
 * server's DTOs. A factory is built whole from a DTO or added empty; later DTOs only change values
 * of what is already there, with the data type choosing the copy, and each ticket finds its DTO by
 * id. ToDto and GetPrototype read the local copies alone. The consistency check of a factory runs
 * down to the fields of its tickets and ends at the first mismatch.
 */
#include "game/production/model/data/CPlayerDataFactories.h"

#include "platform/base/Log.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/rules/CFactoryQueue.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

namespace {

constexpr int64_t idle = CFactoryQueue::Idle;

std::string JoinTickets(const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& tickets) {
    std::string text;
    for (const auto& ticket : tickets) {
        // The separator goes before every ticket but the first: two tickets read as a:b, and an
        // empty list gives an empty text.
        if (!text.empty())
            text += ":";
        text += ticket->ToString();
    }
    return text;
}

// Copies the values instead of sharing the ticket pointers, so a snapshot stays as it was when a
// ticket is updated or moved later. The order of the list is kept.
std::vector<SFactoryMaterial> Prototypes(const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& tickets) {
    std::vector<SFactoryMaterial> prototypes;
    for (const auto& ticket : tickets)
        prototypes.push_back({ticket->Id.LocalValue, ticket->Guid.LocalValue});
    return prototypes;
}

// Ends at the first inconsistent ticket, so the ones behind it are neither checked nor logged. An
// empty list is consistent.
bool AreConsistent(const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& tickets, bool debug, bool logErrors) {
    return std::ranges::all_of(tickets, [&](const auto& ticket) { return ticket->IsConsistent(debug, logErrors); });
}

void UpdateTickets(std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& tickets,
                   const std::vector<CFactoryMaterialDto>& dtos, EPlayerDataType dataType) {
    // The local id decides the match. A DTO whose id no ticket here has is passed over, and a
    // ticket that no DTO names keeps its values, so the lists' length and order stay as the client
    // made them.
    for (const CFactoryMaterialDto& dto : dtos)
        for (const auto& ticket : tickets)
            if (ticket->Guid.LocalValue == dto.MaterialGuid)
                ticket->UpdateData(dto, dataType);
}

}  // namespace

CFactoryPlayerMaterial::CFactoryPlayerMaterial(EMaterialId material, int startLevel)
    : CFactoryPlayerMaterial(material, CServerData::GetNewGuid(), startLevel) {}

void CFactoryPlayerMaterial::UpdateData(const CFactoryMaterialDto& dto, EPlayerDataType dataType) {
    Id.UpdateValue(dto.MaterialId, dataType);
    Guid.UpdateValue(dto.MaterialGuid, dataType);
    MaterialProductionStartLevel.UpdateValue(dto.MaterialProductionStartLevel, dataType);
}

// The DTO's id is a plain string, so a ticket without an id goes out with an empty one.
CFactoryMaterialDto CFactoryPlayerMaterial::ToDto() const {
    return {.MaterialGuid = Guid.LocalValue.value_or(std::string()),
            .MaterialProductionStartLevel = MaterialProductionStartLevel.LocalValue,
            .MaterialId = Id.LocalValue};
}

// Short-circuits: once the material differs, the id and the start level are not compared or
// logged.
bool CFactoryPlayerMaterial::IsConsistent(bool debug, bool logErrors) const {
    return Id.IsConsistent(debug, logErrors) && Guid.IsConsistent(debug, logErrors) &&
           MaterialProductionStartLevel.IsConsistent(debug, logErrors);
}

// The production start level is left out, so two tickets that differ only in it read the same.
std::string CFactoryPlayerMaterial::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Id", Id.ToString(), "Guid", Guid.ToString());
}

CFactoryItem::CFactoryItem(EFactoryBuildingId building)
    : Building(building),
      QueueSlots(CConfigStaticFactories::FactoryBaseQueueSlotCount),
      StartTime(idle),
      CompletionTime(idle) {}

CFactoryItem::CFactoryItem(const CFactoryItemDto& dto)
    : Building(dto.Factory), QueueSlots(dto.QueueSlots), StartTime(dto.StartTime), CompletionTime(dto.CompletionTime) {
    // The order of the DTO is kept in both lists; it carries meaning, since the front of the queue
    // is the ticket in production.
    for (const CFactoryMaterialDto& ticket : dto.MaterialsInQueue)
        MaterialsInQueue.push_back(std::make_shared<CFactoryPlayerMaterial>(ticket));
    for (const CFactoryMaterialDto& ticket : dto.MaterialsInFinalState)
        MaterialsInFinalState.push_back(std::make_shared<CFactoryPlayerMaterial>(ticket));
}

void CFactoryItem::UpdateData(const CFactoryItemDto& dto, EPlayerDataType dataType) {
    QueueSlots.UpdateValue(dto.QueueSlots, dataType);
    StartTime.UpdateValue(dto.StartTime, dataType);
    CompletionTime.UpdateValue(dto.CompletionTime, dataType);
    // Each list is matched only against its own counterpart. A ticket that is still queued here
    // but already finished in the DTO finds no match and stays in the queue unchanged; moving it
    // is the caller's work.
    UpdateTickets(MaterialsInQueue, dto.MaterialsInQueue, dataType);
    UpdateTickets(MaterialsInFinalState, dto.MaterialsInFinalState, dataType);
}

CFactoryItemDto CFactoryItem::ToDto() const {
    CFactoryItemDto dto{.Factory = Building,
                        .QueueSlots = QueueSlots.LocalValue,
                        .StartTime = StartTime.LocalValue,
                        .CompletionTime = CompletionTime.LocalValue};
    for (const auto& ticket : MaterialsInQueue)
        dto.MaterialsInQueue.push_back(ticket->ToDto());
    for (const auto& ticket : MaterialsInFinalState)
        dto.MaterialsInFinalState.push_back(ticket->ToDto());
    return dto;
}

// Has to be taken before the factory is changed, because it reads the local values of the moment
// and does not follow them afterwards.
CFactoryDataPrototype CFactoryItem::GetPrototype() const {
    CFactoryDataPrototype prototype{.BuildingId = Building,
                                    .QueueSlots = QueueSlots.LocalValue,
                                    .StartTime = StartTime.LocalValue,
                                    .CompletionTime = CompletionTime.LocalValue,
                                    .MaterialsInQueue = Prototypes(MaterialsInQueue),
                                    .MaterialsInFinalState = Prototypes(MaterialsInFinalState)};
    // Calling front() on an empty vector is undefined, hence the test. With nothing queued, the
    // material in production stays at None without an id.
    if (!prototype.MaterialsInQueue.empty())
        prototype.MaterialInProduction = prototype.MaterialsInQueue.front();
    return prototype;
}

// The ticket lists have no server copy of their own, so only the fields inside the tickets are
// compared, not how many tickets there are.
bool CFactoryItem::IsConsistent(bool debug, bool logErrors) const {
    return QueueSlots.IsConsistent(debug, logErrors) && StartTime.IsConsistent(debug, logErrors) &&
           CompletionTime.IsConsistent(debug, logErrors) && AreConsistent(MaterialsInQueue, debug, logErrors) &&
           AreConsistent(MaterialsInFinalState, debug, logErrors);
}

std::string CFactoryItem::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}", "Building", Building,
                       "QueueSlots", QueueSlots.ToString(), "MaterialsInQueue", JoinTickets(MaterialsInQueue),
                       "MaterialsInFinalState", JoinTickets(MaterialsInFinalState), "StartTime", StartTime.ToString(),
                       "CompletionTime", CompletionTime.ToString());
}

CPlayerDataFactories::CPlayerDataFactories(std::span<const CFactoryItemDto> factories)
    : Factories(static_cast<int>(factories.size()), {}) {
    // The first record of a factory wins, and a repeated one is logged and dropped. The count
    // passed above is the length of the list as received: three records with one factory twice
    // give a count of 3 and two entries.
    for (const CFactoryItemDto& factory : factories)
        if (!Factories.Collection.try_emplace(factory.Factory, std::make_shared<CFactoryItem>(factory)).second)
            Platform::Log::Error("The factories list {0} twice", factory.Factory);
}

CFactoryItem& CPlayerDataFactories::AddFactory(EFactoryBuildingId building) {
    // Indexing inserts a null pointer for an unknown factory, and that null is what tells a new
    // entry from an existing one below.
    auto& item = Factories.Collection[building];
    if (!item) {
        item = std::make_shared<CFactoryItem>(building);
        // Raised only together with a new entry. A second call for the same building returns the
        // existing factory untouched and leaves the count alone.
        ++Factories.ServerItemsCount;
    }
    return *item;
}

bool Walk(const CWalk& walk, const CPlayerDataFactories& part) {
    return walk.Cell("Factories", part.Factories, "CPlayerDataFactories");
}

}  // namespace Brinmoor
