/// The sun, the light from the sky, and fog.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Sunlight along its node's z axis. Of several, the one that was enabled last shines.
class Light : public Component {
public:
    Color color{1, 0.84f, 0.52f};
    float intensity = 0.5f;
    /// How much of it a shadow takes away. With 0 it casts none.
    float shadowStrength = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(Light, Component, color, intensity, shadowStrength)
};

/// The light on faces that look up, and on those that look down. It is all there is in a shadow.
struct Ambient {
    Color sky{0.62f, 0.7f, 0.86f};
    Color ground{0.66f, 0.64f, 0.64f};
    FIELDS(sky, ground)
};

/// Grows evenly from none at `start` to full at `end`, which are distances ahead of the camera.
struct Fog {
    bool enabled = false;
    Color color{0.78f, 0.88f, 0.95f};
    float start = 100;
    float end = 300;
    FIELDS(enabled, color, start, end)
};

/// A scene's ambient light and fog. They become those of `Rendering` whenever this is enabled.
class Atmosphere : public Component {
public:
    Ambient ambient;
    Fog fog;

private:
    void OnEnable() override;

    COMPONENT(Atmosphere, Component, ambient, fog)
};

}  // namespace Platform
