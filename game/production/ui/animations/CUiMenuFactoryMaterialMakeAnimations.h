/// The nine kinds of factory cut-away. Each says which of its animator's triggers, floats and states fire as a
/// production starts, stops, goes on or comes into view, and from how many belt pictures on its later stages
/// (outgoing belt, packing room, effects) start. Their clips call the `anim_` methods at the moments they show.
#pragma once

#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBase.h"
#include "platform/base/Math.h"
#include "platform/scene/Routine.h"

namespace Platform {
// Node and the sounds classes below are only named here, as a Ref argument or a returned pointer,
// so a declaration is enough; a source file that calls into them needs their full headers.
class Node;
}

namespace Brinmoor {

class CUiMenuFactoryMaterialMakeSoundsHighTech;
class CUiMenuFactoryMaterialMakeSoundsTextile;

// The one kind with no Clear override and no run state of its own: its fields are the three
// component references. A flag added here would outlast a production unless a Clear override were
// added with it.
class CUiMenuFactoryMaterialMakeAnimationSmelt final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void SetActive(bool state) override;
    void anim_SetSpriteOnBeltToMachine(int index) override;
    void EnableParticles(bool state) override;

    void anim_TriggerElevator();
    void anim_TriggerHydraulicPress();
    void anim_PlaySparksFromPress();
    void anim_PlayPushSound();

private:
    Platform::Ref<Platform::UiParticles> materialSplashIntoMoltenMaterial;
    Platform::Ref<Platform::UiParticles> materialTrashParticles;
    Platform::Ref<Platform::UiParticles> materialSparksFromPress;
    // The macro names the class, its base and the component references. In each class here the Ref
    // fields stand above the macro and are listed in it, while plain run state such as flags and
    // audio handlers stands below it and is left out.
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationSmelt, CUiMenuFactoryMaterialMakeAnimationBase,
              materialSplashIntoMoltenMaterial, materialTrashParticles, materialSparksFromPress)
};

class CUiMenuFactoryMaterialMakeAnimationForge final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void Clear() override;
    void SetActive(bool state) override;
    // The index comes from the clip, so the signature has to stay as the base declares it;
    // `override` turns a mismatch into a compile error instead of a second, unrelated method.
    void anim_SetSpriteOnBeltToMachine(int index) override;
    void anim_SetSpriteOnBeltToPackingRoom(int index) override;
    void EnableParticles(bool state) override;

    void anim_TriggerRay1();
    void anim_EnableRay2Animation();

private:
    Platform::Ref<Platform::UiParticles> sparksDuringMaterialTransformation;
    Platform::Ref<Platform::UiParticles> smokeOnFactoryActive;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationForge, CUiMenuFactoryMaterialMakeAnimationBase,
              sparksDuringMaterialTransformation, smokeOnFactoryActive)

    bool animateRay2 = false;
};

class CUiMenuFactoryMaterialMakeAnimationChemical final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    // Counted in belt pictures, not in seconds, so the pace of the clips decides how soon the
    // liquid may start.
    static constexpr int minimalMaterialsSetToEnableLiquid = 4;

    // Only this kind and Wood override Init. An override replaces the base version, so the base's
    // own set-up happens only if the override calls it.
    void Init() override;
    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void Clear() override;
    void SetActive(bool state) override;
    void anim_SetSpriteOnBeltToMachine(int index) override;
    void anim_SetSpriteOnBeltToPackingRoom(int index) override;
    void EnableParticles(bool state) override;

    void anim_FillLiquid();
    void anim_TriggerPackingRoom();

    /// The liquid in the tube, from 0 to 1, as its material holds it.
    float Liquid() const;
    // Neither the direction nor the level of the liquid has a field in this class, so there is no
    // second copy to keep in step with the material.
    bool IsFillInverted() const;
    // Answers from the routine's handle instead of a separate flag, so a cycle has to be started
    // through `fillCycle` to be seen here.
    bool IsFilling() const { return fillCycle.IsRunning(); }

private:
    // The flag tells a machine that resumes because the cut-away came into view (true) from a
    // production that has just begun (false). PlayOnMachineStart of the Textile sounds takes the
    // same flag and leaves its pop out when it is true.
    void OnMachineStart(bool onSetActive);
    // This is the one stop method that is told why it runs. Those of the other kinds take no
    // argument, so they cannot treat a finished production and a hidden cut-away differently.
    void OnMachineStop(bool onSetActive);
    // The unlit end of the glow is `boilerGlowDisabled`, white at zero alpha, so going between it
    // and opaque white changes the opacity and not the tint.
    void GlowOn(float duration);
    void GlowOff(float duration);
    // The value is on the scale that Liquid reports, from 0 for empty to 1 for full.
    void SetLiquid(float value);
    void SetInvertFillIn(bool state);
    void StopFillCycle();
    Platform::Routine FillCycle();

    Platform::Ref<Platform::Image> boilerTube;
    Platform::Ref<Platform::Image> boilerGlow;
    Platform::Ref<Platform::UiParticles> boilerGlowParticles;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationChemical, CUiMenuFactoryMaterialMakeAnimationBase, boilerTube,
              boilerGlow, boilerGlowParticles)

    const Platform::Color boilerGlowDisabled{1, 1, 1, 0};
    // Null while no loop is held. The handler is not owned: audio sources are pooled and one that
    // has stopped may already play another sound, so a pointer kept after its loop ends could act
    // on a stranger's sound.
    OrvelEngine::IAudioSourceHandler* burnerAudioLoop = nullptr;
    Platform::RoutineHandle fillCycle;
    bool animationsTriggered = false;
};

class CUiMenuFactoryMaterialMakeAnimationConstruction final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    static constexpr int minimalAmountOfMaterialsSetToStartProduction = 4;

    /// Which of `count` trolley sparks a draw of `draw` plays: never the one over the empty belt slot.
    static int SparkToPlay(int draw, int inactiveSlot, int count);

    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void Clear() override;
    void SetActive(bool state) override;
    void anim_SetSpriteOnBeltToMachine(int index) override;
    void anim_SetSpriteOnBeltToPackingRoom(int index) override;
    void EnableParticles(bool state) override;

    // The choice itself is in SparkToPlay, which is static and gets the draw as an argument, so it
    // can be checked without randomness. With 4 sparks and slot 2 empty, the allowed results are
    // 0, 1 and 3.
    void anim_TriggerRandomTrolleySparks();
    void anim_TriggerGreenGlowInHole();
    void anim_TriggerMaterialFromContainer();
    void anim_OnLastAnimComplete();
    // The remembered index starts at 0, so until the first call slot 0 counts as the empty one.
    void SetIndexOfInactiveMaterialOnBelt(int index);
    void RunAllParticles(bool state);

private:
    void OnMachineStart(bool onSetActive);
    void OnMachineStop();

    Platform::Ref<Platform::UiParticles> greenGlowFromHole;
    Platform::Ref<Platform::UiParticles> smoke;
    // Position matters: a spark's index is matched against the index of the empty belt slot, so
    // reordering the list would silence the wrong spark.
    std::vector<Platform::Ref<Platform::UiParticles>> trolleySparks;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationConstruction, CUiMenuFactoryMaterialMakeAnimationBase,
              greenGlowFromHole, smoke, trolleySparks)

    int inactiveMaterialOnBeltToMachineIndex = 0;
    bool trolleyStarted = false;
    bool animationsTriggered = false;
    OrvelEngine::IAudioSourceHandler* pistonsAudioLoop = nullptr;
};

class CUiMenuFactoryMaterialMakeAnimationWood final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    // The saw needs one picture fewer than the outgoing belt below, 3 against 4, so it is due
    // first. Raising this above 4 would turn that order round.
    static constexpr int requiredMaterialsSetBeforeSawStart = 3;
    static constexpr int requiredMaterialsSetBeforeOutGoingMaterialsStart = 4;

    void Init() override;
    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void Clear() override;
    void SetActive(bool state) override;
    void anim_SetSpriteOnBeltToMachine(int index) override;
    void anim_SetSpriteOnBeltToPackingRoom(int index) override;
    void EnableParticles(bool state) override;

    void anim_PlaySawDust();
    void anim_StopSawDust();

private:
    // Unlike the start methods of the other kinds that have one, this takes no flag, so it cannot
    // tell a new production from a cut-away that comes back into view.
    void OnMachineStart();
    void OnMachineStop();

    Platform::Ref<Platform::UiParticles> sawDust;
    Platform::Ref<Platform::UiParticles> smoke;
    Platform::Ref<Platform::UiParticles> smokeFromSmallMachine;
    Platform::Ref<Platform::UiParticles> splintersFromSmallMachine;
    Platform::Ref<Platform::Node> warningLightsWrapper;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationWood, CUiMenuFactoryMaterialMakeAnimationBase, sawDust, smoke,
              smokeFromSmallMachine, splintersFromSmallMachine, warningLightsWrapper)

    bool animationsTriggered = false;
};

// The one kind that leaves anim_SetSpriteOnBeltToMachine to the base, so a clip's call for the
// incoming belt gets the shared behaviour and only the packing room belt has code of its own.
class CUiMenuFactoryMaterialMakeAnimationTextile final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    static constexpr int minimalAmountOfMaterialsSetToStartProduction = 4;

    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void Clear() override;
    void SetActive(bool state) override;
    void anim_SetSpriteOnBeltToPackingRoom(int index) override;
    void EnableParticles(bool state) override;

private:
    void OnMachineStart(bool onSetActive);
    void OnMachineStop();

    Platform::Ref<Platform::UiParticles> particlesSmoke;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationTextile, CUiMenuFactoryMaterialMakeAnimationBase, particlesSmoke)

    bool animationsTriggered = false;
    bool animationsStarted = false;
};

class CUiMenuFactoryMaterialMakeAnimationHighTech final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    // These four numbers address animator layers by position. Nothing at compile time ties them to
    // the animator, so moving a layer there means changing its number here, or one arm would be
    // driven in place of another part.
    static constexpr int material1Layer = 0;
    static constexpr int material2Layer = 1;
    static constexpr int arm01Layer = 2;
    static constexpr int arm02Layer = 3;
    static constexpr int minimalAmountOfMaterialsSetToStartProduction = 4;

    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void Clear() override;
    void SetActive(bool state) override;
    void anim_SetSpriteOnBeltToMachine(int index) override;
    void anim_SetSpriteOnBeltToPackingRoom(int index) override;
    void EnableParticles(bool state) override;

    void anim_RunMachineAboveIncomingMaterial();
    void anim_RunMachineAboveOutgoingMaterial();
    void anim_PlaySparkParticles();

private:
    void OnMachineStart(bool onSetActive);
    void OnMachineStop();
    Platform::Routine ResumeIncomingBelt();
    // The scan and factory loop methods exist only on the HighTech sounds class and not on the
    // sounds base, so callers need the pointer in this type.
    CUiMenuFactoryMaterialMakeSoundsHighTech* HighTechSounds() const;

    Platform::Ref<Platform::UiParticles> particlesSparks;
    Platform::Ref<Platform::UiParticles> particlesSmoke;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationHighTech, CUiMenuFactoryMaterialMakeAnimationBase, particlesSparks,
              particlesSmoke)

    int materialsToMachineSet = 0;
    bool animationsTriggered = false;
};

class CUiMenuFactoryMaterialMakeAnimationFood final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    // Food has two limits: splashes are due at 4 pictures and the cart at 6, so the splashes have
    // a lead of two pictures.
    static constexpr int amountOfItemsToSetForSplashParticles = 4;
    static constexpr int amountOfItemsToSetForCartToStart = 6;
    static constexpr int cartLayer = 1;
    static constexpr int displayLayer = 4;

    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void Clear() override;
    void SetActive(bool state) override;
    void anim_SetSpriteOnBeltToMachine(int index) override;
    void anim_SetSpriteOnBeltToPackingRoom(int index) override;
    void EnableParticles(bool state) override;

    void anim_OnCartStateChange();

private:
    void OnMachineStart(bool onSetActive);
    void OnMachineStop();
    // True means slow, so a call with false asks for the faster speed.
    void SetMixerSpeed(bool slow);
    void ActivateCart();

    Platform::Ref<Platform::UiParticles> smokeParticles;
    Platform::Ref<Platform::UiParticles> foodSplashParticles;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationFood, CUiMenuFactoryMaterialMakeAnimationBase, smokeParticles,
              foodSplashParticles)

    bool animationsTriggered = false;
    // Kept apart from `animationsTriggered` because the cart has its own, later limit: at 5
    // pictures the splash limit of 4 is met while the cart's 6 is not.
    bool cartActivated = false;
};

class CUiMenuFactoryMaterialMakeAnimationMail final : public CUiMenuFactoryMaterialMakeAnimationBase {
public:
    // One picture more than the 4 that Chemical, Construction, Textile and HighTech ask for, so a
    // limit copied from those kinds would start this one early.
    static constexpr int minimalAmountOfMaterialsSetToStartProduction = 5;
    // Layer positions in this kind's own animator. They are not shared between kinds: 2 is the
    // elevator here but an arm in HighTech.
    static constexpr int elevatorLayer = 2;
    static constexpr int displayLayer = 7;

    void StartAnimation(const CMenuFactoryMaterialInProduction& material, CPlayerDataFactoryDecorator& factory,
                        bool isInitialSet) override;
    void Clear() override;
    void SetActive(bool state) override;
    void anim_SetSpriteOnBeltToMachine(int index) override;
    void anim_SetSpriteOnBeltToPackingRoom(int index) override;
    void EnableParticles(bool state) override;

    void anim_TriggerLeftSensor();
    void anim_TriggerRightSensor();
    void anim_PlaySoundOnElevatorStarts();
    void RunAllParticles(bool state);

private:
    void OnMachineStart(bool onSetActive);
    void OnMachineStop();

    Platform::Ref<Platform::UiParticles> whiteSmokeParticles;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationMail, CUiMenuFactoryMaterialMakeAnimationBase, whiteSmokeParticles)

    bool animationsTriggered = false;
    bool loopAnimationsStarted = false;
    // Follows the same rule as the other kinds' loop handlers: null when nothing is held, and not
    // owned by this class.
    OrvelEngine::IAudioSourceHandler* audioHandler = nullptr;
};

}  // namespace Brinmoor
