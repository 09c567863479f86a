/// Decides which season it is, and switches the seasonal scenery to match. It looks at the calendar again whenever the
/// game regains focus.
#pragma once

#include "engine/core/CSeason.h"
#include "platform/scene/Component.h"

#include <vector>

namespace OrvelEngine {

class CSeasonActivator;

class CSeasonManager : public Component {
public:
    /// The season that was last decided on, for all scenes; `None` before that.
    static ESeason ActiveSeason();

    /// Where seasons overlap, the earlier in the list wins.
    void Init(std::vector<CSeason> seasons);
    /// Today's season by the calendar.
    ESeason GetActiveSeason() const;
    /// Logs, and throws `std::out_of_range`, when a season begins or ends on 29 February.
    bool AreSeasonsValid() const;

    /// Call it once the scenes are loaded.
    void FindAndRefreshAllSeasonalObjectsInScene();
    void RefreshAllSeasonalObjects();

private:
    void OnApplicationFocus(bool focused) override;

    COMPONENT(CSeasonManager, Component)

    std::vector<Ref<CSeasonActivator>> allSeasonActivators;
    std::vector<CSeason> allSeasons;
};

}  // namespace OrvelEngine
