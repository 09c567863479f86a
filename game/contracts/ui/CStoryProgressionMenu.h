/// The story progression: the chain of goals that leads the player through the game, as a sideways list of cards
/// from the current goal up to the last one that the open regions allow, and a panel about the next region. A
/// finished goal is claimed from its card; the list then slides on to the next.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/base/EGameMode.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/StoryProgression.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace Platform

namespace ServerData {
struct CStoryProgressionRequirement;
}

namespace OrvelEngine {
class CTweener;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CPlayerDataCityManager;
class CPlayerDataContractsManager;
class CPlayerDataDispatchersManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPlayerDataStoryProgressionManager;
class CStoryProgressionMenu;
class IGoToActions;
class ISceneLoader;
class IGoToData;

struct CProgressionItemData : CUiPoolData {
    ServerData::EStoryProgressionTaskId Id = ServerData::EStoryProgressionTaskId::None;
};

class CStoryProgressionMenuPool final : public CUiPooledLayout<CProgressionItemData> {
    COMPONENT(CStoryProgressionMenuPool, CUiPooledLayout<CProgressionItemData>)
};

/// A padlock over every goal but the current one.
class CStoryProgressionMenuItemLock final : public Platform::Component {
public:
    void Set(bool state);
    Platform::Routine AnimateUnlock();
    bool IsLocked() const { return locked; }

private:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::OptionalRef<Platform::Node> padlock;
    COMPONENT(CStoryProgressionMenuItemLock, Platform::Component, canvasGroup, padlock)

    bool locked = false;
};

/// The first reward of a goal: a crate, or a currency with its amount on a background as wide as the amount.
class CStoryProgressionRewardVisual final : public Platform::Component {
public:
    /// Finds the amount's background, the nearest above the amount that fits itself to a text.
    void Init();
    /// The reward as it is paid to a player whose highest region is `region`.
    void Set(ServerData::ERewardId rewardId, ServerData::ERegion region);

private:
    Platform::Ref<Platform::Node> currencyCG;
    Platform::Ref<Platform::Image> currencyIcon;
    Platform::Ref<Platform::Text> currencyAmount;
    Platform::Ref<Platform::Node> crateCG;
    Platform::Ref<Platform::Image> crateIcon;
    COMPONENT(CStoryProgressionRewardVisual, Platform::Component, currencyCG, currencyIcon, currencyAmount, crateCG,
              crateIcon)

    OrvelEngine::CUiResizableTextBg* currencyAmountBg = nullptr;
};

/// The end of the list: the next region and how far the player's level is from it.
class CStoryProgressionLastTask final : public Platform::Component {
public:
    void Refresh(const CPlayerDataProgressManager& progress);
    bool IsShown() const { return Owner().IsActiveSelf(); }

private:
    Platform::OptionalRef<Platform::Slider> slider;
    Platform::OptionalRef<Platform::Text> sliderText;
    Platform::OptionalRef<Platform::Image> newRegionImage;
    Platform::OptionalRef<Platform::Text> onLevelText;
    Platform::OptionalRef<Platform::Text> title;
    COMPONENT(CStoryProgressionLastTask, Platform::Component, slider, sliderText, newRegionImage, onLevelText, title)
};

class CStoryProgressionMenuItem final : public Platform::Component, public IUiPooledLayoutObject<CProgressionItemData> {
public:
    void Construct(CPlayerDataStoryProgressionManager& storyProgressionManager, IGoToActions& goToController,
                   CMenuManagerGlobal& globalMenuManager, CGameModeManager& gameModeManager,
                   CPlayerDataProgressManager& progressManager, CPlayerDataDispatchersManager& dispatchersManager,
                   CPlayerDataContractsManager& contractsManager, CPlayerDataCityManager& cityManager,
                   CPlayerDataMaterialsManager& materialsManager);

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CProgressionItemData& data) override;
    Platform::RectTransform& GetTransform() override;

    void OnClaim();
    void OnGoto();
    /// A tap on a locked card that is already complete.
    void OnCardClicked();
    void Pulse();
    /// The claim button's attention pulse; switched off, it stops a frame later unless `immediately`.
    void SetPulseTween(bool state, bool immediately);
    bool IsClaimPulsing() const;
    /// The arrow that leads into this card from the previous one.
    Platform::CanvasGroup* ArrowIn() const { return arrowIn.Get(); }

    ServerData::EStoryProgressionTaskId Id() const { return id; }
    bool IsComplete() const { return complete; }
    bool IsWaitingClaimAnimation() const { return waitingClaimAnimation; }
    int Progress() const { return progressValue; }
    int RequirementValue() const { return requirementValue; }
    CStoryProgressionMenuItemLock& Lock() const { return *lockOverlay; }
    /// The go-to request for a requirement; null for one that has none.
    std::shared_ptr<const IGoToData> GoToRequest() const;

    /// What a goal's card shows as its progress: a reached population or warehouse goal shows as reached for as long as
    /// it stays so in the player's record, even when the city has shrunk since.
    static int ShownProgress(const ServerData::CStoryProgressionRequirement& requirement, bool active,
                             int recordedProgress, int targetProgress, int currentValue);

protected:
    void OnDestroy() override;

private:
    void OnGameModeChanged(EGameMode mode);
    void OnTasksUpdatedWhileWaiting();
    /// The claimed goal's crates have opened: the claim animates if the goals moved on, else the list is unlocked.
    void EndClaimWait();
    Platform::Routine ClaimAnimationLater(float seconds);
    Platform::Routine ClaimAnimation();
    Platform::Routine StopPulseLater();

    Platform::OptionalRef<Platform::Image> background;
    Platform::Ref<Platform::Text> title;
    Platform::OptionalRef<Platform::Text> content;
    Platform::Ref<Platform::Slider> slider;
    Platform::Ref<Platform::Text> sliderText;
    Platform::Ref<CStoryProgressionRewardVisual> rewardVisual;
    Platform::Ref<Platform::Button> goToButton;
    Platform::Ref<Platform::Button> claimButton;
    Platform::OptionalRef<Platform::CanvasGroup> arrowIn;
    Platform::Ref<CStoryProgressionMenuItemLock> lockOverlay;
    Platform::OptionalRef<OrvelEngine::CTweener> claimButtonTween;
    COMPONENT(CStoryProgressionMenuItem, Platform::Component, background, title, content, slider, sliderText,
              rewardVisual, goToButton, claimButton, arrowIn, lockOverlay, claimButtonTween)

    CPlayerDataStoryProgressionManager* storyProgression = nullptr;
    IGoToActions* goTo = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CGameModeManager* modes = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataCityManager* city = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CStoryProgressionMenu* parentMenu = nullptr;

    ServerData::EStoryProgressionTaskId id = ServerData::EStoryProgressionTaskId::None;
    std::shared_ptr<const ServerData::CStoryProgressionRequirement> requirement;
    std::vector<ServerData::ERewardId> rewards;
    int progressValue = 0;
    int requirementValue = 0;
    bool complete = false;
    bool waitingClaimAnimation = false;
    /// On while the card is in the list.
    OrvelEngine::CListening listening;
    Platform::RoutineHandle claimRoutine;
    Platform::RoutineHandle pendingPulseStop;
};

class CStoryProgressionMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataStoryProgressionManager& storyProgressionManager,
                   CPlayerDataProgressManager& progressManager, Platform::Container& diContainer,
                   ISceneLoader* sceneLoader);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::StoryProgression); }

    void PulseFirstItem(bool immediately);
    void SetItems();
    void LockRefresh(bool state);
    /// The list's part of a claim: the next goal comes to the front.
    void AnimateClaim();
    CStoryProgressionMenuItem* GetItemOnIndex(int index) const;

    const std::vector<CProgressionItemData>& Items() const { return poolData; }
    CStoryProgressionLastTask* LastTask() const { return lastTask.Get(); }

    /// The back key cannot close it while it waits out of sight.
    bool CanBeClosedByEscape() const override;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;

private:
    void OnTasksUpdated();
    /// A crate's opening takes the screen: the menu and its veil step aside and come back with the next mode.
    void OnLoadingStart(EGameMode mode);
    void OnDestroy() override;
    Platform::Routine ClaimSlide();
    /// Back to what the player scrolls: sideways only, springing back at the ends.
    void RestoreScrolling();

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<CStoryProgressionLastTask> lastTask;
    Platform::Ref<CStoryProgressionMenuPool> pool;
    COMPONENT(CStoryProgressionMenu, CMenuQuentaBase, closeButton, lastTask, pool)

    CPlayerDataStoryProgressionManager* storyProgression = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    Platform::Container* container = nullptr;
    ISceneLoader* scenes = nullptr;
    /// Switched off while a crate opens, to be switched on again as the player comes back.
    bool hiddenForCrate = false;
    std::vector<CProgressionItemData> poolData;
    bool refreshLocked = false;
    bool pulseFirstItem = false;
    OrvelEngine::CListening listening;
    Platform::RoutineHandle slide;
    /// The list's slide towards the next goal while a claim animates.
    Platform::Tween shiftTween;
    /// Where the list rests; a claim of the only goal drops it below and lets it rise again.
    std::optional<Platform::Vec3> listRestPosition;
};

}  // namespace Brinmoor
