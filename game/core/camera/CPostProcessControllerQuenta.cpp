#include "game/core/camera/CPostProcessControllerQuenta.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CPlanarReflections.h"
#include "engine/render/CPostProcessBlur.h"
#include "engine/render/CRenderQuality.h"
#include "engine/render/CRenderTexture.h"
#include "game/core/camera/ICameraPeers.h"
#include "platform/input/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CPostProcessBlur;
using OrvelEngine::CRenderTexture;

namespace {

constexpr std::string_view composeShader = "post_compose_alpha";
constexpr std::string_view composeInputShader = "post_compose_input";
const ShaderName lowResTexHash = "_LowResTex";
const ShaderName highResTexHash = "_HighResTex";

}  // namespace

const ShaderName CPostProcessFreezedRenderer::composeMaterialAlphaHash = "_Alpha";

// The frozen view.

CPostProcessFreezedRenderer::CPostProcessFreezedRenderer() = default;

CPostProcessFreezedRenderer::~CPostProcessFreezedRenderer() {
    CRenderTexture::ReleaseTemporary(freezedRenderSource);
}

void CPostProcessFreezedRenderer::Init(OrvelEngine::CPostProcessController& controller) {
    postProcessController = &controller;
    composeBlurredTextureMaterial = std::make_shared<Material>(Shader::Require(composeShader));
}

void CPostProcessFreezedRenderer::Cleanup() {
    CRenderTexture::ReleaseTemporary(freezedRenderSource);
    stillPending = false;
    composeBlurredTextureMaterial = nullptr;
    if (defaultBlur) {
        defaultBlur->DoCleanup();
        defaultBlur->DoDestroy();
    }
}

bool CPostProcessFreezedRenderer::IsRendererFreezed() const {
    return freezedRendererBlendIn.IsRunning() || freezedRendererBlendOut.IsRunning() || freezedRenderSource;
}

CPostProcessBlur& CPostProcessFreezedRenderer::Blur() {
    if (CPostProcessBlur* const blur = postProcessController->GetPostProcessModule<CPostProcessBlur>())
        return *blur;
    if (!defaultBlur) {
        defaultBlur = std::make_shared<CPostProcessBlur>();
        defaultBlur->Init(nullptr);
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
    if (!freezedRenderSource) {
        if (postProcessController->PostProcessStack()) {
            freezedRenderSource = postProcessController->RenderInput()->GetRenderInput();
        } else {
            const Int2 size = Screen::Current().Size();
            freezedRenderSource = CRenderTexture::GetTemporary(size.x, size.y, 24);
        }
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
}

void CPostProcessFreezedRenderer::Unfreeze(bool doBlend) {
    if (freezedRenderSource)
        postProcessController->GetCamera()->cullingMask = savedRenderMaskBeforeRendererFreezed;
    if (freezedRendererBlendOut.IsRunning() && doBlend)
        return;
    freezedRendererBlendIn.Stop();
    if (freezedRendererAlpha <= 0)
        return;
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
    stillPending = false;
    // A stack's blur gives its textures back at its next use, but the renderer's own one has none until the next
    // freeze, and would hold the blurred still all the while.
    if (defaultBlur)
        defaultBlur->OnAfterRenderCompleted();
    freezedRendererBlendOut = {};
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

void CPostProcessFreezedRenderer::DrawFreezed() {
    const CPostProcessBlur& blur = Blur();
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
    if (!customRenderEnabled)
        freezedRenderer.TakeStill();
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
