/// One region's tab of the vehicles menu: a virtualised grid of cards that scrolls sideways, its rows set by the
/// grid's row count. It lists the region's owned vehicles and then those still to find, each block in rarity order,
/// and scrolls to and points at the cards that the go-to navigation asks for.
#pragma once

#include "game/ui/widgets/CUiPooledLayout.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "game/vehicles/ui/menu/CVehiclesMenuItem.h"
#include "serverdata/config/ids/Regions.h"

#include <list>
#include <vector>

namespace Brinmoor {

class CPlayerDataVehiclesManager;
class CUiSafeAreaPooledLayoutOffset;
class CVehiclesMenuTabContent;

/// The order of the cards within a block: rarer first, then road, rail, air and sea, then the higher id first.
class CVehicleRarityComparer {
public:
    /// Negative when `x` comes first; a missing entry comes before a present one.
    int Compare(const CVehiclesMenuItemData* x, const CVehiclesMenuItemData* y) const;
    bool operator()(const CVehiclesMenuItemData& x, const CVehiclesMenuItemData& y) const {
        return Compare(&x, &y) < 0;
    }
};

class CVehiclesMenuPoolHandler final : public CUiPooledLayout<CVehiclesMenuItemData> {
public:
    static constexpr int InitialPoolSize = 10;
    static constexpr float CardDelay = 0.05f;
    static constexpr float ScrollSeconds = 0.5f;

    /// The region's cards in order: owned ones, then the others except premium ones, each block sorted.
    static std::vector<CVehiclesMenuItemData> ListRegion(const CPlayerDataVehiclesManager& vehicles,
                                                         ServerData::ERegion region);
    /// Whether a vehicle is one the go-to navigation asks to point at.
    static bool Matches(const CPlayerDataVehiclesManager& vehicles, ServerData::EVehicleId id, EVehiclesToPointAt kind);
    /// The horizontal position that brings the card at `index` of `count`, in `rows` rows, into view.
    static float ScrollPositionFor(int index, int count, int rows);
    /// The width of the content with one more cell for the crate card.
    static float WidthWithExtraCell(int cards, int rows, float cellWidth, float spacing, float padding);

    void Init(ServerData::ERegion region, Platform::Container& container, CVehiclesMenu& menu,
              std::shared_ptr<Pool> sharedPool);
    /// Lists the region afresh and lays the grid out again; the new order of the ids.
    std::list<ServerData::EVehicleId> Rebuild();
    /// The ids in card order, as last listed.
    std::list<ServerData::EVehicleId> Order() const;
    void PointAtVehicles(EVehiclesToPointAt kind);
    void ScrollToStart();
    void SetScrollingAllowed(bool state);
    /// Widens the content by a cell for the crate card, or back to its cards alone.
    void SetExtraCell(bool state);

    ServerData::ERegion MenuTabRegion() const { return menuTabRegion; }
    CVehiclesMenuTabContent* TabContent() const;
    Platform::Padding SafeAreaPadding() const;
    void SetSafeAreaPadding(const Platform::Padding& padding);
    int Rows() const;
    float DefaultPadding() const { return defaultPadding; }

protected:
    void OnCreate() override;

private:
    void ScrollToVehicle(ServerData::EVehicleId id, Platform::Action onComplete);
    Platform::Routine AfterScroll(float seconds, Platform::Action onComplete);

    ServerData::ERegion menuTabRegion = ServerData::ERegion::Region1;
    COMPONENT(CVehiclesMenuPoolHandler, CUiPooledLayout<CVehiclesMenuItemData>, menuTabRegion)

    /// The order of the cards within each block.
    static constexpr CVehicleRarityComparer rarityComparer{};

    CVehiclesMenu* vehiclesMenu = nullptr;
    /// The grid of the cards, taken at `Init`; its row count is the tab's number of rows.
    Platform::GridLayout* contentGrid = nullptr;
    Platform::Container* cardsContainer = nullptr;
    CUiSafeAreaPooledLayoutOffset* safeAreaOffset = nullptr;
    std::vector<CVehiclesMenuItemData> activeVehicles;
    float defaultPadding = 0;
    Platform::RoutineHandle scrollWait;
};

}  // namespace Brinmoor
