/// The window about a world building beside the dispatch menu that fetches its material: the building's picture and
/// name, the material it yields, the rarities and transport types of the vehicles it takes, its region and how long
/// a trip to it lasts.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Vehicles.h"

#include <vector>

namespace ServerData {
struct CConfigStaticWorldBuildingItem;
}

namespace Brinmoor {

class CUiRarityIconWithBg;
class CUiRegionIcon;

/// A trip's length with its clock before it, the pair centred in its row whatever the length of the text.
class CUiWorldBuildingWindowDuration final : public Platform::Component {
public:
    void Init() { text.Init(); }
    /// Writes the length and lays the row out again.
    void SetDuration(int64_t seconds);
    /// The text as wide as it needs.
    void SetSize();
    /// The text where the clock, the space and the text together are centred.
    void CenterIconAndTextPosition();
    /// The clock just before the text.
    void SetDurationIconPositionNextToText();

    const std::string& Text() const { return text.Text(); }

    OrvelEngine::CUiText text;
    Platform::Ref<Platform::RectTransform> durationIcon;
    float spaceBetweenIconAndText = 10;

private:
    COMPONENT(CUiWorldBuildingWindowDuration, Component, text, durationIcon, spaceBetweenIconAndText)
};

class CUiWorldBuildingWindow final : public Platform::Component {
public:
    void Init();
    void Set(const ServerData::CConfigStaticWorldBuildingItem& item);
    const ServerData::CConfigStaticWorldBuildingItem* Shown() const { return shown; }

    /// The rarities that the icons show for a building's accepted set, lowest first: each single rarity in it.
    static std::vector<ServerData::ERarity> ShownRarities(ServerData::ERarity accepted);

    OrvelEngine::CUiText buildingName;
    OrvelEngine::CUiImage buildingImage;
    OrvelEngine::CUiImage materialImage;
    std::vector<Platform::Ref<CUiRarityIconWithBg>> rarities;
    Platform::Ref<CUiRegionIcon> regionIcon;
    Platform::Ref<Platform::Node> airplaneIcon;
    Platform::Ref<Platform::Node> trainIcon;
    Platform::Ref<Platform::Node> shipIcon;
    Platform::Ref<Platform::Node> truckIcon;
    Platform::Ref<CUiWorldBuildingWindowDuration> duration;

private:
    void SetEnvironment(const ServerData::CConfigStaticWorldBuildingItem& item);
    void SetTransportTypes(ServerData::ETransportType accepted);
    void SetRarity(ServerData::ERarity accepted);

    COMPONENT(CUiWorldBuildingWindow, Component, buildingName, buildingImage, materialImage, rarities, regionIcon,
              airplaneIcon, trainIcon, shipIcon, truckIcon, duration)

    const ServerData::CConfigStaticWorldBuildingItem* shown = nullptr;
};

}  // namespace Brinmoor
