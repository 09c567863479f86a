/*
 * Runs the contracts menu: its tabs, their buttons with badges, the panel that closes a list, and
 * the functions that open the menu or the discard dialog. Changes in the contracts manager reach
 * the menu and its tab buttons as callbacks; the menu answers through Set, which repaints the
 * active tab's pool and switches the others off, while a button recounts its own type. Requests
 * that need a finished layout, such as arrows and pulses, wait in pendingActions until the menu is
 * open. Construct has to come before Init, because Init already uses the managers it stores.
 */
#include "game/contracts/ui/CContractsMenu.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/CGoToHandlerContracts.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/overlays/CSkipMenu.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace Brinmoor {

using namespace Platform;
using ContractsUi::Audio;
using OrvelEngine::EMenuState;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetActiveObject;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::EContractType;
using ServerData::ERegion;

DEFINE_COMPONENT(CContractsTabContent)
DEFINE_COMPONENT(CContractsTabButton)
DEFINE_COMPONENT(CContractsMenuComingSoonStoryContracts)
DEFINE_COMPONENT(CContractsMenuComingSoonNewRegion)
DEFINE_COMPONENT(CContractsMenuComingSoon)
DEFINE_COMPONENT(CContractsMenu)

// --- the global manager's operations, which the menu registers

namespace {

// Tabs are indexed by the contract type's number minus one, so the order of the tabs has to follow
// the enum. None means that the caller does not care which tab shows, and `tab` is then left
// unused.
void OpenContractsMenu(CMenuManagerGlobal& menus, EContractType contractTypeTab, bool moveToTheStartOfContracts) {
    const int tab = int(contractTypeTab) - 1;
    // A menu already on screen is steered directly. The tab is switched first, because the scroll
    // to the beginning acts on whichever tab is current at that moment.
    if (CContractsMenu* menu = menus.GetExistingMenu<CContractsMenu>(int(EGlobalMenuId::Contracts));
        menu && menu->IsActive()) {
        if (contractTypeTab != EContractType::None)
            menu->SwitchTab(tab);
        if (moveToTheStartOfContracts)
            menu->SetTabToShowBeginningOfContracts();
        return;
    }
    // The callback captures plain values, so it does not depend on this function's frame still
    // being there when the menu arrives.
    menus.OpenMenu<CContractsMenu>(int(EGlobalMenuId::Contracts),
                                   Unowned([tab, contractTypeTab, moveToTheStartOfContracts](CContractsMenu* menu) {
                                       if (!menu)
                                           return;
                                       if (contractTypeTab != EContractType::None)
                                           menu->OverrideTabIndexOnMenuOpen(tab);
                                       if (moveToTheStartOfContracts)
                                           menu->SetTabToShowBeginningOfContracts();
                                   }),
                                   nullptr, true);
}

void OpenContractDiscardMenu(CMenuManagerGlobal& menus, const std::string& contractId,
                             CPlayerDataContractsManager& contracts) {
    // Whether the discard is free and how long until the next free one are read once, here, and
    // handed to the dialog as a snapshot.
    const SSkipMenuInputData data(contracts.IsNextDiscardFree(), contracts.GetRemainingTimeUntilFreeDiscard(),
                                  "ContractSkipMenu.AreYouSure", "SkipMenu.UpperTextContractSkip",
                                  "ConfirmHardCurrency.Contract.Speedup", ServerData::EAdType::DiscardContract,
                                  ERewardedVideoSource::DiscardContract, CPlayerDataContractsManager::discardPrice);
    CPlayerDataContractsManager* const manager = &contracts;
    // The id is captured by copy and the manager by pointer, since the answer can come long after
    // this function has returned. The manager therefore has to outlive the dialog. The skip is
    // requested only from the inner callback, once there is a result saying how it is paid for.
    menus.OpenMenu<CSkipMenu>(int(EGlobalMenuId::SkipMenu), Unowned([data, contractId, manager](CSkipMenu* menu) {
                                  if (!menu)
                                      return;
                                  menu->Set(data, Unowned([contractId, manager](SSkipMenuResult result) {
                                                if (CAudioController* audio = Audio())
                                                    audio->PlayClip(EAudioSound::Discard);
                                                manager->RequestContractSkip(contractId, result.AdUsed, result.HcUsed,
                                                                             CParticleSource(result.HcParticleSource));
                                            }));
                              }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenContractsMenu, OpenContractsMenu)
REGISTER_MENU_OPENER(SOpenContractDiscardMenu, OpenContractDiscardMenu)

// --- tab button

int CContractsTabButton::UnlockLevel(EContractType type) {
    // Zero stands for a type without a level gate in this table; SetLocked and the tooltip both
    // take their numbers from here, so the lock and its message agree.
    switch (type) {
    case EContractType::Casual: return 8;
    case EContractType::Vip: return 12;
    case EContractType::League: return 28;
    default: return 0;
    }
}

void CContractsTabButton::Construct(CPlayerDataProgressManager& progressManager,
                                    CPlayerDataContractsManager& contractsManager, CMainMenu* hud) {
    progress = &progressManager;
    contracts = &contractsManager;
    mainMenu = hud;
}

void CContractsTabButton::Init(CTabMenuBase& menu, int index) {
    contractsMenu = &menu;
    CTabButton::Init(menu, index);
    // Levels matter only to a locked tab, so an open one does not subscribe. The check of IsOn
    // keeps a repeated Init from adding a second listener.
    if (isLocked && !listeningToLevel.IsOn())
        listeningToLevel.Add(progress->OnLevelChanged, this, &CContractsTabButton::OnLevelUp);
}

void CContractsTabButton::OnDestroy() {
    CTabButton::OnDestroy();
    // `observing` is true exactly while the observer subscription is held, so a button destroyed
    // with its menu still open is taken off the manager's list, and one whose menu has closed is
    // not removed twice.
    if (observing && contracts)
        contracts->UnsubscribeFromContractsChange(*this);
    RecycleMarker();
}

void CContractsTabButton::OnLevelUp(int) {
    // The lock is worked out again before the state is chosen from it. For a Casual tab, reaching
    // level 8 makes 8 < 8 false, so the tab turns from Locked to Inactive and stops listening. The
    // active tab keeps the state it has.
    SetLocked();
    if (!IsActiveTab())
        SetState(isLocked ? ETabMenuState::Locked : ETabMenuState::Inactive);
    if (!isLocked)
        listeningToLevel.Stop();
}

void CContractsTabButton::SetLocked() {
    // A Vip tab is locked at level 11 and open at 12. A type other than Story whose level is 0
    // keeps whatever value isLocked already had.
    const int level = UnlockLevel(contractType);
    if (contractType == EContractType::Story)
        isLocked = false;
    else if (level > 0)
        isLocked = progress->Level() < level;
}

void CContractsTabButton::SetState(ETabMenuState state) {
    CTabButton::SetState(state);
    // The state's number is the picture's index, so the pictures of the icon have to stand in the
    // order of ETabMenuState.
    if (sumIconMi)
        sumIconMi->SetImage(int(state));
    const bool locked = state == ETabMenuState::Locked;
    if (numberGraphics)
        SetActiveObject(*numberGraphics, !locked);
    if (lockIconGraphics)
        SetActiveObject(*lockIconGraphics, locked);
    if (tabImage) {
        const CResources* const resources = CResources::Instance();
        // The table may leave the grey out; the accessor then makes the platform's own.
        std::shared_ptr<Material> grey =
            locked && resources && resources->ConfigMaterials() ? resources->ConfigMaterials()->UIGrayScale() : nullptr;
        // An unlocked tab passes null here, which replaces a grey set while it was locked.
        tabImage->SetMaterial(std::move(grey));
    }
}

void CContractsTabButton::ShowTooltipOnTabLocked() {
    const char* key = nullptr;
    switch (contractType) {
    case EContractType::Casual: key = "ContractsMenu.CasualContracts.Locked"; break;
    case EContractType::Vip: key = "ContractsMenu.VipContracts.Locked"; break;
    case EContractType::League: key = "ContractsMenu.Tab.League.Locked"; break;
    default: CUiSimpleTooltip::ShowMain("Generic.Tab.Locked"); return;
    }
    // The cast fails for a tab menu of another kind, which then shows the tooltip without the
    // pulse on the player's level.
    if (auto* menu = dynamic_cast<CContractsMenu*>(contractsMenu); menu && menu->PulseController())
        menu->PulseController()->Pulse(EPulseTarget::Level);
    const FormatArgument level[] = {UnlockLevel(contractType)};
    CUiSimpleTooltip::ShowMain(key, level);
}

void CContractsTabButton::OnMenuOpenStart() {
    CTabButton::OnMenuOpenStart();
    // The exchange returns the old value, so a second open without a close between them does not
    // subscribe again. Two sources are needed: the observer interface reports transported and
    // removed contracts, and the event below reports changes to a contract.
    if (!std::exchange(observing, true))
        contracts->SubscribeForContractsChange(*this);
    if (!listeningToContracts.IsOn())
        listeningToContracts.Add(contracts->OnContractChanged, this, &CContractsTabButton::OnContractChanged);
    // Changes made while the menu was closed were not heard, so the counts are taken afresh.
    RefreshMarker();
}

void CContractsTabButton::OnMenuCloseStart() {
    CTabButton::OnMenuCloseStart();
    if (std::exchange(observing, false))
        contracts->UnsubscribeFromContractsChange(*this);
    listeningToContracts.Stop();
    RecycleMarker();
}

void CContractsTabButton::OnContractChanged(const CContractDecoratorPtr& decorator, const CContractDataPrototype&) {
    // Changes to contracts of other types cannot alter this tab's counts and are skipped.
    if (decorator && decorator->Contract->Type == contractType)
        RefreshMarker();
}

void CContractsTabButton::RecycleMarker() {
    // The field is already null when Recycle runs, so nothing called from there can reach the
    // marker through this button or recycle it again.
    if (marker)
        std::exchange(marker, nullptr)->Recycle();
}

// Returns the number for the badge and, as a side effect, hides the tab's count while that number
// is above 0. A locked tab reports 0 whatever its contracts hold.
int CContractsTabButton::UpdateMarker() {
    int ready = 0;
    if (!isLocked)
        for (const CContractDecoratorPtr& decorator : contracts->GetContractsByType(contractType))
            if (contracts->IsContractFullyTransported(*decorator))
                ++ready;
    // The badge takes the place of the tab's count.
    if (sumIcon)
        SetActiveObject(*sumIcon, ready == 0);
    return ready;
}

void CContractsTabButton::RefreshMarker() {
    // A button that has no menu yet counts as closed. Outside Opening and Opened nothing is
    // painted, which keeps a late callback from bringing back the marker that closing has
    // recycled.
    const EMenuState state = contractsMenu ? contractsMenu->MenuState() : EMenuState::Closed;
    if (state != EMenuState::Opened && state != EMenuState::Opening)
        return;
    if (countText) {
        // Counts the contracts the player can work on now: of four contracts, one still locked by
        // the story and another not yet available leave 2.
        int open = 0;
        for (const CContractDecoratorPtr& decorator : contracts->GetContractsByType(contractType))
            if (decorator->IsStoryUnlocked && decorator->IsAvailable())
                ++open;
        countText->SetText(std::to_string(open));
    }
    // Called directly as well as through the marker manager, so the tab's count is shown or hidden
    // correctly even when there is no main menu.
    UpdateMarker();
    if (mainMenu)
        mainMenu->MarkerManager().SetMarker([this] { return UpdateMarker(); }, marker,
                                            markerHolder ? *markerHolder : Owner(), EUiMarkerType::Critical,
                                            EUiMarkerTextType::Number);
}

void CContractsTabButton::OnContractFullyTransported(const std::string&) {
    // The id alone does not tell the contract's type, so the tab recounts without filtering.
    RefreshMarker();
}

void CContractsTabButton::OnContractRemoved(const CContractDecoratorPtr& removedContract) {
    if (removedContract && removedContract->Contract->Type == contractType)
        RefreshMarker();
}

// --- coming soon

void CContractsMenuComingSoonStoryContracts::SetActive(bool state) {
    SetActiveObject(Owner(), state);
}

RectTransform* CContractsMenuComingSoonStoryContracts::ButtonRectTransform() const {
    return &RectTransform::Of(goToButton->Owner());
}

Graphic* CContractsMenuComingSoonStoryContracts::ButtonTargetGraphic() const {
    return goToButton.Get();
}

void CContractsMenuComingSoonNewRegion::SetActive(bool state) {
    SetActiveObject(Owner(), state);
}

Graphic* CContractsMenuComingSoonNewRegion::ButtonTargetGraphic() const {
    return regionImage.Get();
}

void CContractsMenuComingSoonNewRegion::Set(ERegion region) {
    const int level = ServerData::CConfigStatic::Regions().GetRegion(region).RequiredPlayerLevel;
    if (regionUnlockLevel)
        regionUnlockLevel->SetText(fmt::format("{} lvl", level));
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Regions().GetConfig(region) : nullptr;
    // Without a resource entry the region's enum number stands in for its label, and the picture
    // stays the one set before.
    if (regionNumber)
        regionNumber->SetText(config ? config->RegionNumber() : std::to_string(int(region)));
    // The tag that stands over the region on the map.
    if (config)
        regionImage->SetSprite(config->NameTagBackground());
    if (infoText) {
        // A region numbered 5 looks up "Region.5.Name". The number goes first and the name second
        // in the arguments, and the translated text depends on that order.
        const std::string name = TextOrEmpty(fmt::format("Region.{}.Name", int(region)), {});
        const FormatArgument arguments[] = {int(region), name};
        infoText->SetText(TextOrEmpty("ContractsMenu.Item.ComingSoon.UnlockRegion", arguments));
    }
}

void CContractsMenuComingSoon::Init(CContractsMenuTabContentPoolHandler& poolHandler, RectTransform& parent,
                                    CPlayerDataProgressManager& progressManager,
                                    CPlayerDataContractsManager& contractsManager) {
    // The pool has to be stored before FollowHighestRegion runs, because the search for the next
    // region reads its contract counts.
    pool = &poolHandler;
    contracts = &contractsManager;
    Owner().SetParent(&parent.Owner());
    if (buttonAction)
        buttonAction->Clicked.Add(this, &CContractsMenuComingSoon::GoToContract);
    storyContracts->Init();
    FollowHighestRegion(progressManager.HighestUnlockedRegion());
    newRegion->Init();
    // Taken before any drop has moved the holder, so that each later animation ends at the same
    // resting place.
    defaultPos = RectTransform::Of(*holder).AnchoredPosition();
    SetActive(false);
}

ERegion CContractsMenuComingSoon::FindNextRegion(const CContractsMenuTabContentPoolHandler& list, ERegion highest) {
    // Finds the first region, in table order, that allows more contracts than the highest one
    // opened. If regions 4, 5 and 6 allow 3, 3 and 5 and the highest is 4, the answer is 6: region
    // 4 passes the first test but 3 > 3 fails, and so does region 5. When no region raises the
    // count, Region9 is returned.
    const int count = list.GetMaxNonStoryContractsCount(highest);
    for (const auto& region : ServerData::CConfigStatic::Regions().GetAllRegions())
        if (int(region.Region) >= int(highest) && list.GetMaxNonStoryContractsCount(region.Region) > count)
            return region.Region;
    return ERegion::Region9;
}

void CContractsMenuComingSoon::FollowHighestRegion(ERegion highest) {
    // Remembers which region the answer was worked out for, so Repaint searches again only after
    // the highest region has changed.
    nextRegionAfter = highest;
    nextRegion = FindNextRegion(*pool, highest);
    newRegion->Set(nextRegion);
}

void CContractsMenuComingSoon::SetActive(bool state) {
    // Hiding also takes the panel out of the layout, so that it leaves no gap in the list. Showing
    // moves it behind its siblings, since entries may have been added after it.
    if (CanvasGroup* group = Owner().Get<CanvasGroup>())
        SetEnableCanvas(*group, state);
    if (LayoutElement* element = Owner().Get<LayoutElement>())
        element->SetIgnoreLayout(!state);
    SetActiveObject(Owner(), state);
    if (state)
        Owner().SetAsLastSibling();
}

bool CContractsMenuComingSoon::IsShown() const {
    return Owner().IsActiveSelf();
}

RectTransform* CContractsMenuComingSoon::GoToButtonRectTransform() const {
    return storyContracts->ButtonRectTransform();
}

void CContractsMenuComingSoon::Repaint(bool maxCount, ServerData::EStoryContract storyContractToComplete) {
    // Both values are kept for the press: GoToContract has to act on the same face and the same
    // contract that were painted last. With maxCount the panel advertises the next region,
    // otherwise the story contract to complete.
    maxCountInRegion = maxCount;
    storyContract = storyContractToComplete;
    // The menu lives through the whole run: a region opened since must not be advertised as the one to come.
    if (const ERegion highest = pool->ProgressManager().HighestUnlockedRegion(); highest != nextRegionAfter)
        FollowHighestRegion(highest);
    storyContracts->SetActive(!maxCount);
    newRegion->SetActive(maxCount);
    // The press shows on the face that is up.
    if (buttonAction) {
        buttonAction->targetGraphic =
            maxCount ? newRegion->ButtonTargetGraphic() : storyContracts->ButtonTargetGraphic();
        // Applied after the target graphic is swapped, so the button's current state lands on the
        // face now shown.
        buttonAction->ShowState();
    }
}

void CContractsMenuComingSoon::Animate(float animationDelay) {
    // An earlier drop is ended first; otherwise two animations would move the same holder at once.
    drop.Stop();
    if (Owner().IsActive())
        drop = Start(
            ContractsUi::DropIn(&RectTransform::Of(*holder), Owner().Get<CanvasGroup>(), defaultPos, animationDelay));
}

void CContractsMenuComingSoon::GoToContract() {
    CAudioController* const audio = Audio();
    // On the region face there is nowhere to go, so the press only sounds as failed and tells at
    // which level the next region opens.
    if (maxCountInRegion) {
        if (audio)
            audio->PlayClipOnFailedButtonClick();
        if (CUiSimpleTooltip* tooltip = CUiSimpleTooltip::Main())
            tooltip->Show(
                CTranslationRegionUnlockAtLevel::GetLocalizedTextWithDetail(nextRegion).value_or(std::string()));
        return;
    }
    if (audio)
        audio->PlayClip(EAudioSound::GoToButton);
    auto request = std::make_shared<CGoToContracts>(EContractType::Story);
    // The story contract may not be held at the moment. The request then carries no contract id at
    // all, rather than an empty one, and still names the Story type.
    const CContractDecoratorPtr held = contracts ? contracts->GetStoryContract(storyContract) : nullptr;
    request->SetPulseSpecific(held ? held->Id() : std::string());
    if (!held)
        request->ContractId.reset();
    if (goTo)
        goTo->DoAction(std::move(request));
}

// --- the menu

void CContractsMenu::Construct(CPlayerDataContractsManager& contractsManager,
                               CPlayerDataProgressManager& progressManager, CMenuManagerGlobal& menuManagerGlobal,
                               IStartupQueueHighlight* tutorialHighlight, Container& diContainer,
                               CPulseController& pulseController, CMainMenu* hud,
                               CHintArrowController& hintArrowController,
                               CPlayerDataDispatchersManager& dispatchersManager, CGoToController& goToController,
                               CInputController* inputController, CPlayerDataAdsManager& adsManager,
                               CPlayerDataWeekendMiniEventManager& weekendMiniEventManager) {
    contracts = &contractsManager;
    progress = &progressManager;
    menus = &menuManagerGlobal;
    highlight = tutorialHighlight;
    container = &diContainer;
    pulse = &pulseController;
    mainMenu = hud;
    hintArrows = &hintArrowController;
    dispatchers = &dispatchersManager;
    goTo = &goToController;
    input = inputController;
    ads = &adsManager;
    weekendMiniEvent = &weekendMiniEventManager;
}

OrvelEngine::CMenuBase& CContractsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    OrvelEngine::CMenuBase& result = CTabMenuBase::Init(owner);
    // One pool object is handed to all tab handlers, so they draw on common storage instead of
    // each keeping its own.
    auto sharedPool = std::make_shared<CContractsMenuTabContentPoolHandler::Pool>();
    for (const Ref<CContractsMenuTabContentPoolHandler>& pool : pools)
        pool->Init(*this, sharedPool);
    SetNoStoryContractsShown(false);
    if (rewardList)
        rewardList->Init(input, *this);
    contracts->SubscribeForContractsChange(*this);
    // Lets OnDestroy tell whether Init ever ran; a menu destroyed before that has nothing to
    // unsubscribe.
    subscribed = true;
    goTo->AddHandler<CGoToContracts>(std::make_unique<CGoToHandlerContracts>(*goTo, *this, *contracts, *progress));
    return result;
}

void CContractsMenu::OnDestroy() {
    if (subscribed && contracts)
        contracts->UnsubscribeFromContractsChange(*this);
    CTabMenuBase::OnDestroy();
}

bool CContractsMenu::CanBeClosedByEscape() const {
    // The base class can refuse on its own; the tutorial checks below only add further reasons to
    // stay open.
    if (!CTabMenuBase::CanBeClosedByEscape())
        return false;
    const OrvelEngine::CMenuBase* commentator =
        menus->GetExistingMenu<OrvelEngine::CMenuBase>(int(EGlobalMenuId::TutorialCommentatorRight));
    // While the tutorial points at something in the menu, the menu stays until the step is done.
    return !(commentator && commentator->IsActive()) && !(highlight && highlight->IsActive());
}

bool CContractsMenu::IsMenuOpenedOrClosing() const {
    // Opening is left out on purpose of the callbacks below: MenuOpenEnd repaints everything
    // anyway, so a change that arrives during the opening is not lost.
    return MenuState() == EMenuState::Opened || MenuState() == EMenuState::Closing;
}

void CContractsMenu::SetNoStoryContractsShown(bool state) {
    if (noStoryContractsText)
        SetActiveObject(*noStoryContractsText, state);
}

void CContractsMenu::Set(bool animate, const CContractDecoratorPtr& removedContract,
                         const std::optional<std::string>& replacedContractId) {
    // Animation is for a full repaint. A removed or replaced contract switches it off even when
    // the caller asks for it, so the rest of the list does not drop in again.
    doAnimation = animate && !removedContract && !replacedContractId;
    for (size_t index = 0; index < pools.size(); ++index) {
        CContractsMenuTabContentPoolHandler& pool = *pools[index];
        // With three pools and tab 1 active, pools 0 and 2 are switched off and pool 1 is
        // refilled.
        if (int(index) != CurrentActiveTab()) {
            pool.DeactivatePool();
            continue;
        }
        if (removedContract && !pool.HoldsContractType(removedContract->Contract->Type))
            break;  // a change of another tab leaves the one on screen as it is
        // The entries are updated before the scroll, so the move to the start works on the new
        // list. The exchange clears the request, which keeps later repaints from scrolling the
        // player back again.
        pool.UpdateItems(removedContract, replacedContractId);
        if (std::exchange(showBeginningOfContracts, false))
            pool.MoveToTheStartOfContracts();
        pool.SetActive(true);
        pool.AddComingSoon(doAnimation);
    }
    doAnimation = false;
}

void CContractsMenu::OnContractAdded(const std::string& contractId, const std::optional<std::string>& replacedId) {
    if (!IsMenuOpenedOrClosing())
        return;
    // Set only for the length of this repaint, so that a later one does not take the same contract
    // for a new arrival.
    newAddedContract = contracts->GetContract(contractId, true);
    Set(true, nullptr, replacedId);
    newAddedContract = nullptr;
}

void CContractsMenu::OnContractRemoved(const CContractDecoratorPtr& decorator) {
    if (IsMenuOpenedOrClosing())
        Set(false, decorator, std::nullopt);
}

void CContractsMenu::OnContractMaterialChanged(const std::string&, int) {
    // Neither the id nor the amount is used: the active tab is repainted as a whole, without
    // animation.
    if (IsMenuOpenedOrClosing())
        Set(false, nullptr, std::nullopt);
}

void CContractsMenu::MenuOpenEnd() {
    // Filled before the waiting actions run, because arrows and pulses need entries to act on.
    Set(true, nullptr, std::nullopt);
    CTabMenuBase::MenuOpenEnd();
    // The waiting go-to actions run once each, in the order they came.
    std::vector<std::function<void()>> waiting = std::move(pendingActions);
    pendingActions.clear();
    for (const std::function<void()>& action : waiting)
        action();
    // Listeners hear of the opening after the waiting actions have run.
    OnMenuOpenEnd.Invoke();
}

void CContractsMenu::MenuCloseEnd() {
    // The active tab can be -1 or lie beyond the pools, so the index is checked before use.
    if (CContractsMenuTabContentPoolHandler* pool = CurrentActiveTab() >= 0 && CurrentActiveTab() < int(pools.size())
                                                        ? pools[size_t(CurrentActiveTab())].Get()
                                                        : nullptr)
        pool->DeactivatePool();
    for (const Ref<CContractsMenuTabContentPoolHandler>& pool : pools)
        if (CContractsMenuComingSoon* panel = pool->ComingSoon())
            panel->OnMenuCloseEnd();
    CTabMenuBase::MenuCloseEnd();
}

void CContractsMenu::OnTabsSwitched(int fromIndex, int toIndex) {
    // While the menu is closed or closing there is nothing on screen to repaint, and the switch
    // goes straight to the base class.
    if (MenuState() != EMenuState::Opened && MenuState() != EMenuState::Opening)
        return CTabMenuBase::OnTabsSwitched(fromIndex, toIndex);
    if (fromIndex >= 0 && fromIndex < int(pools.size()))
        pools[size_t(fromIndex)]->DeactivatePool();
    // During Opening the fill is left to MenuOpenEnd; doing it here too would build the list
    // twice.
    if (MenuState() != EMenuState::Opening)
        Set(true, nullptr, std::nullopt);
    CTabMenuBase::OnTabsSwitched(fromIndex, toIndex);
}

void CContractsMenu::RunWhenOpened(std::function<void()> action) {
    // In any state but Opened, closing included, the action waits for the end of the next opening.
    // Callers therefore capture their arguments by value.
    if (MenuState() == EMenuState::Opened)
        action();
    else
        pendingActions.push_back(std::move(action));
}

CContractsMenuTabContentPoolHandler* CContractsMenu::GetPoolHandler(EContractType type) const {
    // The first pool that holds the type wins. A type without a pool is logged and gives null,
    // which the callers below check for.
    for (const Ref<CContractsMenuTabContentPoolHandler>& pool : pools)
        if (pool->HoldsContractType(type))
            return pool.Get();
    Log::Error("Contracts pool handler not found for contract type:{0}", EnumName(type));
    return nullptr;
}

CContractsTabContent* CContractsMenu::GetTabContent(EContractType type) const {
    for (const SMenuTab& tab : Tabs())
        if (auto* content = dynamic_cast<CContractsTabContent*>(tab.Content.Get());
            content && content->ContractsType() == type)
            return content;
    return nullptr;
}

RectTransform* CContractsMenu::GetFirstContractTransform() const {
    // Looks in the first pool whichever tab is active.
    return pools.empty() ? nullptr : pools.front()->GetFirstElement();
}

void CContractsMenu::PointAtContracts(EContractType contractType,
                                      CContractsMenuTabContentPoolHandler::EPointAtTarget pointAtTarget,
                                      ERegion region) {
    RunWhenOpened([this, contractType, pointAtTarget, region] {
        if (CContractsMenuTabContentPoolHandler* pool = GetPoolHandler(contractType))
            pool->PointArrowsAtContracts(pointAtTarget, region, ServerData::ESpecialItemType::None);
    });
}

void CContractsMenu::PointAtContracts(EContractType contractType, ServerData::ESpecialItemType specialItemType) {
    // The pool is looked up when the action runs, not when it is queued. This overload picks by
    // special item and passes no region; the one above does the reverse.
    RunWhenOpened([this, contractType, specialItemType] {
        if (CContractsMenuTabContentPoolHandler* pool = GetPoolHandler(contractType))
            pool->PointArrowsAtContracts(CContractsMenuTabContentPoolHandler::EPointAtTarget::GoTo, ERegion::None,
                                         specialItemType);
    });
}

void CContractsMenu::DoPulseContract(const std::string& contractId, EContractType type) {
    RunWhenOpened([this, contractId, type] {
        if (CContractsMenuTabContentPoolHandler* pool = GetPoolHandler(type))
            pool->PulseContract(contractId, true);
    });
}

void CContractsMenu::DoPulseDiscard(EContractType contractType) {
    RunWhenOpened([this, contractType] {
        if (CContractsMenuTabContentPoolHandler* pool = GetPoolHandler(contractType))
            pool->PulseDiscard();
    });
}

void CContractsMenu::SetTabToShowBeginningOfContracts() {
    // An open menu scrolls at once. Otherwise the wish is kept in a flag, which the next Set that
    // fills the active tab uses up.
    if (MenuState() == EMenuState::Opened) {
        const int tab = CurrentActiveTab();
        if (tab >= 0 && tab < int(pools.size()))
            pools[size_t(tab)]->MoveToTheStartOfContracts();
        return;
    }
    showBeginningOfContracts = true;
}

}  // namespace Brinmoor
