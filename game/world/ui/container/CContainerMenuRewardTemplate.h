/// One box of the container menu. It shows a reward of the container's preset, leaps out of the container, floats
/// until the player picks a box, and reveals what it holds: the picked box always the reward that the server drew,
/// the others the rest of the preset.
#pragma once

#include "engine/core/CSimplePool.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Platform

namespace ServerData {
struct CConfigStaticWasteContainerReward;
}

namespace Brinmoor {

class CContainerMenu;
class CUiMaterialWrapperEvolutionGraphics;

class CContainerMenuRewardTemplate final : public Platform::Component,
                                           public OrvelEngine::ISimplePoolable,
                                           public OrvelEngine::ISimplePoolInitable {
public:
    static constexpr float fadeSeconds = 0.5f;
    static constexpr float jumpHeight = 200;
    static constexpr float levitationHeight = 25;
    static constexpr float raysTurnSeconds = 10;
    static constexpr float raysTurnSecondsRevealed = 5;
    /// How long the picked box lets the whole row be seen before it claims.
    static constexpr float pauseBeforeClaim = 2;

    void PoolInit() override;
    void Enable() override;
    /// Completes every running animation, which runs their ends, and hides the box.
    void Disable(Platform::Action onComplete) override;

    /// The showcase: the reward shown unpacked at `position`, the box hidden, the button off.
    void SetInitialState(CContainerMenu& menu, int index, const ServerData::CConfigStaticWasteContainerReward& reward,
                         Platform::Vec2 position);
    /// From the container's mouth to the box's own place, after `delay` seconds.
    void DoAnimateBoxRetrievalFromContainer(float delay, Platform::Vec2 containerPosition);
    /// Another box was picked: this one stops and settles.
    void OnDifferentRewardChosen();
    /// The box's button.
    void ChooseReward();
    /// The winning reward shows, then the rest of the row, then the claim.
    void DoShakeReward();
    /// A box that was not picked, opened on `reward`.
    void RevealAsNonWinning(const ServerData::CConfigStaticWasteContainerReward& reward);
    /// Shows the reward's picture and amount.
    void SetReward(const ServerData::CConfigStaticWasteContainerReward& reward);
    /// Fades the unpacked reward, as the advert is about to play.
    void FadeUnpackedReward(float target);

    bool IsChosen() const { return isChosen; }
    int TemplateIndex() const { return templateIndex; }
    const ServerData::CConfigStaticWasteContainerReward* ContainerReward() const { return containerReward; }
    Platform::Image* RewardIcon() const { return rewardIcon.Get(); }
    Platform::Button* PickButton() const { return button.Get(); }
    bool IsBoxShown() const;
    bool IsLevitating() const { return levitateSequence.IsActive(); }
    /// The shake, the reveal or the pause before the claim is under way.
    bool IsRevealing() const { return clickSequence.IsActive() || revealSequence.IsActive(); }

private:
    void StartLevitation();
    void StopLevitation(bool settle);
    void StartRays(float secondsPerTurn);
    void StopRays();
    void DoRevealReward();
    /// Fades `group` to `target`; any fade under way jumps to its end first.
    void DoFade(float target, Platform::CanvasGroup& group, Platform::Action onComplete, bool pauseAtEnd);
    void KillAll(bool complete);
    Platform::RectTransform& Rect() const;
    Platform::RectTransform& BoxRect() const;

    Platform::Ref<Platform::CanvasGroup> boxObject;
    Platform::Ref<Platform::Image> boxImage;
    Platform::OptionalRef<Platform::Node> boxGlow;
    Platform::OptionalRef<Platform::Image> boxGlowImage;
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::CanvasGroup> unpackedObject;
    Platform::Ref<Platform::Text> rewardValueText;
    Platform::Ref<Platform::Image> rewardIcon;
    Platform::OptionalRef<CUiMaterialWrapperEvolutionGraphics> evolutionStars;
    Platform::OptionalRef<Platform::Node> unpackedGlow;
    Platform::OptionalRef<Platform::Node> rays;
    Platform::OptionalRef<Platform::ParticleSystem> confetti;
    COMPONENT(CContainerMenuRewardTemplate, Platform::Component, boxObject, boxImage, boxGlow, boxGlowImage, button,
              unpackedObject, rewardValueText, rewardIcon, evolutionStars, unpackedGlow, rays, confetti)

    Platform::Vec2 defaultBoxPosition{0};
    Platform::Sequence fadeSequence;
    Platform::Sequence levitateSequence;
    Platform::Tween glowSequence;
    Platform::Tween raysSequence;
    Platform::Sequence moveSequence;
    Platform::Sequence clickSequence;
    Platform::Sequence revealSequence;
    Platform::Sequence nonWinningSequence;

    CContainerMenu* parentMenu = nullptr;
    bool isChosen = false;
    int templateIndex = 0;
    const ServerData::CConfigStaticWasteContainerReward* containerReward = nullptr;
};

}  // namespace Brinmoor
