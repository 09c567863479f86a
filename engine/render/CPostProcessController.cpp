/*
 * Hooks into the camera's render: beforehand the camera is pointed at a texture from the stack,
 * and afterwards that texture runs through the effects and is composed. The held input texture
 * links the two hooks. A custom render borrows the same camera but makes both hooks step aside.
 */
#include "engine/render/CPostProcessController.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CRenderTexture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CPostProcessController)

void CPostProcessController::Init() {
    camera = Owner().Get<Platform::Camera>();
    camera->BeforeRender.Add(this, &CPostProcessController::OnBeforeRender);
    camera->AfterRender.Add(this, &CPostProcessController::OnAfterRender);
    SetPostProcessStack(defaultPostProcessStack);
}

void CPostProcessController::SetPostProcessStack(std::shared_ptr<CPostProcessStack> stack) {
    // The old stack gives up its textures before the new one is set up. Null falls back to the
    // default, and if that is null too, the hooks leave the camera alone.
    if (postProcessStack)
        postProcessStack->DoCleanup();
    postProcessStack = stack ? std::move(stack) : defaultPostProcessStack;
    if (postProcessStack)
        postProcessStack->Init();
}

void CPostProcessController::CustomRender(LayerMask layersToRender, const std::shared_ptr<RenderTexture>& inputTex) {
    const LayerMask mask = std::exchange(camera->cullingMask, layersToRender);
    const Color background = std::exchange(camera->background, Color::black);
    std::shared_ptr<RenderTexture> target = std::exchange(camera->target, inputTex);
    // Makes the hooks return at once; otherwise OnBeforeRender would replace the target just set
    // with the stack's own input.
    customRenderEnabled = true;
    CGraphics::RenderCamWithoutUi(*camera);
    customRenderEnabled = false;
    camera->cullingMask = mask;
    camera->background = background;
    camera->target = std::move(target);
}

void CPostProcessController::SetCameraActive(bool state) {
    camera->SetEnabled(state);
}

void CPostProcessController::OnBeforeRender() {
    if (customRenderEnabled || !postProcessStack)
        return;
    renderInputTexture = postProcessStack->RenderInput()->GetRenderInput();
    camera->target = renderInputTexture;
}

void CPostProcessController::OnAfterRender() {
    if (customRenderEnabled || !renderInputTexture)
        return;
    // The camera lets go of the texture before it goes back to the pool.
    camera->target = nullptr;
    const std::shared_ptr<RenderTexture> result = postProcessStack->ApplyPostprocess(renderInputTexture);
    postProcessStack->Compose(*result);
    // Only after composing, since the result can be the input itself when no effect has replaced
    // it.
    CRenderTexture::ReleaseTemporary(renderInputTexture);
    // Comes last, as Compose still reads textures that the effects hold.
    postProcessStack->CleanupAfterRender();
}

void CPostProcessController::OnDestroy() {
    if (postProcessStack) {
        postProcessStack->DoCleanup();
        postProcessStack->Destroy();
    }
    // Covers a node that goes away between the two hooks, with the input still held.
    CRenderTexture::ReleaseTemporary(renderInputTexture);
}

}  // namespace OrvelEngine
