// The tubes, dots, sparks and hum of a running merge.
#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/core/resources/CAudioController.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/vehicles/ui/workshop/CWorkshopMenu.h"
#include "game/vehicles/ui/workshop/CWorkshopMenuMerging.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/particles/UiParticles.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMaterials.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::IAudioSourceHandler;

DEFINE_COMPONENT(CWorkshopMenuMergingTubesFill)
DEFINE_COMPONENT(CWorkshopMenuMergingAnimationController)

// --- the tubes

void CWorkshopMenuMergingTubesFill::Init() {
    shaderFillSliderId = ShaderName(shaderFillSlider);
    shaderInvertKeywordId = ShaderName(shaderInvertKeyword);
    // The UI's own fill, one copy for all the tubes, so that they flow together.
    const std::shared_ptr<Material> fill = UiMaterials::Fill(0, false);
    for (const Ref<Image>& tube : tubes)
        tube->SetMaterial(fill);
    Reset();
    SetActive(false);
}

void CWorkshopMenuMergingTubesFill::Reset() {
    actualSliderValue = 0;
    isFillingIn = true;
    stopAnimation = false;
    Write();
}

void CWorkshopMenuMergingTubesFill::Start() {
    SetActive(true);
    Reset();
}

void CWorkshopMenuMergingTubesFill::SetActive(bool state) {
    Owner().SetActive(state);
}

bool CWorkshopMenuMergingTubesFill::IsInverted() const {
    return !tubes.empty() && tubes.front()->GetMaterial() &&
           tubes.front()->GetMaterial()->HasKeyword(shaderInvertKeywordId);
}

void CWorkshopMenuMergingTubesFill::Write() {
    if (tubes.empty() || !tubes.front()->GetMaterial())
        return;
    Material& material = *tubes.front()->GetMaterial();
    material.SetFloat(shaderFillSliderId, actualSliderValue);
    // Filling, the liquid runs down from the slots; draining, it leaves the tubes from the top into the result.
    material.SetKeyword(shaderInvertKeywordId, !isFillingIn);
}

void CWorkshopMenuMergingTubesFill::SetNextValue(float seconds) {
    actualSliderValue += (isFillingIn ? 1.f : -1.f) * seconds * speedModifier;
}

bool CWorkshopMenuMergingTubesFill::TryInvert() {
    if (isFillingIn && actualSliderValue >= 1) {
        isFillingIn = false;
        return false;
    }
    if (!isFillingIn && actualSliderValue <= 0) {
        isFillingIn = true;
        return true;
    }
    return false;
}

void CWorkshopMenuMergingTubesFill::Step(float seconds) {
    SetNextValue(seconds);
    if (TryInvert() && stopAnimation) {
        stopAnimation = false;
        Write();
        SetActive(false);
        return;
    }
    Write();
}

void CWorkshopMenuMergingTubesFill::OnUpdate() {
    Step(Time::Delta());
}

// --- the controller

void CWorkshopMenuMergingAnimationController::Init(CWorkshopMenu& menu) {
    workshopMenu = &menu;
    dotsAnimation->SetEnabled(false);
    SetActiveDots(false);
    StopParticles();
    mainItemParticle->SetEnabled(false);
    tubesFill->Init();
}

void CWorkshopMenuMergingAnimationController::SetActiveDots(bool state) {
    dotsParent->SetActive(state);
}

void CWorkshopMenuMergingAnimationController::StopParticles() {
    CUiParticleExtensions::StopAndClear(*mainItemParticle);
}

void CWorkshopMenuMergingAnimationController::SetActive(bool state) {
    dotsAnimation->SetEnabled(state);
    StopParticles();
    mainItemParticle->SetEnabled(state);
    tubesFill->SetActive(state);
}

void CWorkshopMenuMergingAnimationController::Play() {
    if (isPlaying)
        return;
    SetActive(true);
    isPlaying = true;
    SetActiveDots(true);
    dotsAnimation->Play();
    tubesFill->Start();
    mainItemParticle->Play();
    StartSound();
}

void CWorkshopMenuMergingAnimationController::Stop() {
    if (!isPlaying)
        return;
    dotsAnimation->Sample({}, 0);
    dotsAnimation->Stop();
    SetActiveDots(false);
    tubesFill->Stop();
    StopParticles();
    isPlaying = false;
    FadeSoundOut();
}

void CWorkshopMenuMergingAnimationController::OnMenuCloseStart() {
    SetActive(false);
    isPlaying = false;
    FadeSoundOut();
}

void CWorkshopMenuMergingAnimationController::StartSound() {
    CAudioController* audio = workshopMenu ? workshopMenu->Audio() : nullptr;
    if (mergeLoopSound || !audio)
        return;
    mergeLoopSound = &audio->PlayClip(EAudioSound::Merge_Loop, true);
    mergeLoopSound->FadeIn(soundFadeSeconds);
}

void CWorkshopMenuMergingAnimationController::FadeSoundOut() {
    IAudioSourceHandler* sound = std::exchange(mergeLoopSound, nullptr);
    if (!sound)
        return;
    // Unowned: the fade ends the sound even if this view is gone by then.
    sound->FadeOut(soundFadeSeconds, 0, Unowned([sound] { sound->StopPlaying(); }));
}

void CWorkshopMenuMergingAnimationController::OnDestroy() {
    if (IAudioSourceHandler* sound = std::exchange(mergeLoopSound, nullptr))
        sound->StopPlaying();
}

}  // namespace Brinmoor
