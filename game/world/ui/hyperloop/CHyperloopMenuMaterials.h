/// The hyperloop menu's two lists: what the order asks for (a slot a material, with what the warehouse holds against
/// what is asked, a fill bar while the train is in the city, and a tap that asks for what is missing) and what it pays.
/// Both lists keep three slots made up front and show as many as the order has.
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CData.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Materials.h"

#include <memory>
#include <vector>

namespace Platform {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Brinmoor {

class CHyperloopMenu;
class CMultiImage;

/// One slot of either list: an icon that swaps with a short fade, and an amount.
class CHyperloopMenuMaterialsTemplateBase : public Platform::Component,
                                            public OrvelEngine::IMenuPartCloseStart,
                                            public OrvelEngine::IMenuPartCloseEnd {
public:
    /// Once, as the list makes the slot.
    virtual void PoolInit(CHyperloopMenu& menu);
    /// The wrappers of its texts.
    virtual void InitUiElements();
    void SetPosition(const Platform::RectTransform& anchor);
    virtual void Enable() { Owner().SetActive(true); }
    virtual void Disable() { Owner().SetActive(false); }
    void OnMenuCloseStart() override;
    void OnMenuCloseEnd() override {}

    /// Swaps the icon to `sprite`, fading out over `firstDuration` and back in; nothing when it was asked for last.
    void AnimateHideMaterial(bool animate, std::shared_ptr<Platform::Sprite> sprite, Platform::Action afterSet,
                             float firstDuration);
    const std::string& ValueText() const;
    Platform::RectTransform& Rect() const;
    bool IsQuestionMark() const { return activeSprite && activeSprite == questionMarkSprite; }

    Platform::Ref<Platform::Image> materialImage;
    OrvelEngine::CUiText materialValue;
    std::shared_ptr<Platform::Sprite> questionMarkSprite;

protected:
    DERIVED_FIELDS(CHyperloopMenuMaterialsTemplateBase, Platform::Component, materialImage, materialValue,
                   questionMarkSprite)

    CHyperloopMenu* parentMenu = nullptr;
    std::shared_ptr<Platform::Sprite> activeSprite;
    Platform::Tween iconSwapSequence;
};

/// What one required material stands at.
class CHyperloopMenuRequirementsTemplate final : public CHyperloopMenuMaterialsTemplateBase {
public:
    static constexpr Platform::Vec2 materialIconSize{180, 180};
    static constexpr float FillSeconds = 0.5f;
    static constexpr float PopSeconds = 0.5f;

    void PoolInit(CHyperloopMenu& menu) override;
    void OnMenuCloseStart() override;
    void OnMenuCloseEnd() override;

    void SetRequirement(ServerData::SMaterial material, int index, bool animate);
    /// The held amount against the required one, as the player's stock stands now.
    void RepaintMaterialRequirement(bool animate);
    bool HasEnoughMaterial() const { return currentTotal >= requiredMaterial.Value; }
    void OnClick();

    int RemainingMaterial() const { return remainingMaterial; }
    float Fill() const;
    bool IsFilling() const { return fillTween.IsActive(); }
    bool ShowsDone() const;
    bool ShowsInProgress() const;
    bool IsButtonEnabled() const;
    bool PlayedParticles() const { return playedParticles; }

    Platform::Ref<Platform::Image> materialBgImage;
    Platform::Ref<Platform::Image> materialAmountImage;
    Platform::Ref<Platform::Node> materialValueGraphics;
    Platform::Ref<Platform::Node> inProgressGraphics;
    Platform::Ref<Platform::Node> progressDoneGraphics;
    Platform::Ref<Platform::Button> button;
    Platform::OptionalRef<Platform::ParticleSystem> finishedProgressParticles;

private:
    void Complete(bool animate);
    void SetFinished(bool animate);
    void Pop(Platform::Node& graphic, bool in);

    COMPONENT(CHyperloopMenuRequirementsTemplate, CHyperloopMenuMaterialsTemplateBase, materialBgImage,
              materialAmountImage, materialValueGraphics, inProgressGraphics, progressDoneGraphics, button,
              finishedProgressParticles)

    ServerData::SMaterial requiredMaterial{};
    int requirementIndex = 0;
    int currentTotal = 0;
    int remainingMaterial = 0;
    bool playedParticles = false;
    Platform::Tween fillTween;
};

/// One rewarded material.
class CHyperloopMenuRewardsTemplate final : public CHyperloopMenuMaterialsTemplateBase {
public:
    void SetMaterial(ServerData::SMaterial material, bool animate, bool isHidden, bool isInitialSet);
    bool HasMaterialReward() const { return hasMaterialReward; }
    ServerData::SMaterial MaterialReward() const { return materialReward; }

    Platform::Ref<CMultiImage> rewardBgMi;
    Platform::OptionalRef<Platform::Node> glowObject;

private:
    COMPONENT(CHyperloopMenuRewardsTemplate, CHyperloopMenuMaterialsTemplateBase, rewardBgMi, glowObject)

    bool hasMaterialReward = false;
    ServerData::SMaterial materialReward{};
};

/// The pooled slots of one list, each laid at its anchor.
class CHyperloopMenuMaterialsBase : public Platform::Component {
public:
    static constexpr int MaxTemplates = 3;

    virtual void Init(CHyperloopMenu& menu);
    void AddNewItemToPool(int index);
    void ReturnItemToPool(int index);
    void ReturnAllItemsToPool();
    /// The slots shown, in the order of their anchors.
    const std::vector<CHyperloopMenuMaterialsTemplateBase*>& ActiveTemplates() const { return activeTemplates; }

    Platform::Ref<CHyperloopMenuMaterialsTemplateBase> templateItem;
    std::vector<Platform::Ref<Platform::RectTransform>> positions;

protected:
    DERIVED_FIELDS(CHyperloopMenuMaterialsBase, Platform::Component, templateItem, positions)

    CHyperloopMenu* parentMenu = nullptr;
    std::vector<CHyperloopMenuMaterialsTemplateBase*> activeTemplates;
    std::vector<CHyperloopMenuMaterialsTemplateBase*> pool;
};

class CHyperloopMenuRequirements final : public CHyperloopMenuMaterialsBase {
public:
    /// As many slots as the shown order asks for materials; at most three, the rest logged.
    void SetEnoughTemplates();
    void SetAllRequirements(bool animate);
    void SetRequirements(bool animate) {
        SetEnoughTemplates();
        SetAllRequirements(animate);
    }
    void RepaintMaterials(bool animate);
    bool AreAllRequirementsMet() const;
    int GetRequirementsNotMet() const;
    CHyperloopMenuRequirementsTemplate* Slot(int index) const;

private:
    COMPONENT(CHyperloopMenuRequirements, CHyperloopMenuMaterialsBase)
};

class CHyperloopMenuRewards final : public CHyperloopMenuMaterialsBase {
public:
    static constexpr float SlideSeconds = 0.5f;

    void Init(CHyperloopMenu& menu) override;
    void SetRewards(bool animateIcons, bool animateRewardWindow);
    /// Where each reward's pictures start when the rewards are claimed.
    CRewardsParticleSource GetRewardsParticleSource() const;
    CHyperloopMenuRewardsTemplate* Slot(int index) const;

    Platform::Ref<Platform::RectTransform> rewardsGraphics;

private:
    void DoMoveUp(bool animate);
    void SetRewardGraphics(bool animateIcons);

    COMPONENT(CHyperloopMenuRewards, CHyperloopMenuMaterialsBase, rewardsGraphics)

    Platform::Vec2 initialRewardsAnchoredPos{};
    bool initialOpening = false;
    Platform::Tween slideTween;
};

/// The heading over the requirements: what the next order will ask while the train is away, else what to bring.
class CHyperloopMenuRequirementsTitle final : public Platform::Component {
public:
    void Init(CHyperloopMenu& menu) { parentMenu = &menu; }
    void SetText();
    /// The pill behind the text follows the text's width.
    void SetBgSize();
    void Repaint() {
        SetText();
        SetBgSize();
    }

    OrvelEngine::CUiText text;
    Platform::Ref<Platform::RectTransform> bgRectTransform;

private:
    COMPONENT(CHyperloopMenuRequirementsTitle, Platform::Component, text, bgRectTransform)

    CHyperloopMenu* parentMenu = nullptr;
    Platform::Vec2 currentTextSize{};
};

}  // namespace Brinmoor
