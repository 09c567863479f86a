/// Marks a node that is shown only in one season. With `None` it is shown outside all seasons.
#pragma once

#include "engine/core/CSeason.h"
#include "platform/scene/Component.h"

namespace OrvelEngine {

class CSeasonActivator : public Component {
public:
    static ESeason ActiveSeason();

    void TrySetActive();

    ESeason season = ESeason::None;

private:
    COMPONENT(CSeasonActivator, Component, season)
};

}  // namespace OrvelEngine
