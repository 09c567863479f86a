/*
 * Switches between character models, gives a camera a temporary texture to draw into while the
 * renderer is active, and fades the current model's animator between idle and talking. Initialize
 * must run first, since it finds the camera and picks the first model. The talking methods go
 * through GetAnimator and do nothing when the current id has no animator. The picture component at
 * the end takes the texture separately.
 */
#include "game/ui/tutorial/CAnimaRenderer.h"

#include "game/core/base/CObjectList.h"
#include "platform/motion/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"

namespace Brinmoor {

DEFINE_COMPONENT(CAnimaRenderer)
DEFINE_COMPONENT(CTutorialCommentatorRenderSource)

SCENE_OBJECT(Base, CAnimaRenderer);

namespace {

/// A fade that lasts `normalized` of the length of the state that it leads to.
void CrossFadeNormalized(Platform::Animator& animator, const std::string& state, float normalized, int layer) {
    // The fade scales with the target state: a length of 2 with 0.15 gives a fade of 0.3.
    animator.CrossFade(state, normalized * animator.LengthOf(state, layer), layer);
}

}  // namespace

void CAnimaRenderer::Initialize() {
    cam = Owner().GetInChildren<Platform::Camera>(Platform::Search::IncludeInactive);
    SetActive(false);
    // SetAnimaModel switches off only the model it replaces, so all must start inactive.
    for (const CAnimaModel& model : animators)
        if (model.anim)
            model.anim->Owner().SetActive(false);
    SetAnimaModel(EAnimaModelId::Vuzir);
}

void CAnimaRenderer::SetActive(bool state) {
    Owner().SetActive(state);
    if (state) {
        renderTexture = Platform::RenderTexture::GetTemporary({.size = textureSize, .depth = true, .samples = 1});
        if (cam)
            cam->target = renderTexture;
        return;
    }
    // The call from Initialize comes before any texture was taken.
    if (renderTexture)
        Platform::RenderTexture::ReleaseTemporary(renderTexture);
    // Cleared so that the camera does not keep drawing into a texture already given back.
    if (cam)
        cam->target = nullptr;
}

void CAnimaRenderer::SetModelActive(EAnimaModelId id, bool state) {
    for (const CAnimaModel& model : animators)
        if (model.id == id && model.anim)
            model.anim->Owner().SetActive(state);
}

void CAnimaRenderer::SetAnimaModel(EAnimaModelId id) {
    if (id == currentModel)
        return;
    if (currentModel != EAnimaModelId::None)
        SetModelActive(currentModel, false);
    currentModel = id;
    SetModelActive(id, true);
}

Platform::Animator* CAnimaRenderer::GetAnimator() const {
    for (const CAnimaModel& model : animators)
        if (model.id == currentModel)
            return model.anim.Get();
    return nullptr;
}

void CAnimaRenderer::SetTalking(bool state) {
    Platform::Animator* animator = GetAnimator();
    if (!animator)
        return;
    CrossFadeNormalized(*animator, IdleHash, talkTransition, 0);
    // Layer 0 idles either way; only layer 1 depends on the state.
    CrossFadeNormalized(*animator, state ? IsTalkingHash : IsNotTalkingHash, talkTransition, 1);
}

void CAnimaRenderer::SetRateUsTalking(bool state) {
    if (Platform::Animator* animator = GetAnimator())
        animator->CrossFade(state ? RateUsTalkingHash : RateUsNotTalkingHash, 0, 1);
}

void CTutorialCommentatorRenderSource::Init(std::shared_ptr<Platform::RenderTexture> texture) {
    Platform::Image& image = Owner().Require<Platform::Image>();
    image.SetTexture(std::move(texture));
    // Asks the image, because the parameter was moved from above and is empty by now.
    image.SetEnabled(image.GetTexture() != nullptr);
}

}  // namespace Brinmoor
