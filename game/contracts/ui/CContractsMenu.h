/// The contracts menu: every contract the player holds, one tab per contract type (story, casual, VIP, league), each
/// a pooled list of cards that all tabs draw from one pool. Tabs other than the story's open with the player's level
/// and end with a panel that tells what opens the next slot. Only the tab on screen is rebuilt when a contract comes,
/// goes or changes; go-to requests that arrive while it opens wait for the end of the opening.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CListening.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/contracts/ui/CContractsMenuTabContentPoolHandler.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CContractsMenuRewardList;
class CMainMenu;
class CUiMarker;
class CGoToController;
class CHintArrowController;
class CInputController;
class CMenuManagerGlobal;
class IStartupQueueHighlight;
class CPlayerDataAdsManager;
class CPlayerDataContractsManager;
class CPlayerDataDispatchersManager;
class CPlayerDataProgressManager;
class CPlayerDataWeekendMiniEventManager;
class CPulseController;

/// A tab's panel, which names the contract type it holds.
class CContractsTabContent final : public CTabContent {
public:
    ServerData::EContractType ContractsType() const { return contractsType; }

private:
    ServerData::EContractType contractsType = ServerData::EContractType::Story;
    COMPONENT(CContractsTabContent, CTabContent, contractsType)
};

/// A tab's button: locked below its opening level, with the tab's count of contracts, or the count of those ready to
/// collect in place of it.
class CContractsTabButton final : public CTabButton, public IContractFullyTransported, public IContractRemoved {
public:
    /// The level from which the tab of `type` opens; 0 for one that is never locked.
    static int UnlockLevel(ServerData::EContractType type);

    /// Without the HUD there is no badge, though its value is still counted.
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataContractsManager& contractsManager,
                   CMainMenu* mainMenu);
    void Init(CTabMenuBase& menu, int index) override;
    void SetLocked() override;
    void SetState(ETabMenuState state) override;
    void ShowTooltipOnTabLocked() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;

    void RefreshMarker();
    /// The contracts of the tab that are ready to collect; 0 while the tab is locked.
    int UpdateMarker();
    void OnContractFullyTransported(const std::string& contractId) override;
    void OnContractRemoved(const CContractDecoratorPtr& removedContract) override;

    /// The badge on screen, null while none is.
    const CUiMarker* Marker() const { return marker; }

protected:
    void OnDestroy() override;

private:
    void OnLevelUp(int level);
    void OnContractChanged(const CContractDecoratorPtr& decorator, const CContractDataPrototype& prototype);
    void RecycleMarker();

    ServerData::EContractType contractType = ServerData::EContractType::Story;
    /// The count of the tab's contracts; the badge takes its place while some are ready.
    Platform::OptionalRef<Platform::Node> sumIcon;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> sumIconMi;
    Platform::OptionalRef<Platform::Node> numberGraphics;
    Platform::OptionalRef<Platform::Node> lockIconGraphics;
    Platform::OptionalRef<Platform::Node> markerHolder;
    Platform::OptionalRef<Platform::Image> tabImage;
    /// The number of the tab's contracts that are open to the player.
    Platform::OptionalRef<Platform::Text> countText;
    COMPONENT(CContractsTabButton, CTabButton, contractType, sumIcon, sumIconMi, numberGraphics, lockIconGraphics,
              markerHolder, tabImage, countText)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    CTabMenuBase* contractsMenu = nullptr;
    /// On while the tab is locked.
    OrvelEngine::CListening listeningToLevel;
    /// On while the menu is open: the count stays true while the tab's own list, hidden behind another tab, is not
    /// listening, as when a claimed level opens a story contract with the orders shown.
    OrvelEngine::CListening listeningToContracts;
    bool observing = false;
};

/// The coming-soon panel's face while a story contract opens the next slot: a button that goes to it.
class CContractsMenuComingSoonStoryContracts final : public Platform::Component {
public:
    void Init() { SetActive(false); }
    void SetActive(bool state);
    /// Where a hint arrow points.
    Platform::RectTransform* ButtonRectTransform() const;
    Platform::Graphic* ButtonTargetGraphic() const;

private:
    Platform::Ref<Platform::Image> goToButton;
    COMPONENT(CContractsMenuComingSoonStoryContracts, Platform::Component, goToButton)
};

/// The coming-soon panel's face once the tab holds all that the player's regions allow: the region that brings more.
class CContractsMenuComingSoonNewRegion final : public Platform::Component {
public:
    void Init() { SetActive(false); }
    void SetActive(bool state);
    void Set(ServerData::ERegion region);
    Platform::Graphic* ButtonTargetGraphic() const;

private:
    Platform::OptionalRef<Platform::Text> regionUnlockLevel;
    Platform::OptionalRef<Platform::Text> regionNumber;
    Platform::OptionalRef<Platform::Text> infoText;
    Platform::Ref<Platform::Image> regionImage;
    COMPONENT(CContractsMenuComingSoonNewRegion, Platform::Component, regionUnlockLevel, regionNumber, infoText,
              regionImage)
};

/// The end of a tab other than the story's: the story contract that opens the next slot, or the region that brings
/// more once this one is full.
class CContractsMenuComingSoon final : public Platform::Component {
public:
    void Construct(CGoToController& goToController) { goTo = &goToController; }
    void Init(CContractsMenuTabContentPoolHandler& poolHandler, Platform::RectTransform& parent,
              CPlayerDataProgressManager& progressManager, CPlayerDataContractsManager& contractsManager);
    void SetActive(bool state);
    void Repaint(bool maxCountInRegion, ServerData::EStoryContract storyContractToComplete);
    void Animate(float animationDelay);
    void GoToContract();
    void OnMenuCloseEnd() { SetActive(false); }

    ServerData::ERegion NextRegion() const { return nextRegion; }
    bool IsShown() const;
    Platform::RectTransform* GoToButtonRectTransform() const;
    /// The first region from `highest` on whose maximum exceeds the count of `highest`; `Region9` when none does.
    static ServerData::ERegion FindNextRegion(const CContractsMenuTabContentPoolHandler& list,
                                              ServerData::ERegion highest);

private:
    void FollowHighestRegion(ServerData::ERegion highest);

    Platform::Ref<Platform::Node> holder;
    Platform::Ref<CContractsMenuComingSoonStoryContracts> storyContracts;
    Platform::Ref<CContractsMenuComingSoonNewRegion> newRegion;
    Platform::OptionalRef<Platform::Button> buttonAction;
    COMPONENT(CContractsMenuComingSoon, Platform::Component, holder, storyContracts, newRegion, buttonAction)

    CGoToController* goTo = nullptr;
    CContractsMenuTabContentPoolHandler* pool = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    bool maxCountInRegion = false;
    ServerData::EStoryContract storyContract = ServerData::EStoryContract::None;
    ServerData::ERegion nextRegion = ServerData::ERegion::Region9;
    /// The highest open region that `nextRegion` was found for.
    ServerData::ERegion nextRegionAfter = ServerData::ERegion::None;
    Platform::Vec2 defaultPos{};
    Platform::RoutineHandle drop;
};

class CContractsMenu final : public CTabMenuBase,
                             public CMenuUnderlay::IUnderlayMenu,
                             public IContractAdded,
                             public IContractRemoved,
                             public IContractMaterialChanged {
public:
    /// Without the HUD or the input there is no main menu and no closing of the reward pop-up by a tap.
    void Construct(CPlayerDataContractsManager& contractsManager, CPlayerDataProgressManager& progressManager,
                   CMenuManagerGlobal& menuManagerGlobal, IStartupQueueHighlight* tutorialHighlight,
                   Platform::Container& diContainer, CPulseController& pulseController, CMainMenu* mainMenu,
                   CHintArrowController& hintArrowController, CPlayerDataDispatchersManager& dispatchersManager,
                   CGoToController& goToController, CInputController* inputController,
                   CPlayerDataAdsManager& adsManager, CPlayerDataWeekendMiniEventManager& weekendMiniEventManager);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Contracts); }
    /// Made with the global menus, so that go-to requests for contracts find their handler from the start.
    int GetPreloadLevel() const override { return AlwaysPreloadMenu; }
    bool CanBeClosedByEscape() const override;

    /// The refresh of the tab on screen.
    void Set(bool doAnimation, const CContractDecoratorPtr& removedContract,
             const std::optional<std::string>& replacedContractId);

    // Go-to entry points: at once when open, else at the end of the opening.
    void PointAtContracts(ServerData::EContractType contractType,
                          CContractsMenuTabContentPoolHandler::EPointAtTarget pointAtTarget,
                          ServerData::ERegion region);
    void PointAtContracts(ServerData::EContractType contractType, ServerData::ESpecialItemType specialItemType);
    void DoPulseContract(const std::string& contractId, ServerData::EContractType type);
    void DoPulseDiscard(ServerData::EContractType contractType);
    void SetTabToShowBeginningOfContracts();

    CContractsMenuTabContentPoolHandler* GetPoolHandler(ServerData::EContractType type) const;
    CContractsTabContent* GetTabContent(ServerData::EContractType type) const;
    Platform::RectTransform* GetFirstContractTransform() const;
    bool IsMenuOpenedOrClosing() const;

    void OnContractAdded(const std::string& contractId, const std::optional<std::string>& replacedId) override;
    void OnContractRemoved(const CContractDecoratorPtr& decorator) override;
    void OnContractMaterialChanged(const std::string& contractId, int materialCarried) override;

    bool DoAnimation() const { return doAnimation; }
    const CContractDecoratorPtr& NewAddedContract() const { return newAddedContract; }
    CContractsMenuRewardList* RewardList() const { return rewardList.Get(); }
    void SetNoStoryContractsShown(bool state);
    Platform::Container& DiContainer() const { return *container; }
    CHintArrowController& HintArrowController() const { return *hintArrows; }
    CPulseController* PulseController() const { return pulse; }
    CPlayerDataContractsManager& ContractsManager() const { return *contracts; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menus; }
    CMainMenu* MainMenu() const { return mainMenu; }
    CPlayerDataAdsManager& AdsManager() const { return *ads; }
    CInputController* InputController() const { return input; }

    /// Raised at every end of opening, for the go-to requests that wait for it.
    OrvelEngine::CEvent<> OnMenuOpenEnd;

protected:
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void OnTabsSwitched(int fromIndex, int toIndex) override;
    void OnDestroy() override;

private:
    void RunWhenOpened(std::function<void()> action);

    std::vector<Platform::Ref<CContractsMenuTabContentPoolHandler>> pools;
    Platform::Ref<Platform::Button> closeButton;
    Platform::OptionalRef<Platform::Node> noStoryContractsText;
    Platform::OptionalRef<CContractsMenuRewardList> rewardList;
    COMPONENT(CContractsMenu, CTabMenuBase, pools, closeButton, noStoryContractsText, rewardList)

    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CHintArrowController* hintArrows = nullptr;
    CPulseController* pulse = nullptr;
    CGoToController* goTo = nullptr;
    Platform::Container* container = nullptr;
    const IStartupQueueHighlight* highlight = nullptr;
    CMainMenu* mainMenu = nullptr;
    CInputController* input = nullptr;
    CPlayerDataAdsManager* ads = nullptr;
    CPlayerDataWeekendMiniEventManager* weekendMiniEvent = nullptr;
    bool showBeginningOfContracts = false;
    bool doAnimation = false;
    bool subscribed = false;
    CContractDecoratorPtr newAddedContract;
    std::vector<std::function<void()>> pendingActions;
};

}  // namespace Brinmoor
