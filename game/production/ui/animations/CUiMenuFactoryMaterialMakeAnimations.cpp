/*
 * Drives the animated factory cut-aways of the menu, one class for each kind of factory, by
 * turning production state into animator triggers, speeds, particles and sounds. StartAnimation,
 * Clear and SetActive move a machine between running and idle, and call the shared base class
 * before doing their own work. In between, the anim_ methods put sprites on the two belts and read
 * the base's MaterialsSetCounter, so that later stages such as outgoing materials join in only
 * once enough materials are on the way. Several classes keep an animationsTriggered flag, so
 * StartAnimation and SetActive may both ask for a start and only the first one takes effect.
 */
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimations.h"

#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/production/ui/animations/CUiMenuFactoryFinalMaterialSlotsController.h"
#include "game/production/ui/animations/CUiMenuFactoryIdleParticles.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeSounds.h"
#include "platform/base/VisualRandom.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/Animator.h"
#include "platform/particles/UiParticles.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMaterials.h"
#include "platform/ui/UiTweens.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using Base = CUiMenuFactoryMaterialMakeAnimationBase;

// The macros take class and method names as written in the code, so a renamed component or clip
// event has to be renamed here as well.
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationSmelt)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationForge)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationChemical)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationConstruction)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationWood)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationTextile)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationHighTech)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationFood)
DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationMail)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationSmelt, anim_TriggerElevator)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationSmelt, anim_TriggerHydraulicPress)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationSmelt, anim_PlaySparksFromPress)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationSmelt, anim_PlayPushSound)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationForge, anim_TriggerRay1)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationForge, anim_EnableRay2Animation)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationChemical, anim_FillLiquid)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationChemical, anim_TriggerPackingRoom)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationConstruction, anim_TriggerRandomTrolleySparks)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationConstruction, anim_TriggerGreenGlowInHole)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationConstruction, anim_TriggerMaterialFromContainer)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationConstruction, anim_OnLastAnimComplete)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationConstruction, SetIndexOfInactiveMaterialOnBelt)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationConstruction, RunAllParticles)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationWood, anim_PlaySawDust)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationWood, anim_StopSawDust)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationHighTech, anim_RunMachineAboveIncomingMaterial)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationHighTech, anim_RunMachineAboveOutgoingMaterial)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationHighTech, anim_PlaySparkParticles)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationFood, anim_OnCartStateChange)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationMail, anim_TriggerLeftSensor)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationMail, anim_TriggerRightSensor)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationMail, anim_PlaySoundOnElevatorStarts)
DEFINE_CLIP_EVENT(CUiMenuFactoryMaterialMakeAnimationMail, RunAllParticles)

namespace {

/// Enables or disables a particle component without playing or stopping it.
void EnableParticle(const Ref<UiParticles>& particles, bool state) {
    particles->SetEnabled(state);
}

// Play and Stop both go through the base's RunParticle, which takes a raw pointer and the wanted
// state. EnableParticle is separate: it switches the component itself and leaves the playing state
// alone.
void Play(const Ref<UiParticles>& particles) {
    Base::RunParticle(particles.Get(), true);
}

void Stop(const Ref<UiParticles>& particles) {
    Base::RunParticle(particles.Get(), false);
}

// Takes the handle by reference and empties it before stopping the sound, so the caller's field
// never keeps a handle that was already stopped. A null handle is fine, which lets callers stop a
// loop without knowing whether one is playing.
void StopLoop(OrvelEngine::IAudioSourceHandler*& loop) {
    if (OrvelEngine::IAudioSourceHandler* const playing = std::exchange(loop, nullptr))
        playing->StopPlaying();
}

}  // namespace

// Smelt: the boiler pours lava over the incoming materials, a press shapes the product.

namespace SmeltNames {
// Trigger names are matched as plain text at run time, so the compiler won't notice if one of them
// differs from the name in the animator.
const std::string lavaFromBoiler = "TriggerLavaFromBoiler";
const std::string lavaOnElevator = "TriggerLavaOnElevator";
const std::string hydraulicPress = "TriggerHydraulicPress";
}  // namespace SmeltNames

void CUiMenuFactoryMaterialMakeAnimationSmelt::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                              CPlayerDataFactoryDecorator& factory, bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    // Slot 0 of the belt to the packing room is filled as part of the start. The base call has to
    // come first, since it receives the material and factory for this production.
    anim_SetSpriteOnBeltToPackingRoom(0);
}

void CUiMenuFactoryMaterialMakeAnimationSmelt::SetActive(bool state) {
    Base::SetActive(state);
    // A cut-away that is shown while production is already under way gets its elevator moving
    // here, without waiting for the clip event that normally calls the same method.
    if (state && IsProductionActive)
        anim_TriggerElevator();
}

// The base call comes first and the counter is read after it. With neither stop flag set, a
// counter of 4 gives lava and trash but no splash, 5 gives only the splash, 6 gives splash and
// trash, and 8 gives all three.
void CUiMenuFactoryMaterialMakeAnimationSmelt::anim_SetSpriteOnBeltToMachine(int index) {
    if (!IsProductionActive)
        return;
    Base::anim_SetSpriteOnBeltToMachine(index);
    // The splash hangs on the output flag, while the lava below hangs on the input flag: near the
    // end of production the boiler can stop pouring while materials already on the belt still
    // splash.
    if (!OutputMaterialsStoppedBeforeEndOfProduction && MaterialsSetCounter > 4) {
        Play(materialSplashIntoMoltenMaterial);
        PlaySound(EAudioSound::Smelter_Lava);
    }
    if (MaterialsSetCounter % 4 == 0 && !InputMaterialsStoppedBeforeEndOfProduction)
        Anim().SetTrigger(SmeltNames::lavaFromBoiler);
    if (MaterialsSetCounter % 2 == 0)
        Play(materialTrashParticles);
}

// Every particle field of the class has to be listed here. One that is left out would keep its
// enabled state when the others are switched.
void CUiMenuFactoryMaterialMakeAnimationSmelt::EnableParticles(bool state) {
    EnableParticle(materialSplashIntoMoltenMaterial, state);
    EnableParticle(materialTrashParticles, state);
    EnableParticle(materialSparksFromPress, state);
}

void CUiMenuFactoryMaterialMakeAnimationSmelt::anim_TriggerElevator() {
    if (IsProductionActive)
        Anim().SetTrigger(SmeltNames::lavaOnElevator);
}

// Unlike the elevator, the press doesn't check IsProductionActive, so a press requested by a clip
// still runs after production has ended.
void CUiMenuFactoryMaterialMakeAnimationSmelt::anim_TriggerHydraulicPress() {
    PlaySound(EAudioSound::Smelter_HydraulicPress);
    Anim().SetTrigger(SmeltNames::hydraulicPress);
}

void CUiMenuFactoryMaterialMakeAnimationSmelt::anim_PlaySparksFromPress() {
    Play(materialSparksFromPress);
}

void CUiMenuFactoryMaterialMakeAnimationSmelt::anim_PlayPushSound() {
    PlaySound(EAudioSound::Smelter_Push);
}

// Forge: a dispenser drops the materials, two rays scan them, sparks fly as they are forged.

namespace ForgeNames {
const std::string dispenser = "Dispenser";
const std::string packingRoom = "PackingRoom";
const std::string ray1 = "Ray1";
const std::string ray2 = "Ray2";
const std::string lightsOn = "LightsOn";
const std::string lightsOff = "LightsOff";
const std::string redLightOn = "RedLightOn";
const std::string redLightOff = "RedLightOff";
}  // namespace ForgeNames

void CUiMenuFactoryMaterialMakeAnimationForge::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                              CPlayerDataFactoryDecorator& factory, bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    // On the initial set the lights and smoke are left alone here. SetActive fires the same
    // triggers and smoke when the cut-away is shown during production.
    if (isInitialSet)
        return;
    Anim().SetTrigger(ForgeNames::redLightOn);
    Anim().SetTrigger(ForgeNames::lightsOn);
    Play(smokeOnFactoryActive);
}

void CUiMenuFactoryMaterialMakeAnimationForge::Clear() {
    Base::Clear();
    // When production continues, the smoke, sparks, second ray and lights carry on without a
    // break. Clearing animateRay2 otherwise makes the next run wait for the clip event again
    // before the second ray may scan.
    if (!ProductionContinues) {
        Stop(smokeOnFactoryActive);
        Stop(sparksDuringMaterialTransformation);
        animateRay2 = false;
        Anim().SetTrigger(ForgeNames::lightsOff);
    }
    // This stands outside the condition above because the red light has two meanings: it is on
    // during production and also when the factory is blocked. Every clear therefore settles it
    // again from IsBlocked().
    Anim().SetTrigger(IsBlocked() ? ForgeNames::redLightOn : ForgeNames::redLightOff);
}

void CUiMenuFactoryMaterialMakeAnimationForge::SetActive(bool state) {
    Base::SetActive(state);
    if (!state)
        return;
    if (IsProductionActive) {
        Anim().SetTrigger(ForgeNames::lightsOn);
        Anim().SetTrigger(ForgeNames::redLightOn);
        Play(smokeOnFactoryActive);
        // If outgoing materials are already moving, the second ray is allowed at once. Without
        // this it would stay dark until anim_EnableRay2Animation is called again.
        if (AnimateOutgoingMaterials)
            animateRay2 = true;
    } else if (IsBlocked()) {
        Anim().SetTrigger(ForgeNames::redLightOn);
    }
}

// Opens the later stages by counter. At 4 the outgoing belt is enabled but there are no sparks
// yet; from 5 on, each call also plays the sparks and their sound. The dispenser runs from the
// first call and stops only when the output materials have ended.
void CUiMenuFactoryMaterialMakeAnimationForge::anim_SetSpriteOnBeltToMachine(int index) {
    if (!IsProductionActive)
        return;
    Base::anim_SetSpriteOnBeltToMachine(index);
    if (MaterialsSetCounter >= 4)
        AnimateOutgoingMaterials = true;
    if (!OutputMaterialsStoppedBeforeEndOfProduction)
        Anim().SetTrigger(ForgeNames::dispenser);
    if (AnimateOutgoingMaterials && MaterialsSetCounter > 4) {
        Play(sparksDuringMaterialTransformation);
        PlaySound(EAudioSound::Forge_Sparks);
    }
}

void CUiMenuFactoryMaterialMakeAnimationForge::anim_SetSpriteOnBeltToPackingRoom(int index) {
    // Nothing reaches the packing room until anim_SetSpriteOnBeltToMachine, or the base, has set
    // AnimateOutgoingMaterials.
    if (!IsProductionActive || !AnimateOutgoingMaterials)
        return;
    Base::anim_SetSpriteOnBeltToPackingRoom(index);
    // The second ray has its own flag besides AnimateOutgoingMaterials, so a product can already
    // be on the belt while the ray still waits for its clip event.
    if (animateRay2) {
        Anim().SetTrigger(ForgeNames::ray2);
        PlaySound(EAudioSound::Forge_Scan);
    }
    if (AnimatePackingRoom)
        Anim().SetTrigger(ForgeNames::packingRoom);
}

void CUiMenuFactoryMaterialMakeAnimationForge::EnableParticles(bool state) {
    EnableParticle(sparksDuringMaterialTransformation, state);
    EnableParticle(smokeOnFactoryActive, state);
}

void CUiMenuFactoryMaterialMakeAnimationForge::anim_TriggerRay1() {
    // With a counter of 0 there is no material under the ray yet, so neither the scan nor its
    // sound is played.
    if (!IsProductionActive || MaterialsSetCounter <= 0)
        return;
    Anim().SetTrigger(ForgeNames::ray1);
    PlaySound(EAudioSound::Forge_Scan);
}

// Called from a clip, this only arms the second ray. The scan itself is triggered by the next
// anim_SetSpriteOnBeltToPackingRoom, which keeps the ray in step with the belt.
void CUiMenuFactoryMaterialMakeAnimationForge::anim_EnableRay2Animation() {
    if (IsProductionActive && AnimateOutgoingMaterials)
        animateRay2 = true;
}

// Chemical: a burner heats the boiler, whose tube fills and drains while it works.

namespace ChemicalNames {
const std::string igniteFire = "TriggerIgniteFire";
const std::string loopFire = "TriggerLoopFire";
const std::string stopFire = "TriggerStopFire";
const std::string holeGlow = "TriggerHoleGlow";
const std::string holeGlowStop = "TriggerHoleGlowStop";
const std::string liquid = "TriggerLiquid";
const std::string packingRoom = "TriggerPackingRoom";
const ShaderName dissolveSlider = "_DissolveSlider";
const ShaderName shaderInvertKeyword = "_INVERT";
constexpr float glowSeconds = 0.5f;
// At 0.5 per second the tube takes 2 seconds to go from 0 to 1 and another 2 to drain. With the
// two waits below, a full round lasts about 2 + 2 + 2 + 5 = 11 seconds.
constexpr float fillPerSecond = 0.5f;
constexpr float fullSeconds = 2;
constexpr float emptySeconds = 5;
}  // namespace ChemicalNames

void CUiMenuFactoryMaterialMakeAnimationChemical::Init() {
    // The UI's fill, with values of this cut-away's own; the liquid rises from the bottom until the tube drains.
    boilerTube->SetMaterial(UiMaterials::Fill(0, true));
    Base::Init();
}

void CUiMenuFactoryMaterialMakeAnimationChemical::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                                 CPlayerDataFactoryDecorator& factory,
                                                                 bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    OnMachineStart(isInitialSet);
}

// Starts fire, glow and burner sound together. With onSetActive the machine must look as if it had
// been running all along, so the ignition is skipped in favour of the looping fire and the glow
// appears at once instead of fading in over half a second.
void CUiMenuFactoryMaterialMakeAnimationChemical::OnMachineStart(bool onSetActive) {
    if (animationsTriggered)
        return;
    animationsTriggered = true;
    Anim().SetTrigger(onSetActive ? ChemicalNames::loopFire : ChemicalNames::igniteFire);
    Anim().SetTrigger(ChemicalNames::holeGlow);
    GlowOn(onSetActive ? 0 : ChemicalNames::glowSeconds);
    // The old loop is stopped before its handle is overwritten; otherwise it would play on with
    // nothing left to stop it by.
    StopLoop(burnerAudioLoop);
    burnerAudioLoop = PlayLoop(EAudioSound::Chemical_Burner);
}

void CUiMenuFactoryMaterialMakeAnimationChemical::Clear() {
    Base::Clear();
    // If production still runs, the fire, glow and sound are left on. The following StartAnimation
    // then finds animationsTriggered set and doesn't light the burner a second time.
    if (!ProductionStillRuns())
        OnMachineStop(false);
}

// Undoes OnMachineStart and also ends the fill cycle, which is started separately by
// anim_FillLiquid. It does nothing if the machine isn't marked as running.
void CUiMenuFactoryMaterialMakeAnimationChemical::OnMachineStop(bool onSetActive) {
    if (!animationsTriggered)
        return;
    animationsTriggered = false;
    Anim().SetTrigger(ChemicalNames::stopFire);
    Anim().SetTrigger(ChemicalNames::holeGlowStop);
    GlowOff(onSetActive ? 0 : ChemicalNames::glowSeconds);
    StopFillCycle();
    StopLoop(burnerAudioLoop);
}

// Brings the boiler to a known look each time it is shown or hidden. The glow colour is set
// directly in the idle cases because OnMachineStop returns early when the machine wasn't running
// and would then leave the colour untouched.
void CUiMenuFactoryMaterialMakeAnimationChemical::SetActive(bool state) {
    Base::SetActive(state);
    if (state) {
        if (IsProductionActive)
            OnMachineStart(true);
        else
            boilerGlow->SetColor(boilerGlowDisabled);
        // Showing the cut-away begins with an empty tube that fills from the bottom, even if
        // production is running; the next anim_FillLiquid may start the cycle again.
        SetLiquid(0);
        SetInvertFillIn(true);
    } else {
        boilerGlow->SetColor(boilerGlowDisabled);
        OnMachineStop(true);
    }
}

void CUiMenuFactoryMaterialMakeAnimationChemical::GlowOn(float duration) {
    // A fade that is still running would go on writing to the same image and fight with the colour
    // set below, so it is dropped first.
    Tweens::Kill(*boilerGlow);
    // A duration of about zero means no fade: particles and full colour come at once. Otherwise
    // the glow starts from the disabled colour and the particles wait until the fade has finished.
    if (std::abs(duration) <= 0.00001f) {
        Play(boilerGlowParticles);
        boilerGlow->SetColor(Color::white);
        return;
    }
    boilerGlow->SetColor(boilerGlowDisabled);
    Tweens::ColorTo(*boilerGlow, Color::white, duration).OnComplete({this, [this] { Play(boilerGlowParticles); }});
}

// The particles stop straight away while the colour is still fading, the reverse of GlowOn, where
// they come last.
void CUiMenuFactoryMaterialMakeAnimationChemical::GlowOff(float duration) {
    Tweens::Kill(*boilerGlow);
    Tweens::ColorTo(*boilerGlow, boilerGlowDisabled, duration);
    Stop(boilerGlowParticles);
}

// Writes the fill level, from 0 for empty to 1 for full, into the tube's material. The image can't
// see a change made inside its material, so it is marked dirty afterwards. Without a material the
// call does nothing.
void CUiMenuFactoryMaterialMakeAnimationChemical::SetLiquid(float value) {
    if (const std::shared_ptr<Material>& tube = boilerTube->GetMaterial()) {
        tube->SetFloat(ChemicalNames::dissolveSlider, value);
        boilerTube->SetColorsDirty();
    }
}

// The keyword decides from which side the level is drawn. FillCycle turns it on while the tube is
// empty, ready for filling, and off while it is full, ready for draining, so the switch falls at
// the ends of the range.
void CUiMenuFactoryMaterialMakeAnimationChemical::SetInvertFillIn(bool state) {
    if (const std::shared_ptr<Material>& tube = boilerTube->GetMaterial()) {
        tube->SetKeyword(ChemicalNames::shaderInvertKeyword, state);
        boilerTube->SetColorsDirty();
    }
}

// Reads the level back from the material, which holds the value actually shown, and reports 0 if
// there is no material.
float CUiMenuFactoryMaterialMakeAnimationChemical::Liquid() const {
    const std::shared_ptr<Material>& tube = boilerTube->GetMaterial();
    return tube ? tube->GetFloat(ChemicalNames::dissolveSlider) : 0;
}

bool CUiMenuFactoryMaterialMakeAnimationChemical::IsFillInverted() const {
    const std::shared_ptr<Material>& tube = boilerTube->GetMaterial();
    return tube && tube->HasKeyword(ChemicalNames::shaderInvertKeyword);
}

// The routine has to stop before the level is reset, or it could write its own value over the
// reset. Afterwards the tube is empty and set to fill from the bottom, the state from which
// FillCycle begins.
void CUiMenuFactoryMaterialMakeAnimationChemical::StopFillCycle() {
    fillCycle.Stop();
    SetLiquid(0);
    SetInvertFillIn(true);
}

// Coroutine that fills and drains the tube for as long as production is active. It moves the level
// once per frame, and at either end it fixes the level, turns the direction round and waits.
// Production is checked again after each wait, so a cycle ends by itself when production does.
Routine CUiMenuFactoryMaterialMakeAnimationChemical::FillCycle() {
    float value = 0;
    bool filling = true;
    while (IsProductionActive) {
        SetLiquid(value);
        // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.1
        // seconds moves the level by 0.05, a frame of 0.02 seconds by 0.01.
        value += (filling ? 1 : -1) * ChemicalNames::fillPerSecond * Time::Delta();
        // A frame can step past either end, so the value is set back exactly: a step from 0.02 to
        // -0.03 becomes 0, and one from 0.98 to 1.03 becomes 1. The overshoot isn't carried into
        // the next direction.
        if (value <= 0) {
            value = 0;
            filling = true;
            SetLiquid(0);
            SetInvertFillIn(true);
            co_await WaitSeconds(ChemicalNames::emptySeconds);
        } else if (value >= 1) {
            if (IsProductionActive) {
                // The full tube is the moment at which the liquid is pumped on, so the animation
                // and the pump sound start once per round, just before draining.
                Anim().SetTrigger(ChemicalNames::liquid);
                PlaySound(EAudioSound::Chemical_LiquidPump);
            }
            value = 1;
            filling = false;
            SetLiquid(1);
            SetInvertFillIn(false);
            co_await WaitSeconds(ChemicalNames::fullSeconds);
        } else {
            co_await NextFrame();
        }
    }
}

void CUiMenuFactoryMaterialMakeAnimationChemical::anim_SetSpriteOnBeltToMachine(int index) {
    if (IsProductionActive)
        Base::anim_SetSpriteOnBeltToMachine(index);
}

void CUiMenuFactoryMaterialMakeAnimationChemical::anim_SetSpriteOnBeltToPackingRoom(int index) {
    if (IsProductionActive && AnimateOutgoingMaterials)
        Base::anim_SetSpriteOnBeltToPackingRoom(index);
}

void CUiMenuFactoryMaterialMakeAnimationChemical::EnableParticles(bool state) {
    EnableParticle(boilerGlowParticles, state);
}

void CUiMenuFactoryMaterialMakeAnimationChemical::anim_FillLiquid() {
    // The clip event may arrive many times in one production, so a running cycle is left alone
    // instead of being started over. The counter has to exceed the minimum: with a minimum of 3,
    // the first fill can start at 4.
    if (IsProductionActive && !fillCycle.IsRunning() && MaterialsSetCounter > minimalMaterialsSetToEnableLiquid)
        fillCycle = Start(FillCycle());
}

void CUiMenuFactoryMaterialMakeAnimationChemical::anim_TriggerPackingRoom() {
    // Only AnimatePackingRoom decides here; production may already have ended when the last
    // product arrives.
    if (AnimatePackingRoom)
        Anim().SetTrigger(ChemicalNames::packingRoom);
}

// Construction: a trolley brings the materials, pistons press them, a container drops the product.

namespace ConstructionNames {
const std::string displayStart = "triggerDisplayStart";
const std::string displayLoop = "triggerDisplayLoop";
const std::string displayStop = "triggerDisplayStop";
const std::string trolleyStart = "triggerTrolleyStart";
const std::string containerStart = "triggerContainerStart";
const std::string pistonsStart = "triggerPistonsStart";
const std::string pistonsStop = "triggerPistonsStop";
const std::string wheelsStart = "triggerWheelsStart";
const std::string wheelsStop = "triggerWheelsStop";
const std::string beltToPackingRoomStart = "triggerBeltToPackingRoomStart";
const std::string beltToPackingRoomStop = "triggerBeltToPackingRoomStop";
const std::string trolleyAnimSpeed = "trolleyAnimSpeed";
}  // namespace ConstructionNames

// Moves a draw that hits the slot without a material on to the next one, wrapping at the end. With
// 4 sparks and slot 3 inactive, a draw of 3 gives (3 + 1) % 4 = 0, while a draw of 1 stays 1. The
// draw must lie between 0 and count - 1, because it is otherwise returned unchanged, and count
// must not be 0.
int CUiMenuFactoryMaterialMakeAnimationConstruction::SparkToPlay(int draw, int inactiveSlot, int count) {
    return draw == inactiveSlot ? (draw + 1) % count : draw;
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                                     CPlayerDataFactoryDecorator& factory,
                                                                     bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    OnMachineStart(isInitialSet);
    // The smoke is outside OnMachineStart and its guard, so it is asked to play on every start,
    // even when the machine was already running.
    Play(smoke);
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::OnMachineStart(bool onSetActive) {
    using namespace ConstructionNames;
    if (animationsTriggered)
        return;
    animationsTriggered = true;
    Anim().SetTrigger(onSetActive ? displayLoop : displayStart);
    Anim().SetTrigger(wheelsStart);
    Anim().SetTrigger(pistonsStart);
    Anim().SetTrigger(beltToPackingRoomStart);
    // The trolley is started by trigger only once while the cut-away stays shown. After that its
    // clip is merely held at speed 0 by anim_OnLastAnimComplete, and a speed of 1 lets it go on
    // from where it stood.
    if (trolleyStarted) {
        Anim().SetFloat(trolleyAnimSpeed, 1);
    } else {
        Anim().SetTrigger(trolleyStart);
        trolleyStarted = true;
    }
    StopLoop(pistonsAudioLoop);
    pistonsAudioLoop = PlayLoop(EAudioSound::Construction_PistonLoop);
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::Clear() {
    Base::Clear();
    if (ProductionStillRuns())
        return;
    OnMachineStop();
    Stop(smoke);
}

// The trolley isn't stopped here with the rest. It rides on until its clip calls
// anim_OnLastAnimComplete, so it doesn't freeze halfway along its path.
void CUiMenuFactoryMaterialMakeAnimationConstruction::OnMachineStop() {
    using namespace ConstructionNames;
    if (!animationsTriggered)
        return;
    animationsTriggered = false;
    Anim().SetTrigger(displayStop);
    Anim().SetTrigger(wheelsStop);
    Anim().SetTrigger(pistonsStop);
    Anim().SetTrigger(beltToPackingRoomStop);
    StopLoop(pistonsAudioLoop);
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::SetActive(bool state) {
    Base::SetActive(state);
    // Hiding the cut-away forgets the trolley's start, so the next OnMachineStart fires the start
    // trigger again instead of only setting the speed.
    if (!state)
        trolleyStarted = false;
    // Being in production isn't enough: without a material in process, a cut-away that is shown
    // takes the same idle path as one that is hidden.
    if (state && IsProductionActive && HasMaterialInProcess()) {
        OnMachineStart(true);
        Play(smoke);
    } else {
        OnMachineStop();
        Stop(smoke);
    }
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::anim_SetSpriteOnBeltToMachine(int index) {
    // The empty slot is recorded before the production check, so the trolley sparks keep avoiding
    // the right slot even when no new sprite is set.
    SetIndexOfInactiveMaterialOnBelt(index);
    if (!IsProductionActive)
        return;
    Base::anim_SetSpriteOnBeltToMachine(index);
    // At a counter of 3 only the drop sound plays; from 4 on the outgoing materials are enabled
    // too, so the sound of the drop comes one step before the product appears.
    if (MaterialsSetCounter > 3 && !AnimateOutgoingMaterials)
        AnimateOutgoingMaterials = true;
    if (MaterialsSetCounter >= 3)
        PlaySound(EAudioSound::Construction_DropStuff);
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::anim_SetSpriteOnBeltToPackingRoom(int index) {
    if (IsProductionActive && AnimateOutgoingMaterials)
        Base::anim_SetSpriteOnBeltToPackingRoom(index);
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::EnableParticles(bool state) {
    EnableParticle(greenGlowFromHole, state);
    EnableParticle(smoke, state);
    for (const Ref<UiParticles>& spark : trolleySparks)
        EnableParticle(spark, state);
}

// The slot before the one just set counts as inactive, and before slot 0 comes the last one. On a
// belt of 5, index 0 gives 4 and index 3 gives 2.
void CUiMenuFactoryMaterialMakeAnimationConstruction::SetIndexOfInactiveMaterialOnBelt(int index) {
    inactiveMaterialOnBeltToMachineIndex = index == 0 ? int(MaterialsOnBeltToMachineCount()) - 1 : index - 1;
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::anim_TriggerRandomTrolleySparks() {
    // An empty list has to leave here, as SparkToPlay would otherwise divide by a count of 0 and
    // there would be no spark to index.
    if (trolleySparks.empty())
        return;
    const int count = int(trolleySparks.size());
    const int draw = VisualRandom::Range(0, count);
    Play(trolleySparks[size_t(SparkToPlay(draw, inactiveMaterialOnBeltToMachineIndex, count))]);
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::anim_TriggerGreenGlowInHole() {
    if (IsProductionActive)
        Play(greenGlowFromHole);
}

void CUiMenuFactoryMaterialMakeAnimationConstruction::anim_TriggerMaterialFromContainer() {
    if (IsProductionActive && AnimateOutgoingMaterials)
        Anim().SetTrigger(ConstructionNames::containerStart);
}

// Speed 0 holds the trolley's clip in place without leaving its state, which is what allows
// OnMachineStart to resume it later.
void CUiMenuFactoryMaterialMakeAnimationConstruction::anim_OnLastAnimComplete() {
    Anim().SetFloat(ConstructionNames::trolleyAnimSpeed, 0);
}

// Only the smoke is switched. The green glow and the trolley sparks are started one at a time by
// their own clip events.
void CUiMenuFactoryMaterialMakeAnimationConstruction::RunAllParticles(bool state) {
    RunParticle(smoke.Get(), state);
}

// Wood: a saw cuts the logs, five small machines plane and stack them, warning lights show a full packing room.

namespace WoodNames {
const std::string saw = "TriggerSaw";
const std::string incomingLinesStart = "TriggerIncomingMaterialLinesStart";
const std::string outgoingLinesStart = "TriggerOutgoingMaterialLinesStart";
const std::string machineLoopStart[] = {"TriggerMachine01LoopStart", "TriggerMachine02LoopStart",
                                        "TriggerMachine03LoopStart", "TriggerMachine04LoopStart",
                                        "TriggerMachine05LoopStart"};
const std::string machineLoopEnd[] = {"TriggerMachine01LoopEnd", "TriggerMachine02LoopEnd", "TriggerMachine03LoopEnd",
                                      "TriggerMachine04LoopEnd", "TriggerMachine05LoopEnd"};
const std::string lightsGreen = "TriggerLightsGreen";
const std::string lightsIdle = "TriggerLightsIdle";
const std::string incomingSpeed = "IncomingMaterialLinesAnimSpeed";
const std::string outgoingSpeed = "OutgoingMaterialLinesAnimSpeed";
}  // namespace WoodNames

void CUiMenuFactoryMaterialMakeAnimationWood::Init() {
    Base::Init();
    // The lights start hidden and appear when the machine starts, or when Clear finds the factory
    // blocked.
    warningLightsWrapper->SetActive(false);
}

void CUiMenuFactoryMaterialMakeAnimationWood::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                             CPlayerDataFactoryDecorator& factory, bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    OnMachineStart();
}

// Starts all loops at once and needs no flag for being shown in mid-production, since the same
// triggers serve both cases. The line speeds are set to 1 because OnMachineStop leaves them at 0,
// and lines started at that speed would stand still.
void CUiMenuFactoryMaterialMakeAnimationWood::OnMachineStart() {
    using namespace WoodNames;
    if (animationsTriggered)
        return;
    animationsTriggered = true;
    for (const std::string& trigger : machineLoopStart)
        Anim().SetTrigger(trigger);
    Anim().SetTrigger(lightsGreen);
    Anim().SetFloat(incomingSpeed, 1);
    Anim().SetFloat(outgoingSpeed, 1);
    Anim().SetTrigger(incomingLinesStart);
    Anim().SetTrigger(outgoingLinesStart);
    Play(smoke);
    Play(smokeFromSmallMachine);
    warningLightsWrapper->SetActive(true);
}

// Every effect begun by OnMachineStart is ended here, along with the splinters, which
// anim_SetSpriteOnBeltToMachine starts later. The sawdust is left to its own clip event.
void CUiMenuFactoryMaterialMakeAnimationWood::OnMachineStop() {
    using namespace WoodNames;
    if (!animationsTriggered)
        return;
    animationsTriggered = false;
    for (const std::string& trigger : machineLoopEnd)
        Anim().SetTrigger(trigger);
    Anim().SetTrigger(lightsIdle);
    Anim().SetFloat(incomingSpeed, 0);
    Anim().SetFloat(outgoingSpeed, 0);
    Stop(smoke);
    Stop(smokeFromSmallMachine);
    Stop(splintersFromSmallMachine);
    warningLightsWrapper->SetActive(false);
}

void CUiMenuFactoryMaterialMakeAnimationWood::Clear() {
    Base::Clear();
    if (!ProductionStillRuns())
        OnMachineStop();
    // Must come after OnMachineStop, which hides the wrapper; in the other order the warning
    // lights of a blocked factory would be switched off again.
    warningLightsWrapper->SetActive(IsBlocked());
}

void CUiMenuFactoryMaterialMakeAnimationWood::SetActive(bool state) {
    Base::SetActive(state);
    if (state && IsProductionActive)
        OnMachineStart();
    else
        OnMachineStop();
}

void CUiMenuFactoryMaterialMakeAnimationWood::anim_SetSpriteOnBeltToMachine(int index) {
    // Here the base is called before the production check, so its part of the work is done even
    // when production isn't active; only the saw and the splinters depend on the check.
    Base::anim_SetSpriteOnBeltToMachine(index);
    if (!IsProductionActive)
        return;
    // Both thresholds are exclusive: with a required count of 2, the saw first runs at 3. The saw
    // also stops once no more input materials come, whereas the splinters go on for those still on
    // the lines.
    if (MaterialsSetCounter > requiredMaterialsSetBeforeSawStart && !InputMaterialsStoppedBeforeEndOfProduction)
        Anim().SetTrigger(WoodNames::saw);
    if (MaterialsSetCounter > requiredMaterialsSetBeforeOutGoingMaterialsStart) {
        Play(splintersFromSmallMachine);
        anim_EnableOutgoingMaterials();
    }
}

void CUiMenuFactoryMaterialMakeAnimationWood::anim_SetSpriteOnBeltToPackingRoom(int index) {
    if (!IsProductionActive || !AnimateOutgoingMaterials)
        return;
    Base::anim_SetSpriteOnBeltToPackingRoom(index);
    Anim().SetTrigger(WoodNames::lightsGreen);
}

void CUiMenuFactoryMaterialMakeAnimationWood::EnableParticles(bool state) {
    EnableParticle(sawDust, state);
    EnableParticle(smoke, state);
    EnableParticle(smokeFromSmallMachine, state);
    EnableParticle(splintersFromSmallMachine, state);
}

// Sawdust is played and stopped by a pair of clip events, so its timing follows the saw's clip and
// not the state of production.
void CUiMenuFactoryMaterialMakeAnimationWood::anim_PlaySawDust() {
    Play(sawDust);
}

void CUiMenuFactoryMaterialMakeAnimationWood::anim_StopSawDust() {
    Stop(sawDust);
}

// Textile: looms and spindles, with two banks of lights.

namespace TextileNames {
const std::string lights01Loop = "triggerLights01Loop";
const std::string lights01Idle = "triggerLights01Idle";
const std::string lights02Loop = "triggerLights02Loop";
const std::string lights02Idle = "triggerLights02Idle";
const std::string part01Loop = "triggerPart01Loop";
const std::string part02Loop = "triggerPart02Loop";
const std::string part0405Loop = "triggerPart0405Loop";
const std::string threadsLoop = "triggerThreadsLoop";
const std::string loopSpeed = "loopAnimationsSpeed";
}  // namespace TextileNames

void CUiMenuFactoryMaterialMakeAnimationTextile::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                                CPlayerDataFactoryDecorator& factory,
                                                                bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    OnMachineStart(isInitialSet);
}

// Uses two flags. animationsTriggered says that the machine is running, animationsStarted that the
// loop clips were entered since the cut-away was last shown. A restart while it stays visible thus
// only restores the speed, and the looms go on from where they stopped.
void CUiMenuFactoryMaterialMakeAnimationTextile::OnMachineStart(bool onSetActive) {
    using namespace TextileNames;
    if (animationsTriggered)
        return;
    animationsTriggered = true;
    if (!animationsStarted) {
        animationsStarted = true;
        Anim().SetTrigger(part01Loop);
        Anim().SetTrigger(part02Loop);
        Anim().SetTrigger(part0405Loop);
        Anim().SetTrigger(threadsLoop);
    }
    Anim().SetTrigger(lights01Loop);
    Anim().SetTrigger(lights02Loop);
    Anim().SetFloat(loopSpeed, 1);
    Play(particlesSmoke);
    // The cast gives null if the sounds object is missing or of another type, and the machine then
    // starts without this sound.
    if (auto* const textile = dynamic_cast<CUiMenuFactoryMaterialMakeSoundsTextile*>(Sounds()))
        textile->PlayOnMachineStart(onSetActive);
}

void CUiMenuFactoryMaterialMakeAnimationTextile::OnMachineStop() {
    using namespace TextileNames;
    if (!animationsTriggered)
        return;
    animationsTriggered = false;
    // The looms are frozen by speed instead of being sent to an idle state, which is why the
    // lights need triggers of their own below.
    Anim().SetFloat(loopSpeed, 0);
    Anim().SetTrigger(lights01Idle);
    Anim().SetTrigger(lights02Idle);
    Stop(particlesSmoke);
}

void CUiMenuFactoryMaterialMakeAnimationTextile::Clear() {
    Base::Clear();
    if (!ProductionStillRuns())
        OnMachineStop();
}

void CUiMenuFactoryMaterialMakeAnimationTextile::SetActive(bool state) {
    Base::SetActive(state);
    if (state && IsProductionActive && HasMaterialInProcess()) {
        OnMachineStart(true);
        return;
    }
    OnMachineStop();
    // Cleared only when hidden. A visible machine that merely stops keeps the flag, since its loop
    // clips are still in place at speed 0.
    if (!state)
        animationsStarted = false;
}

void CUiMenuFactoryMaterialMakeAnimationTextile::anim_SetSpriteOnBeltToPackingRoom(int index) {
    // Goes by the counter alone, so the first product appears at 4, and products still under way
    // are set even after production has ended.
    if (MaterialsSetCounter <= 3)
        return;
    Base::anim_SetSpriteOnBeltToPackingRoom(index);
    Anim().SetTrigger(TextileNames::lights02Loop);
}

void CUiMenuFactoryMaterialMakeAnimationTextile::EnableParticles(bool state) {
    EnableParticle(particlesSmoke, state);
}

// HighTech: two robot arms work over the belts while a display counts.

namespace HighTechNames {
const std::string lightsGreen = "TriggerLightsGreen";
const std::string lightsRed = "TriggerLightsRed";
const std::string displayStart = "TriggerDisplayStart";
const std::string displayLoop = "TriggerDisplayLoop";
const std::string displayEnd = "TriggerDisplayEnd";
const std::string arm01Action = "TriggerArm01Action";
const std::string arm01End = "TriggerArm01End";
const std::string arm02Action = "TriggerArm02Action";
const std::string arm02End = "TriggerArm02End";
const std::string materialsLoop1Speed = "MaterialsLoop1Speed";
const std::string material01Loop = "Material_01_Loop";
const std::string material02Loop = "Material_02_Loop";
const std::string arm01Start = "Arm_01_Start";
const std::string arm02Start = "Arm_02_Start";
/// Seconds for which the incoming belt waits under the first arm.
constexpr float armPause = 0.6f;
}  // namespace HighTechNames

CUiMenuFactoryMaterialMakeSoundsHighTech* CUiMenuFactoryMaterialMakeAnimationHighTech::HighTechSounds() const {
    return dynamic_cast<CUiMenuFactoryMaterialMakeSoundsHighTech*>(Sounds());
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                                 CPlayerDataFactoryDecorator& factory,
                                                                 bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    OnMachineStart(isInitialSet);
}

// A fresh start plays the arms' start clips from time 0 and restarts both material loops. With
// onSetActive the arm clips are entered at time 1 instead, and the display goes straight to its
// loop, so the machine appears to be at work already.
void CUiMenuFactoryMaterialMakeAnimationHighTech::OnMachineStart(bool onSetActive) {
    using namespace HighTechNames;
    if (animationsTriggered)
        return;
    animationsTriggered = true;
    Anim().SetTrigger(lightsRed);
    const float armTime = onSetActive ? 1 : 0;
    Anim().Play(arm01Start, arm01Layer, armTime);
    Anim().Play(arm02Start, arm02Layer, armTime);
    Anim().SetTrigger(onSetActive ? displayLoop : displayStart);
    if (!onSetActive) {
        Anim().Play(material01Loop, material1Layer, 0);
        Anim().Play(material02Loop, material2Layer, 0);
    }
    if (CUiMenuFactoryMaterialMakeSoundsHighTech* const sounds = HighTechSounds())
        sounds->anim_FactorySoundLoop();
    Play(particlesSmoke);
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::OnMachineStop() {
    using namespace HighTechNames;
    // Fired before the guard, so the lights also turn green when the cut-away is shown or cleared
    // without the machine having run.
    Anim().SetTrigger(lightsGreen);
    if (!animationsTriggered)
        return;
    animationsTriggered = false;
    Anim().SetTrigger(arm01End);
    Anim().SetTrigger(arm02End);
    if (CUiMenuFactoryMaterialMakeSoundsHighTech* const sounds = HighTechSounds())
        sounds->anim_FactorySoundLoopStop();
    Stop(particlesSmoke);
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::Clear() {
    Base::Clear();
    if (ProductionStillRuns())
        return;
    // The display's end and the counter reset belong to Clear and not to OnMachineStop. Hiding the
    // cut-away in mid-production therefore keeps the count, and the second arm can work again as
    // soon as it is shown.
    OnMachineStop();
    Anim().SetTrigger(HighTechNames::displayEnd);
    materialsToMachineSet = 0;
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::SetActive(bool state) {
    Base::SetActive(state);
    if (state && IsProductionActive && HasMaterialInProcess())
        OnMachineStart(true);
    else
        OnMachineStop();
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::anim_SetSpriteOnBeltToMachine(int index) {
    if (!IsProductionActive)
        return;
    Base::anim_SetSpriteOnBeltToMachine(index);
    if (MaterialsSetCounter > 3)
        AnimateOutgoingMaterials = true;
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::anim_SetSpriteOnBeltToPackingRoom(int index) {
    if (!IsProductionActive || !AnimateOutgoingMaterials)
        return;
    Base::anim_SetSpriteOnBeltToPackingRoom(index);
    // Counts the sprites set on the belt to the packing room, not those going to the machine. The
    // second arm and the sparks read this count.
    ++materialsToMachineSet;
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::EnableParticles(bool state) {
    EnableParticle(particlesSparks, state);
    EnableParticle(particlesSmoke, state);
}

// Stops the incoming belt while the first arm works on it. It needs a counter of at least 2, and
// is skipped when no more input materials come, as the arm would then reach for an empty belt.
void CUiMenuFactoryMaterialMakeAnimationHighTech::anim_RunMachineAboveIncomingMaterial() {
    if (!IsProductionActive || InputMaterialsStoppedBeforeEndOfProduction || MaterialsSetCounter <= 1)
        return;
    Anim().SetTrigger(HighTechNames::arm01Action);
    Anim().SetFloat(HighTechNames::materialsLoop1Speed, 0);
    Start(ResumeIncomingBelt());
}

// Counterpart to the speed of 0 set by the caller: after 0.6 seconds the belt moves again. The
// speed has to be restored here, since OnMachineStart doesn't set it.
Routine CUiMenuFactoryMaterialMakeAnimationHighTech::ResumeIncomingBelt() {
    co_await WaitSeconds(HighTechNames::armPause);
    Anim().SetFloat(HighTechNames::materialsLoop1Speed, 1);
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::anim_RunMachineAboveOutgoingMaterial() {
    // The arm waits for the second product on the outgoing belt: at a count of 1 it rests, from 2
    // on it works. The sparks use the same limit, so they don't fly without the arm.
    if (materialsToMachineSet > 1)
        Anim().SetTrigger(HighTechNames::arm02Action);
}

void CUiMenuFactoryMaterialMakeAnimationHighTech::anim_PlaySparkParticles() {
    if (materialsToMachineSet > 1)
        Play(particlesSparks);
}

// Food: a mixer stirs, a cart carries the batch out, a display shows the work.

namespace FoodNames {
const std::string displayInactiveDeactivate = "DisplayInactive_Deactivate";
const std::string displayActiveLoop = "DisplayActive_Loop";
const std::string displayActiveDeactivate = "DisplayActive_Deactivate";
const std::string cartJourneyIn = "CartJourney_In";
const std::string cartJourneyOut = "CartJourney_Out";
const std::string cart = "TriggerCart";
const std::string allowCartToChangeState = "TriggerAllowCartToChangeState";
const std::string mixerFluidSpeed = "MixerFluidSpeed";
constexpr float slowMixer = 0.4f;
}  // namespace FoodNames

// The mixer never stands still: it turns at full speed during work and at 0.4 of it when idle.
void CUiMenuFactoryMaterialMakeAnimationFood::SetMixerSpeed(bool slow) {
    Anim().SetFloat(FoodNames::mixerFluidSpeed, slow ? FoodNames::slowMixer : 1.0f);
}

void CUiMenuFactoryMaterialMakeAnimationFood::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                             CPlayerDataFactoryDecorator& factory, bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    OnMachineStart(isInitialSet);
}

void CUiMenuFactoryMaterialMakeAnimationFood::OnMachineStart(bool onSetActive) {
    if (animationsTriggered)
        return;
    animationsTriggered = true;
    SetMixerSpeed(false);
    Anim().Play(onSetActive ? FoodNames::displayActiveLoop : FoodNames::displayInactiveDeactivate, displayLayer, 0);
    Play(smokeParticles);
}

void CUiMenuFactoryMaterialMakeAnimationFood::OnMachineStop() {
    if (!animationsTriggered)
        return;
    animationsTriggered = false;
    SetMixerSpeed(true);
    Stop(smokeParticles);
    // A trigger that was set but not yet used would stay pending and let the cart move off early
    // in the next run, so it is withdrawn together with the cartActivated flag.
    Anim().ResetTrigger(FoodNames::allowCartToChangeState);
    cartActivated = false;
}

void CUiMenuFactoryMaterialMakeAnimationFood::Clear() {
    Base::Clear();
    if (ProductionStillRuns())
        return;
    OnMachineStop();
    // The closing animation of the display is played here and not in OnMachineStop, so it shows
    // when production ends but not when the cut-away is merely hidden.
    Anim().Play(FoodNames::displayActiveDeactivate, displayLayer, 0);
}

void CUiMenuFactoryMaterialMakeAnimationFood::SetActive(bool state) {
    Base::SetActive(state);
    // A cut-away that has just been shown needs the slow speed set here, because OnMachineStop
    // returns early if the machine wasn't running. If production is active, OnMachineStart raises
    // it to full speed right after.
    if (state)
        SetMixerSpeed(true);
    if (state && IsProductionActive && HasMaterialInProcess())
        OnMachineStart(true);
    else
        OnMachineStop();
}

// Sends the cart off once per run. The cart may still be on a journey from the run before; it then
// only gets leave to change state, while a cart at rest gets the trigger that starts it.
void CUiMenuFactoryMaterialMakeAnimationFood::ActivateCart() {
    if (cartActivated)
        return;
    const std::string& current = Anim().CurrentState(cartLayer);
    const bool onTheWay = current == FoodNames::cartJourneyIn || current == FoodNames::cartJourneyOut;
    Anim().SetTrigger(onTheWay ? FoodNames::allowCartToChangeState : FoodNames::cart);
    cartActivated = true;
}

void CUiMenuFactoryMaterialMakeAnimationFood::anim_SetSpriteOnBeltToMachine(int index) {
    if (!IsProductionActive)
        return;
    Base::anim_SetSpriteOnBeltToMachine(index);
    // Both limits are inclusive, so with a value of 4 the stage begins at a counter of 4. Calling
    // this for every later sprite is harmless, as ActivateCart does nothing after the first time.
    if (MaterialsSetCounter >= amountOfItemsToSetForCartToStart)
        ActivateCart();
    if (!OutputMaterialsStoppedBeforeEndOfProduction && MaterialsSetCounter >= amountOfItemsToSetForSplashParticles) {
        Play(foodSplashParticles);
        PlaySound(EAudioSound::Smelter_Lava);
    }
}

void CUiMenuFactoryMaterialMakeAnimationFood::anim_SetSpriteOnBeltToPackingRoom(int index) {
    if (IsProductionActive && AnimateOutgoingMaterials)
        Base::anim_SetSpriteOnBeltToPackingRoom(index);
}

void CUiMenuFactoryMaterialMakeAnimationFood::EnableParticles(bool state) {
    EnableParticle(smokeParticles, state);
    EnableParticle(foodSplashParticles, state);
}

void CUiMenuFactoryMaterialMakeAnimationFood::anim_OnCartStateChange() {
    // Without cartActivated the cart stays where its clip has left it, so it can't begin a new
    // trip before enough materials have been set.
    if (IsProductionActive && cartActivated)
        Anim().SetTrigger(FoodNames::allowCartToChangeState);
}

// Mail: boxes ride a lift and a round elevator past two sensors into the sorting room.

namespace MailNames {
const std::string boxesLoop = "trigger_BoxesLoop";
const std::string greenLight = "trigger_GreenLight";
const std::string redLightLoop = "trigger_RedLightLoop";
const std::string leftSensor = "trigger_LeftSensor";
const std::string rightSensor = "trigger_RightSensor";
const std::string elevator03Loop = "Elevator03_Loop";
const std::string displayInactiveOff = "Display_Inactive_Off";
const std::string displayActiveLoop = "Display_Active_Loop";
const std::string displayActiveOff = "Display_Active_Off";
const std::string circleElevatorSpeed = "circleElevatorSpeed";
const std::string boxesLoopSpeed = "boxesLoopSpeed";
constexpr float elevatorSoundFade = 0.5f;
}  // namespace MailNames

void CUiMenuFactoryMaterialMakeAnimationMail::StartAnimation(const CMenuFactoryMaterialInProduction& material,
                                                             CPlayerDataFactoryDecorator& factory, bool isInitialSet) {
    Base::StartAnimation(material, factory, isInitialSet);
    OnMachineStart(isInitialSet);
    Play(whiteSmokeParticles);
}

// The box and elevator loops are started only once while the cut-away stays shown; later starts
// set their speeds back to 1 and they go on from where they stood. The display is played each
// time, with its switch-on part skipped when the machine is shown already working.
void CUiMenuFactoryMaterialMakeAnimationMail::OnMachineStart(bool onSetActive) {
    using namespace MailNames;
    if (animationsTriggered)
        return;
    animationsTriggered = true;
    Anim().SetTrigger(greenLight);
    if (!loopAnimationsStarted) {
        loopAnimationsStarted = true;
        Anim().SetTrigger(boxesLoop);
        Anim().Play(elevator03Loop, elevatorLayer, 0);
    }
    Anim().SetFloat(boxesLoopSpeed, 1);
    Anim().SetFloat(circleElevatorSpeed, 1);
    Anim().Play(onSetActive ? displayActiveLoop : displayInactiveOff, displayLayer, 0);
}

// Speed 0 freezes the boxes and the round elevator in place. loopAnimationsStarted stays set,
// which is what makes the next start resume them instead of restarting.
void CUiMenuFactoryMaterialMakeAnimationMail::OnMachineStop() {
    using namespace MailNames;
    if (!animationsTriggered)
        return;
    animationsTriggered = false;
    Anim().SetTrigger(redLightLoop);
    Anim().SetFloat(boxesLoopSpeed, 0);
    Anim().SetFloat(circleElevatorSpeed, 0);
}

void CUiMenuFactoryMaterialMakeAnimationMail::Clear() {
    Base::Clear();
    if (ProductionStillRuns())
        return;
    OnMachineStop();
    Stop(whiteSmokeParticles);
    Anim().Play(MailNames::displayActiveOff, displayLayer, 0);
}

void CUiMenuFactoryMaterialMakeAnimationMail::SetActive(bool state) {
    Base::SetActive(state);
    if (!state) {
        loopAnimationsStarted = false;
        // The field is emptied first, so a second call can't fade the same sound again. The
        // callback therefore needs its own copy of the pointer to stop the sound once the
        // half-second fade is over.
        if (OrvelEngine::IAudioSourceHandler* const elevator = std::exchange(audioHandler, nullptr))
            elevator->FadeOut(MailNames::elevatorSoundFade, 0, {this, [elevator] { elevator->StopPlaying(); }});
    }
    if (state && IsProductionActive && HasMaterialInProcess()) {
        OnMachineStart(true);
        Play(whiteSmokeParticles);
    } else {
        OnMachineStop();
        Stop(whiteSmokeParticles);
    }
}

void CUiMenuFactoryMaterialMakeAnimationMail::anim_SetSpriteOnBeltToMachine(int index) {
    if (!IsProductionActive)
        return;
    Base::anim_SetSpriteOnBeltToMachine(index);
    // The stages of this machine follow each other by one step: the drop sound from a counter of
    // 4, outgoing materials from 5, the left sensor from 6 and the right sensor from 7.
    if (MaterialsSetCounter > 4)
        AnimateOutgoingMaterials = true;
    if (MaterialsSetCounter >= 4)
        PlaySound(EAudioSound::Construction_DropStuff);
}

void CUiMenuFactoryMaterialMakeAnimationMail::anim_SetSpriteOnBeltToPackingRoom(int index) {
    if (IsProductionActive && AnimateOutgoingMaterials)
        Base::anim_SetSpriteOnBeltToPackingRoom(index);
}

void CUiMenuFactoryMaterialMakeAnimationMail::EnableParticles(bool state) {
    EnableParticle(whiteSmokeParticles, state);
}

// The sensors look only at the counter and not at production, so boxes still on their way after
// the end are noticed as well.
void CUiMenuFactoryMaterialMakeAnimationMail::anim_TriggerLeftSensor() {
    if (MaterialsSetCounter > 5)
        Anim().SetTrigger(MailNames::leftSensor);
}

void CUiMenuFactoryMaterialMakeAnimationMail::anim_TriggerRightSensor() {
    if (MaterialsSetCounter > 6)
        Anim().SetTrigger(MailNames::rightSensor);
}

void CUiMenuFactoryMaterialMakeAnimationMail::anim_PlaySoundOnElevatorStarts() {
    // The handle is kept so that SetActive can fade the sound out when the cut-away is hidden. If
    // no sound could be played, the result is null and the earlier handle stays as it was.
    if (OrvelEngine::IAudioSourceHandler* const elevator = PlaySound(EAudioSound::Post_ArmBox)) {
        audioHandler = elevator;
        elevator->FadeIn(MailNames::elevatorSoundFade);
    }
}

void CUiMenuFactoryMaterialMakeAnimationMail::RunAllParticles(bool state) {
    RunParticle(whiteSmokeParticles.Get(), state);
}

}  // namespace Brinmoor
