#include "engine/render/CPostProcessFakeDoF.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CPostProcessStack.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {
namespace {

const ShaderName dofMaskId = "_DoFMask", dofBlurId = "_DoFBlur";

}  // namespace

DEFINE_ASSET(CPostProcessBlurForDoF)
DEFINE_ASSET(CPostProcessFakeDoF)

Geometry CPostProcessBlurForDoF::CreateScreenSpaceDoFMesh() {
    // clang-format off
    const std::array<Vertex, 8> corners{{
        {.position = {-1, -1, 0},   .uv = {0, 0}},
        {.position = {-1, -0.5f, 0}, .uv = {0, 0.2f}},
        {.position = {1, -0.5f, 0},  .uv = {1, 0.2f}},
        {.position = {1, -1, 0},    .uv = {1, 0}},
        {.position = {-1, 0.5f, 0},  .uv = {0, 0.8f}},
        {.position = {-1, 1, 0},    .uv = {0, 1}},
        {.position = {1, 1, 0},     .uv = {1, 1}},
        {.position = {1, 0.5f, 0},   .uv = {1, 0.8f}},
    }};
    // clang-format on
    Geometry bands;
    bands.Set(corners, std::array<uint32_t, 12>{0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6});
    return bands;
}

void CPostProcessBlurForDoF::Init(CPostProcessStack* owner) {
    CPostProcessBlur::Init(owner);
    dofBlitMesh = CreateScreenSpaceDoFMesh();
}

void CPostProcessBlurForDoF::Blit(const Texture& source, RenderTexture* destination, const Material& blitMaterial,
                                  int pass, bool clearTarget) {
    BlitDoF(source, destination, blitMaterial, pass, clearTarget);
}

void CPostProcessBlurForDoF::BlitDoF(const Texture& source, RenderTexture* destination, const Material& blitMaterial,
                                     int pass, bool clearTarget) {
    CGraphics::SetActiveRenderTextureAndClear(destination, clearTarget, true);
    CGraphics::DrawClipSpaceMesh(*dofBlitMesh, source, blitMaterial, pass);
}

void CPostProcessFakeDoF::Apply(const InputTexture&, InputTexture& newInputTexture) {
    newInputTexture = nullptr;
    const CPostProcessBlurForDoF* const blur = stack->GetPostProcessModule<CPostProcessBlurForDoF>();
    composeData[0] = {dofMaskId, dofMask};
    composeData[1] = {dofBlurId, blur ? blur->BlurredTexture() : nullptr};
}

}  // namespace OrvelEngine
