#include "game/core/camera/CPostProcessControllerQuenta.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CPlanarReflections.h"
#include "engine/render/CPostProcessBlur.h"
#include "engine/render/CRenderQuality.h"
#include "engine/render/CRenderTexture.h"
#include "game/core/camera/ICameraPeers.h"
#include "platform/base/Heap.h"
#include "platform/input/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <bit>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CPostProcessBlur;
using OrvelEngine::CRenderTexture;

namespace {

constexpr std::string_view composeShader = "post_compose_alpha";
constexpr std::string_view composeStillShader = "post_compose_still";
const ShaderName stillTexHash = "_StillTex";
constexpr std::string_view composeInputShader = "post_compose_input";
const ShaderName lowResTexHash = "_LowResTex";
const ShaderName highResTexHash = "_HighResTex";

/// The warm-up's targets are at most this wide and high.
constexpr int warmUpSideLimit = 64;

/// For each side of the still and of each of the blur's levels in turn, whether it is a power of two, as bits.
uint64_t PowersOfTwo(Int2 still, const CPostProcessBlur& blur) {
    uint64_t bits = 0;
    int bit = 0;
    const auto note = [&](Int2 size) {
        for (const int side : {size.x, size.y})
            bits |= uint64_t{std::has_single_bit(static_cast<unsigned>(std::max(side, 1)))} << bit++;
    };
    note(still);
    Int2 size = CPostProcessBlur::CappedSize(still, blur.initialDownsample);
    for (int level = 0; level < std::clamp(blur.downsampleIterations, 1, CPostProcessBlur::maxLevels); ++level) {
        note(size);
        size /= 2;
    }
    return bits;
}

}  // namespace

const ShaderName CPostProcessFreezedRenderer::composeMaterialAlphaHash = "_Alpha";

// The frozen view.

CPostProcessFreezedRenderer::CPostProcessFreezedRenderer() = default;

Int2 CPostProcessFreezedRenderer::WarmUpSize(Int2 still, const CPostProcessBlur& blur) {
    const uint64_t wanted = PowersOfTwo(still, blur);
    for (int height = 1; height <= warmUpSideLimit; ++height)
        for (int width = 1; width <= warmUpSideLimit; ++width)
            if (PowersOfTwo({width, height}, blur) == wanted)
                return {width, height};
    return still;
}

CPostProcessFreezedRenderer::~CPostProcessFreezedRenderer() {
    CRenderTexture::ReleaseTemporary(freezedRenderSource);
}

void CPostProcessFreezedRenderer::Init(OrvelEngine::CPostProcessController& controller) {
    postProcessController = &controller;
    composeBlurredTextureMaterial = std::make_shared<Material>(Shader::Require(composeShader));
    composeStillMaterial = std::make_shared<Material>(Shader::Require(composeStillShader));
}

void CPostProcessFreezedRenderer::Cleanup() {
    CRenderTexture::ReleaseTemporary(freezedRenderSource);
    stillHeld = false;
    stillPending = false;
    warmUpPending = false;
    composeBlurredTextureMaterial = nullptr;
    composeStillMaterial = nullptr;
    if (defaultBlur) {
        defaultBlur->DoCleanup();
        defaultBlur->DoDestroy();
    }
}

bool CPostProcessFreezedRenderer::IsRendererFreezed() const {
    return freezedRendererBlendIn.IsRunning() || freezedRendererBlendOut.IsRunning() || stillHeld;
}

CPostProcessBlur& CPostProcessFreezedRenderer::Blur() {
    if (CPostProcessBlur* const blur = postProcessController->GetPostProcessModule<CPostProcessBlur>())
        return *blur;
    if (!defaultBlur) {
        defaultBlur = std::make_shared<CPostProcessBlur>();
        defaultBlur->Init(nullptr);
        // It runs only as a freeze begins, so its levels and its result need not wait in the pool for the next one.
        defaultBlur->keepsTextures = false;
    }
    return *defaultBlur;
}

void CPostProcessFreezedRenderer::SetFreezeRenderer(bool state, bool doBlend) {
    if (state)
        Freeze(doBlend);
    else
        Unfreeze(doBlend);
}

void CPostProcessFreezedRenderer::Freeze(bool doBlend) {
    Camera& camera = *postProcessController->GetCamera();
    if (!stillHeld) {
        stillHeld = true;
        freezedRenderSource = StillTarget();
        // The world is drawn into the still with the frame's drawing, just before the camera's own view
        // (`TakeStill`): drawing it here would make the frame's logic wait until the whole view is painted.
        stillPending = true;
        savedRenderMaskBeforeRendererFreezed = camera.cullingMask;
    }
    if (freezedRendererBlendIn.IsRunning() && doBlend)
        return;
    freezedRendererBlendOut.Stop();
    if (freezedRendererAlpha >= 1)
        return;
    if (!doBlend) {
        freezedRendererBlendIn.Stop();
        freezedRendererAlpha = 1;
        OnBlendedIn();
        return;
    }
    freezedRendererBlendIn = postProcessController->Start(Blend(1));
}

void CPostProcessFreezedRenderer::TakeStill() {
    if (!stillPending || !freezedRenderSource)
        return;
    stillPending = false;
    postProcessController->CustomRender(allLayers, freezedRenderSource);
    std::shared_ptr<RenderTexture> unused;
    Blur().Apply(freezedRenderSource, unused);
    if (freezedRendererAlpha < 1) {
        // This frame's view under the blend is the still itself (`DrawFreezed` lays it down first), so the camera
        // draws no world of its own: the frame that begins a freeze draws the world once, not twice.
        Camera& camera = *postProcessController->GetCamera();
        maskUnderStill = std::exchange(camera.cullingMask, 0);
        stillUnderView = true;
        return;
    }
    // The blur keeps its result, which is all that is shown from now on. The still is made again at the next freeze,
    // which is seldom, so its memory does not wait in the pool for it.
    CRenderTexture::FreeTemporary(freezedRenderSource);
}

Int2 CPostProcessFreezedRenderer::StillSize() const {
    if (postProcessController->PostProcessStack()) {
        const OrvelEngine::SRenderImageConfig config = postProcessController->RenderInput()->GetConfig();
        return {config.width, config.height};
    }
    return Screen::Current().Size();
}

std::shared_ptr<RenderTexture> CPostProcessFreezedRenderer::StillTarget(std::optional<Int2> size) const {
    if (postProcessController->PostProcessStack())
        return postProcessController->RenderInput()->GetRenderInput(size);
    const Int2 made = size.value_or(StillSize());
    return CRenderTexture::GetTemporary(made.x, made.y, 24);
}

void CPostProcessFreezedRenderer::DrawWarmUp() {
    if (!std::exchange(warmUpPending, false) || IsRendererFreezed() || !composeBlurredTextureMaterial)
        return;  // a freeze that has begun compiles all this itself
    CPostProcessBlur& blur = Blur();
    const Int2 size = WarmUpSize(StillSize(), blur);
    std::shared_ptr<RenderTexture> still = StillTarget(size);
    {
        // What a freeze draws is compiled by its calls, whatever they draw: the world's first triangles do it as
        // well as all of them, and the first drawing after a load does not carry the whole world twice.
        const Platform::Graphics::FirstTriangles first;
        postProcessController->CustomRender(allLayers, still);
    }
    std::shared_ptr<RenderTexture> unused;
    blur.Apply(still, unused);
    // The screen's format: a depth buffer and one sample. Laid over at no opacity, as a blend begins.
    std::shared_ptr<RenderTexture> screen = CRenderTexture::GetTemporary(size.x, size.y, 24);
    // Both ways a freeze lays the blurred still: over the sharp one in its first frame, over the view after it.
    if (composeStillMaterial)
        ComposeOverStill(*still, *blur.BlurredTexture(), screen.get(), 0);
    composeBlurredTextureMaterial->SetFloat(composeMaterialAlphaHash, 0);
    OrvelEngine::CGraphics::Blit(*blur.BlurredTexture(), screen.get(), *composeBlurredTextureMaterial, 0, false);
    // The stack's blur starts afresh at its next use; the own one would hold its result until the next freeze.
    blur.OnAfterRenderCompleted();
    CRenderTexture::ReleaseTemporary(screen);
    CRenderTexture::ReleaseTemporary(still);
}

void CPostProcessFreezedRenderer::Unfreeze(bool doBlend) {
    if (stillHeld)
        postProcessController->GetCamera()->cullingMask = savedRenderMaskBeforeRendererFreezed;
    if (freezedRendererBlendOut.IsRunning() && doBlend)
        return;
    freezedRendererBlendIn.Stop();
    if (freezedRendererAlpha <= 0) {
        // A freeze whose blend had not yet begun still holds its still: let it go as a blend out would.
        if (stillHeld)
            OnBlendedOut();
        return;
    }
    if (!doBlend) {
        freezedRendererBlendOut.Stop();
        freezedRendererAlpha = 0;
        OnBlendedOut();
        return;
    }
    freezedRendererBlendOut = postProcessController->Start(Blend(0));
}

void CPostProcessFreezedRenderer::OnBlendedIn() {
    postProcessController->GetCamera()->cullingMask = 0;  // nothing of the world is drawn any more
    freezedRendererBlendIn = {};
}

void CPostProcessFreezedRenderer::OnBlendedOut() {
    CRenderTexture::ReleaseTemporary(freezedRenderSource);
    stillHeld = false;
    stillPending = false;
    // A stack's blur gives its textures back at its next use, but the renderer's own one has none until the next
    // freeze, and would hold the blurred still all the while.
    if (defaultBlur)
        defaultBlur->OnAfterRenderCompleted();
    freezedRendererBlendOut = {};
    // A full-screen menu has closed: what it and the freeze freed would otherwise stay resident, scattered through the
    // heap, until something else happened to reuse it.
    ReturnFreedMemory();
}

Routine CPostProcessFreezedRenderer::Blend(float target) {
    // A blend always runs its whole range, so one that interrupts the other starts again from its far end.
    float t = 0;
    while (t < BlendDuration) {
        t += Time::Delta();
        freezedRendererAlpha = std::clamp(std::lerp(1 - target, target, t / BlendDuration), 0.f, 1.f);
        co_await NextFrame();
    }
    freezedRendererAlpha = target;
    if (target >= 1)
        OnBlendedIn();
    else
        OnBlendedOut();
}

void CPostProcessFreezedRenderer::ComposeOverStill(const Texture& still, const Texture& blurred, RenderTexture* target,
                                                   float alpha) {
    // The material holds the still only for the blit, so that it keeps no pooled texture alive after it.
    composeStillMaterial->SetTexture(stillTexHash, std::shared_ptr<const Texture>(&still, [](const Texture*) {}));
    composeStillMaterial->SetFloat(composeMaterialAlphaHash, alpha);
    OrvelEngine::CGraphics::Blit(blurred, target, *composeStillMaterial, 0, false);
    composeStillMaterial->SetTexture(stillTexHash, nullptr);
}

void CPostProcessFreezedRenderer::DrawFreezed() {
    const CPostProcessBlur& blur = Blur();
    if (std::exchange(stillUnderView, false)) {
        postProcessController->GetCamera()->cullingMask = maskUnderStill;
        const bool mixed = freezedRenderSource && blur.BlurredTexture() && composeStillMaterial;
        if (mixed)
            ComposeOverStill(*freezedRenderSource, *blur.BlurredTexture(), nullptr, freezedRendererAlpha);
        else if (freezedRenderSource && composeBlurredTextureMaterial) {
            composeBlurredTextureMaterial->SetFloat(composeMaterialAlphaHash, 1);
            OrvelEngine::CGraphics::Blit(*freezedRenderSource, nullptr, *composeBlurredTextureMaterial, 0, false);
        }
        CRenderTexture::FreeTemporary(freezedRenderSource);
        if (mixed)
            return;
    }
    if (!blur.BlurredTexture() || !composeBlurredTextureMaterial)
        return;
    composeBlurredTextureMaterial->SetFloat(composeMaterialAlphaHash, freezedRendererAlpha);
    OrvelEngine::CGraphics::Blit(*blur.BlurredTexture(), nullptr, *composeBlurredTextureMaterial, 0, false);
}

// The controller.

DEFINE_COMPONENT(CPostProcessControllerQuenta)

void CPostProcessControllerQuenta::Init() {
    CPostProcessController::Init();
    material = std::make_shared<Material>(Shader::Require(composeInputShader));
    freezedRenderer.Init(*this);
    planarReflections = Owner().Get<OrvelEngine::CPlanarReflections>();
    if (planarReflections)
        planarReflections->Init();
    if (gameModeManager)
        gameModeManager->GameModeChanged().AddListener(this, &CPostProcessControllerQuenta::OnGameModeChanged);
}

std::shared_ptr<RenderTexture> CPostProcessControllerQuenta::GetSmallRenderTarget() {
    const Int2 raw = OrvelEngine::CRenderQuality::Current().RawScreenSize();
    const int height = std::min(720, raw.y);
    const int width = static_cast<int>(static_cast<int64_t>(raw.x) * height / raw.y);
    return CRenderTexture::GetTemporary(width, height, 24, 4, SMALL_RENDER_TARGET);
}

std::shared_ptr<RenderTexture> CPostProcessControllerQuenta::GetBigRenderTarget() {
    const Int2 raw = OrvelEngine::CRenderQuality::Current().RawScreenSize();
    return CRenderTexture::GetTemporary(raw.x, raw.y, 24, 4, BIG_RENDER_TARGET);
}

RenderTexture& CPostProcessControllerQuenta::ComposeRenderInput(const RenderTexture& low, const RenderTexture& high) {
    const Int2 raw = OrvelEngine::CRenderQuality::Current().RawScreenSize();
    if (composedInputTex && composedInputTex->Size() != raw)
        CRenderTexture::ReleaseTemporary(composedInputTex);
    if (!composedInputTex)
        composedInputTex = CRenderTexture::GetTemporary(raw.x, raw.y, 0, 1, "composed input");
    // The material holds the layers only for the blit, so that it keeps no texture alive after it.
    material->SetTexture(lowResTexHash, std::shared_ptr<const Texture>(&low, [](const Texture*) {}));
    material->SetTexture(highResTexHash, std::shared_ptr<const Texture>(&high, [](const Texture*) {}));
    OrvelEngine::CGraphics::Blit(low, composedInputTex.get(), *material, 0, true);
    material->SetTexture(lowResTexHash, nullptr);
    material->SetTexture(highResTexHash, nullptr);
    return *composedInputTex;
}

void CPostProcessControllerQuenta::OnGameModeChanged(EGameMode mode) {
    if (planarReflections)
        planarReflections->SetActivePlanarReflection(mode == EGameMode::CrateOpening);
}

void CPostProcessControllerQuenta::OnBeforeRender() {
    if (!customRenderEnabled) {
        freezedRenderer.DrawWarmUp();
        freezedRenderer.TakeStill();
    }
    if (customRenderEnabled || freezedRenderer.IsRendererFreezed())
        return;  // the camera draws straight to the screen
    if (planarReflections)
        planarReflections->ExecuteBeforeCameraRender(*camera);
    CPostProcessController::OnBeforeRender();
}

void CPostProcessControllerQuenta::OnAfterRender() {
    if (customRenderEnabled || !freezedRenderer.IsRendererFreezed()) {
        CPostProcessController::OnAfterRender();
        return;
    }
    freezedRenderer.DrawFreezed();
}

void CPostProcessControllerQuenta::OnDestroy() {
    CPostProcessController::OnDestroy();
    material = nullptr;
    CRenderTexture::ReleaseTemporary(composedInputTex);
    freezedRenderer.Cleanup();
    if (gameModeManager)
        gameModeManager->GameModeChanged().RemoveListenersOf(*this);
}

}  // namespace Brinmoor
