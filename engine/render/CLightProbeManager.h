/// Tints the world map's sun by where the camera rig stands: the five colour probes of the shown continent that lie
/// nearest to it are mixed, the nearer weighing more, and the light's colour moves towards that mix.
#pragma once

#include "engine/Namespace.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Component.h"

#include <array>
#include <map>
#include <span>
#include <vector>

namespace OrvelEngine {

/// A colour at a place of a continent. It takes its place when it is registered, and keeps it.
class CLightProbe : public Component {
public:
    void Init();
    Color LightColor() const { return lightColor; }
    Vec3 Position() const { return position; }

    Color lightColor = Color::white;

private:
    Vec3 position{};

    COMPONENT(CLightProbe, Component, lightColor)
};

/// What the manager needs of the world map, which binds it.
class ILightProbeSurroundings {
public:
    virtual ~ILightProbeSurroundings() = default;
    /// The continent's number, as the probes are registered under it.
    virtual int ActiveContinent() const = 0;
    virtual Vec3 CameraRigPosition() const = 0;
};

class CLightProbeManager : public Component {
public:
    struct SLightProbeData {
        /// Squared, to the camera rig.
        float Distance = 0;
        Ref<CLightProbe> LightProbe;
    };

    static constexpr int BufferSize = 5;

    void Construct(ILightProbeSurroundings& value) { surroundings = &value; }
    /// Replaces those of the continent.
    void RegisterProbes(int continent, std::vector<Ref<CLightProbe>> probes);
    /// Once a frame. A continent without probes leaves the light as it is.
    void UpdateLight();

    Color TargetColor() const { return targetColor; }
    std::span<const SLightProbeData> NearestProbes() const { return {lightProbeBuffer.data(), size_t(bufferIndex)}; }

    Ref<Light> worldLight;

private:
    void OnUpdate() override { UpdateLight(); }
    /// Keeps the buffer sorted, nearest first; a probe as far as one kept goes before it.
    void ProcessBuffer(float distance, CLightProbe& probe);

    std::map<int, std::vector<Ref<CLightProbe>>> lightProbes;
    std::array<SLightProbeData, BufferSize> lightProbeBuffer;
    int bufferIndex = 0;
    Color targetColor = Color::white;
    ILightProbeSurroundings* surroundings = nullptr;

    COMPONENT(CLightProbeManager, Component, worldLight)
};

}  // namespace OrvelEngine
