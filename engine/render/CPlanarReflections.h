/// Renders the scene mirrored in a horizontal plane into a texture before the camera of its node renders, and hands
/// that to every shader as "_PlanarReflectionTexture". The global keyword "_PLANAR_REFLECTIONS" says whether there
/// is one. It runs only when switched on, and only at `High` quality and above.
#pragma once

#include "engine/render/CPostProcessBlur.h"
#include "engine/render/CRenderQuality.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace OrvelEngine {

class CPlanarReflections : public Component {
public:
    NESTED_ENUM(ResolutionMulltiplier, Full = 0, Half = 1, Third = 2, Quarter = 3);

    struct PlanarReflectionSettings {
        ResolutionMulltiplier resolutionMultiplier = ResolutionMulltiplier::Third;
        /// How far the mirror lies below the plane, which keeps what touches the plane from flickering.
        float clipPlaneOffset = 0.07f;
        LayerMask reflectLayers = allLayers;
        FIELDS(resolutionMultiplier, clipPlaneOffset, reflectLayers)
    };

    static constexpr std::string_view TextureName = "Reflection";
    static constexpr std::string_view PlanerReflectionsEnabledShaderKey = "_PLANAR_REFLECTIONS";
    static constexpr std::string_view planarReflectionTexture = "_PlanarReflectionTexture";

    static float Factor(ResolutionMulltiplier multiplier);
    /// The reflection in the plane (a, b, c, d), whose normal (a, b, c) has length 1.
    static Mat4 ReflectionMatrix(Vec4 plane);

    /// Takes the camera of its node and follows the quality.
    void Init();
    /// Picks the size of later reflections; one already taken keeps its size until `Cleanup`.
    void UpdateAcivity(EQualitySettings quality);
    void SetActivePlanarReflection(bool state);
    /// The node whose height the plane has. Null puts the plane at height 0.
    void SetReflectionPoint(Ref<Node> point) { reflectionPoint = std::move(point); }
    /// Renders the reflection as `camera` would see it, when active.
    void ExecuteBeforeCameraRender(Platform::Camera& camera);

    bool IsActive() const { return isActive.value_or(false); }
    Platform::Camera* ReflectionCamera() const { return reflectionCamera.Get(); }
    const std::shared_ptr<RenderTexture>& ReflectionTexture() const { return reflectionTexture; }

    PlanarReflectionSettings settings;
    /// When set, its position and up direction give the plane.
    OptionalRef<Node> target;
    /// Initialised and given back after every reflection, but never applied: the reflection stays sharp.
    std::shared_ptr<CPostProcessBlur> blur;

private:
    void OnDisable() override { Cleanup(); }
    void OnDestroy() override;
    void Cleanup();
    void UpdateReflectionCamera(const Platform::Camera& camera);
    void CreateMirrorCamera(const Platform::Camera& camera);
    static ResolutionMulltiplier MultiplierFor(EQualitySettings quality);

    Ref<Platform::Camera> mainGameCam;
    Ref<Platform::Camera> reflectionCamera;
    std::shared_ptr<RenderTexture> reflectionTexture;
    Ref<Node> reflectionPoint;
    std::optional<bool> isActive;

    COMPONENT(CPlanarReflections, Component, settings, target, blur)
};

}  // namespace OrvelEngine
