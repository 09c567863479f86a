/// The sideways strip of vehicle cards at the foot of both dispatch menus. For the menu's target (a contract, or the
/// world building that yields a material) it lists the owned vehicles that can serve it now or are on their way for
/// it, the owned ones that would suit it but are busy elsewhere, and the ones the player lacks that would suit it. It
/// keeps one entry per vehicle across refreshes, sorts them, lays them out after the get-more button and glides the
/// cards to their new places; only entries in view hold a card.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/dispatch/ui/CDispatchMenuVehicleItem.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <string>
#include <vector>

namespace Platform {
class CanvasGroup;
class RectTransform;
}  // namespace Platform

namespace ServerData {
struct CConfigStaticWorldBuildingItem;
}

namespace Brinmoor {

class CContractsMenuItem;
class CDispatchMenuAdButton;

/// What a target asks of a vehicle, rebuilt at every refresh.
struct SVehicleRequirementsData {
    ServerData::EMaterialId TransportingMaterial{};
    /// Empty for a material menu.
    std::string AssignedContract;
    int64_t ContractTravelTime = 0;
    ServerData::ETransportType AcceptedTransport{};
    ServerData::ERegion Region{};
    /// `None` accepts any.
    ServerData::ERarity Rarity{};
};

using CDispatchMenuVehicleStrip =
    CUiSimplePooledScrollRect<CDispatchMenuVehicleItem, CDispatchMenuVehicleItem::CItemData>;

class CDispatchMenuPoolHandler final : public CDispatchMenuVehicleStrip, public OrvelEngine::IMenuPartOpenStart {
public:
    using CItemData = CDispatchMenuVehicleItem::CItemData;
    using SEntry = CDispatchMenuVehicleItem::SEntry;

    static constexpr float DefaultLeftPadding = 30;
    static constexpr float DefaultSpacing = 15;
    static constexpr float DefaultItemWidth = 330;

    /// The order of the strip: what waits for collection, then the relevant vehicles, then by state, the soonest back,
    /// the largest, the nearest, the rarest and the highest id. A total order, since a vehicle is listed once.
    struct CVehiclesComparer {
        const CPlayerDataDispatchersManager& dispatchers;
        /// Negative puts `x` first.
        int Compare(const SEntry& x, const SEntry& y) const;
        bool operator()(const CItemData& x, const CItemData& y) const { return Compare(x.Entry(), y.Entry()) < 0; }
    };

    /// The target's region, rarity and transport, as an owned vehicle (`decorator`) or one not owned would meet them.
    static bool IsVehicleSuitableForThisTask(const SVehicleRequirementsData& requirements,
                                             const ServerData::CConfigStaticVehicleItem& vehicle,
                                             const CPlayerDataVehicleDecorator* decorator,
                                             const CPlayerDataVehiclesManager& vehicles);
    /// Null `worldBuilding` for the contract menu's `contract`; empty requirements when the contract is gone.
    static SVehicleRequirementsData Requirements(const ServerData::CConfigStaticWorldBuildingItem* worldBuilding,
                                                 const CPlayerDataContractsManager& contracts,
                                                 const std::string& contractId);

    void Init(CDispatchMenuBaseBase& menu);
    /// The refresh: `worldBuilding` for the material menu, null for the contract menu; `changedVehicle` is the vehicle
    /// whose change caused it, `None` for a full refresh.
    void Set(const ServerData::CConfigStaticWorldBuildingItem* worldBuilding, ServerData::EVehicleId changedVehicle);
    void ShowVehicles(bool state);
    void HideAllVehicles() { ShowVehicles(false); }
    void OnMenuOpenStart() override;

    // Queries for the menu, the guide and the go-to handlers.
    std::vector<ServerData::EVehicleId> GetAllActiveVehicles() const;
    CDispatchMenuVehicleItem* GetVehicleAtIndex(size_t index) const;
    const std::vector<CItemData>& GetAllActiveItems() const { return allPooledVehiclesData; }
    const CItemData* GetPooledVehicle(ServerData::EVehicleId id, bool relevantOnly) const;
    bool IsAnyVehicleActive() const { return !allPooledVehiclesData.empty(); }
    bool IsAnyRelevantVehicleActive() const { return anyRelevant; }
    bool IsAnyUnavailableVehicleActive() const { return anyUnavailable; }
    Platform::RectTransform* GetMoreButton() const;
    CDispatchMenuAdButton* AdButton() const { return dispatchMenuAdButton.Get(); }
    const SVehicleRequirementsData& Requirements() const { return vehicleRequirements; }
    bool IsContractFullyTransported() const { return contractFullyTransported; }

    void RegisterContractItem(CContractsMenuItem& item);
    CContractsMenuItem* GetContractItem() const { return contractsMenuItem; }
    void PulseAdButton();
    void SetUpdateTimer(float seconds) { updateTimer = seconds; }
    void IncreaseUpdateTimer() { updateTimer += 0.6f; }
    static float GetItemCentreOffset() { return vehicleTemplateWidth * 0.5f; }
    static float ItemWidth() { return vehicleTemplateWidth; }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    bool IsRelevant(const CPlayerDataVehicleDecorator& vehicle, const ServerData::CConfigStaticVehicleItem& config,
                    bool everyoneBusy) const;
    void AddOrUpdate(const ServerData::CConfigStaticVehicleItem& config, CPlayerDataVehicleDecorator* decorator,
                     bool relevant, ServerData::EVehicleId changedVehicle);
    void ReturnToPool(size_t index);
    int64_t GetVehicleTravelTime(ServerData::EVehicleId vehicle) const;
    void UpdatePoolContentSize();
    void UpdateVehiclesPosition(bool menuOpening);
    Platform::Routine DelayedMove(std::shared_ptr<SEntry> entry, Platform::Vec3 position);
    /// What a held-back move leaves behind, whether it ran or gave way to a newer one.
    static void EndDelayedMove(SEntry& entry);
    CItemData* Find(ServerData::EVehicleId id);

    Platform::OptionalRef<CDispatchMenuAdButton> dispatchMenuAdButton;
    Platform::Ref<Platform::RectTransform> poolContentRT;
    Platform::OptionalRef<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CDispatchMenuPoolHandler, CDispatchMenuVehicleStrip, dispatchMenuAdButton, poolContentRT, canvasGroup)

    /// Measured once and shared by both menus.
    static inline float vehicleTemplateWidth = DefaultItemWidth;
    static float HorizontalOffsetCentrePos() { return vehicleTemplateWidth + DefaultSpacing; }

    CDispatchMenuBaseBase* parentMenu = nullptr;
    CContractsMenuItem* contractsMenuItem = nullptr;
    std::vector<CItemData> allPooledVehiclesData;
    SVehicleRequirementsData vehicleRequirements;
    bool anyRelevant = false;
    bool anyUnavailable = false;
    bool contractFullyTransported = false;
    bool isContractMenu = false;
    float updateTimer = 0;
};

}  // namespace Brinmoor
