/*
 * Renders the scene a second time from a mirrored camera and publishes the result as a global
 * texture. SetActivePlanarReflection switches the effect and its shader keyword;
 * ExecuteBeforeCameraRender then lowers the render settings, lets UpdateReflectionCamera place the
 * mirror, renders, and restores the settings. The mirror camera and its pooled texture are made on
 * first use and kept until Cleanup. Init picks the resolution and listens for quality changes, and
 * OnDestroy stops listening.
 */
#include "engine/render/CPlanarReflections.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CRenderTexture.h"
#include "platform/render/Graphics.h"
#include "platform/render/Rendering.h"
#include "platform/scene/ComponentType.h"

namespace OrvelEngine {
namespace {

const ShaderName reflectionTextureId = CPlanarReflections::planarReflectionTexture;

/// A plane in the camera's space, through `point` and facing along `normal` in the world.
Vec4 CameraSpacePlane(const Mat4& worldToCamera, Vec3 point, Vec3 normal, float sideSign, float offset) {
    const Vec3 offsetPoint = point + normal * offset;
    const Vec3 cameraPoint = worldToCamera * Vec4(offsetPoint, 1);
    const Vec3 cameraNormal = glm::normalize(glm::mat3(worldToCamera) * normal) * sideSign;
    // Points p of the plane satisfy dot(p, normal) + w = 0: normal (0, 0, 1) through (0, 0, -5)
    // gives w = 5.
    return {cameraNormal, -glm::dot(cameraPoint, cameraNormal)};
}

}  // namespace

DEFINE_COMPONENT(CPlanarReflections)

float CPlanarReflections::Factor(ResolutionMulltiplier multiplier) {
    // The multiplier's number is the index, so the order must follow the enum; at() throws on a
    // number past the table.
    static constexpr std::array<float, 4> factors{1, 0.5f, 0.33f, 0.25f};
    return factors.at(static_cast<size_t>(multiplier));
}

Mat4 CPlanarReflections::ReflectionMatrix(Vec4 plane) {
    const Vec3 n(plane);
    Mat4 reflection(glm::mat3(1) - 2.f * glm::outerProduct(n, n));
    // The normal must have length 1. For the plane y = 2, given as (0, 1, 0, -2), this column adds
    // 4, so a point at y = 5 lands at -5 + 4 = -1.
    reflection[3] = Vec4(-2 * plane.w * n, 1);
    return reflection;
}

void CPlanarReflections::Init() {
    mainGameCam = Owner().Get<Platform::Camera>();
    CRenderQuality& quality = CRenderQuality::Current();
    settings.resolutionMultiplier = MultiplierFor(quality.Quality());
    if (blur)
        blur->Init(nullptr);
    quality.OnQualityChange.AddListener(this, &CPlanarReflections::UpdateAcivity);
}

void CPlanarReflections::UpdateAcivity(EQualitySettings quality) {
    settings.resolutionMultiplier = MultiplierFor(quality);
}

void CPlanarReflections::SetActivePlanarReflection(bool state) {
    // Asking for reflections at Medium quality or below turns them off.
    const bool active = state && CRenderQuality::Current().Quality() > EQualitySettings::Medium;
    if (isActive == active)
        return;
    isActive = active;
    Graphics::Globals().SetKeyword(PlanerReflectionsEnabledShaderKey, active);
}

void CPlanarReflections::ExecuteBeforeCameraRender(Platform::Camera& camera) {
    if (!IsActive())
        return;
    Rendering& rendering = Rendering::Current();
    // The settings are changed in place through a reference, so copies are needed to put them back
    // after the mirror's render.
    const Fog fog = rendering.fog;
    const Quality quality = rendering.quality;
    rendering.fog.enabled = false;
    rendering.quality.maximumLodLevel = 1;
    rendering.quality.lodBias *= 0.5f;
    rendering.quality.shadowMapSize = 0;

    UpdateReflectionCamera(camera);
    const Vec2 size = Vec2(CRenderQuality::Current().RawScreenSize()) * Factor(settings.resolutionMultiplier);
    // Kept between frames and handed back in Cleanup; at Half, a screen of 1920 by 1080 gives 960
    // by 540.
    if (!reflectionTexture)
        reflectionTexture =
            CRenderTexture::GetTemporary(static_cast<int>(size.x), static_cast<int>(size.y), 16, 1, TextureName);
    reflectionCamera->target = reflectionTexture;
    CGraphics::RenderCamWithoutUi(*reflectionCamera);

    rendering.fog = fog;
    rendering.quality = quality;
    Graphics::Globals().SetTexture(reflectionTextureId, reflectionTexture);
    if (blur)
        blur->OnAfterRenderCompleted();
}

void CPlanarReflections::OnDestroy() {
    Cleanup();
    if (Stage::Exists())
        CRenderQuality::Current().OnQualityChange.RemoveListener({this, &CPlanarReflections::UpdateAcivity});
}

void CPlanarReflections::Cleanup() {
    CRenderTexture::ReleaseTemporary(reflectionTexture);
    if (!reflectionCamera)
        return;
    reflectionCamera->target = nullptr;
    reflectionCamera->Owner().Destroy();
    reflectionCamera = nullptr;
    // The pooled texture may go to another use; what still samples the global sees white instead.
    Graphics::Globals().SetTexture(reflectionTextureId, nullptr);
}

void CPlanarReflections::UpdateReflectionCamera(const Platform::Camera& camera) {
    if (!reflectionCamera)
        CreateMirrorCamera(camera);
    const float height = reflectionPoint ? reflectionPoint->Position().y : 0;
    const Vec3 position = target ? target->Position() + Vec3(0, height, 0) : Vec3(0, height, 0);
    const Vec3 normal = target ? target->Up() : Vec3(0, 1, 0);

    // Comes first, as the lines below replace the view, projection and mask for the mirror.
    reflectionCamera->CopyFrom(camera);
    // The offset moves the mirror plane along the normal: with the normal up, height 2 and offset
    // 0.1 give w = -2.1, the plane y = 2.1.
    const Vec4 plane(normal, -glm::dot(normal, position) - settings.clipPlaneOffset);
    // Read from the right: a world point is mirrored first, then taken into the real camera's
    // view.
    const Mat4 worldToCamera = camera.ViewMatrix() * ReflectionMatrix(plane);
    Vec3 forward = camera.Owner().Forward();
    forward.y = -forward.y;
    Node& mirror = reflectionCamera->Owner();
    mirror.SetRotation(LookRotation(forward));
    reflectionCamera->customView = worldToCamera;
    // An oblique projection lays the near plane along the mirror plane, so geometry well behind
    // the surface stays out of the reflection.
    reflectionCamera->customProjection = camera.ObliqueProjection(
        CameraSpacePlane(worldToCamera, position - Vec3(0, 0.1f, 0), normal, 1, settings.clipPlaneOffset));
    reflectionCamera->cullingMask = settings.reflectLayers;
    const Vec3 eye = camera.Owner().Position();
    // Mirrors the height only: with the plane at 2, an eye at 5 goes to -1.
    mirror.SetPosition({eye.x, 2 * position.y - eye.y, eye.z});
}

void CPlanarReflections::CreateMirrorCamera(const Platform::Camera& camera) {
    const std::string name = fmt::format("Planar Refl Camera id{} for {}", fmt::ptr(this), fmt::ptr(&camera));
    Node& mirror = Node::Create(name);
    mirror.SetPosition(Owner().Position());
    mirror.SetRotation(Owner().Rotation());
    reflectionCamera = &mirror.Add<Platform::Camera>();
    // Disabled, so that it renders only when ExecuteBeforeCameraRender asks for it.
    reflectionCamera->SetEnabled(false);
}

CPlanarReflections::ResolutionMulltiplier CPlanarReflections::MultiplierFor(EQualitySettings quality) {
    return quality < EQualitySettings::VeryHigh ? ResolutionMulltiplier::Half : ResolutionMulltiplier::Full;
}

}  // namespace OrvelEngine
