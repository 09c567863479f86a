/// The ears for spatial sources. Of the enabled listeners, the one that was enabled last hears; with none, the world is
/// heard from its origin.
#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(AudioListener, Component)
};

}  // namespace Platform
