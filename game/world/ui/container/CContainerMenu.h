/// The reward of a waste container (global menu `ContainerReward`): a homeless character stands by the open
/// container, and the menu first shows every reward that the container's preset can give. After an advert (or a
/// press, for a container that needs none) the boxes leap out, the player picks one, and it always holds the reward
/// that the server drew for the container; the others show the rest of the preset, and the reward is claimed. The
/// cancel button discards the container instead.
///
/// An opening claims or discards at most once: a second claim would take the next container's entry. A close that
/// neither claims nor discards (the back key in the showcase) leaves the container as it was, still standing.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/CSimplePool.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/world/ui/container/CContainerMenuRewardTemplate.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Regions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Node;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace ServerData {
struct CConfigStaticWasteContainerReward;
struct CConfigStaticWasteContainerRewardConfig;
}  // namespace ServerData

namespace Brinmoor {

class CAdButton;
class CAdsManagerFacade;
class CAnimaRenderer;
class CGameModeManager;
class CGradualTextEffectQuenta;
class CModifiedDataHandler;
class CPlayerDataAdsManager;
class CPlayerDataProgressManager;
class CPlayerDataRefreshUserManager;
class CPlayerDataWasteContainersManager;
class CRemoteConfigQuenta;
class CServerHits;
class CWasteContainerObject;
class IChallengesProgress;
struct CWasteContainerItem;

class CContainerMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr int boxCount = 3;
    static constexpr float offsetAnchoredPosForAdjacentRewards = 300;
    /// The title's background around its text, and the width from which it stops growing.
    static constexpr float titlePadding = 70;
    static constexpr float titleWideWidth = 900;
    static constexpr Platform::Vec2 titleWideSize{970, 120};
    static constexpr float boxDelayStep = 0.3f;
    static constexpr float buttonsFadeSeconds = 0.5f;
    static constexpr float smokeSeconds = 2;
    static constexpr float stopTalkingAfterTyping = 1;
    static constexpr float attentionPause = 1.6f;

    void Construct(CPlayerDataWasteContainersManager& containers, CPlayerDataProgressManager& progress,
                   CPlayerDataRefreshUserManager* refresh, IChallengesProgress* challenges, CPlayerDataAdsManager* ads,
                   CAdsManagerFacade* adsFacade, CServerHits* hits, CModifiedDataHandler* modifiedData,
                   CGameModeManager* modes, const CRemoteConfigQuenta* remoteConfig, CAnimaRenderer* character);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::ContainerReward); }
    /// Not while the advert is under way or the boxes are out.
    bool CanBeClosedByEscape() const override;

    /// True, and the container is the menu's, unless the menu holds another one.
    bool TrySetRewardForMenuToOpen(CWasteContainerObject& container, std::string spawnPositionName = {});
    /// Lets go of a container whose opening was refused; an open menu keeps its own.
    void ReleaseContainer();
    /// Claims the container's reward and closes, once an opening; `particleSource` is where the reward flies from.
    void ClaimReward(Platform::Tracked* particleSource);
    /// The cancel button: discards the container and closes, once an opening.
    void SkipReward();

    /// A box was picked.
    void OnRewardChosen(CContainerMenuRewardTemplate& chosen);
    /// The picked box takes the reward that the server drew.
    void SetWiningReward(CContainerMenuRewardTemplate& chosen);
    /// The boxes not picked show the preset's other rewards, shuffled.
    void RevealOtherRewards();

    CWasteContainerObject* ActiveContainerObject() const { return activeContainer; }
    bool RewardIsChosen() const { return rewardIsChosen; }
    bool IsAdFree() const;
    bool IsGivingReward() const { return isGivingReward; }
    /// The boxes out of the pool, in pool order.
    const std::vector<CContainerMenuRewardTemplate*>& Boxes() const;
    /// The advert button's success, also for a test that plays no advert.
    void StartRevealRewardPhase();
    /// The advert button's failure: back to the showcase.
    void OnAdFailed();
    CAdButton* AdButton() const { return adButton.Get(); }
    /// The region by which rewards are scaled.
    ServerData::ERegion RewardRegion() const;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

private:
    const ServerData::CConfigStaticWasteContainerRewardConfig* Preset() const;
    void SetRewardsAndButtons();
    void OnAdButtonPressed();
    /// The advert button's nudge every few seconds while the showcase waits.
    void StartAttention();
    void StopAttention();
    void SetTitle(std::string_view key, bool type);
    void TypeTitle();
    void StopTalking();
    void SetButtonsShown(bool shown);
    void SetInformationLine();
    void HandleDailyReset();
    void AddWorldInputLock();
    void RemoveWorldInputLock();
    Platform::Vec2 ContainerPositionIn(const Platform::RectTransform& space) const;

    Platform::Ref<CContainerMenuRewardTemplate> rewardTemplate;
    Platform::OptionalRef<Platform::Image> homelessImage;
    Platform::OptionalRef<CGradualTextEffectQuenta> gradualTitleText;
    Platform::OptionalRef<Platform::RectTransform> titleRect;
    Platform::OptionalRef<Platform::CanvasGroup> buttonsGroup;
    Platform::Ref<CAdButton> adButton;
    Platform::Ref<Platform::Button> cancelButton;
    Platform::Ref<Platform::RectTransform> containerRect;
    Platform::OptionalRef<Platform::ParticleSystem> smokeParticles;
    Platform::OptionalRef<Platform::Node> rewardInformationHolder;
    Platform::OptionalRef<Platform::Text> rewardInformationText;
    COMPONENT(CContainerMenu, CMenuQuentaBase, rewardTemplate, homelessImage, gradualTitleText, titleRect, buttonsGroup,
              adButton, cancelButton, containerRect, smokeParticles, rewardInformationHolder, rewardInformationText)

    CPlayerDataWasteContainersManager* containers = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataRefreshUserManager* refresh = nullptr;
    IChallengesProgress* challenges = nullptr;
    CPlayerDataAdsManager* ads = nullptr;
    CAdsManagerFacade* adsFacade = nullptr;
    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedData = nullptr;
    CGameModeManager* modes = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    CAnimaRenderer* character = nullptr;
    /// From the opening to the closing: the character's renderer is shared, and once this menu has closed another
    /// menu may show its own figure on it, which this one's talking must leave alone.
    bool holdsCharacter = false;
    std::unique_ptr<OrvelEngine::CSimplePool<CContainerMenuRewardTemplate>> rewards;
    Platform::Vec2 firstBoxPosition{0};
    Platform::Vec2 defaultAdButtonPosition{0};
    Platform::Vec2 freeAdButtonPosition{0};
    bool canRewardBeFree = false;
    bool isGivingReward = false;
    bool revealStarted = false;
    bool rewardIsChosen = false;
    bool rewardSettled = false;
    bool holdsWorldLock = false;
    CWasteContainerObject* activeContainer = nullptr;
    std::string activeSpawnPositionName;
    const CWasteContainerItem* currentReward = nullptr;
    OrvelEngine::IAudioSourceHandler* fliesLoop = nullptr;
    OrvelEngine::CListening listening;
    Platform::Sequence buttonsFade;
    Platform::Sequence attention;
    Platform::Sequence talkStop;
    Platform::Sequence smokeStop;
};

}  // namespace Brinmoor
