/// Leads a waste go-to to a standing waste dump or container: the camera flies to it, in the city or on a continent
/// of the map, and an arrow points at its tag. When the object stands elsewhere, the mode or the continent switches
/// first and the request comes back there.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Regions.h"

#include <string_view>

namespace Brinmoor {

class CWasteSpawnerControllerMain;

class CGoToHandlerWasteObjects final : public CGoToHandlerBase {
public:
    static constexpr std::string_view enoughDumpsKey = "GoTo.WasteDump.FindWasteDump";
    static constexpr std::string_view noDumpKey = "GoTo.WasteDump.NoWasteDumpAvailable";
    static constexpr std::string_view noContainerKey = "GoTo.WasteDump.NoContainerAvailable";
    /// The day's dump rewards after which a dump is no longer worth the way.
    static constexpr int RewardedDumpsPerDay = 3;
    static constexpr float arrowOffset = 70;
    /// How far into the zoom range the map's view stands at a heap: at the nearest, a heap fills the screen and its tag
    /// lies beyond the top edge. The city's heaps are small enough for the nearest.
    static constexpr float worldZoomShare = 0.15f;

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    /// Goes to the continent of an object that stands on the map or is given to it, or says that there is none.
    void SwitchToWorldObject(const CWasteSpawnerControllerMain& spawner, bool dump,
                             std::shared_ptr<const IGoToData> data);
    void SwitchToContinent(ServerData::EContinent continent, std::shared_ptr<const IGoToData> data);
    void KillCityAndGlobalMenus();
    Platform::Routine FlyToObject(bool dump, std::shared_ptr<const IGoToData> data);
};

}  // namespace Brinmoor
