/// Every vehicle model, with capacities and travel times. Seeded draws pick from the lists given out here, so their
/// order is part of the contract with the server: that of the table, unless said otherwise.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Bundles.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/values/VehicleValues.h"

namespace ServerData {

struct CConfigStaticVehicleItem {
    EVehicleId VehicleId{};
    ERegion Region{};
    ERarity Rarity{};
    ETransportType Type{};
    bool IsPremium = false;
    /// Has more than the usual maximum capacity.
    bool IsBoosted = false;
    /// The event that hands the model out.
    ELiveEvent LiveEvent{};
    /// `None` when its assets are in its region's bundle.
    EBundleId OverrideBundle{};
};

class CConfigStaticVehicleBase {
public:
    int VehiclesCount() const { return int(allVehicles.size()); }
    const CConfigStaticVehicleItem* GetVehicle(EVehicleId id) const { return allVehicles.Find(id); }

    // These throw for an unknown model.
    ETransportType GetTransportType(EVehicleId id) const { return allVehicles.At(id).Type; }
    float GetTravelTimeMultiplier(EVehicleId id) const;
    /// The seconds of a trip for a contract.
    int GetTravelTime(int64_t travelTime, EVehicleId vehicle) const;
    /// The seconds of a trip to fetch a material. Throws when no world building yields it.
    int GetTravelTime(EMaterialId material, EVehicleId vehicle, int playerProfileLevel,
                      ETutorialState tutorialState) const;

    int GetMaxCapacity(ETransportType transportType, ERarity rarity, bool isBoosted) const;
    int GetMaxCapacity(const CConfigStaticVehicleItem& vehicle) const;
    /// Logs an error and gives 0 for an unknown model.
    int GetMaxCapacity(EVehicleId id) const;
    int GetInitialCapacity(ERarity rarity) const { return initialVehiclesCapacities.ValueOr(rarity); }

    std::vector<EVehicleId> GetAllVehicles() const { return allVehicles.Keys(); }
    std::vector<const CConfigStaticVehicleItem*> GetAllVehicleItems() const { return allVehicles.Pointers(); }

    // A rarity or a transport type is a set here. `premiumVehicles` adds the premium models to the others.
    std::vector<EVehicleId> GetVehicles(bool premiumVehicles) const;
    std::vector<EVehicleId> GetVehicles(ERegion region, bool premiumVehicles) const;
    std::vector<EVehicleId> GetVehicles(ERegion region, ETransportType transportType, bool premiumVehicles) const;
    std::vector<EVehicleId> GetVehicles(ERegion region, ERarity rarity, bool premiumVehicles) const;
    /// Empty for `None`.
    std::vector<EVehicleId> GetVehicles(ELiveEvent liveEvent) const;
    /// In reverse order. With an event they are taken from that event's crate, whatever their region, premium or not.
    std::vector<EVehicleId> GetVehicles(ERarity rarity, ERegion region, ETransportType transportType,
                                        bool allowPremiumVehicles, ELiveEvent liveEvent) const;
    /// With an `eventSet`, only the models of those events; `None` in it stands for the models of no event.
    std::vector<EVehicleId> GetVehiclesPremium(ERegion maxRegion,
                                               const OrderedSet<ELiveEvent>* eventSet = nullptr) const;
    /// What traffic may show: the required models, and those up to the region that need no special bundle.
    std::vector<EVehicleId> GetVehiclesTraffic(ERegion currentRegion, ETransportType transportType,
                                               const OrderedSet<EVehicleId>& requiredSet) const;
    std::vector<EVehicleId> GetVehiclesSpecialBundle() const;

protected:
    void AddBoostedVehicleBoostValue(ERarity rarity, int boostValue);
    void AddInitialCapacity(ERarity rarity, int value);
    void AddTravelMultiplierForTransportType(ETransportType transportType, float multiplier);
    // Of two rows with one key, these keep the first.
    void AddMaxCapacity(ETransportType transportType, ERarity rarity, int maxCapacity);
    void AddVehicle(const CConfigStaticVehicleItem& vehicle);

private:
    template <class Test>
    std::vector<EVehicleId> Select(Test test) const;

    OrderedMap<ERarity, int> boostedCapacityBoostValue;
    OrderedMap<ERarity, int> initialVehiclesCapacities;
    OrderedMap<ETransportType, float> transportTypesTravelMultipliers;
    OrderedMap<ETransportType, OrderedMap<ERarity, int>> maxVehicleCapacities;
    OrderedMap<EVehicleId, CConfigStaticVehicleItem> allVehicles;
};

class CConfigStaticVehicle : public CConfigStaticVehicleBase {
public:
    static constexpr int ShardsRequiredToObtainVehicle = 4;
    /// The player level from which the vehicles of unbought special offers drive in traffic.
    static constexpr int TrafficPremiumVehiclesOpenLevel = 25;
    /// A capacity of -1 stands for the initial capacity of the model's rarity.
    static constexpr CInitialPlayerVehiclesData InitialPlayerVehicles[] = {{EVehicleId::PereMarquette1225, -1},
                                                                           {EVehicleId::Petercar351, -1}};

    const OrderedSet<ECurrency> Screws = {ECurrency::CommonScrew, ECurrency::UncommonScrew, ECurrency::RareScrew,
                                          ECurrency::EpicScrew, ECurrency::LegendaryScrew};

    CConfigStaticVehicle();

private:
    void AddModels();
};

}  // namespace ServerData
