/*
 * Sets up the compose material from the effects, then draws the chain's last texture through it
 * into the target that the subclass supplies. The material outlives the frame, so the keywords
 * switched on are remembered and switched off at the start of the next Compose. Init must run
 * before Compose, as it makes the material.
 */
#include "engine/render/CPostProcessComposer.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CRenderTexture.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {

DEFINE_ASSET(CPostProcessComposerToBackbuffer)
DEFINE_ASSET(CPostProcessComposerToRenderTexture)

void CPostProcessComposer::Init() {
    if (!material)
        material = std::make_shared<Material>(Shader::Require(shaderName));
}

void CPostProcessComposer::DoDestroy() {
    material = nullptr;
}

RenderTexture* CPostProcessComposer::Compose(const RenderTexture& input,
                                             std::span<const std::shared_ptr<CPostProcessBase>> effects) {
    // An effect that has since left the stack can no longer switch off its own keyword, so it is
    // done here.
    for (const std::string& keyword : activatedKeywords)
        CGraphics::TrySetActiveShaderKeyword(*material, keyword, false);
    activatedKeywords.clear();

    for (const std::shared_ptr<CPostProcessBase>& effect : effects) {
        const std::string keyword(effect->ComposeKeyword());
        if (keyword.empty())
            continue;
        const bool composed = effect->IsComposed();
        // If two effects share a keyword, the later one decides, and the set follows it.
        CGraphics::TrySetActiveShaderKeyword(*material, keyword, composed);
        if (composed)
            activatedKeywords.insert(keyword);
        else
            activatedKeywords.erase(keyword);
        if (composed)
            for (const SComposeData& data : effect->ComposeData())
                ApplyComposeData(data);
    }

    // Asked for once per Compose, because the call may give back the previous target and take a
    // new one.
    RenderTexture* const target = GetTargetRt();
    CGraphics::Blit(input, target, *material, 0, true);
    return target;
}

void CPostProcessComposer::ApplyComposeData(const SComposeData& data) {
    if (data.renderTexture)
        material->SetTexture(data.propertyHash, data.renderTexture);
    else if (data.texture2D)
        material->SetTexture(data.propertyHash, data.texture2D);
    else if (data.floatVal)
        material->SetFloat(data.propertyHash, *data.floatVal);
}

void CPostProcessComposerToRenderTexture::Init() {
    // The base goes first, since it makes the material that takes the keyword.
    CPostProcessComposer::Init();
    material->SetKeyword(sceneCameraKeyword, true);
}

RenderTexture* CPostProcessComposerToRenderTexture::GetTargetRt() {
    // The last composed frame goes back here, so a pointer returned by an earlier Compose must not
    // be used after this.
    ReleaseResources();
    renderTexture =
        CRenderTexture::GetTemporary(descriptor.width, descriptor.height, descriptor.depthBits, descriptor.samples);
    return renderTexture.get();
}

void CPostProcessComposerToRenderTexture::ReleaseResources() {
    CRenderTexture::ReleaseTemporary(renderTexture);
}

}  // namespace OrvelEngine
