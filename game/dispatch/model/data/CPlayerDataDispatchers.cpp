/*
 * Holds the live state of each owned dispatcher as cells, and moves it between the server's dto,
 * those cells and plain snapshots. Writes go through UpdateValue with the data type that the
 * caller names, while the exports, the snapshots and the time checks read LocalValue. A field
 * added to a dispatcher therefore has to be carried through the constructors, the update, both
 * copies out, the consistency check and the text.
 */
#include "game/dispatch/model/data/CPlayerDataDispatchers.h"

namespace Brinmoor {

using namespace ServerData;

namespace {

template <class T>
std::string Text(const T& value) {
    return CellText::Of(value);
}

}  // namespace

CDispatcherItem::CDispatcherItem(EDispatcher id, EDispatcherStatus status, EMaterialId material, EVehicleId vehicle,
                                 int amount, std::optional<std::string> contractId, int64_t startTime,
                                 int64_t completionTime, int64_t expirationTime)
    : Id(id),
      Status(status),
      Material(material),
      Vehicle(vehicle),
      TransportedMaterialAmount(amount),
      ContractId(std::move(contractId)),
      StartTime(startTime),
      CompletionTime(completionTime),
      ExpirationTime(expirationTime) {}

// Delegates to the constructor above, so the cells are initialised in one place only.
CDispatcherItem::CDispatcherItem(const CDispatcherItemDto& dto)
    : CDispatcherItem(dto.Id, dto.Status, dto.Material, dto.Vehicle, dto.TransportedMaterialAmount, dto.ContractId,
                      dto.StartTime, dto.CompletionTime, dto.ExpirationTime) {}

CDispatcherItemDto CDispatcherItem::DispatcherItemToDto() const {
    // Designated initialisers have to follow the order in which the dto declares its fields;
    // reordering them does not compile.
    return {.Id = Id,
            .Status = Status.LocalValue,
            .Material = Material.LocalValue,
            .Vehicle = Vehicle.LocalValue,
            .TransportedMaterialAmount = TransportedMaterialAmount.LocalValue,
            .ContractId = ContractId.LocalValue,
            .StartTime = StartTime.LocalValue,
            .CompletionTime = CompletionTime.LocalValue,
            .ExpirationTime = ExpirationTime.LocalValue};
}

// Id is const and is not compared with the dto's, so the caller has to pick the item that belongs
// to this dto.
void CDispatcherItem::UpdateData(const CDispatcherItemDto& dto, EPlayerDataType dataType) {
    Status.UpdateValue(dto.Status, dataType);
    Material.UpdateValue(dto.Material, dataType);
    Vehicle.UpdateValue(dto.Vehicle, dataType);
    TransportedMaterialAmount.UpdateValue(dto.TransportedMaterialAmount, dataType);
    ContractId.UpdateValue(dto.ContractId, dataType);
    StartTime.UpdateValue(dto.StartTime, dataType);
    CompletionTime.UpdateValue(dto.CompletionTime, dataType);
    ExpirationTime.UpdateValue(dto.ExpirationTime, dataType);
}

// ExpirationTime is left alone because the end of a trip does not change the hire: a dispatcher
// hired until 5000 whose trip is cleared at 4000 still leaves at 5000.
void CDispatcherItem::Clear(EPlayerDataType dataType) {
    Status.UpdateValue(EDispatcherStatus::Free, dataType);
    Material.UpdateValue(EMaterialId::None, dataType);
    Vehicle.UpdateValue(EVehicleId::None, dataType);
    TransportedMaterialAmount.UpdateValue(0, dataType);
    ContractId.UpdateValue(std::nullopt, dataType);
    StartTime.UpdateValue(0, dataType);
    CompletionTime.UpdateValue(0, dataType);
}

// The test for a positive time keeps -1 and 0 from counting as long past. The limit itself counts
// as expired: with an expiry of 1000 this is false at 999 and true at 1000.
bool CDispatcherItem::IsExpired(int64_t now) const {
    return ExpirationTime.LocalValue > 0 && now >= ExpirationTime.LocalValue;
}

// With an expiry of 1000 and a trip that ends at 1200, this is false at 1100 and true from 1200.
// Clear sets the completion time to 0, so for an idle dispatcher the expiry alone decides.
bool CDispatcherItem::IsExpiredAndTimeRanOut(int64_t now) const {
    return IsExpired(now) && now >= CompletionTime.LocalValue;
}

// Copies the values out, so a later UpdateData or Clear does not alter a snapshot already taken.
SDispatcherItemPrototype CDispatcherItem::GetPrototype() const {
    return {Id,
            Status.LocalValue,
            Material.LocalValue,
            Vehicle.LocalValue,
            TransportedMaterialAmount.LocalValue,
            ContractId.LocalValue,
            StartTime.LocalValue,
            CompletionTime.LocalValue,
            ExpirationTime.LocalValue};
}

// The chain stops at the first cell that disagrees, so the cells after it are neither checked nor
// logged. The expiry's check takes no flags, so debug and logErrors have no effect on it.
bool CDispatcherItem::IsConsistent(bool debug, bool logErrors) const {
    return Status.IsConsistent(debug, logErrors) && Material.IsConsistent(debug, logErrors) &&
           Vehicle.IsConsistent(debug, logErrors) && TransportedMaterialAmount.IsConsistent(debug, logErrors) &&
           ContractId.IsConsistent(debug, logErrors) && StartTime.IsConsistent(debug, logErrors) &&
           CompletionTime.IsConsistent(debug, logErrors) && ExpirationTime.IsConsistent();
}

std::string CDispatcherItem::ToString() const {
    return fmt::format(
        "{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}, {16}: {17}", "Id", Id,
        "Status", Text(Status.LocalValue), "Material", Text(Material.LocalValue), "Vehicle", Text(Vehicle.LocalValue),
        "TransportedMaterialAmount", TransportedMaterialAmount.LocalValue, "ContractId", Text(ContractId.LocalValue),
        "StartTime", StartTime.LocalValue, "CompletionTime", CompletionTime.LocalValue, "ExpirationTime",
        ExpirationTime.LocalValue);
}

// The collection is given its full size up front and the items are then pushed straight into the
// inner vector.
CPlayerDataDispatchers::CPlayerDataDispatchers(std::span<const CDispatcherItemDto> dispatchers)
    : Dispatchers(static_cast<int>(dispatchers.size()), {}) {
    for (const CDispatcherItemDto& dispatcher : dispatchers)
        Dispatchers.Collection.push_back(std::make_shared<CDispatcherItem>(dispatcher));
}

bool Walk(const CWalk& walk, const CPlayerDataDispatchers& part) {
    return walk.Cell("Dispatchers", part.Dispatchers, "CPlayerDataDispatchers");
}

}  // namespace Brinmoor
