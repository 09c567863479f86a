/// What a task of the story progression asks for: so many events of one kind. A kind that needs more to be said about
/// it has a class of its own.
#pragma once

#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/StoryProgression.h"

namespace ServerData {

// An object of this base serves for a kind that needs no more than a count. The derived structs
// pass their own kind to this constructor, so whoever builds one cannot pair it with a different
// kind.
struct CStoryProgressionRequirement {
    CStoryProgressionRequirement(EStoryProgressionRequirement requirement, int count)
        : Requirement(requirement), Count(count) {}
    // Being virtual, it lets a derived requirement be deleted through a pointer to this base. It
    // also makes the type polymorphic, which the cast in `As` needs.
    virtual ~CStoryProgressionRequirement() = default;

    /// Null when the requirement is of another class.
    template <class Kind>
    const Kind* As() const {
        // Goes by the class of the object, not by `Requirement`: a plain base object built with
        // `OpenRegion` gives null for `CStoryProgressionRequirementUnlockRegion`.
        // `As<ISpecialTask>()` works too, because the cast can cross from this base to the marker
        // beside it.
        return dynamic_cast<const Kind*>(this);
    }

    EStoryProgressionRequirement Requirement;
    int Count;
};

/// Marks a requirement that is judged by what the player has, rather than by counting events.
struct ISpecialTask {};

// Has a `Region` like the requirement for opening a region, but the two are unrelated classes, so
// `As` for one gives null on the other.
struct CStoryProgressionRequirementCasualContractInRegion : CStoryProgressionRequirement {
    CStoryProgressionRequirementCasualContractInRegion(int count, ERegion region)
        : CStoryProgressionRequirement(EStoryProgressionRequirement::CompleteCasualContractInSpecificRegion, count),
          Region(region) {}

    ERegion Region;
};

struct CStoryProgressionRequirementConcreteContract : CStoryProgressionRequirement {
    CStoryProgressionRequirementConcreteContract(int count, EStoryContract contractId)
        : CStoryProgressionRequirement(EStoryProgressionRequirement::CompleteConcreteStoryContract, count),
          ContractId(contractId) {}

    EStoryContract ContractId;
};

struct CStoryProgressionRequirementDispatcher : CStoryProgressionRequirement {
    CStoryProgressionRequirementDispatcher(int count, EDispatcher dispatcher)
        : CStoryProgressionRequirement(EStoryProgressionRequirement::BuyDispatcher, count), Dispatcher(dispatcher) {}

    EDispatcher Dispatcher;
};

struct CStoryProgressionRequirementMakeMaterialInFactory : CStoryProgressionRequirement {
    CStoryProgressionRequirementMakeMaterialInFactory(int count, EFactoryBuildingId factoryId)
        : CStoryProgressionRequirement(EStoryProgressionRequirement::MakeMaterialInFactory, count),
          FactoryId(factoryId) {}

    EFactoryBuildingId FactoryId;
};

struct CStoryProgressionRequirementUnlockRegion : CStoryProgressionRequirement {
    CStoryProgressionRequirementUnlockRegion(int count, ERegion region)
        : CStoryProgressionRequirement(EStoryProgressionRequirement::OpenRegion, count), Region(region) {}

    ERegion Region;
};

// The population to reach stands in `TargetValue`, apart from `Count`. Both are plain integers and
// the count comes first, so swapped arguments would still compile.
struct CStoryProgressionRequirementReachPopulation : CStoryProgressionRequirement, ISpecialTask {
    CStoryProgressionRequirementReachPopulation(int count, int targetValue)
        : CStoryProgressionRequirement(EStoryProgressionRequirement::ReachPopulation, count),
          TargetValue(targetValue) {}

    int TargetValue;
};

struct CStoryProgressionRequirementReachWarehouseCapacity : CStoryProgressionRequirement, ISpecialTask {
    CStoryProgressionRequirementReachWarehouseCapacity(int count, int targetValue)
        : CStoryProgressionRequirement(EStoryProgressionRequirement::ReachWarehouseCapacity, count),
          TargetValue(targetValue) {}

    int TargetValue;
};

// Arguments of 2, a building type and 3 store a `Count` of 2 and a `TargetLevel` of 3. Code that
// judges this task needs the derived class, since the base knows neither the type nor the level.
struct CStoryProgressionRequirementUpgradeBuildingType : CStoryProgressionRequirement, ISpecialTask {
    CStoryProgressionRequirementUpgradeBuildingType(int count, ECityBuildingType buildingType, int targetLevel)
        : CStoryProgressionRequirement(EStoryProgressionRequirement::UpgradeVehicleBuilding, count),
          BuildingType(buildingType),
          TargetLevel(targetLevel) {}

    ECityBuildingType BuildingType;
    int TargetLevel;
};

}  // namespace ServerData
