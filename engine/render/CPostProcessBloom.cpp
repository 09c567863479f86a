/*
 * Each frame draws the bright part of the input into a small temporary texture, blurs that with
 * the blur asset, and stores the result and its intensity as compose values. The input itself
 * stays in the chain. The values live until the frame has been composed; clearing them is what
 * makes the effect report nothing to compose.
 */
#include "engine/render/CPostProcessBloom.h"

#include "engine/base/CMath.h"
#include "engine/render/CGraphics.h"
#include "engine/render/CRenderQuality.h"
#include "engine/render/CRenderTexture.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {
namespace {

const ShaderName filterId = "_Filter", bloomIntensityId = "_BloomIntensity", bloomTexId = "_BloomTex";

}  // namespace

DEFINE_ASSET(CPostProcessBloom)
DEFINE_ASSET(CPostProcessBloomQuenta)

void CPostProcessBloom::Init(CPostProcessStack* owner) {
    CPostProcessBase::Init(owner);
    blur->Init(owner);
    if (!material)
        material = std::make_shared<Material>(Shader::Require(shaderName));
}

void CPostProcessBloom::OnAfterRenderCompleted() {
    blur->OnAfterRenderCompleted();
    ClearComposedData();
}

void CPostProcessBloom::Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) {
    newInputTexture = nullptr;
    CGraphics::TrySetActiveShaderKeyword(*material, softKneeKeyword, softKnee.useSoftKnee);
    if (softKnee.useSoftKnee) {
        const float knee = softKnee.threshold * softKnee.softThreshold;
        // With threshold 0.8 and softness 0.5 the knee is 0.4, which gives (0.8, 0.4, 0.8, about
        // 0.625). The tiny addend keeps the division finite when the knee is 0.
        material->SetVector(filterId,
                            {softKnee.threshold, softKnee.threshold - knee, 2 * knee, 0.25f / (knee + 0.00001f)});
    }

    const Int2 size = CPostProcessBlur::CappedSize(inputTexture->Size());
    std::shared_ptr<RenderTexture> extract = CRenderTexture::GetTemporary(size.x, size.y);
    CGraphics::Blit(*inputTexture, extract.get(), *material, 0, true);
    InputTexture unchanged;
    blur->Apply(extract, unchanged);
    // The blur has drawn into levels of its own, so the extract can go back already.
    CRenderTexture::ReleaseTemporary(extract);

    composeData[0] = {bloomIntensityId, CMath::GammaToLinearSpace(bloomIntensity)};
    composeData[1] = {bloomTexId, blur->BlurredTexture()};
}

void CPostProcessBloomQuenta::Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) {
    newInputTexture = nullptr;
    // Skipping leaves the compose values as they were cleared after the last frame, so the keyword
    // stays off.
    if (CRenderQuality::Current().Quality() != EQualitySettings::Low)
        CPostProcessBloom::Apply(inputTexture, newInputTexture);
}

}  // namespace OrvelEngine
