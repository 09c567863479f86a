/// One contract's card: who wants what, how much of it is still to go, what it pays, and the buttons that collect,
/// show the final reward or discard it. In the contracts menu it is a pooled item of a tab's list, marks what the
/// player has looked at as seen, and takes the player to the contract on the map when tapped; the dispatch menu shows
/// one as its header, without buttons or animations.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/contracts/ui/CContractsMenuItemParts.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectMask;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
class CTweener;
}  // namespace OrvelEngine

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CContractsMenu;
class CContractsMenuItem;
class CContractsMenuItemRewardsPool;
class CContractsMenuTabContentPoolHandler;
class CGameModeManager;
class CMenuManagerGlobal;
class CPlainTextHintBubble;
class CSimpleInfoButton;
class CPlayerDataContractsManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CPlayerDataLeagueManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;
class CPlayerDataWeekendMiniEventManager;
class CPulseController;
struct SDispatcherItemPrototype;

/// A card's entry in a tab's list: a held contract, or the placeholder of a slot whose contract has left and whose
/// replacement has not come yet. Entries are remade on every refresh; the card that shows one is kept in a slot that
/// every copy of the entry shares, so that the list can find the card on screen.
class CContractsMenuItemData : public CUiPoolData {
public:
    CContractsMenuItemData(CContractDecoratorPtr decorator, CContractsMenuTabContentPoolHandler* poolHandler,
                           bool isUnlocked, int unlockLevel, bool isContractMenuItem);
    /// A placeholder of the slot of `discardedContractId`, in the contracts menu.
    CContractsMenuItemData(std::string discardedContractId, bool isWaitingForActivation);

    void SetAnimationDelay(float seconds) { AnimationDelay = seconds; }
    void SetIsReplacementOfFinishedContract(bool state) { *replacing = state; }
    bool ReplacingFinishedNonStoryContract() const { return *replacing; }
    /// The card that shows this entry now, or null.
    CContractsMenuItem* AssignedMenuItem() const;
    void SetAssignedMenuItem(CContractsMenuItem* item) const;

    std::string ContractId;
    bool IsUnlocked = false;
    /// The story contract's opening level, -1 for other contracts.
    int UnlockLevel = -1;
    bool IsContractMenuItem = true;
    bool IsWaitingForActivation = false;
    float AnimationDelay = 0;
    CContractsMenuTabContentPoolHandler* PoolHandler = nullptr;
    CContractDecoratorPtr ContractDecorator;

private:
    std::shared_ptr<Platform::Ref<CContractsMenuItem>> assigned = std::make_shared<Platform::Ref<CContractsMenuItem>>();
    std::shared_ptr<bool> replacing = std::make_shared<bool>(false);
};

class CContractsMenuItem final : public Platform::Component,
                                 public IUiPooledLayoutObject<CContractsMenuItemData>,
                                 public IContractMaterialChanged,
                                 public IContractRemoved,
                                 public IContractUnlocked,
                                 public OrvelEngine::IMenuPartOpenEnd,
                                 public OrvelEngine::IMenuPartCloseStart {
public:
    NESTED_ENUM(EMainActionButtonState, None = 0, Collect = 1, FinalReward = 2, Back = 3, Skip = 4);

    /// The bar never fills beyond this before the contract is done.
    static constexpr float MAXProgressBarValueNotFinished = 0.98f;
    static constexpr float storySeenSeconds = 0.5f;
    static constexpr float otherSeenSeconds = 1.5f;
    static constexpr float labelSeconds = 1.0f;
    /// Where a replacement's body starts its rise, below the card.
    static constexpr float initialAnchoredPositionYToActiveContract = -665;
    /// The final reward's fades, and the resize of the rewards' background and title that goes with them.
    static constexpr float finalRewardFadeSeconds = 0.3f;
    static constexpr float rewardsResizeSeconds = 0.5f;
    /// What the rewards' background grows by while the final reward is shown.
    static constexpr float finalRewardExtraHeight = 130;
    /// A replacement's body rises into the card; the customer's picture leaves the mask a little after the start.
    static constexpr float revealSeconds = 0.5f;
    static constexpr float revealCustomerMaskedSeconds = 0.2f;

    /// The managers that the menus' container holds; the dispatch menu's card gets the same.
    void Construct(CGameModeManager& gameModeManager, CMenuManagerGlobal& menuManagerGlobal,
                   CPlayerDataContractsManager& contractsManager, CPlayerDataDispatchersManager& dispatchersManager,
                   CPlayerDataVehiclesManager& vehiclesManager, CPlayerDataProgressManager& progressManager,
                   CPlayerDataMaterialsManager& materialsManager, CPlayerDataLeagueManager& leagueManager,
                   const ServerData::ITimeProvider& serverTime,
                   CPlayerDataWeekendMiniEventManager* weekendMiniEventManager, CPlainTextHintBubble* hintBubble);

    // The pooled list's item.
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CContractsMenuItemData& data) override;
    Platform::RectTransform& GetTransform() override;

    /// The dispatch menu's header: no buttons, no lock, no animations; `rewardList` is the contracts menu's pop-up.
    void InitDispatchMenu(CContractsMenu* contractsMenu);

    /// Null for a placeholder or an unbound card.
    const CContractDecoratorPtr& ContractData() const;
    const std::optional<CContractsMenuItemData>& ItemData() const { return menuItemData; }
    bool ContractActivationInProgress() const { return contractActivationInProgress; }
    Platform::RectTransform* MainActionButtonRT() const;
    Platform::RectTransform* GoToButtonRectTransform() const;
    Platform::RectTransform* MaterialImageRT() const { return material ? material->MaterialIcon() : nullptr; }

    void ShowItem(bool state);
    void SetBottomButtons();
    void SetFinished(bool progressBarDone);
    void ShowFinalReward();
    void ShowRewards(bool animate);
    /// Warehouse material that the dispatch menu sends has reached the card.
    void OnParticleEmitted();
    /// The slot's contract comes into the card from below; from the placeholder's offers.
    void ActivateContract(bool adUsed, Platform::RectTransform* particleSourceExplosion, bool timerEnded);

    // What the tab list asks of the card on screen.
    void SetStartPulse() { startPulse = true; }
    bool IsPulseTweenActive() const { return startPulse || pulseSequence.IsRunning(); }
    void DoPulse(float initialWaitingInterval);
    void DoPulseDiscardButton(float initialWaitingInterval);
    void CleanupContractPulseSequence();

    // The menu's taps, public for the tab list's hint arrows and for tests.
    void GetPlayerToContractInWorld();
    void OnMainActionButtonClicked();

    void OnContractMaterialChanged(const std::string& contractId, int materialCarried) override;
    void OnContractRemoved(const CContractDecoratorPtr& removedContract) override;
    void OnContractUnlocked(const std::string& contractId) override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;

    CPlayerDataContractsManager& ContractsManager() const { return *contractsManager; }
    CPlayerDataMaterialsManager& MaterialsManager() const { return *materialsManager; }
    CPlayerDataProgressManager& ProgressManager() const { return *progressManager; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menuManagerGlobal; }
    const ServerData::ITimeProvider& ServerTime() const { return *serverTime; }
    /// The contracts menu's, null for a header without the menu.
    CPulseController* PulseController() const;

protected:
    void OnDestroy() override;

private:
    bool IsMenuMode() const { return !menuItemData || menuItemData->IsContractMenuItem; }
    bool IsFinished() const;
    void Cleanup();
    void SetContractState();
    void SetCustomer();
    void SetStoryProgress();
    void SetAcceptedTransport();
    void SetRarity();
    void SetRegion();
    void SetTextUnderMaterial();
    void SetFirstInfoLine();
    void SetTimeBeforeCompletion();
    Platform::Routine CountDown(int64_t completionTime);
    void WriteTimeLine(int64_t completionTime);
    void SetMainActionButton();
    void SetGoToButton();
    void SetNewContractLabel();
    void StartSeenTimerWhenVisible();
    Platform::Routine SeenTimer(float seconds);
    void StopSeenTimer();
    /// The label grows and fades once the contract counts as seen.
    Platform::Routine AnimateLabelOfNewContract();
    void OnFinalRewardShown(bool state, bool animate);
    void FadeCanvas(Platform::CanvasGroup* group, float alpha, Platform::Action completed);
    void SetRewardsTitle(bool finalRewardShown, Platform::Action onComplete);
    void SetRewardsTitleBg(float duration);
    void CleanupFinalRewards();
    void SetFinalReward();
    void SetFinalRewardBgVisual();
    Platform::Routine RecalculateLayoutGroupsPositions();
    void SetActiveLayoutGroups(bool state);
    Platform::Routine Pulse(float wait, Platform::Node& target);
    /// Drops the card in from above; with a contract that just came, only its own card.
    void AnimateDropIn(float animationDelay);
    /// The contract that takes a collected one's slot rises into the card from below.
    void AnimateShowContractOnReplacement();
    void AnimateContractActivation();
    Platform::Routine Reveal();
    void FinishReveal();
    void SetGraphicsMaskable(bool state);
    void SetRevealMasks(bool state);
    void RememberDefaultSizes();
    /// How the server made the contract, for designers' builds only.
    void SetDebugLabel();
    void EndAnimations();
    void ReportSeen();
    void GoToContractInWorld();
    void LoadWorldAtContract();
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void OnWarehouseMaterialChanged(ServerData::EMaterialId id);
    void OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher, const SDispatcherItemPrototype& prototype);
    void OnLeagueLocks();
    bool IsLeagueAboutToEnd() const;
    std::string InfoLine(std::string_view labelKey, std::string_view value, bool insufficient) const;

    Platform::Ref<Platform::Node> holder;
    Platform::OptionalRef<Platform::Image> customerBg;
    Platform::OptionalRef<Platform::Image> customerImage;
    Platform::OptionalRef<Platform::RectTransform> customerHeadMaskRT;
    Platform::OptionalRef<Platform::Node> transportTypeIconsHlg;
    Platform::OptionalRef<Platform::Node> airplaneIcon;
    Platform::OptionalRef<Platform::Node> trainIcon;
    Platform::OptionalRef<Platform::Node> shipIcon;
    Platform::OptionalRef<Platform::Node> truckIcon;
    Platform::OptionalRef<Platform::Text> regionIcon;
    std::vector<Platform::Ref<Platform::Image>> rarities;
    Platform::Ref<CContractsMenuItemMaterial> material;
    Platform::OptionalRef<Platform::RectTransform> backgroundRT;
    Platform::OptionalRef<Platform::CanvasGroup> infoAboutMaterialCg;
    Platform::OptionalRef<Platform::CanvasGroup> materialFinishedTextCg;
    Platform::OptionalRef<Platform::Text> textUnderMaterial1;
    Platform::OptionalRef<Platform::Text> textUnderMaterial2;
    Platform::OptionalRef<Platform::CanvasGroup> finalRewardCg;
    Platform::OptionalRef<Platform::CanvasGroup> vehicleFinalRewardCg;
    Platform::OptionalRef<Platform::CanvasGroup> factoryFinalRewardCg;
    Platform::OptionalRef<Platform::Image> finalRewardImage;
    Platform::OptionalRef<Platform::Image> finalRewardFactoryMaterialImage;
    /// Names the material that the building of the final reward makes.
    Platform::OptionalRef<CSimpleInfoButton> finalRewardFactoryInfoButton;
    Platform::OptionalRef<Platform::Image> finalRewardVehicleRarity;
    Platform::OptionalRef<Platform::Text> finalRewardVehicleRarityText;
    Platform::OptionalRef<Platform::Text> finalRewardVehicleInitialCapacity;
    Platform::OptionalRef<Platform::Text> finalRewardVehicleMaxCapacity;
    Platform::OptionalRef<Platform::Text> finalRewardName;
    Platform::OptionalRef<Platform::Text> rewardsTitleText;
    Platform::OptionalRef<Platform::RectTransform> rewardsTitleRT;
    Platform::OptionalRef<Platform::RectTransform> rewardsBgRT;
    Platform::OptionalRef<Platform::Image> rewardsBgImage;
    Platform::Ref<CContractsMenuItemRewardsPool> rewardsPool;
    Platform::OptionalRef<Platform::Node> labelOfNewContractTransform;
    Platform::OptionalRef<Platform::CanvasGroup> labelOfNewContractCg;
    Platform::OptionalRef<CContractsMenuItemLocked> lockedGraphics;
    Platform::OptionalRef<Platform::Text> storyContractProgressText;
    Platform::OptionalRef<Platform::CanvasGroup> activeContractCg;
    Platform::OptionalRef<CContractsMenuItemUnavailable> unavailableVisual;
    Platform::OptionalRef<CContractsMenuItemBackground> backgroundVisual;
    Platform::OptionalRef<Platform::RectMask> bgMask;
    Platform::OptionalRef<Platform::Image> bgMaskImage;
    Platform::OptionalRef<Platform::Button> mainActionButton;
    Platform::OptionalRef<Platform::CanvasGroup> mainActionButtonCg;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> mainActionButtonMI;
    Platform::OptionalRef<Platform::Node> mainActionButtonCollectTextObject;
    Platform::OptionalRef<Platform::Node> mainActionButtonFinalRewardTextObject;
    Platform::OptionalRef<Platform::Node> mainActionButtonBackTextObject;
    Platform::OptionalRef<Platform::Node> mainActionButtonSkipTextObject;
    Platform::OptionalRef<Platform::Node> goToButtonVisual;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> goToButtonMi;
    Platform::OptionalRef<Platform::Button> backgroundButton;
    Platform::OptionalRef<OrvelEngine::CTweener> collectButtonTweener;
    Platform::OptionalRef<CContractsMenuItemWeekendEventVisuals> weekendEventVisuals;
    Platform::OptionalRef<Platform::Text> debugLabel;
    COMPONENT(CContractsMenuItem, Platform::Component, holder, customerBg, customerImage, customerHeadMaskRT,
              transportTypeIconsHlg, airplaneIcon, trainIcon, shipIcon, truckIcon, regionIcon, rarities, material,
              backgroundRT, infoAboutMaterialCg, materialFinishedTextCg, textUnderMaterial1, textUnderMaterial2,
              finalRewardCg, vehicleFinalRewardCg, factoryFinalRewardCg, finalRewardImage,
              finalRewardFactoryMaterialImage, finalRewardFactoryInfoButton, finalRewardVehicleRarity,
              finalRewardVehicleRarityText, finalRewardVehicleInitialCapacity, finalRewardVehicleMaxCapacity,
              finalRewardName, rewardsTitleText, rewardsTitleRT, rewardsBgRT, rewardsBgImage, rewardsPool,
              labelOfNewContractTransform, labelOfNewContractCg, lockedGraphics, storyContractProgressText,
              activeContractCg, unavailableVisual, backgroundVisual, bgMask, bgMaskImage, mainActionButton,
              mainActionButtonCg, mainActionButtonMI, mainActionButtonCollectTextObject,
              mainActionButtonFinalRewardTextObject, mainActionButtonBackTextObject, mainActionButtonSkipTextObject,
              goToButtonVisual, goToButtonMi, backgroundButton, collectButtonTweener, weekendEventVisuals, debugLabel)

    CGameModeManager* gameModeManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CPlayerDataDispatchersManager* dispatchersManager = nullptr;
    CPlayerDataVehiclesManager* vehiclesManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPlayerDataLeagueManager* leagueManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CPlayerDataWeekendMiniEventManager* weekendMiniEventManager = nullptr;
    CPlainTextHintBubble* hintBubble = nullptr;
    CContractsMenu* contractsMenu = nullptr;

    std::optional<CContractsMenuItemData> menuItemData;
    EMainActionButtonState mainActionButtonState = EMainActionButtonState::None;
    bool isFinalRewardShown = false;
    bool isAnimationBetweenFinalRewardAndRewardsComplete = true;
    bool contractActivationInProgress = false;
    bool isProcessingButtonAction = false;
    /// On while the card shows a contract; the contracts' observer list follows it.
    OrvelEngine::CListening listening;
    bool setAsSeen = false;
    bool startPulse = false;
    bool inited = false;
    bool headerMode = false;
    Platform::RoutineHandle countdown;
    Platform::RoutineHandle playerHadTimeToSeeContractTimer;
    Platform::RoutineHandle labelOfNewContractTweenSequence;
    Platform::RoutineHandle pulseSequence;
    Platform::RoutineHandle layoutRefresh;
    Platform::RoutineHandle dropAnimation;
    Platform::RoutineHandle contractActivationSequence;
    Platform::Vec2 defaultPos{};
    Platform::Vec2 revealEnd{};
    Platform::Vec2 rewardsTitleDefaultSizeDelta{};
    Platform::Vec2 rewardsBgDefaultSizeDelta{};
    Platform::Vec2 mainActionButtonDefaultSizeDelta{};
    bool listeningToScroll = false;
};

}  // namespace Brinmoor
