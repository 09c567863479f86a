/// The menu that destroys stored units of a material to make room: the material with its stock, a row of buttons that
/// each destroy an amount, and a recycling machine into which the material's pictures fall and out of which scrap
/// flies. Each press takes the units from the stock at once; the presses go to the server together, at the latest as
/// the menu closes.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Curve.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <functional>
#include <set>
#include <vector>

namespace Platform {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
class IAudioSourceHandler;
}  // namespace OrvelEngine

namespace Brinmoor {

class CAudioController;
class CMenuDestroyMaterial;
class CPlayerDataMaterialsManager;
class CServerHits;
class CUiMaterialWrapper;

/// A button that destroys a fixed amount, dimmed while the stock is short of it.
class CMenuDestroyMaterialButton : public Platform::Component {
public:
    static constexpr float DimmedAlpha = 0.4f;

    /// Without a menu a press destroys nothing.
    void Init(int amount, CMenuDestroyMaterial* menu);
    virtual void Repaint(int currentAmount, ServerData::EMaterialId material);
    virtual void button_Destroy();

    bool IsInteractable() const { return isInteractable; }
    int Amount() const { return maxMaterialToDestroy; }
    /// The amount that the label shows, as the label has it.
    std::string Label() const;

protected:
    void OnDestroy() override;
    void Show(bool interactable, int shownAmount);

    Platform::Ref<Platform::Text> text;
    Platform::OptionalRef<Platform::Image> icon;
    Platform::OptionalRef<Platform::CanvasGroup> multiTint;
    COMPONENT(CMenuDestroyMaterialButton, Platform::Component, text, icon, multiTint)

protected:
    int maxMaterialToDestroy = 0;
    CMenuDestroyMaterial* destroyMaterialMenu = nullptr;
    bool isInteractable = false;
    Platform::Button* button = nullptr;
};

/// A button that destroys up to its amount: whatever is left, once the stock is above its minimum.
class CMenuDestroyMaterialButtonSpecial final : public CMenuDestroyMaterialButton {
public:
    void Repaint(int currentAmount, ServerData::EMaterialId material) override;
    void button_Destroy() override;

    int NextAmount() const { return modifiedMaterialToDestroy; }

private:
    int minMaterialAmount = 0;
    COMPONENT(CMenuDestroyMaterialButtonSpecial, CMenuDestroyMaterialButton, minMaterialAmount)

    int modifiedMaterialToDestroy = 0;
};

/// A picture that travels in a straight line, turning and scaling as it goes, and says when it has arrived.
class CMenuDestroyMaterialParticle final : public Platform::Component, public OrvelEngine::IMenuPartCloseEnd {
public:
    using Arrival = std::function<void(CMenuDestroyMaterialParticle&)>;

    void PoolInit();
    void Enable();
    void Disable(const Arrival& onDisabled);
    void OnMenuCloseEnd() override;
    /// A null sprite keeps the template's.
    void Execute(std::shared_ptr<Platform::Sprite> sprite, Platform::Vec3 start, Platform::Vec3 end, float duration,
                 Arrival arrived);

private:
    void OnUpdate() override;
    void OnDestroy() override { onComplete = nullptr; }

    Platform::Ref<Platform::Image> icon;
    Platform::Curve scaleCurve;
    COMPONENT(CMenuDestroyMaterialParticle, Platform::Component, icon, scaleCurve)

    Platform::Vec3 startPoint{};
    Platform::Vec3 endPoint{};
    float travelDuration = 1;
    float travelTime = 0;
    float rotation = 0;
    Arrival onComplete;
};

/// The recycling machine: its clips run on the animator's triggers, and the clip that opens the exit calls
/// `anim_EjectScrap`.
class CMenuDestroyMaterialAnimation final : public Platform::Component {
public:
    static constexpr float IntakeSeconds = 0.6f;
    static constexpr float FallSeconds = 0.75f;
    static constexpr float EjectSeconds = 0.3f;
    static constexpr float ScrapSeconds = 0.65f;
    static constexpr int MinScraps = 10;
    static constexpr int PooledParticles = 10;

    void Init(CMenuDestroyMaterial& menu, CAudioController* audio);
    void OnMenuOpenStart();
    void OnMenuCloseEnd();
    void AnimateDestroy(std::shared_ptr<Platform::Sprite> sprite, int amount);
    void anim_EjectScrap();

private:
    using Pool = std::vector<CMenuDestroyMaterialParticle*>;

    Platform::Routine IntakeEmission(std::shared_ptr<Platform::Sprite> sprite, int amount);
    Platform::Routine ScrapEjection(int count);
    CMenuDestroyMaterialParticle& Take(Pool& pool, const CMenuDestroyMaterialParticle& original);
    void OnRecyclatorSoundFinished(OrvelEngine::IAudioSourceHandler* handle);

    Platform::Ref<CMenuDestroyMaterialParticle> particleTemplate;
    std::vector<Platform::Ref<CMenuDestroyMaterialParticle>> scrapParticlesTemplate;
    Platform::Ref<Platform::Node> startPointTubeLeft;
    Platform::Ref<Platform::Node> startPointTubeRight;
    Platform::Ref<Platform::Node> startPointExitTop;
    Platform::Ref<Platform::Node> startPointExitBottom;
    Platform::Ref<Platform::Animator> anim;
    COMPONENT(CMenuDestroyMaterialAnimation, Platform::Component, particleTemplate, scrapParticlesTemplate,
              startPointTubeLeft, startPointTubeRight, startPointExitTop, startPointExitBottom, anim)

    CMenuDestroyMaterial* parentMenu = nullptr;
    CAudioController* audio = nullptr;
    Pool materialParticles;
    Pool scrapParticles;
    int outputScrapsCount = 0;
    int flyingMaterials = 0;
    int flyingScraps = 0;
    Platform::RoutineHandle intakeEmission;
    Platform::RoutineHandle scrapEjection;
    /// The machine's delayed steps of each press.
    std::vector<Platform::Tween> steps;
    std::set<OrvelEngine::IAudioSourceHandler*> playingSounds;
    OrvelEngine::IAudioSourceHandler* audioLoop = nullptr;
};

class CMenuDestroyMaterial final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// The amounts of the first four buttons.
    static constexpr int ButtonAmounts[] = {1, 10, 25, 100};

    void Construct(CPlayerDataMaterialsManager& materialsManager, CServerHits& serverHits, CAudioController* audio) {
        materials = &materialsManager;
        hits = &serverHits;
        audioController = audio;
    }

    int GetMenuId() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// Before the menu opens: the material that it shows and destroys.
    void InitOpening(ServerData::EMaterialId material);
    void Repaint();
    /// Destroys the units now and sends them with the next request.
    void EnqueueMaterialToDestroy(int amount);
    void button_CloseMenu();
    /// The material's large picture, which falls into the machine.
    std::shared_ptr<Platform::Sprite> MaterialSprite() const;

    ServerData::EMaterialId CurrentMaterial() const { return currentMaterial; }
    const std::vector<Platform::Ref<CMenuDestroyMaterialButton>>& Buttons() const { return destroyButtons; }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    std::vector<Platform::Ref<CMenuDestroyMaterialButton>> destroyButtons;
    Platform::Ref<CMenuDestroyMaterialAnimation> anim;
    Platform::Ref<CUiMaterialWrapper> materialIcon;
    Platform::Ref<Platform::Text> materialAmountText;
    Platform::OptionalRef<Platform::Text> materialNameText;
    Platform::OptionalRef<Platform::Button> closeButton;
    COMPONENT(CMenuDestroyMaterial, CMenuQuentaBase, destroyButtons, anim, materialIcon, materialAmountText,
              materialNameText, closeButton)

    CPlayerDataMaterialsManager* materials = nullptr;
    CServerHits* hits = nullptr;
    CAudioController* audioController = nullptr;
    ServerData::EMaterialId currentMaterial{};
};

}  // namespace Brinmoor
