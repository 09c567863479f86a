/*
 * Blurs the bottom and top bands of a frame and passes the result, with a mask, to the compose
 * step. The blur class overrides the base blur's blit so that it draws one of two band meshes,
 * chosen by whether the source is the frame itself or a later level. The depth of field effect
 * draws nothing: on each run it looks the blur up in the stack and stores its texture for the
 * composer.
 */
#include "engine/render/CPostProcessFakeDoF.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CPostProcessStack.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {
namespace {

const ShaderName dofMaskId = "_DoFMask", dofBlurId = "_DoFBlur";

/// The bottom and top quarter of clip space, showing the source's rows up to `share` from its bottom and top edge.
Geometry BandMesh(float share) {
    // clang-format off
    const std::array<Vertex, 8> corners{{
        {.position = {-1, -1, 0},   .uv = {0, 0}},
        {.position = {-1, -0.5f, 0}, .uv = {0, share}},
        {.position = {1, -0.5f, 0},  .uv = {1, share}},
        {.position = {1, -1, 0},    .uv = {1, 0}},
        {.position = {-1, 0.5f, 0},  .uv = {0, 1 - share}},
        {.position = {-1, 1, 0},    .uv = {0, 1}},
        {.position = {1, 1, 0},     .uv = {1, 1}},
        {.position = {1, 0.5f, 0},   .uv = {1, 1 - share}},
    }};
    // clang-format on
    Geometry bands;
    // Both quads wind counter-clockwise. No triangle covers clip space between y -0.5 and 0.5.
    bands.Set(corners, std::array<uint32_t, 12>{0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6});
    return bands;
}

}  // namespace

DEFINE_ASSET(CPostProcessBlurForDoF)
DEFINE_ASSET(CPostProcessFakeDoF)

Geometry CPostProcessBlurForDoF::CreateScreenSpaceDoFMesh() {
    // At equal heights of 1000 rows, 200 source rows fill 250 target rows.
    return BandMesh(0.2f);
}

Geometry CPostProcessBlurForDoF::CreateBandToBandMesh() {
    return BandMesh(0.25f);
}

// `BlitDoF` dereferences both meshes, so this must run before the first `Apply`.
void CPostProcessBlurForDoF::Init(CPostProcessStack* owner) {
    CPostProcessBlur::Init(owner);
    dofBlitMesh = CreateScreenSpaceDoFMesh();
    levelBlitMesh = CreateBandToBandMesh();
}

void CPostProcessBlurForDoF::Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) {
    // Borrowed for this call and compared by address only. It is cleared afterwards so that no
    // later texture at the same address passes for the frame.
    frameSource = inputTexture.get();
    CPostProcessBlur::Apply(inputTexture, newInputTexture);
    frameSource = nullptr;
}

void CPostProcessBlurForDoF::Blit(const Texture& source, RenderTexture* destination, const Material& blitMaterial,
                                  int pass, bool clearTarget) {
    BlitDoF(source, destination, blitMaterial, pass, clearTarget);
}

void CPostProcessBlurForDoF::BlitDoF(const Texture& source, RenderTexture* destination, const Material& blitMaterial,
                                     int pass, bool clearTarget) {
    // The meshes never write the middle half, so its content comes from this clear or from what
    // the target already held.
    CGraphics::SetActiveRenderTextureAndClear(destination, clearTarget, true);
    // Squeezing again at every level would leave a band showing a sliver at the very edge of the frame, stretched.
    CGraphics::DrawClipSpaceMesh(&source == frameSource ? *dofBlitMesh : *levelBlitMesh, source, blitMaterial, pass);
}

void CPostProcessFakeDoF::Apply(const InputTexture&, InputTexture& newInputTexture) {
    // Null tells the stack to hand the current texture on to the next effect.
    newInputTexture = nullptr;
    const CPostProcessBlurForDoF* const blur = stack->GetPostProcessModule<CPostProcessBlurForDoF>();
    composeData[0] = {dofMaskId, dofMask};
    // Set on every run, so a blur that has gone from the stack leaves null here and not its old
    // texture.
    composeData[1] = {dofBlurId, blur ? blur->BlurredTexture() : nullptr};
}

}  // namespace OrvelEngine
