#include "platform/render/Rendering.h"

#include "platform/base/Heap.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShownNoMore.h"
#include "platform/render/ViewPainter.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"

#include <utility>

namespace Platform {

Quality Quality::Level(int level) {
    // clang-format off
    static constexpr Quality levels[] = {
        {.samples = 1, .shadowMapSize = 0,    .softShadows = false, .lodBias = 0.5f},
        {.samples = 1, .shadowMapSize = 1024, .softShadows = false, .lodBias = 0.75f},
        {.samples = 4, .shadowMapSize = 1024, .softShadows = true,  .lodBias = 1},
        {.samples = 4, .shadowMapSize = 2048, .softShadows = true,  .lodBias = 1},
    };
    // clang-format on
    return levels[std::clamp<int>(level, 0, std::size(levels) - 1)];
}

Rendering& Rendering::Current() {
    return Stage::Current().Get<Rendering>();
}

namespace {

void (*atTheDrawingsEnd)() = nullptr;

}  // namespace

void AtTheNextDrawingsEnd(void (*action)()) {
    atTheDrawingsEnd = action;
}

Rendering::Rendering() : painter(std::make_unique<ViewPainter>()) {
    atTheDrawingsEnd = nullptr;  // what the stage before asked for is not this one's
}

Rendering::~Rendering() = default;

DrawStats Rendering::DrawFrame() {
    GlDevice* const device = GlDevice::Current();
    if (device)
        device->stats = {};
    GlDevice::currentUse = {Time::RealNow(), drawnFrames};
    Graphics::SetTarget(nullptr);
    Graphics::Clear(Color::black, true);

    // Hooks may switch and destroy cameras, so the frame has a list of its own.
    camerasOfFrame.clear();
    for (Camera* const camera : cameras)
        camerasOfFrame.insert(std::ranges::upper_bound(camerasOfFrame, camera->order, {}, &Camera::order), camera);
    for (const Ref<Camera>& camera : camerasOfFrame)
        if (camera && camera->IsActiveAndEnabled())
            Render(*camera);

    if (device)
        painter->PaintOverlay(drawables);
    Stage::Current().Get<RenderTexturePool>().Age();
    ++drawnFrames;
    if (void (*const action)() = std::exchange(atTheDrawingsEnd, nullptr))
        action();
    // A picture read again to be drawn leaves its pixels and the bundle's copy of them freed: as large as a page of
    // an atlas each, which would otherwise stay resident until the next trim. So do the meshes read again, and a
    // static batch made again from them, in many smaller blocks; and the compiler's working memory, when a variant of a
    // shader was compiled, at the first drawing after a load or when it was drawn with again after a while.
    const bool picturesRead = GlTextures::TakeRereads();
    const bool meshesRead = GlDevice::TakeRereads();
    // So do the targets that a switch of quality let go, once the GL driver has let them go too.
    const bool targetsWent = painter->TakeLetGo();
    if (targetsWent && device)
        device->PassDeletedTargets();
    if (const bool compiled = GlProgram::TakeBuilds(); picturesRead || meshesRead || compiled || targetsWent)
        ReturnFreedMemory();
    return device ? device->stats : DrawStats();
}

void Rendering::Finish() {
    if (GlDevice* const device = GlDevice::Current())
        device->Finish();
}

Pixels Rendering::Screenshot() {
    DrawFrame();
    Pixels pixels = ScreenTexture().Read();
    for (size_t alpha = 3; alpha < pixels.bytes.size(); alpha += 4)
        pixels.bytes[alpha] = 255;
    return pixels;
}

RenderTexture& Rendering::ScreenTexture() {
    const Int2 size = Screen::Current().Size();
    if (!screen || screen->Size() != size)
        screen = std::make_unique<RenderTexture>(TargetFormat{.size = size, .depth = true});
    return *screen;
}

void Rendering::Add(Ref<IDrawable> drawable) {
    std::erase(drawables, nullptr);
    if (std::ranges::find(drawables, drawable) == drawables.end())
        drawables.push_back(std::move(drawable));
}

void Rendering::Remove(const IDrawable& drawable) {
    std::erase(drawables, &drawable);
}

void Rendering::Render(Camera& camera) {
    Camera* const outer = std::exchange(currentCamera, &camera);
    camera.BeforeRender.Raise();
    if (Graphics::IsAvailable() && !camera.IsDestroyed())
        Log::Guard([&] { painter->Paint(camera, drawables, outer == &camera); });
    camera.AfterRender.Raise();
    currentCamera = outer;
}

}  // namespace Platform
