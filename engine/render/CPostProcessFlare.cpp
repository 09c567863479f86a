/*
 * Draws a sun flare as quads in the world, with one mesh for each blend type in use. `Init` builds
 * the meshes from copies of the setup's elements and the atlas's rectangles, so both assets must
 * be set before it, and changed elements need another `Init`. Each frame `Apply` finds the sun on
 * screen, eases alpha and scale towards their targets and packs the shared values into one
 * projection. Each mesh then recomputes its corners from that and is drawn over the input.
 */
#include "engine/render/CPostProcessFlare.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/render/CGraphics.h"
#include "platform/render/Collider.h"
#include "platform/render/Graphics.h"
#include "platform/render/Rendering.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <numbers>

namespace OrvelEngine {
DEFINE_ASSET(CPostProcessFlareSetup)
DEFINE_ASSET(CPostProcessFlareAtlas)
DEFINE_ASSET(CPostProcessFlare)

Vec3 CPostProcessFlareProvider::GetSunPosition() {
    const Light* const sun = Rendering::Current().Sun();
    const Platform::Camera* const camera = GetRenderingCamera();
    if (!sun || !camera)
        return {};
    // The point keeps 100 units from the camera and moves with it, so the sun's direction depends
    // on the light alone.
    return camera->Owner().Position() - 100.f * sun->Owner().Forward();
}

Platform::Camera* CPostProcessFlareProvider::GetRenderingCamera() {
    Platform::Camera* const drawing = Rendering::Current().CurrentCamera();
    return drawing ? drawing : Platform::Camera::Main();
}

std::vector<CPostProcessFlareSetup::SElement> CPostProcessFlareSetup::GetElements(EPostProcessFlareType type) const {
    std::vector<SElement> found;
    std::ranges::copy_if(elements, std::back_inserter(found),
                         [&](const SElement& element) { return element.Type == type; });
    return found;
}

Rect CPostProcessFlareAtlas::GetCoordinates(int index) const {
    const auto found = std::ranges::find(elements, index, &SElement::Index);
    if (found != elements.end())
        return found->Coordinates;
    CDebug::LogError(fmt::format("Flare Error - Unknown atlas sprite with index {}", index));
    return {};
}

// Gives each element four vertices and six indices; the second one owns vertices 4 to 7 and
// indices 4, 5, 6, 4, 7, 5. The uvs and indices stay fixed, while the unit-square positions only
// hold until the first `UpdateMesh`.
CPostProcessFlareMesh::CPostProcessFlareMesh(CPostProcessFlare& controller, EPostProcessFlareType type)
    : type(type), elements(controller.Setup()->GetElements(type)) {
    vertices.resize(elements.size() * 4);
    for (size_t i = 0; i < elements.size(); ++i) {
        const Rect sprite = controller.Atlas()->GetCoordinates(elements[i].Index);
        const Vec2 low = sprite.Min(), high = sprite.Max();
        // Top right, bottom left, bottom right, top left: `signs` in `UpdateMesh` must keep this
        // order, or the sprites come out twisted.
        const std::array<Vec2, 4> uvs{high, low, Vec2(high.x, low.y), Vec2(low.x, high.y)};
        const std::array<Vec3, 4> corners{Vec3(1, 1, 0), Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)};
        for (size_t corner = 0; corner < 4; ++corner)
            vertices[i * 4 + corner] = {.position = corners[corner], .uv = uvs[corner]};
        const auto first = static_cast<uint32_t>(i * 4);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 3, first + 1});
    }
    mesh.Set(vertices, indices);
}

void CPostProcessFlareMesh::UpdateMesh(const SPostProcessFlareProjection& projection) {
    static constexpr std::array<Vec2, 4> signs{Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1)};
    const Quat distortionTurn = projection.RotationSun * projection.RotationCamera;
    for (size_t i = 0; i < elements.size(); ++i) {
        const CPostProcessFlareSetup::SElement& element = elements[i];
        // Keeps an element with distance 0 slightly in front of the sun's own point.
        const float distance = std::max(0.02f, element.Distance);
        // Relative to the sun, in the mesh's own axes. `RotationSun` undoes the turn that the draw
        // transform adds, so the offset and the line from the sun stay in world directions. At
        // distance 1 the centre is close to the near plane's middle, shifted by the full
        // distortion.
        const Vec3 centre =
            projection.RotationSun * (element.Offset + projection.Projection * distance * projection.SunDistance) +
            distortionTurn * (projection.Distortion * distance);
        float angle = glm::radians(element.Rotation);
        float alpha = projection.Alpha;
        if (element.SphericalRotation) {
            angle += projection.SphericalDelta;
            alpha *= projection.SphericalAlpha;
        }
        const Vec2 half = element.Scale * projection.Scale;
        const float cos = std::cos(angle), sin = std::sin(angle);
        Color tint = element.Tint * projection.Tint;
        tint.a *= alpha;
        for (size_t corner = 0; corner < 4; ++corner) {
            const Vec2 offset = signs[corner] * half;
            Vertex& vertex = vertices[i * 4 + corner];
            vertex.position = centre + Vec3(offset.x * cos - offset.y * sin, offset.x * sin + offset.y * cos, 0);
            vertex.color = tint.Packed();
        }
    }
    mesh.Set(vertices, indices);
}

void CPostProcessFlare::Init(CPostProcessStack* owner) {
    CPostProcessBase::Init(owner);
    // A repeated `Init` keeps the material but rebuilds the meshes; after `DoDestroy` it makes
    // both anew.
    if (!material)
        material = std::make_shared<Material>(Shader::Require(shaderName));
    meshes.clear();
    // This is also the drawing order: additive quads first, blended ones over them.
    for (const EPostProcessFlareType type : {EPostProcessFlareType::Additive, EPostProcessFlareType::AlphaBlended})
        if (!setup->GetElements(type).empty())
            meshes.push_back(std::make_unique<CPostProcessFlareMesh>(*this, type));
    // Stays 1 when the collision mask is empty, because `UpdateCollision` then returns before
    // writing it.
    collisionAlpha = 1;
}

void CPostProcessFlare::Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) {
    newInputTexture = nullptr;
    const Vec3 sun = Provider().GetSunPosition();
    const Platform::Camera* const camera = Provider().GetRenderingCamera();
    if (!camera)
        return;
    const Vec3 viewport = camera->WorldToViewport(sun);
    const float dx = viewport.x - 0.5f, dy = viewport.y - 0.5f;
    const float fromCentre = std::max(std::abs(dx), std::abs(dy));
    const float d = std::min(std::pow(2 * fromCentre, 2.f), 8.f);  // 0 in the middle, 1 at an edge
    // The flare outlasts the sun's leaving the screen: this switches at about 0.90 of a screen
    // from the middle. `edgeFade` falls from 1 at d = 2 to 0 at d = 3, so the switch itself shows
    // no jump.
    const float onScreen = d < 3.25f ? 1 : 0;

    // Comes before `targetAlpha`, so a new ray result counts in the same frame.
    UpdateCollision(sun, *camera);
    const float delta = Time::Delta();
    targetAlpha = onScreen * collisionAlpha;
    // With speed 5 and a frame of 0.02 seconds, the step is a tenth of the remaining gap.
    currentAlpha = CMath::Lerp(currentAlpha, targetAlpha, delta * setup->fadeUpdateSpeed);
    const float edgeFade = CMath::Clamp01(3 - d);
    // Zero up to d = 0.002 and full from d = 0.102. Near the middle a tiny move of the sun swings
    // its angle widely, and this hides the spinning.
    const float sphericalAlpha = CMath::Clamp01(10 * d - 0.02f);
    const float u = 1 - 2 * fromCentre;
    // With a multiplier of 1 the scale is 8 / 72 + 1, about 1.11, in the middle and 8 / 8 + 1 = 2
    // at an edge. Beyond the edge `u` turns negative and the scale falls again.
    targetScale = setup->edgeScaleMultiplier * 8 / (64 * u * u + 8) + 1;
    currentScale = CMath::Lerp(currentScale, targetScale, delta * 10);

    const Node& eye = camera->Owner();
    // Slightly beyond the near clip plane, so that elements at distance 1 are not cut off by it.
    const float near = camera->nearClip + 0.1f;
    const Quat facing = LookRotation(-eye.Forward(), eye.Up());
    // Height of the view at `near`; times the aspect it is the width. With `dx` = 0.25 the
    // distortion in x is -0.5 widths, on the far side of the middle from the sun.
    const float lens = 2 * near * std::tan(glm::radians(camera->fieldOfView) / 2);
    // For `dx` = 0 and `dy` above 0 the spherical delta is one full turn, which shows as none; for
    // `dy` = 0 and `dx` above 0 it is a quarter turn more.
    const SPostProcessFlareProjection projection{
        .RotationSun = glm::inverse(facing),
        .RotationCamera = LookRotation(eye.Forward()),
        .Projection = glm::normalize(eye.Position() + near * eye.Forward() - sun),
        .Distortion = {-2 * dx * lens * camera->Aspect(), -2 * dy * lens, 0},
        .Tint = setup->globalTint,
        .SphericalDelta = 2 * std::numbers::pi_v<float> - (std::atan2(dy, dx) - std::numbers::pi_v<float> / 2),
        .SphericalAlpha = sphericalAlpha,
        .SunDistance = glm::length(eye.Position() - sun) - near,
        .Alpha = currentAlpha * edgeFade,
        .Scale = currentScale * setup->globalScale,
    };

    // Not cleared, because the flare goes on top of the frame already there.
    CGraphics::SetActiveRenderTextureAndClear(inputTexture.get(), false, true);
    for (const std::unique_ptr<CPostProcessFlareMesh>& mesh : meshes) {
        mesh->UpdateMesh(projection);
        // The pass numbers tie the shader to this order: 0 for additive, 1 for alpha blending. The
        // transform sets the mesh's origin on the sun and turns the quads against the camera's
        // view direction.
        Graphics::Draw({.geometry = mesh->Mesh(),
                        .material = *material,
                        .pass = mesh->Type() == EPostProcessFlareType::Additive ? 0 : 1,
                        .transform = Compose(sun, facing, Vec3(1)),
                        .texture = atlas->Texture().get()});
    }
}

// Without meshes the loop in `Apply` is empty, so the null material is not dereferenced.
void CPostProcessFlare::DoDestroy() {
    material = nullptr;
    meshes.clear();
}

void CPostProcessFlare::UpdateCollision(Vec3 sun, const Platform::Camera& camera) {
    // On skipped frames the last result stays in force.
    if (setup->collisionMask == 0 || Time::Frame() % 2 == 0)
        return;
    const Ray towardsCamera{sun, glm::normalize(camera.Owner().Position() - sun)};
    // A hard 0 or 1; the easing of `currentAlpha` turns it into a fade.
    collisionAlpha = Physics::Raycast(towardsCamera, Physics::anyDistance, setup->collisionMask) ? 0 : 1;
}

}  // namespace OrvelEngine
