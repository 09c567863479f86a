/*
 * Takes a list of effects and a composer through setup, the frame and teardown. Within a frame the
 * effects run in list order, each on the texture left by the one before, and the composer then
 * gets the result together with the same list.
 */
#include "engine/render/CPostProcessStack.h"

#include "platform/scene/AssetType.h"

namespace OrvelEngine {

DEFINE_ASSET(CPostProcessStack)

void CPostProcessStack::Init() {
    // Effects already marked as initialised are passed over, so a repeated call reaches only the
    // others.
    for (const std::shared_ptr<CPostProcessBase>& effect : postProcesses)
        if (!effect->IsInitialized)
            effect->Init(this);
    if (composer && !composer->IsInitialized)
        composer->Init();
}

void CPostProcessStack::DoCleanup() {
    for (const std::shared_ptr<CPostProcessBase>& effect : postProcesses)
        effect->DoCleanup();
}

std::shared_ptr<RenderTexture> CPostProcessStack::ApplyPostprocess(const std::shared_ptr<RenderTexture>& input) {
    std::shared_ptr<RenderTexture> current = input;
    for (const std::shared_ptr<CPostProcessBase>& effect : postProcesses) {
        if (!effect->IsEnabled())
            continue;
        // Empty again for each effect. If the first leaves it null and the second sets it, the
        // third works on the second's texture.
        std::shared_ptr<RenderTexture> next;
        effect->Apply(current, next);
        if (next)
            current = std::move(next);
    }
    return current;
}

RenderTexture* CPostProcessStack::Compose(const RenderTexture& texture) {
    // Needs a composer, though `Init` and `Destroy` accept a stack without one.
    return composer->Compose(texture, postProcesses);
}

void CPostProcessStack::CleanupAfterRender() {
    for (const std::shared_ptr<CPostProcessBase>& effect : postProcesses)
        if (effect->IsEnabled())
            effect->OnAfterRenderCompleted();
}

void CPostProcessStack::Destroy() {
    // Includes disabled effects, since `Init` set those up too.
    for (const std::shared_ptr<CPostProcessBase>& effect : postProcesses)
        effect->DoDestroy();
    if (composer)
        composer->DoDestroy();
}

}  // namespace OrvelEngine
