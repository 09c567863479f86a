/// A blur that halves its input through a chain of levels and doubles it back. The result stays in `BlurredTexture`
/// for others to read (the bloom, the depth of field, the frozen view); the chain itself goes on unchanged.
#pragma once

#include "engine/render/CPostProcessBase.h"
#include "platform/render/Material.h"

#include <array>

namespace OrvelEngine {

class CPostProcessBlur : public CPostProcessBase {
public:
    static constexpr std::string_view shaderName = "post_blur";
    static constexpr std::string_view alphaKeyword = "_BLUR_ALPHA";
    static constexpr int maxLevels = 16;
    /// The bloom and the blur never work on more rows than this.
    static constexpr int maxRows = 720;

    /// The size of the first level for an input of that size: at most `maxRows` rows, times `factor`, and never more
    /// than the input. The width keeps the input's proportions.
    static Int2 CappedSize(Int2 input, float factor = 1);

    void DoCleanup() override { TryReleaseBlurTex(); }
    void DoDestroy() override { material = nullptr; }
    void Init(CPostProcessStack* owner) override;
    void OnAfterRenderCompleted() override { TryReleaseBlurTex(); }
    void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) override;

    /// The result of the last `Apply`, until the textures of the frame go back.
    const std::shared_ptr<RenderTexture>& BlurredTexture() const { return blurredTexture; }

    /// From 1 to `maxLevels`.
    int downsampleIterations = 4;
    /// Scales the rows of the first level.
    float initialDownsample = 1;
    /// How far apart the samples lie, in half-texels.
    float pixelOffset = 1;
    /// Blurs alpha as well, rather than making the result opaque.
    bool bloomAlphaChannel = false;
    /// Whether its levels and its result wait in the pool for the next `Apply`, as suits a blur of every frame; one
    /// that runs seldom lets them go at once.
    bool keepsTextures = true;

protected:
    virtual void Blit(const Texture& source, RenderTexture* destination, const Material& blitMaterial, int pass,
                      bool clearTarget);
    /// Gives back every level and the result, each once.
    void TryReleaseBlurTex();
    void GiveBack(std::shared_ptr<RenderTexture>& texture) const;

    std::shared_ptr<Material> material;
    std::array<std::shared_ptr<RenderTexture>, maxLevels> cachedTextures;
    std::shared_ptr<RenderTexture> blurredTexture;

private:
    DATA_ASSET(CPostProcessBlur, CPostProcessBase, downsampleIterations, initialDownsample, pixelOffset,
               bloomAlphaChannel)
};

}  // namespace OrvelEngine
