/// What feature code says to a name-tag manager: the kind of a tag, and the record that goes with each kind. Records
/// are plain values with one fluent setter a field; a tag copies what it needs of the record it is given.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

// The records hold only pointers to these two, so a declaration is enough here; code that looks
// inside them includes their headers.
class CTrafficVehicleBase;
class IWasteTagObject;

// The numbers are written out, so a kind added in between does not shift the others.
ENUM(ENameTagType, None = 0, BuildingState = 1, Factory = 2, CityHall = 3, PlayerCity = 4, Contract = 5,
     StoryContract = 6, BuildingMaterial = 7, Region = 8, VehicleBuilding = 9, BuildingApproval = 10, Garbage = 11,
     Hyperloop = 12, Headquarters = 13, Workshop = 14, Vehicle = 15, Coin = 16);
// `None` is what a fresh contract record holds until `SetState`. The two locked values keep the
// reasons for a lock apart.
ENUM(ENameTagContractState, None = 0, Unlocked = 1, LockedLevel = 2, LockedStory = 3);
ENUM(ENameTagHyperLoopState, None = 0, Waiting = 1, Package = 2, Claim = 3);
// Neither this state nor the garbage type below is a field of the garbage record, which carries
// only a pointer to the dump.
ENUM(ENameTagGarbageState, None = 0, Waiting = 1, Info = 2, Reward = 3, Showcase = 4);
ENUM(ENameTagGarbageType, None = 0, Junkyard = 1, Container = 2);
/// The style of a tag's text.
ENUM(ENameTagTextType, None = 0, Standard = 1, Outline = 2);

/// The point that a tag follows. Bare, it serves the player's city on the world map.
class CNameTagDataBase {
public:
    // Lets a record be deleted through a base pointer, and makes the type polymorphic, so that
    // code holding the base can find the actual record with `dynamic_cast`.
    virtual ~CNameTagDataBase() = default;

    // Returns the base type, so it has to come last in a chain:
    // `SetCoinState(true).SetWorldPosition(p)` compiles, the other order does not. Keep the result
    // as a reference to a named record; copying it into a `CNameTagDataBase` cuts off the derived
    // fields.
    CNameTagDataBase& SetWorldPosition(Platform::Vec3 position) {
        WorldPosition = position;
        return *this;
    }

    Platform::Vec3 WorldPosition{};
};

class CNameTagDataBuildingState : public CNameTagDataBase {
public:
    // Like the setters below, it returns the derived type, so the calls can be chained in any
    // order until `SetWorldPosition`.
    CNameTagDataBuildingState& SetBuildingState(ENameTagBuildingState state) {
        BuildingState = state;
        return *this;
    }
    CNameTagDataBuildingState& SetBuildingUid(int32_t uid) {
        BuildingUid = uid;
        return *this;
    }

    ENameTagBuildingState BuildingState = ENameTagBuildingState::None;
    // Stays 0 when the caller sets none; the record itself does not check it.
    int32_t BuildingUid = 0;
};

// Carries no building state, only which building the tag belongs to.
class CNameTagDataBuildingApproval : public CNameTagDataBase {
public:
    CNameTagDataBuildingApproval& SetBuildingUid(int32_t uid) {
        BuildingUid = uid;
        return *this;
    }

    int32_t BuildingUid = 0;
};

class CNameTagDataBuildingMaterial : public CNameTagDataBase {
public:
    CNameTagDataBuildingMaterial& SetWorldBuildingId(ServerData::EWorldBuildingId id) {
        WorldBuildingId = id;
        return *this;
    }

    // The braces matter: without them an unset id would hold an indeterminate value. An enum
    // starts at its zero value, whether or not that has a name.
    ServerData::EWorldBuildingId WorldBuildingId{};
};

// Each record is a full statement, not a change to the last one. A new record on which only the
// population is set also says that no coins wait and that the state is `None`, so set every field
// that should hold.
class CNameTagDataCityHall : public CNameTagDataBase {
public:
    CNameTagDataCityHall& SetBuildingUid(int32_t uid) {
        BuildingUid = uid;
        return *this;
    }
    CNameTagDataCityHall& SetPopulation(int32_t population) {
        Population = population;
        return *this;
    }
    CNameTagDataCityHall& SetCoinState(bool ready) {
        CoinState = ready;
        return *this;
    }
    CNameTagDataCityHall& SetBuildingState(ENameTagBuildingState state) {
        BuildingState = state;
        return *this;
    }

    int32_t BuildingUid = 0;
    int32_t Population = 0;
    /// Coins wait to be collected.
    bool CoinState = false;
    ENameTagBuildingState BuildingState = ENameTagBuildingState::None;
};

// The coin flag alone, without the building, population and state that the city hall's record adds
// to it.
class CNameTagDataCoin : public CNameTagDataBase {
public:
    CNameTagDataCoin& SetCoinState(bool ready) {
        CoinState = ready;
        return *this;
    }

    bool CoinState = false;
};

class CNameTagDataContract : public CNameTagDataBase {
public:
    CNameTagDataContract& SetContractId(std::string id) {
        // Taken by value and moved in: a temporary string is not copied, and a named one is copied
        // once, leaving the caller's own intact.
        ContractId = std::move(id);
        return *this;
    }
    CNameTagDataContract& SetState(ENameTagContractState state) {
        State = state;
        return *this;
    }
    // Done, new and claimable are independent flags. Setting one does not touch the others, so the
    // caller keeps the combination sensible.
    CNameTagDataContract& SetDone(bool done) {
        IsDone = done;
        return *this;
    }
    CNameTagDataContract& SetNew(bool unseen) {
        IsNew = unseen;
        return *this;
    }
    CNameTagDataContract& SetClaimActive(bool claimable) {
        IsClaimActive = claimable;
        return *this;
    }

    std::string ContractId;
    ENameTagContractState State = ENameTagContractState::None;
    /// All of the material is delivered.
    bool IsDone = false;
    bool IsNew = false;
    bool IsClaimActive = false;
};

/// One slot of a factory's tag.
struct CFactoryMaterialData {
    // A slot left at its defaults has the zero material and a count of 0.
    ServerData::EMaterialId Material{};
    int32_t Count = 0;
};

class CNameTagDataFactory : public CNameTagDataBase {
public:
    CNameTagDataFactory& SetFactoryBuildingId(ServerData::EFactoryBuildingId id) {
        FactoryBuildingId = id;
        return *this;
    }
    /// Empty when the caller does not refresh the slots, as in the per-frame updates.
    CNameTagDataFactory& SetMaterialData(std::optional<std::vector<CFactoryMaterialData>> slots) {
        // An absent list and an empty one differ: `std::nullopt` means that the slots are not
        // refreshed, while an empty vector is a list with no slots in it. A bare `{}` as the
        // argument gives the absent one.
        MaterialData = std::move(slots);
        return *this;
    }
    CNameTagDataFactory& SetCompleteAmount(float amount) {
        // Stored as given, without clamping. The caller works out the share: 30 of 120 seconds
        // done is 0.25.
        CompleteAmount = amount;
        return *this;
    }
    CNameTagDataFactory& SetRemainingTime(int64_t seconds) {
        // A duration that is left, not a moment, so it goes stale as time passes and has to be set
        // anew in later updates. The hyperloop and workshop records hold moments instead.
        RemainingTime = seconds;
        return *this;
    }
    CNameTagDataFactory& SetBlockedProduction(bool blocked) {
        BlockedProduction = blocked;
        return *this;
    }

    ServerData::EFactoryBuildingId FactoryBuildingId{};
    std::optional<std::vector<CFactoryMaterialData>> MaterialData;
    /// 0 to 1: how far the material in production is.
    float CompleteAmount = 0;
    int64_t RemainingTime = 0;
    // Kept apart from the progress, so a blocked factory can still report how far its material has
    // come.
    bool BlockedProduction = false;
};

class CNameTagDataGarbage : public CNameTagDataBase {
public:
    CNameTagDataGarbage& SetWasteDumpObject(IWasteTagObject* dump) {
        // Only the address is kept: the record does not own the object and never deletes it. It
        // stays null until set.
        DumpObject = dump;
        return *this;
    }

    /// A dump or a container, which outlives its tag.
    IWasteTagObject* DumpObject = nullptr;
};

class CNameTagDataHeadquarters : public CNameTagDataBase {
public:
    CNameTagDataHeadquarters& SetName(std::string name) {
        // Moved in, as with the contract's id.
        Name = std::move(name);
        return *this;
    }
    CNameTagDataHeadquarters& SetBuildingUid(int32_t uid) {
        BuildingUid = uid;
        return *this;
    }
    CNameTagDataHeadquarters& SetBuildingState(ENameTagBuildingState state) {
        BuildingState = state;
        return *this;
    }

    /// The company's name, which is never read as tags.
    std::string Name;
    int32_t BuildingUid = 0;
    ENameTagBuildingState BuildingState = ENameTagBuildingState::None;
};

class CNameTagDataHyperloop : public CNameTagDataBase {
public:
    CNameTagDataHyperloop& SetState(ENameTagHyperLoopState state) {
        State = state;
        return *this;
    }
    CNameTagDataHyperloop& SetExpirationTime(int64_t epochSeconds) {
        // A moment in seconds since the epoch, not a duration: a wait of 60 seconds that begins at
        // 1000 is given as 1060. It needs no update while the clock runs.
        ExpirationTime = epochSeconds;
        return *this;
    }

    ENameTagHyperLoopState State = ENameTagHyperLoopState::None;
    // The default is a real moment too, the start of 1970, so set the time for any state that
    // counts down to it.
    int64_t ExpirationTime = 0;
};

// The region is the whole content; anything else a tag shows about it has to be looked up from
// this value.
class CNameTagDataRegion : public CNameTagDataBase {
public:
    CNameTagDataRegion& SetWorldRegion(ServerData::ERegion region) {
        WorldRegion = region;
        return *this;
    }

    ServerData::ERegion WorldRegion{};
};

class CNameTagDataVehicle : public CNameTagDataBase {
public:
    CNameTagDataVehicle& SetVehicle(CTrafficVehicleBase* followed) {
        // Not owned. The record does nothing to keep the vehicle alive, so whoever passes it must
        // see that the pointer is not used after the vehicle is gone.
        Vehicle = followed;
        return *this;
    }
    CNameTagDataVehicle& SetHidden(bool hidden) {
        // Separate from the pointer: a hidden tag still names its vehicle, and clearing the flag
        // is enough to show it again.
        IsHidden = hidden;
        return *this;
    }

    CTrafficVehicleBase* Vehicle = nullptr;
    /// On a stretch of the path where particles are off.
    bool IsHidden = false;
};

class CNameTagDataVehicleBuilding : public CNameTagDataBase {
public:
    // The building's id and its uid are set separately and neither is derived from the other, so a
    // caller that needs both to be right must set both.
    CNameTagDataVehicleBuilding& SetCityBuildingId(ServerData::ECityBuildingId id) {
        CityBuildingId = id;
        return *this;
    }
    CNameTagDataVehicleBuilding& SetBuildingUid(int32_t uid) {
        BuildingUid = uid;
        return *this;
    }
    CNameTagDataVehicleBuilding& SetBuildingState(ENameTagBuildingState state) {
        BuildingState = state;
        return *this;
    }

    ServerData::ECityBuildingId CityBuildingId{};
    ENameTagBuildingState BuildingState = ENameTagBuildingState::None;
    int32_t BuildingUid = 0;
};

class CNameTagDataWorkshop : public CNameTagDataBase {
public:
    CNameTagDataWorkshop& SetBuildingId(int32_t uid) {
        // The same kind of number as `BuildingUid` in the other records, despite the field's name.
        BuildingId = uid;
        return *this;
    }
    CNameTagDataWorkshop& SetBuildingState(ENameTagBuildingState state) {
        BuildingState = state;
        return *this;
    }
    CNameTagDataWorkshop& SetMaterial(ServerData::EMaterialId material) {
        // The zero value stands for an idle workshop, so a record on which no material is set
        // describes one that makes nothing.
        Material = material;
        return *this;
    }
    // Start and completion are both moments in epoch seconds, and a share of progress needs the
    // two: from 1000 to 1100, the time 1025 is a quarter of the way. Nothing here checks that the
    // start comes first, and when both are left at 0 the span is zero, which must not be divided
    // by.
    CNameTagDataWorkshop& SetCompletionTime(int64_t epochSeconds) {
        CompletionTime = epochSeconds;
        return *this;
    }
    CNameTagDataWorkshop& SetStartTime(int64_t epochSeconds) {
        StartTime = epochSeconds;
        return *this;
    }

    int32_t BuildingId = 0;
    ENameTagBuildingState BuildingState = ENameTagBuildingState::None;
    /// `None` while idle.
    ServerData::EMaterialId Material{};
    int64_t CompletionTime = 0;
    int64_t StartTime = 0;
};

}  // namespace Brinmoor
