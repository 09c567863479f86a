/// The places where waste may stand: markers in the city's scene and in each region's. A marker may wait for a story
/// contract, and may be kept for containers first.
#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <vector>

namespace Brinmoor {

ENUM(EWasteDumpArea, None = 0, CityFactories = 1, CityTransportBuildings = 2, CityResidentialArea = 3,
     WorldRegion1 = 20, WorldRegion2 = 30, WorldRegion3 = 40, WorldRegion4 = 50, WorldRegion5 = 60, WorldRegion6 = 70);

class CWasteDumpPositionData final : public Platform::Component {
public:
    EWasteDumpArea Area() const { return area; }
    ServerData::EStoryContract StoryContractToComplete() const { return storyContractToComplete; }
    bool IsPrimarilyForContainers() const { return isPrimarilyForContainers; }
    /// The marker's own node, whose name is the position's name.
    Platform::Node& Transform() const { return Owner(); }

private:
    EWasteDumpArea area = EWasteDumpArea::None;
    ServerData::EStoryContract storyContractToComplete{};
    bool isPrimarilyForContainers = false;
    COMPONENT(CWasteDumpPositionData, Platform::Component, area, storyContractToComplete, isPrimarilyForContainers)
};

/// A scene's markers, as the scene lists them.
class CWasteDumpPositionsManagerBase : public Platform::Component {
public:
    /// Drops, with a warning, markers that are gone.
    void Init();
    const std::vector<CWasteDumpPositionData*>& Positions() const { return cached; }

protected:
    DERIVED_FIELDS(CWasteDumpPositionsManagerBase, Platform::Component, positions)

private:
    std::vector<Platform::Ref<CWasteDumpPositionData>> positions;
    std::vector<CWasteDumpPositionData*> cached;
};

class CWasteDumpPositionsManagerCity final : public CWasteDumpPositionsManagerBase {
    COMPONENT(CWasteDumpPositionsManagerCity, CWasteDumpPositionsManagerBase)
};

class CWasteDumpPositionsManagerWorld final : public CWasteDumpPositionsManagerBase {
    COMPONENT(CWasteDumpPositionsManagerWorld, CWasteDumpPositionsManagerBase)
};

}  // namespace Brinmoor
