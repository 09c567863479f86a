/// A factory's animated cut-away in the factory menu: a belt carries pictures of the required materials into the
/// machine, the machine works, and a second belt carries the product into the packing room. The belts move only as
/// the clips say: their events call the `anim_` methods, which choose the pictures, and each kind (Smelt, Forge, ...)
/// decides from the count of pictures set which of its later stages and effects start.
#pragma once

#include "game/core/resources/CConfigAudioClip.h"
#include "game/production/ui/animations/CMenuFactoryMaterialInProduction.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace Platform {
class Animator;
class Image;
class RectTransform;
class Sprite;
class UiParticles;
}  // namespace Platform

namespace Brinmoor {

class CAudioController;
class CPlayerDataFactoryDecorator;
class CUiMenuFactoryFinalMaterialSlotsController;
class CUiMenuFactoryIdleParticles;
class CUiMenuFactoryMaterialMakeSoundsBase;

class CUiMenuFactoryMaterialMakeAnimationBase : public Platform::Component {
public:
    /// The pictures of one production: the recipe's required materials in its order, and the product.
    class CMaterialInProductionData {
    public:
        explicit CMaterialInProductionData(CMenuFactoryMaterialInProduction material);

        /// Belt slot `index` goes round the recipe.
        const std::shared_ptr<Platform::Sprite>& GetSpriteOfRequiredMaterial(int index) const;
        const std::shared_ptr<Platform::Sprite>& GetSpriteOfFactoryMaterial() const { return factoryMaterialSprite; }
        void SetMaterialSprites();

        const CMenuFactoryMaterialInProduction MaterialInProduction;

    private:
        std::vector<std::shared_ptr<Platform::Sprite>> requiredMaterialsSprites;
        std::shared_ptr<Platform::Sprite> factoryMaterialSprite;
    };

    void Construct(CAudioController* audioController) { audio = audioController; }

    virtual void Init();
    /// `isInitialSet`: the production was running already when it came into view; otherwise it has just begun.
    virtual void StartAnimation(const CMenuFactoryMaterialInProduction& materialInProduction,
                                CPlayerDataFactoryDecorator& factory, bool isInitialSet);
    /// The shown production ended or changed.
    virtual void Clear();
    /// The cut-away comes into view or goes out of it.
    virtual void SetActive(bool state);
    virtual void anim_SetSpriteOnBeltToMachine(int index);
    virtual void anim_SetSpriteOnBeltToPackingRoom(int index);
    virtual void EnableParticles(bool state) = 0;

    /// Where a started ticket flies to: the narrow screens' point unless the screen is wider than 1.59 to 1.
    Platform::RectTransform* StartPoint() const;
    Platform::RectTransform* FinalMaterialsQueueStartPoint() const { return finalMaterialsQueueStartPoint.Get(); }
    Platform::RectTransform* FinalMaterialsQueueWrapper() const { return finalMaterialsQueueWrapper.Get(); }
    void SetMaxSlotsCount(int queueSlots);
    /// Fills both belts at once, unless a picture was set already.
    void MakeFactoryFullyActive();
    void anim_EnablePackingRoomAnimation();
    void anim_EnableOutgoingMaterials();

    static void RunParticle(Platform::UiParticles* particle, bool state);
    void RunAnimation(const std::string& parameterId, bool state);

    const CMaterialInProductionData* MaterialInProductionData() const {
        return materialInProductionData ? &*materialInProductionData : nullptr;
    }
    int MaterialsSetCounter = 0;
    bool IsProductionActive = false;
    bool ProductionContinues = false;
    bool AnimateOutgoingMaterials = false;
    bool AnimatePackingRoom = false;
    bool InputMaterialsStoppedBeforeEndOfProduction = false;
    bool OutputMaterialsStoppedBeforeEndOfProduction = false;

protected:
    /// The factory exists, has a material in process and room for it once done.
    bool ProductionStillRuns() const;
    /// The factory exists, has no room for finished materials and has something queued.
    bool IsBlocked() const;
    /// Whether the stored factory still makes something.
    bool HasMaterialInProcess() const;
    void SetAllMaterialsOnBelts();
    void SetIdleParticles(bool deactivate);
    void SetActiveAnimations(bool state);
    void EnableAudioForProduction(bool state);
    void StopSounds();
    void Cleanup();
    /// A one-shot of the game's audio; null without it.
    OrvelEngine::IAudioSourceHandler* PlaySound(EAudioSound sound);
    /// A loop whose handle the caller keeps; null without audio.
    OrvelEngine::IAudioSourceHandler* PlayLoop(EAudioSound sound);

    Platform::Animator& Anim() const { return *anim; }
    size_t MaterialsOnBeltToMachineCount() const { return MaterialsOnBeltToMachine.size(); }
    CUiMenuFactoryMaterialMakeSoundsBase* Sounds() const { return sounds.Get(); }
    CPlayerDataFactoryDecorator* ActiveFactoryData() const { return activeFactoryData.Get(); }

private:
    Platform::OptionalRef<Platform::RectTransform> startPoint;
    Platform::OptionalRef<Platform::RectTransform> startPointLowAspectRatio;
    Platform::OptionalRef<Platform::RectTransform> finalMaterialsQueueStartPoint;
    Platform::OptionalRef<Platform::RectTransform> finalMaterialsQueueWrapper;
    std::vector<Platform::Ref<Platform::Image>> MaterialsOnBeltToMachine;
    std::vector<Platform::Ref<Platform::Image>> MaterialsOnBeltToPackingRoom;
    Platform::OptionalRef<CUiMenuFactoryFinalMaterialSlotsController> finalMaterialSlotsController;
    Platform::OptionalRef<CUiMenuFactoryIdleParticles> idleParticles;
    Platform::OptionalRef<CUiMenuFactoryMaterialMakeSoundsBase> sounds;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationBase, Platform::Component, startPoint, startPointLowAspectRatio,
              finalMaterialsQueueStartPoint, finalMaterialsQueueWrapper, MaterialsOnBeltToMachine,
              MaterialsOnBeltToPackingRoom, finalMaterialSlotsController, idleParticles, sounds)

    CAudioController* audio = nullptr;
    Platform::Ref<Platform::Animator> anim;
    OrvelEngine::IAudioSourceHandler* factoryProductionAudio = nullptr;
    std::optional<CMaterialInProductionData> materialInProductionData;
    Platform::Ref<CPlayerDataFactoryDecorator> activeFactoryData;
};

}  // namespace Brinmoor
