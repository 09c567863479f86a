/*
 * Runs a factory's cut-away: the pictures on two belts, the idle particles, the production loop
 * and the flags that the kinds read. StartAnimation stores a production and its factory; from then
 * on the clips' events ask for one belt picture at a time, chosen from the recipe and the time
 * left. Clear lets the belts run on or resets them, and SetActive resumes a running production
 * when the cut-away comes into view. Init must come first, because it fetches the animator.
 */
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBase.h"

#include "engine/render/CScreen.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/animations/CUiMenuFactoryFinalMaterialSlotsController.h"
#include "game/production/ui/animations/CUiMenuFactoryIdleParticles.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeSounds.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/Animator.h"
#include "platform/particles/UiParticles.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EMaterialId;

DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationBase, anim_SetSpriteOnBeltToMachine)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationBase, anim_SetSpriteOnBeltToPackingRoom)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationBase, anim_EnablePackingRoomAnimation)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationBase, anim_EnableOutgoingMaterials)

namespace {

/// Wider than this, the ticket flies to the wide screens' start point.
constexpr float wideAspectRatio = 1.59f;
/// Seconds before the end of the last production at which the incoming belt runs empty.
constexpr int64_t inputStopsBeforeEnd = 10;
/// Seconds before the end of a production at which the outgoing belt runs empty.
constexpr int64_t outputStopsBeforeEnd = 5;
constexpr float productionAudioFade = 0.3f;

// Null without the resources or without a config for the material; the belt slot is then still
// shown, with a null sprite.
std::shared_ptr<Sprite> MaterialSprite(EMaterialId id) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Materials().GetConfig(id) : nullptr;
    return config ? CImageData::GetBestImage(config->MaterialImage(), EImageSize::S_or_M) : nullptr;
}

void ShowImage(Image& image, bool state) {
    image.Owner().SetActive(state);
}

}  // namespace

// The pictures of one production

CUiMenuFactoryMaterialMakeAnimationBase::CMaterialInProductionData::CMaterialInProductionData(
    CMenuFactoryMaterialInProduction material)
    : MaterialInProduction(std::move(material)) {
    SetMaterialSprites();
}

// Takes the required materials from the recipe of the factory that can make the product. If either
// lookup fails the list stays empty, while the product's sprite is set regardless. Clearing first
// keeps a second call from listing the materials twice.
void CUiMenuFactoryMaterialMakeAnimationBase::CMaterialInProductionData::SetMaterialSprites() {
    const ServerData::CConfigStaticFactoriesBase& factories = ServerData::CConfigStatic::Factories();
    const EMaterialId made = MaterialInProduction.MaterialId;
    requiredMaterialsSprites.clear();
    if (const auto* const factory = factories.GetFactory(factories.GetFactoryThatCanMake(made)))
        if (const auto* const recipe = factory->GetFactoryMaterial(made))
            for (const auto& required : recipe->RequiredMaterials)
                requiredMaterialsSprites.push_back(MaterialSprite(required.Id));
    factoryMaterialSprite = MaterialSprite(made);
}

const std::shared_ptr<Sprite>&
CUiMenuFactoryMaterialMakeAnimationBase::CMaterialInProductionData::GetSpriteOfRequiredMaterial(int index) const {
    // A reference is returned, so the empty result needs an object that outlives the call.
    static const std::shared_ptr<Sprite> none;
    if (requiredMaterialsSprites.empty())
        return none;
    // With three required materials, slots 0 to 5 show materials 0, 1, 2, 0, 1, 2. The index must
    // not be negative, which the belt's event checks before it calls.
    return requiredMaterialsSprites[static_cast<size_t>(index) % requiredMaterialsSprites.size()];
}

// Set-up and the menu's calls

void CUiMenuFactoryMaterialMakeAnimationBase::Init() {
    anim = Owner().Get<Animator>();
    SetActive(false);
    Cleanup();
    if (sounds)
        sounds->Init();
}

RectTransform* CUiMenuFactoryMaterialMakeAnimationBase::StartPoint() const {
    const Int2 screen = OrvelEngine::CScreen::Size();
    // 1920 by 1080 gives 1.78 and the wide point; 1024 by 768 gives 1.33 and the other. A height
    // of zero counts as not wide, which also avoids the division.
    const bool wide = screen.y > 0 && float(screen.x) / float(screen.y) > wideAspectRatio;
    return wide ? startPoint.Get() : startPointLowAspectRatio.Get();
}

void CUiMenuFactoryMaterialMakeAnimationBase::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                             CPlayerDataFactoryDecorator& factory, bool isInitialSet) {
    SetActiveAnimations(true);
    // The production and the factory are stored before the belts are filled below, since the
    // picture events return early without them.
    materialInProductionData.emplace(material);
    activeFactoryData = factory;
    // Set before the audio and idle calls below: the loop starts only for an active production,
    // and without the flag the idle particles would be enabled.
    IsProductionActive = true;
    if (!isInitialSet)
        EnableAudioForProduction(true);
    if (isInitialSet && MaterialsSetCounter < 1) {
        // It was running before it came into view, so it is shown in full swing.
        AnimateOutgoingMaterials = true;
        AnimatePackingRoom = true;
        SetAllMaterialsOnBelts();
    }
    SetIdleParticles(false);
}

void CUiMenuFactoryMaterialMakeAnimationBase::Clear() {
    // If the stored factory still has a material in process and room for it, the old pictures and
    // the loop go on until StartAnimation replaces them, so the belts do not empty between two
    // productions.
    if (ProductionStillRuns()) {
        IsProductionActive = true;
        ProductionContinues = true;
    } else {
        EnableAudioForProduction(false);
        Cleanup();
    }
    // The flag is passed as `deactivate`: a production that goes on disables the idle particles
    // altogether, and with none they are enabled.
    SetIdleParticles(IsProductionActive);
    if (!IsProductionActive)
        StopSounds();
}

void CUiMenuFactoryMaterialMakeAnimationBase::SetActive(bool state) {
    if (state) {
        // Reset so that the belts of a running production are filled anew each time the cut-away
        // comes into view.
        MaterialsSetCounter = 0;
        SetActiveAnimations(true);
        // The production may have ended while the cut-away was hidden; Clear then finds nothing in
        // process and resets it.
        if (IsProductionActive && !HasMaterialInProcess()) {
            Clear();
        } else if (IsProductionActive && MaterialsSetCounter < 1) {
            AnimateOutgoingMaterials = true;
            AnimatePackingRoom = true;
            SetAllMaterialsOnBelts();
        }
        SetIdleParticles(false);
    } else {
        SetActiveAnimations(false);
        SetIdleParticles(true);
        StopSounds();
    }
    EnableParticles(state);
    // Comes after the Clear above, which may have ended the production; in that case no loop
    // starts.
    EnableAudioForProduction(state);
}

void CUiMenuFactoryMaterialMakeAnimationBase::SetMaxSlotsCount(int queueSlots) {
    if (finalMaterialSlotsController)
        finalMaterialSlotsController->Repaint(queueSlots);
}

void CUiMenuFactoryMaterialMakeAnimationBase::MakeFactoryFullyActive() {
    if (MaterialsSetCounter >= 1)
        return;
    AnimateOutgoingMaterials = true;
    AnimatePackingRoom = true;
    SetAllMaterialsOnBelts();
}

// The clips' calls

void CUiMenuFactoryMaterialMakeAnimationBase::anim_SetSpriteOnBeltToMachine(int index) {
    CPlayerDataFactoryDecorator* const factory = ActiveFactoryData();
    if (!materialInProductionData || !factory || index < 0 || index >= int(MaterialsOnBeltToMachine.size()))
        return;
    ++MaterialsSetCounter;
    Image& image = *MaterialsOnBeltToMachine[size_t(index)];
    // The last production's materials are all inside the machine shortly before it ends.
    const bool lastEnds = factory->MaterialsInQueue().size() < 2 &&
                          factory->ServerTime() + inputStopsBeforeEnd >= factory->CompletionTime();
    // With completion at 100 and fewer than two materials in the queue, the slot is filled at time
    // 89 and left empty from 90 on. The flag is set anew each time, so it goes back to false if
    // the queue grows.
    InputMaterialsStoppedBeforeEndOfProduction = lastEnds;
    if (!lastEnds)
        image.SetSprite(materialInProductionData->GetSpriteOfRequiredMaterial(index));
    ShowImage(image, !lastEnds);
}

void CUiMenuFactoryMaterialMakeAnimationBase::anim_SetSpriteOnBeltToPackingRoom(int index) {
    CPlayerDataFactoryDecorator* const factory = ActiveFactoryData();
    if (!materialInProductionData || !factory || index < 0 || index >= int(MaterialsOnBeltToPackingRoom.size()))
        return;
    Image& image = *MaterialsOnBeltToPackingRoom[size_t(index)];
    // With completion at 100 the product is shown at 94 and hidden from 95 on, whatever the queue
    // holds. The flag, once raised, stays until Cleanup.
    const bool shown = factory->ServerTime() + outputStopsBeforeEnd < factory->CompletionTime();
    if (shown)
        image.SetSprite(materialInProductionData->GetSpriteOfFactoryMaterial());
    else
        OutputMaterialsStoppedBeforeEndOfProduction = true;
    ShowImage(image, shown);
}

void CUiMenuFactoryMaterialMakeAnimationBase::anim_EnablePackingRoomAnimation() {
    // Takes effect only once AnimateOutgoingMaterials is set, by its own event or by a full
    // filling of the belts; an earlier call is dropped, not remembered.
    if (IsProductionActive && AnimateOutgoingMaterials)
        AnimatePackingRoom = true;
}

void CUiMenuFactoryMaterialMakeAnimationBase::anim_EnableOutgoingMaterials() {
    if (IsProductionActive)
        AnimateOutgoingMaterials = true;
}

// Helpers for the kinds

void CUiMenuFactoryMaterialMakeAnimationBase::RunParticle(UiParticles* particle, bool state) {
    if (!particle)
        return;
    if (state)
        particle->Play();
    else
        particle->Stop();
}

void CUiMenuFactoryMaterialMakeAnimationBase::RunAnimation(const std::string& parameterId, bool state) {
    anim->SetFloat(parameterId, state ? 1.0f : 0.0f);
}

bool CUiMenuFactoryMaterialMakeAnimationBase::HasMaterialInProcess() const {
    const CPlayerDataFactoryDecorator* const factory = ActiveFactoryData();
    return factory && factory->IsMaterialInProcess();
}

bool CUiMenuFactoryMaterialMakeAnimationBase::ProductionStillRuns() const {
    const CPlayerDataFactoryDecorator* const factory = ActiveFactoryData();
    return factory && factory->IsMaterialInProcess() && factory->IsEnoughSpaceForFinishedMaterials();
}

bool CUiMenuFactoryMaterialMakeAnimationBase::IsBlocked() const {
    const CPlayerDataFactoryDecorator* const factory = ActiveFactoryData();
    return factory && !factory->IsEnoughSpaceForFinishedMaterials() && factory->IsAnythingInQueue();
}

void CUiMenuFactoryMaterialMakeAnimationBase::SetAllMaterialsOnBelts() {
    // Calls the clips' events by hand, so their time limits apply here too: a slot shown first is
    // hidden again if the production is near its end. The calls are virtual, so a kind's override
    // runs as well.
    for (size_t slot = 0; slot < MaterialsOnBeltToMachine.size(); ++slot) {
        ShowImage(*MaterialsOnBeltToMachine[slot], true);
        anim_SetSpriteOnBeltToMachine(int(slot));
    }
    for (size_t slot = 0; slot < MaterialsOnBeltToPackingRoom.size(); ++slot) {
        ShowImage(*MaterialsOnBeltToPackingRoom[slot], true);
        anim_SetSpriteOnBeltToPackingRoom(int(slot));
    }
}

void CUiMenuFactoryMaterialMakeAnimationBase::SetIdleParticles(bool deactivate) {
    if (!idleParticles)
        return;
    // `deactivate` wins and also disables the particles; otherwise an active production only stops
    // them, and with no production they play.
    if (deactivate || IsProductionActive)
        idleParticles->Disable(deactivate);
    else
        idleParticles->Enable();
}

void CUiMenuFactoryMaterialMakeAnimationBase::SetActiveAnimations(bool state) {
    Owner().SetActive(state);
    if (anim)
        anim->SetEnabled(state);
}

void CUiMenuFactoryMaterialMakeAnimationBase::EnableAudioForProduction(bool state) {
    // The handle doubles as the playing flag: while it is set no second loop starts, and without
    // it a stop has nothing to do.
    if (state) {
        if (!factoryProductionAudio && IsProductionActive && audio)
            factoryProductionAudio = &audio->PlayClipDuringFactoryProduction();
        return;
    }
    if (!factoryProductionAudio)
        return;
    // The handle goes at once, so that a production that starts during the fade has a loop of its own.
    OrvelEngine::IAudioSourceHandler* const fading = std::exchange(factoryProductionAudio, nullptr);
    // The lambda holds its own copy of the handle, since the field is already null when the fade
    // ends.
    fading->FadeOut(productionAudioFade, 0, {this, [fading] { fading->StopPlaying(); }});
}

void CUiMenuFactoryMaterialMakeAnimationBase::StopSounds() {
    if (sounds)
        sounds->StopAll();
}

// Leaves the factory reference and the loop alone, so Clear ends the loop itself. Without the
// stored production the picture events do nothing until the next StartAnimation.
void CUiMenuFactoryMaterialMakeAnimationBase::Cleanup() {
    materialInProductionData.reset();
    IsProductionActive = false;
    ProductionContinues = false;
    AnimateOutgoingMaterials = false;
    AnimatePackingRoom = false;
    InputMaterialsStoppedBeforeEndOfProduction = false;
    OutputMaterialsStoppedBeforeEndOfProduction = false;
    MaterialsSetCounter = 0;
    for (const Ref<Image>& image : MaterialsOnBeltToMachine)
        ShowImage(*image, false);
    for (const Ref<Image>& image : MaterialsOnBeltToPackingRoom)
        ShowImage(*image, false);
}

OrvelEngine::IAudioSourceHandler* CUiMenuFactoryMaterialMakeAnimationBase::PlaySound(EAudioSound sound) {
    return audio ? &audio->PlayClip(sound) : nullptr;
}

OrvelEngine::IAudioSourceHandler* CUiMenuFactoryMaterialMakeAnimationBase::PlayLoop(EAudioSound sound) {
    return audio ? &audio->PlayClip(sound, true) : nullptr;
}

}  // namespace Brinmoor
