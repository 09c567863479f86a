#include "platform/render/ViewPainter.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

namespace Platform {
namespace {

void PublishView(const View& view) {
    static const ShaderName viewProjection = "uViewProjection", position = "uCameraPosition",
                            forward = "uCameraForward", size = "uViewSize", time = "uTime";
    ShaderValues& globals = Graphics::Globals();
    globals.SetMatrix(viewProjection, view.viewProjection);
    globals.SetVector(position, Vec4(view.position, 1));
    globals.SetVector(forward, Vec4(view.forward, 0));
    globals.SetVector(size, Vec4(view.size, 0, 0));
    globals.SetFloat(time, Time::Now());
}

void PublishLighting(const Light* sun, const Ambient& ambient, const Fog& fog) {
    static const ShaderName toSun = "uToSun", sunColor = "uSunColor", sky = "uAmbientSky", ground = "uAmbientGround",
                            fogColor = "uFogColor", fogRange = "uFogRange";
    ShaderValues& globals = Graphics::Globals();
    globals.SetVector(toSun, sun ? Vec4(-sun->Owner().Forward(), 0) : Vec4(0, 1, 0, 0));
    globals.SetVector(sunColor, sun ? sun->color.ToVector() * sun->intensity : Vec4(0));
    globals.SetColor(sky, ambient.sky);
    globals.SetColor(ground, ambient.ground);
    globals.SetColor(fogColor, fog.color);
    globals.SetVector(fogRange, {fog.start, fog.enabled ? 1 / std::max(fog.end - fog.start, 0.001f) : 0, 0, 0});
}

}  // namespace

void ViewPainter::Paint(const Camera& camera, std::span<const Ref<IDrawable>> drawables, bool again) {
    Rendering& rendering = Rendering::Current();
    const View view(camera);
    queue.Begin(view, rendering.quality);
    const Bounds meshes = CollectMeshes(view);
    CollectDrawables(view, drawables);

    letTargetGo |= shadowMap.Update(view, meshes, rendering.Sun(), rendering.quality);
    PublishView(view);
    PublishLighting(rendering.Sun(), rendering.ambient, rendering.fog);

    // The screen has one sample a pixel, because the UI smooths its own edges and post-processing has none.
    const bool smoothed = !camera.target && camera.clear == CameraClear::Color && rendering.quality.samples > 1;
    // A view of another number of samples than the quality's, as after a switch in the settings, goes at once: the
    // pool would keep it for a return that a new quality does not make, the largest target there is.
    if (camera.smoothView && camera.smoothView->Format().samples != rendering.quality.samples) {
        RenderTexture::FreeTemporary(camera.smoothView);
        letTargetGo = true;
    }
    if ((!smoothed && !again) || !camera.IsActiveAndEnabled())
        camera.smoothView = nullptr;
    if (!smoothed || meshes.IsEmpty())
        return DrawInto(camera.target ? *camera.target : rendering.ScreenTexture(), camera.PixelRect(), camera);

    // An enabled camera keeps its target also while it shows nothing, as behind a full-screen menu: one of the whole
    // view that was freed and made again when the world comes back would be new memory, while the old stays with the
    // process.
    const TargetFormat format{.size = view.size, .depth = true, .samples = rendering.quality.samples};
    std::shared_ptr<RenderTexture> smooth = camera.smoothView;
    if (!smooth || smooth->Format() != format)
        smooth = RenderTexture::GetTemporary(format);
    if (camera.IsActiveAndEnabled())
        camera.smoothView = smooth;
    DrawInto(*smooth, {{}, view.size}, camera);
    GlTextures::Copy(*smooth, rendering.ScreenTexture(), camera.PixelRect().position);
}

void ViewPainter::PaintOverlay(std::span<const Ref<IDrawable>> drawables) {
    Rendering& rendering = Rendering::Current();
    const View view(rendering.ScreenTexture().Size());
    queue.Begin(view, rendering.quality);
    CollectDrawables(view, drawables);

    PublishView(view);
    PublishLighting(nullptr, rendering.ambient, Fog());
    Graphics::SetTarget(nullptr);
    Graphics::Clear(std::nullopt, true);
    queue.Draw();
}

Bounds ViewPainter::CollectMeshes(const View& view) {
    Bounds all;
    if (view.camera->cullingMask == 0)
        return all;
    for (const MeshRenderer* const renderer : Stage::Current().Get<Roster<MeshRenderer>>().Members()) {
        if (renderer->shadows == Shadows::Only || !view.Sees(renderer->Owner().layer, renderer->WorldBounds()))
            continue;
        if (!renderer->material && !defaultMaterial)
            defaultMaterial = Material::Require(MeshRenderer::defaultMaterial);
        queue.Add(*renderer, renderer->material ? *renderer->material : *defaultMaterial,
                  renderer->values.IsEmpty() ? nullptr : &renderer->values);
        all.Encapsulate(renderer->WorldBounds());
    }
    return all;
}

void ViewPainter::CollectDrawables(const View& view, std::span<const Ref<IDrawable>> drawables) {
    for (const Ref<IDrawable>& drawable : drawables)
        Log::Guard([&] {
            if (const std::optional<DrawOrder> order = drawable ? drawable->OrderIn(view) : std::nullopt)
                queue.Add(*drawable, *order);
        });
}

void ViewPainter::DrawInto(RenderTexture& target, const Rect& viewport, const Camera& camera) {
    GlDevice& device = *GlDevice::Current();
    device.SetTarget(target, viewport, Mirrors(camera.ViewMatrix()));
    device.Clear(camera.clear == CameraClear::Color ? std::optional(camera.background) : std::nullopt,
                 camera.clear != CameraClear::Nothing, true);
    queue.Draw();
}

}  // namespace Platform
