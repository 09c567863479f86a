/// Leads a go-to request for vehicles to the vehicles menu: one vehicle's detail, or the list on a region's tab with
/// hint arrows at the vehicles that can be upgraded or evolved, or a vehicle's repair dialog with arrows at what its
/// price lacks. Works in every game mode; the controller makes it as it starts, and it makes the menu on first use.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"

#include <string_view>

namespace Brinmoor {

class CGoToVehicle;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;

/// Where a vehicles request leads.
struct SGoToVehiclesPlan {
    enum class EWay { Detail, List, Repair, Refuse, Nothing };

    EWay Way = EWay::Nothing;
    ServerData::EVehicleId Vehicle = ServerData::EVehicleId::None;
    /// The list's tab; `None` keeps the menu's own choice.
    ServerData::ERegion TabRegion = ServerData::ERegion::None;
    EVehiclesToPointAt PointAt = EVehiclesToPointAt::Any;
    /// The tooltip of a refusal.
    std::string_view RefusalKey;
};

class CGoToHandlerVehicles final : public CGoToHandlerBase {
public:
    static constexpr std::string_view nothingToEvolveKey = "GoTo.Vehicles.NothingToEvolve";
    static constexpr std::string_view lockedKey = "GoTo.Vehicles.Locked";
    /// The list opens from this level on, once the vehicle-upgrade tutorial is done.
    static constexpr int ListFromLevelAbove = 3;

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

    static SGoToVehiclesPlan Plan(const CGoToVehicle& request, const CPlayerDataVehiclesManager& vehicles,
                                  const CPlayerDataProgressManager& progress);

private:
    /// Made through the global menus on the first request, and kept.
    CVehiclesMenu* VehiclesMenu();
    /// The city's menus close; on the world map the camera goes back to its zoom and the materials strip opens.
    void CloseNonGlobalMenus();
    void OpenRepair(ServerData::EVehicleId vehicle);

    Platform::Ref<CVehiclesMenu> vehiclesMenu;
};

}  // namespace Brinmoor
