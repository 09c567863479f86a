/*
 * Keeps one contract tab's row of cards in step with the player's contracts. A list of slots
 * remembers which contract or placeholder stands where, and each refresh first applies a removal
 * or addition to the slots, then builds the card data from them, sorts it if sorting is open, and
 * writes the resulting order back to the slots before the pooled layout is filled. While the tab
 * is hidden, the slots follow the contract manager's notifications directly. Hint arrows and
 * pulses scroll to a card first and act when the scroll time has passed, looking the cards up
 * again because the list may have been rebuilt meanwhile.
 */
#include "game/contracts/ui/CContractsMenuTabContentPoolHandler.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsComparers.h"
#include "game/contracts/ui/CContractsMenu.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticCasualContract.h"
#include "serverdata/config/contracts/CConfigStaticLeagueContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticVipContract.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::EContractType;
using ServerData::ERegion;
using ServerData::ESpecialItemType;

DEFINE_COMPONENT(CContractsMenuTabContentPoolHandler)

namespace {

// Used for both the scroll tween and the wait that follows it, so a completion action runs when
// the scroll is due to end. Keep the two on the same value.
constexpr float scrollSeconds = 0.5f;
constexpr int preloadedCards = 10;

/// An arrow at a button of a card's foot stands under the card, where it hides none of the card's rewards above the
/// button; one at the whole card points down at it.
EArrowDirection ArrowDirection(CContractsMenuTabContentPoolHandler::EPointAtTarget target) {
    return target == CContractsMenuTabContentPoolHandler::EPointAtTarget::Contract ? EArrowDirection::Down
                                                                                   : EArrowDirection::Up;
}

}  // namespace

// --- slots

using CContractPositionData = CContractsMenuTabContentReplacementManager::CContractPositionData;

// The slots start in the order in which the manager lists the contracts; the first sorted refresh
// rearranges them. The manager must outlive this object, because the destructor still calls it to
// unsubscribe.
CContractsMenuTabContentReplacementManager::CContractsMenuTabContentReplacementManager(
    CContractsMenuTabContentPoolHandler& owner, CPlayerDataContractsManager& contractsManager, EContractType tabType)
    : poolHandler(&owner), contracts(&contractsManager), type(tabType) {
    for (const CContractDecoratorPtr& decorator : contracts->GetContractsByType(type))
        contractsPositions.emplace_back(decorator->Id(), false, false);
    contracts->SubscribeForContractsChange(*this);
}

CContractsMenuTabContentReplacementManager::~CContractsMenuTabContentReplacementManager() {
    contracts->UnsubscribeFromContractsChange(*this);
}

// On a miss the reference points at a shared member that is blanked on each miss, so callers must
// test the flag before using it. On a hit it points into the vector and stops being valid once
// slots are added or erased.
std::pair<CContractPositionData&, bool>
CContractsMenuTabContentReplacementManager::TryGetPosition(const std::string& contractId) {
    const auto found = std::ranges::find(contractsPositions, contractId, &CContractPositionData::ContractId);
    if (found == contractsPositions.end()) {
        emptyPosition = {};
        return {emptyPosition, false};
    }
    return {*found, true};
}

void CContractsMenuTabContentReplacementManager::RemovePosition(const std::string& contractId) {
    std::erase_if(contractsPositions, [&](const CContractPositionData& each) { return each.ContractId == contractId; });
}

// True when the tab already holds as many contracts as the highest unlocked region permits, so
// that a removal leaves no gap to fill. With a limit of 5, a count of 5 gives true and a count of
// 4 gives false. Story contracts have no such limit and always answer false.
bool CContractsMenuTabContentReplacementManager::PlaceholderIsNotNeeded() const {
    if (type == EContractType::Story)
        return false;
    return contracts->GetContractsByTypeCount(type) >=
           poolHandler->GetMaxNonStoryContractsCount(poolHandler->ProgressManager().HighestUnlockedRegion());
}

// The removal goes first because it decides whether the old slot survives for the addition. Take
// slots A, B, C with the tab at its limit and D replacing B: if B was discarded its slot stays and
// D takes it, but if B was finished its slot is gone and D is appended after C.
void CContractsMenuTabContentReplacementManager::UpdateOnRemoveOrAddContract(
    const CContractDecoratorPtr& removedContract, const CContractDecoratorPtr& added,
    const std::optional<std::string>& replacedContractId) {
    if (removedContract)
        OnContractRemovedInternal(*removedContract);
    if (added)
        OnContractAddedInternal(added->Id(), replacedContractId);
}

// Has three outcomes: the slot is erased, it is left untouched until a replacement arrives, or it
// is marked pending, which the next refresh shows as a placeholder card.
void CContractsMenuTabContentReplacementManager::OnContractRemovedInternal(
    const CPlayerDataContractDecorator& removed) {
    if (removed.Contract->Type != type)
        return;
    auto [position, found] = TryGetPosition(removed.Id());
    if (!found) {
        Log::Error("Removed contract:{0} that has no position saved from contracts menu", removed.Contract->ToString());
        return;
    }
    // A finished story contract gives up its slot at once. A story contract removed in another way
    // goes on to the pending mark below, since the limit check is false for stories.
    if (type == EContractType::Story && removed.SuccessfullyFinished) {
        RemovePosition(removed.Id());
        return;
    }
    if (PlaceholderIsNotNeeded()) {
        // A discard keeps its slot for the replacement that its response brings.
        if (removed.SuccessfullyFinished)
            RemovePosition(removed.Id());
        return;
    }
    // The second argument records whether the contract was finished or discarded; the refresh
    // passes it on to the placeholder card.
    position.SetPendingReplacement(true, removed.SuccessfullyFinished);
}

// Covers a new contract that takes over a slot, one that is appended, and one that belongs to
// another tab. A contract unknown to the manager changes nothing.
void CContractsMenuTabContentReplacementManager::OnContractAddedInternal(const std::string& contractId,
                                                                         const std::optional<std::string>& replacedId) {
    const CContractDecoratorPtr added = contracts->GetContract(contractId, true);
    if (!added)
        return;
    const bool replacesOne = replacedId && TryGetPosition(*replacedId).second;
    // A replacement may be of another type. It then appears in another tab, so the slot held here
    // for the old contract has to go or it would wait for a card that never comes to this tab.
    if (added->Contract->Type != type) {
        if (replacesOne)
            RemovePosition(*replacedId);
        return;
    }
    if (TryGetPosition(contractId).second)
        return;  // already standing in this tab
    if (replacesOne) {
        TryGetPosition(*replacedId).first.ReplaceWithNewData(contractId, false, poolHandler->IsActive());
        return;
    }
    contractsPositions.emplace_back(contractId, false, false);
}

// Makes the slots follow the order of the cards just built, so the next refresh starts from what
// is on display. A slot whose id still matches at the same index is carried over whole; elsewhere
// a new one is made from the card's own flags.
void CContractsMenuTabContentReplacementManager::UpdateContractPositions(
    const std::vector<CContractsMenuItemData>& menuContracts) {
    // A slot that a discard keeps for its replacement has no card until the replacement comes; it keeps its place.
    std::vector<std::pair<size_t, CContractPositionData>> awaited;
    // These slots are copied out before the rebuild, since they have no entry in the card list and
    // would otherwise be lost. With slots A, B, C and B awaiting, the cards are A, C; the rebuild
    // gives A, C and the step below puts B back at index 1.
    for (size_t index = 0; index < contractsPositions.size(); ++index) {
        const CContractPositionData& slot = contractsPositions[index];
        if (!slot.PendingReplacement && !contracts->GetContract(slot.ContractId, true))
            awaited.emplace_back(index, slot);
    }
    std::vector<CContractPositionData> rebuilt;
    rebuilt.reserve(menuContracts.size() + awaited.size());
    for (size_t index = 0; index < menuContracts.size(); ++index) {
        const CContractsMenuItemData& data = menuContracts[index];
        if (index < contractsPositions.size() && contractsPositions[index].ContractId == data.ContractId)
            rebuilt.push_back(std::move(contractsPositions[index]));
        else
            rebuilt.emplace_back(data.ContractId, data.IsWaitingForActivation,
                                 data.ReplacingFinishedNonStoryContract());
    }
    // Indices were collected in ascending order, so each insertion sees the earlier ones already
    // in place. The clamp to the current size keeps the iterator within range when the list has
    // become shorter than the remembered index.
    for (auto& [index, slot] : awaited)
        rebuilt.insert(rebuilt.begin() + std::ptrdiff_t(std::min(index, rebuilt.size())), std::move(slot));
    contractsPositions = std::move(rebuilt);
}

void CContractsMenuTabContentReplacementManager::OnLeagueReset(
    const std::vector<CContractDecoratorPtr>& removedLeagueContracts) {
    // Runs from the back so that an erase shifts only slots already visited. The decrement sits in
    // the condition because the index is unsigned: the test sees 0 and stops before an element is
    // read.
    for (size_t index = contractsPositions.size(); index-- > 0;)
        if (std::ranges::any_of(removedLeagueContracts, [&](const CContractDecoratorPtr& each) {
                return each && each->Id() == contractsPositions[index].ContractId;
            }))
            contractsPositions.erase(contractsPositions.begin() + std::ptrdiff_t(index));
}

void CContractsMenuTabContentReplacementManager::OnContractAdded(const std::string& contractId,
                                                                 const std::optional<std::string>& replacedId) {
    // While the tab shows, the menu passes the same change through the list's refresh.
    if (!poolHandler->IsActive())
        OnContractAddedInternal(contractId, replacedId);
}

// The same guard as for additions: handling a removal both here and in the refresh would look for
// a slot that the first pass may have erased, and log an error.
void CContractsMenuTabContentReplacementManager::OnContractRemoved(const CContractDecoratorPtr& decorator) {
    if (!poolHandler->IsActive() && decorator)
        OnContractRemovedInternal(*decorator);
}

// --- the list

void CContractsMenuTabContentPoolHandler::Construct(CPlayerDataContractsManager& contractsManager,
                                                    CPlayerDataDispatchersManager& dispatchersManager,
                                                    CPlayerDataProgressManager& progressManager) {
    contracts = &contractsManager;
    dispatchers = &dispatchersManager;
    progress = &progressManager;
}

// Needs Construct to have run, because the sorting and replacement managers are built on the
// contract manager. The tab ends up hidden, with its card instances preloaded and no card data
// until the first UpdateItems.
void CContractsMenuTabContentPoolHandler::Init(CContractsMenu& menu, std::shared_ptr<Pool> sharedPool) {
    contractsMenu = &menu;
    activeContracts.clear();
    CUiPooledLayout::Init(menu.DiContainer(), activeContracts, std::move(sharedPool));
    sortingManager = std::make_unique<CContractsMenuTabContentSortingManager>(*contracts);
    replacementManager =
        std::make_unique<CContractsMenuTabContentReplacementManager>(*this, *contracts, tabContentContractType);
    // A league reset takes away a whole group of contracts, so the remaining order is no longer
    // worth keeping: the slots are erased and the next refresh may sort again.
    if (tabContentContractType == EContractType::League)
        contracts->OnLeagueContractsRemoved.AddListener(this,
                                                        [this](const std::vector<CContractDecoratorPtr>& removed) {
                                                            replacementManager->OnLeagueReset(removed);
                                                            sortingBlocked = false;
                                                        });
    // The grid's horizontal padding is kept for AddComingSoon, which computes the content width by
    // hand.
    if (GridLayout* grid = GridGroup())
        defaultPadding = float(grid->padding.left + grid->padding.right);
    if (comingSoon && ScrollRect())
        comingSoon->Init(*this, *ScrollRect()->content, *progress, *contracts);
    PreloadInstances(preloadedCards);
    SetActive(false);
}

// The league listener uses the replacement manager, so it is removed before that manager is
// released. Releasing it also ends its own subscription to contract changes.
void CContractsMenuTabContentPoolHandler::OnDestroy() {
    CUiPooledLayout::OnDestroy();
    if (contracts)
        contracts->OnLeagueContractsRemoved.RemoveListenersOf(*this);
    replacementManager.reset();
}

// The limit depends on the region, and for league contracts on the player's level too. Story and
// other types give 0, which callers must not read as a full tab; PlaceholderIsNotNeeded and
// AddComingSoon handle stories before they ask.
int CContractsMenuTabContentPoolHandler::GetMaxNonStoryContractsCount(ERegion region) const {
    switch (tabContentContractType) {
    case EContractType::Casual: return ServerData::CConfigStatic::CasualContracts().GetMaxContractsCount(region);
    case EContractType::Vip: return ServerData::CConfigStatic::VipContracts().GetMaxContractsCount(region);
    case EContractType::League:
        return ServerData::CConfigStatic::LeagueContracts().GetMaxContractsCount(region, progress->Level());
    default: return 0;
    }
}

// Rebuilds the tab's card data from the slots. Both arguments may be empty, which gives a plain
// rebuild, though the menu's newly added contract is still applied. Pointers into the active list
// from before the call must not be kept.
void CContractsMenuTabContentPoolHandler::UpdateItems(const CContractDecoratorPtr& removedContract,
                                                      const std::optional<std::string>& replacedContractId) {
    // Comes before the list is cleared and refilled, since the loop below reads the slots as this
    // call leaves them.
    replacementManager->UpdateOnRemoveOrAddContract(removedContract, contractsMenu->NewAddedContract(),
                                                    replacedContractId);

    activeContracts.clear();
    for (CContractPositionData& slot : replacementManager->ContractsPositions()) {
        // A pending slot still carries the id of the contract that left. Its card has no
        // decorator, so code that walks the active list has to check for one before reading
        // contract data.
        if (slot.PendingReplacement) {
            CContractsMenuItemData placeholder(slot.ContractId, true);
            placeholder.PoolHandler = this;
            placeholder.SetIsReplacementOfFinishedContract(slot.ReplacingFinishedNonStoryContract);
            activeContracts.push_back(std::move(placeholder));
            continue;
        }
        // Missing only while the slot waits for a discard's replacement.
        const CContractDecoratorPtr decorator = contracts->GetContract(slot.ContractId, true);
        if (!decorator)
            continue;
        // Stays at -1 for contracts that are not stories and for stories without a config row.
        int unlockLevel = -1;
        if (decorator->Contract->Type == EContractType::Story)
            if (const auto* row = ServerData::CConfigStatic::StoryContracts().GetStoryContract(
                    decorator->Contract->ContractStoryContext.Story))
                unlockLevel = row->OpenLevel;
        CContractsMenuItemData data(decorator, this, decorator->IsStoryUnlocked, unlockLevel, true);
        // The card takes the flag over and the slot drops it before the positions are rebuilt, so
        // a slot that keeps its index goes into the next refresh without it.
        if (slot.ReplacingFinishedNonStoryContract) {
            data.SetIsReplacementOfFinishedContract(true);
            slot.ClearReplacingFinishedContract();
        }
        activeContracts.push_back(std::move(data));
    }
    // Sorting happens on the first refresh after the tab was deactivated or the league was reset.
    // Later refreshes keep the slot order, so cards do not jump about while the player is looking
    // at them.
    if (!sortingBlocked) {
        activeContracts = sortingManager->Sort(tabContentContractType, activeContracts);
        sortingBlocked = true;
    }
    // Has to follow the sort, because the slots copy the final card order.
    replacementManager->UpdateContractPositions(activeContracts);

    // Cards enter one after another. With three cards the delays are 0.1, 0.15 and 0.2, and the
    // total is left at 0.25, which AddComingSoon uses so that its card enters next in line.
    // Without animation the total stays 0.
    totalAnimationDelay = 0;
    if (contractsMenu->DoAnimation()) {
        totalAnimationDelay = 0.1f;
        for (CContractsMenuItemData& data : activeContracts) {
            data.SetAnimationDelay(totalAnimationDelay);
            totalAnimationDelay += 0.05f;
        }
    }
    contractsMenu->SetNoStoryContractsShown(tabContentContractType == EContractType::Story && activeContracts.empty());
    CUiPooledLayout::Init(contractsMenu->DiContainer(), activeContracts, GetPoolList());
}

// Opening the sort again here means that the next showing of the tab starts in sorted order.
void CContractsMenuTabContentPoolHandler::DeactivatePool() {
    SetActive(false);
    sortingBlocked = false;
}

// Call it after UpdateItems: it relies on the number of active cards, placeholders included, and
// on the animation delay that the refresh leaves behind.
void CContractsMenuTabContentPoolHandler::AddComingSoon(bool doAnimation) {
    if (!comingSoon || tabContentContractType == EContractType::Story)
        return;
    const int count = static_cast<int>(activeContracts.size());
    const bool shown = count < GetMaxNonStoryContractsCount(ERegion::Region9);
    // The content width is set by hand so that the extra card, which is not part of the pooled
    // list, has room. Three cards plus this one, with cells of 200, spacing of 10 and padding of
    // 40, give 3 * 10 + 4 * 200 + 40 = 870. The lower bound of 0 avoids negative spacing in an
    // empty tab.
    if (GridLayout* grid = GridGroup(); grid && ScrollRect()) {
        const int extra = shown ? 1 : 0;
        RectTransform& content = *ScrollRect()->content;
        const float width = grid->spacing.x * float(std::max(count + extra - 1, 0)) +
                            grid->cellSize.x * float(count + extra) + defaultPadding;
        content.SetSizeDelta({width, content.SizeDelta().y});
    }
    comingSoon->SetActive(shown);
    if (!shown)
        return;
    const ERegion highest = progress->HighestUnlockedRegion();
    const ServerData::EStoryContract next =
        tabContentContractType == EContractType::Vip
            ? contracts->GetStoryContractToUnlockVipContractPosition(highest)
            : contracts->GetStoryContractToUnlockCasualOrLeagueContractPosition(highest);
    // The first argument tells whether the tab is full for the regions unlocked so far. With
    // limits of 6 now and 12 at Region9, six cards pass true and four pass false, while the card
    // is shown in both cases.
    comingSoon->Repaint(count == GetMaxNonStoryContractsCount(highest), next);
    if (doAnimation)
        comingSoon->Animate(totalAnimationDelay);
}

void CContractsMenuTabContentPoolHandler::MoveToTheStartOfContracts() {
    if (ScrollRect())
        ScrollRect()->SetNormalizedPosition({0, ScrollRect()->NormalizedPosition().y});
}

// Tab indices start at 0 and the contract type values of the tabs at 1, so the order of the enum
// and of the menu's tabs must stay matched.
bool CContractsMenuTabContentPoolHandler::IsShownTab() const {
    return contractsMenu && contractsMenu->CurrentActiveTab() == int(tabContentContractType) - 1;
}

// Gives the horizontal scroll position from 0 to 1 for a card in the list. The first card maps to
// the start, the last to the end, and those between to the middle of their share of the width: for
// five cards 0, 0.3, 0.5, 0.7 and 1. A lone card counts as the last and gives 1; an empty list
// gives 0 and avoids dividing by zero.
float CContractsMenuTabContentPoolHandler::ScrollPositionFor(int index, int count) {
    if (count <= 0)
        return 0;
    if (index == count - 1)
        return 1;
    if (index >= 1)
        return float(index) / float(count) + 0.5f / float(count);
    return 0;
}

void CContractsMenuTabContentPoolHandler::ScrollToContract(const std::string& contractId, Action onComplete) {
    const auto found = std::ranges::find(activeContracts, contractId, &CContractsMenuItemData::ContractId);
    const int index = static_cast<int>(found - activeContracts.begin());
    const float position = ScrollPositionFor(index, static_cast<int>(activeContracts.size()));
    if (ScrollRect())
        Tweens::ScrollTo(*ScrollRect(), {position, ScrollRect()->NormalizedPosition().y}, scrollSeconds);
    // A newer request cancels the wait of the previous one, so the earlier completion action does
    // not fire after the list has moved elsewhere. If the owner is inactive no wait is started and
    // the action is not run.
    scrollWait.Stop();
    if (Owner().IsActive())
        scrollWait = Start(AfterScroll(scrollSeconds, std::move(onComplete)));
}

Routine CContractsMenuTabContentPoolHandler::AfterScroll(float seconds, Action onComplete) {
    co_await WaitSeconds(seconds);
    // The player can switch tabs during the wait; arrows and pulses meant for this tab are then
    // dropped.
    if (IsShownTab() && onComplete)
        onComplete();
}

// Decides whether a card may be hinted at. Placeholders and cards already pulsing are refused, and
// a region of None accepts every region.
bool CContractsMenuTabContentPoolHandler::CanPointAtContract(const CContractsMenuItemData& card, bool includeLocked,
                                                             bool mustBeAvailable, ERegion region,
                                                             ESpecialItemType rewardItemType) const {
    if (card.IsWaitingForActivation || !card.ContractDecorator)
        return false;
    const CPlayerDataContractDecorator& contract = *card.ContractDecorator;
    if (!includeLocked && !contract.IsStoryUnlocked)
        return false;
    // Availability counts only when no reward type is asked for. A search by reward item also
    // accepts contracts that are not available, and then rests on the reward comparison at the
    // end.
    if (rewardItemType == ESpecialItemType::None && contract.IsAvailable() != mustBeAvailable)
        return false;
    if (const CContractsMenuItem* shown = card.AssignedMenuItem(); shown && shown->IsPulseTweenActive())
        return false;
    if (region != ERegion::None && region != contract.Contract->Region)
        return false;
    return rewardItemType == ESpecialItemType::None ||
           rewardItemType == contract.Contract->Rewards.GetMaterialItemType();
}

// Changes the wanted target to suit the contract's state, or returns nothing if the card should be
// passed over. It reads the decorator without a check, so the card must have one.
std::optional<CContractsMenuTabContentPoolHandler::EPointAtTarget>
CContractsMenuTabContentPoolHandler::TryAdjustTarget(const CContractsMenuItemData& card, EPointAtTarget target) const {
    const CPlayerDataContractDecorator& contract = *card.ContractDecorator;
    switch (target) {
    case EPointAtTarget::Discard:
        // Discarding is not offered as a target once everything has been dispatched or while a
        // dispatcher is assigned to the contract.
        if (contract.IsAllMaterialDispatched || dispatchers->GetDispatcherAssignedTo(contract.Id()))
            return std::nullopt;
        return target;
    case EPointAtTarget::GoTo:
        // A contract that is fully dispatched and transported has its reward waiting, so the hint
        // moves to collecting. A locked story has nowhere to go to yet, so the hint moves to the
        // whole card.
        if (contract.IsAllMaterialDispatched && contracts->IsContractFullyTransported(contract))
            return EPointAtTarget::Collect;
        if (!contract.IsStoryUnlocked)
            return EPointAtTarget::Contract;
        return target;
    default: return target;
    }
}

RectTransform* CContractsMenuTabContentPoolHandler::TargetRect(CContractsMenuItem& card, EPointAtTarget target) const {
    switch (target) {
    case EPointAtTarget::GoTo: return card.GoToButtonRectTransform();
    // Discard and collect share the card's main button, so both give the same rectangle.
    case EPointAtTarget::Discard:
    case EPointAtTarget::Collect: return card.MainActionButtonRT();
    case EPointAtTarget::Contract: return &card.GetTransform();
    default: return nullptr;
    }
}

void CContractsMenuTabContentPoolHandler::PointArrowsAtContracts(EPointAtTarget target, ERegion region,
                                                                 ESpecialItemType rewardItemType) {
    // The order of the tests matters: CanPointAtContract rejects cards without a decorator before
    // TryAdjustTarget reads it. The lambda is copied into the completion action, which tests the
    // cards again as they are after the scroll.
    const auto qualifies = [this, target, region, rewardItemType](const CContractsMenuItemData& card) {
        return card.AssignedMenuItem() && CanPointAtContract(card, false, true, region, rewardItemType) &&
               TryAdjustTarget(card, target).has_value();
    };
    std::string first;
    for (const CContractsMenuItemData& card : activeContracts)
        if (qualifies(card)) {
            first = card.ContractId;
            break;
        }
    ScrollToContract(first, {this, [this, target, qualifies, rewardItemType] {
                                 bool any = false;
                                 CHintArrowController& arrows = contractsMenu->HintArrowController();
                                 for (const CContractsMenuItemData& card : activeContracts) {
                                     if (!qualifies(card))
                                         continue;
                                     const EPointAtTarget used = *TryAdjustTarget(card, target);
                                     if (used == EPointAtTarget::None)
                                         continue;
                                     if (RectTransform* rect = TargetRect(*card.AssignedMenuItem(), used)) {
                                         arrows.ShowAt(rect->Owner(), ArrowDirection(used));
                                         any = true;
                                     }
                                 }
                                 // When no card could be pointed at in a search by reward item,
                                 // the arrow goes to the button of the coming-soon card instead.
                                 // Story tabs are left out, as AddComingSoon does nothing for
                                 // them.
                                 if (!any && tabContentContractType != EContractType::Story &&
                                     rewardItemType != ESpecialItemType::None && comingSoon)
                                     if (RectTransform* goTo = comingSoon->GoToButtonRectTransform())
                                         arrows.ShowAt(goTo->Owner(), EArrowDirection::Down);
                             }});
}

// Scrolls to one card, then pulses it and points an arrow at the button that suits its state. A
// contract that is missing from the list or may not be pointed at is left alone, without a scroll.
void CContractsMenuTabContentPoolHandler::PulseContract(const std::string& contractId, bool includeLockedContracts) {
    const CContractsMenuItemData* const card = GetActiveContract(contractId);
    if (!card || !CanPointAtContract(*card, includeLockedContracts, true, ERegion::None, ESpecialItemType::None))
        return;
    if (CContractsMenuItem* shown = card->AssignedMenuItem())
        shown->SetStartPulse();
    ScrollToContract(contractId, {this, [this, contractId] {
                                      // Looked up by id once more, because a refresh during the
                                      // scroll would leave the earlier pointer dangling and may
                                      // have given the contract another menu item.
                                      const CContractsMenuItemData* const again = GetActiveContract(contractId);
                                      CContractsMenuItem* const shown = again ? again->AssignedMenuItem() : nullptr;
                                      if (!shown)
                                          return;
                                      shown->SetStartPulse();
                                      shown->DoPulse(totalAnimationDelay);
                                      const EPointAtTarget used =
                                          TryAdjustTarget(*again, EPointAtTarget::GoTo).value_or(EPointAtTarget::None);
                                      if (RectTransform* rect = TargetRect(*shown, used))
                                          contractsMenu->HintArrowController().ShowAt(rect->Owner(),
                                                                                      ArrowDirection(used));
                                  }});
}

void CContractsMenuTabContentPoolHandler::PulseDiscard() {
    // Finds the first contract that can still be discarded, to have a place to scroll to; the
    // action after the scroll then marks each card that qualifies.
    std::string first;
    for (const CContractsMenuItemData& card : activeContracts)
        if (card.ContractDecorator && TryAdjustTarget(card, EPointAtTarget::Discard)) {
            first = card.ContractId;
            break;
        }
    ScrollToContract(
        first, {this, [this] {
                    for (const CContractsMenuItemData& card : activeContracts) {
                        CContractsMenuItem* const shown = card.AssignedMenuItem();
                        if (!shown || !CanPointAtContract(card, false, true, ERegion::None, ESpecialItemType::None) ||
                            !TryAdjustTarget(card, EPointAtTarget::Discard))
                            continue;
                        if (RectTransform* rect = shown->MainActionButtonRT())
                            contractsMenu->HintArrowController().ShowAt(rect->Owner(),
                                                                        ArrowDirection(EPointAtTarget::Discard));
                        // The pulse is set half a second beyond the entry delays: after three
                        // animated cards that is 0.25 + 0.5 = 0.75.
                        shown->DoPulseDiscardButton(totalAnimationDelay + 0.5f);
                    }
                }});
}

// Returns a pointer into the active list, valid until the next UpdateItems, or null with an error
// logged.
const CContractsMenuItemData* CContractsMenuTabContentPoolHandler::GetActiveContract(const std::string& contractId) {
    // A hidden tab is not refreshed by the menu, so its list can lag behind. A differing count,
    // say four cards against five contracts, triggers a rebuild before the search.
    if (!IsActive() &&
        contracts->GetContractsByTypeCount(tabContentContractType) != static_cast<int>(activeContracts.size()))
        UpdateItems(nullptr, std::nullopt);
    const auto found = std::ranges::find(activeContracts, contractId, &CContractsMenuItemData::ContractId);
    if (found != activeContracts.end())
        return &*found;
    Log::Error("Active contract:{0} not found, contract type:{1}", contractId, EnumName(tabContentContractType));
    return nullptr;
}

// Puts the recycling off to the end of the frame, so that the caller can finish with the card
// first. An inactive owner recycles at once instead of starting a routine.
void CContractsMenuTabContentPoolHandler::RecycleLater(CContractsMenuItem& card) {
    if (Owner().IsActive())
        Start(RecycleAtEndOfFrame(Ref<CContractsMenuItem>(&card)));
    else
        card.OnRecycle();
}

Routine CContractsMenuTabContentPoolHandler::RecycleAtEndOfFrame(Ref<CContractsMenuItem> card) {
    co_await EndOfFrame();
    // By the end of the frame the card may have been destroyed or may have lost its item data;
    // both are checked so that it is not recycled in that state.
    if (card && card->ItemData())
        card->OnRecycle();
}

// Compares world corners, with corner 0 as the lower and corner 2 as the upper bound on both axes.
// The slack absorbs rounding: with the window's left edge at 100, a card starting at 99.6 still
// counts as visible and one at 99.4 does not. Without a scroll view nothing can be cut off, so the
// answer is true.
bool CContractsMenuTabContentPoolHandler::IsFullyVisible(const RectTransform& rect) const {
    const ScrollView* const view = ScrollRect();
    if (!view)
        return true;
    const RectTransform& window = view->viewport ? *view->viewport : RectTransform::Of(view->Owner());
    const auto outer = window.WorldCorners();
    const auto inner = rect.WorldCorners();
    constexpr float slack = 0.5f;
    return inner[0].x >= outer[0].x - slack && inner[2].x <= outer[2].x + slack && inner[0].y >= outer[0].y - slack &&
           inner[2].y <= outer[2].y + slack;
}

// The number on the tab button covers contracts that are both unlocked and available, so it can be
// lower than the number of cards in the tab.
void CContractsMenuTabContentPoolHandler::WriteTabCount() {
    if (!tabButtonSumOfContractsText)
        return;
    int count = 0;
    for (const CContractDecoratorPtr& decorator : contracts->GetContractsByType(tabContentContractType))
        if (decorator->IsStoryUnlocked && decorator->IsAvailable())
            ++count;
    tabButtonSumOfContractsText->SetText(std::to_string(count));
}

// Recounts from scratch instead of adjusting the number, so it does not matter what changed about
// the contract.
void CContractsMenuTabContentPoolHandler::OnContractChanged(const CContractDecoratorPtr& decorator,
                                                            const CContractDataPrototype&) {
    if (decorator && decorator->Contract->Type == tabContentContractType)
        WriteTabCount();
}

void CContractsMenuTabContentPoolHandler::OnMenuOpenStart() {
    // Written straight away because changes made while the menu was closed were not listened to.
    WriteTabCount();
    // The check keeps a second opening without a close in between from subscribing twice.
    if (!listening.IsOn())
        listening.Add(contracts->OnContractChanged, this, &CContractsMenuTabContentPoolHandler::OnContractChanged);
}

void CContractsMenuTabContentPoolHandler::OnMenuCloseStart() {
    listening.Stop();
    if (ScrollRect())
        Tweens::Kill(*ScrollRect());
}

}  // namespace Brinmoor
