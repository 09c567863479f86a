/// What the city's managers ask of the managers of other features. Each is the least that a call needs; the owning
/// feature's manager implements it and the base installer binds it. A manager whose peer is not bound skips the call.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/WeekendEvents.h"

#include <optional>
#include <string>

namespace Brinmoor {

/// The warehouse's stock: upgrades and land take materials from it, postal packages bring mail into it.
class IMaterialsStock {
public:
    virtual ~IMaterialsStock() = default;
    virtual int GetMaterialAmount(ServerData::EMaterialId material) const = 0;
    /// Local only; a negative amount takes from the stock. The caller's request tells the server.
    virtual void AddMaterial(ServerData::EMaterialId material, int amount, CParticleSource source = {}) = 0;
    /// Buys the amount for hard currency, locally and with the warehouse's own request; false, buying nothing, when
    /// the hard currency does not cover it.
    virtual bool RequestBuyMaterialForHc(ServerData::EMaterialId material, int amount) = 0;
};

/// What the city's managers let the player hear, which core plays.
class ICitySounds {
public:
    virtual ~ICitySounds() = default;
    /// A plot of land has become the player's.
    virtual void PlayNewLand() = 0;
    /// The city hall's coins are collected.
    virtual void PlayCityHallCoins() = 0;
};

/// What the city hall's income depends on besides the city: the fleet, the pass and the league.
class ICityHallIncomeInputs {
public:
    virtual ~ICityHallIncomeInputs() = default;
    virtual int VehicleCount() const = 0;
    virtual bool IsPremiumTransportPassEnabled() const = 0;
    virtual ServerData::ELeague CurrentLeague() const = 0;
};

/// The boosts of the weekend event that runs now.
class IWeekendBonuses {
public:
    virtual ~IWeekendBonuses() = default;
    /// The factor or amount of the boost while an event that grants it runs; none otherwise.
    virtual std::optional<float> ActiveBonus(ServerData::EWeekendEventBonus bonus) const = 0;
};

/// The story's tasks that look at the player's buildings rather than count events.
class IStorySpecialTasks {
public:
    virtual ~IStorySpecialTasks() = default;
    virtual void ReevaluateSpecialTasks() = 0;
};

/// The scene objects of the placed buildings, which stand above the model: the city's building manager, while the
/// city scene runs.
class ICityBuildingObjects {
public:
    virtual ~ICityBuildingObjects() = default;
    /// Where the building's object stands in the scene; empty when none stands for that uid.
    virtual std::string DescribeObject(int uid) const = 0;
};

}  // namespace Brinmoor
