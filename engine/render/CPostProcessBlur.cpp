/*
 * Draws the input down through ever smaller levels with pass 0, then back up through the same
 * textures with pass 1, so that the first level ends up holding the result. On the way up, each
 * level goes back as soon as the next larger one has been drawn from it. The result alone outlives
 * Apply, until the next Apply or a cleanup.
 */
#include "engine/render/CPostProcessBlur.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CRenderTexture.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {
namespace {

const ShaderName pixelOffsetId = "_PixelOffset";

}  // namespace

DEFINE_ASSET(CPostProcessBlur)

Int2 CPostProcessBlur::CappedSize(Int2 input, float factor) {
    // A 1920 by 1080 input gives 1280 by 720 with factor 1, and 640 by 360 with factor 0.5. A
    // factor above 1 can pass the row cap, but not the input's own height.
    const float rows = std::min(static_cast<float>(maxRows), static_cast<float>(input.y));
    const float scaled = std::min(rows * factor, static_cast<float>(input.y));
    return {static_cast<int>(std::floor(scaled / static_cast<float>(input.y) * static_cast<float>(input.x))),
            static_cast<int>(std::floor(scaled))};
}

void CPostProcessBlur::Init(CPostProcessStack* owner) {
    CPostProcessBase::Init(owner);
    material = std::make_shared<Material>(Shader::Require(shaderName));
    // Read only here, so a later change of bloomAlphaChannel shows after the next Init.
    material->SetKeyword(alphaKeyword, bloomAlphaChannel);
}

void CPostProcessBlur::Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) {
    TryReleaseBlurTex();
    material->SetFloat(pixelOffsetId, pixelOffset);
    const int levels = std::clamp(downsampleIterations, 1, maxLevels);

    Int2 size = CappedSize(inputTexture->Size(), initialDownsample);
    const Texture* previous = inputTexture.get();
    // From a first level of 1280 by 720, four levels end at 160 by 90.
    for (int k = 0; k < levels; ++k) {
        cachedTextures[k] = CRenderTexture::GetTemporary(size.x, size.y);
        Blit(*previous, cachedTextures[k].get(), *material, 0, true);
        previous = cachedTextures[k].get();
        size /= 2;
    }

    std::shared_ptr<RenderTexture> current = cachedTextures[levels - 1];
    for (int k = levels - 2; k >= 0; --k) {
        std::shared_ptr<RenderTexture> level = std::exchange(cachedTextures[k], nullptr);
        Blit(*current, level.get(), *material, 1, true);
        // Emptying the slot before the texture goes back keeps a later release from returning it
        // twice.
        cachedTextures[k + 1] = nullptr;
        GiveBack(current);
        current = std::move(level);
    }
    blurredTexture = std::move(current);
    newInputTexture = nullptr;
}

void CPostProcessBlur::Blit(const Texture& source, RenderTexture* destination, const Material& blitMaterial, int pass,
                            bool clearTarget) {
    CGraphics::Blit(source, destination, blitMaterial, pass, clearTarget);
}

void CPostProcessBlur::TryReleaseBlurTex() {
    for (std::shared_ptr<RenderTexture>& level : cachedTextures) {
        // With a single level the upward loop never runs and slot 0 still holds the result, which
        // must go back just once, below.
        if (level && level != blurredTexture)
            GiveBack(level);
        level = nullptr;
    }
    GiveBack(blurredTexture);
}

void CPostProcessBlur::GiveBack(std::shared_ptr<RenderTexture>& texture) const {
    if (keepsTextures)
        CRenderTexture::ReleaseTemporary(texture);
    else
        CRenderTexture::FreeTemporary(texture);
}

}  // namespace OrvelEngine
