/*
 * Paints one contract on a card, which is either an entry of the contracts menu's pooled lists or,
 * after `InitDispatchMenu`, the header of another menu. `Set` stores the entry and repaints the
 * parts from its contract; later events repaint only what they touch, and `Cleanup` ends
 * listening, timers and animations before the card is reused. `Init` or `InitDispatchMenu` has to
 * run before `Set`, because sizes and positions at rest are read there and animations return to
 * them. `mainActionButtonState` links the two halves: it is worked out from the contract, decides
 * how the bottom buttons look and selects what a tap does.
 */
#include "game/contracts/ui/CContractsMenuItem.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenu.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/CContractsMenuTabContentPoolHandler.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/base/CTweenExtensions.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/core/ui/IWorldMap.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/overlays/CButtonParts.h"
#include "game/ui/tutorial/CPlainTextHintBubble.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ContractsUi::Audio;
using ContractsUi::Play;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetActiveObject;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::EContractType;

DEFINE_COMPONENT(CContractsMenuItem)

namespace {

/// A colour of the table as a text's colour code; the ink colour where the table is missing.
std::string Hex(SColor* color) {
    // The code carries no leading `#`, in the fallback as well, because `InfoLine` writes that
    // sign itself.
    return color ? color->Code() : std::string("1F3A56FF");
}

// A missing config counts as disabled. The local shared pointer keeps the config alive while its
// flag is read.
bool DesignInfoEnabled() {
    const std::shared_ptr<CConfigDebug> config = CConfigDebug::Instance();
    return config && config->EnableDesignInfo;
}

}  // namespace

// --- the entry

CContractsMenuItemData::CContractsMenuItemData(CContractDecoratorPtr decorator,
                                               CContractsMenuTabContentPoolHandler* poolHandler, bool isUnlocked,
                                               int unlockLevel, bool isContractMenuItem)
    : ContractId(decorator ? decorator->Id() : std::string()),
      IsUnlocked(isUnlocked),
      UnlockLevel(unlockLevel),
      IsContractMenuItem(isContractMenuItem),
      PoolHandler(poolHandler),
      ContractDecorator(std::move(decorator)) {}

// A placeholder entry carries an id but no decorator, so `ContractData()` is null for a card bound
// to it, and `Set` ends before the steps that read a contract.
CContractsMenuItemData::CContractsMenuItemData(std::string discardedContractId, bool isWaitingForActivation)
    : ContractId(std::move(discardedContractId)), IsWaitingForActivation(isWaitingForActivation) {}

CContractsMenuItem* CContractsMenuItemData::AssignedMenuItem() const {
    return assigned->Get();
}

// The link is written through the `assigned` pointer, which is why a const entry can record its
// card. Null clears the link.
void CContractsMenuItemData::SetAssignedMenuItem(CContractsMenuItem* item) const {
    *assigned = item ? Ref<CContractsMenuItem>(item) : Ref<CContractsMenuItem>();
}

// --- the card

void CContractsMenuItem::Construct(CGameModeManager& modes, CMenuManagerGlobal& menus,
                                   CPlayerDataContractsManager& contracts, CPlayerDataDispatchersManager& dispatchers,
                                   CPlayerDataVehiclesManager& vehicles, CPlayerDataProgressManager& progress,
                                   CPlayerDataMaterialsManager& materials, CPlayerDataLeagueManager& league,
                                   const ServerData::ITimeProvider& clock, CPlayerDataWeekendMiniEventManager* weekend,
                                   CPlainTextHintBubble* bubble) {
    // Only addresses are kept, so each of these objects must outlive the card. `bubble` may be
    // null: `Init` then leaves the factory info button without its hint.
    gameModeManager = &modes;
    menuManagerGlobal = &menus;
    contractsManager = &contracts;
    dispatchersManager = &dispatchers;
    vehiclesManager = &vehicles;
    progressManager = &progress;
    materialsManager = &materials;
    leagueManager = &league;
    serverTime = &clock;
    weekendMiniEventManager = weekend;
    hintBubble = bubble;
}

// Prepares a card for the menu's lists. The header of another menu goes through `InitDispatchMenu`
// instead, which attaches no tap handlers and does not hide the card.
void CContractsMenuItem::Init() {
    // This may run more than once; a button keeps a method once.
    if (backgroundButton)
        backgroundButton->Clicked.Add(this, &CContractsMenuItem::GetPlayerToContractInWorld);
    if (mainActionButton)
        mainActionButton->Clicked.Add(this, &CContractsMenuItem::OnMainActionButtonClicked);
    // The card starts hidden and `OnCollect` shows it.
    ShowItem(false);
    // The menu may not exist yet at this point. `Set` then takes it from the entry's pool handler
    // and passes the reward list on a second time.
    contractsMenu = menuManagerGlobal->GetExistingMenu<CContractsMenu>(int(EGlobalMenuId::Contracts));
    if (unavailableVisual)
        unavailableVisual->Init(*this);
    material->Init(*this);
    rewardsPool->Init(contractsMenu ? contractsMenu->RewardList() : nullptr);
    if (lockedGraphics)
        lockedGraphics->Init(*this);
    if (weekendEventVisuals)
        weekendEventVisuals->Init(weekendMiniEventManager);
    if (finalRewardFactoryInfoButton && hintBubble)
        finalRewardFactoryInfoButton->Init(*hintBubble);
    // True means that no switch between rewards and final reward is under way. It has to start as
    // true, since `OnMainActionButtonClicked` ignores taps while it is false.
    isAnimationBetweenFinalRewardAndRewardsComplete = true;
    SetActiveLayoutGroups(false);
    SetRevealMasks(false);
    // This is the resting place that `AnimateDropIn` and `EndAnimations` bring the holder back to,
    // so it has to be read before any animation moves the holder.
    defaultPos = RectTransform::Of(*holder).AnchoredPosition();
    RememberDefaultSizes();
    if (debugLabel)
        SetActiveObject(debugLabel->Owner(), DesignInfoEnabled());
    inited = true;
}

// The label is written only when the contract carries debug info and design info is enabled;
// otherwise its text stays as it was.
void CContractsMenuItem::SetDebugLabel() {
    const CContractDecoratorPtr& contract = ContractData();
    if (!debugLabel || !contract || !contract->Contract->DebugInfo || !DesignInfoEnabled())
        return;
    const CContractDebugInfo& info = *contract->Contract->DebugInfo;
    debugLabel->SetText(fmt::format("Level: {} \nFreshness: {} \nType: {} \nMat. multiplier: {}",
                                    info.CasualContractLevel, info.CasualContractMaterialDifficultyMod,
                                    Platform::EnumName(info.CasualContractDifficultyType), info.MaterialMultiplier));
}

// The masks are on only while a reveal slides the body into the card; `FinishReveal` turns them
// off again.
void CContractsMenuItem::SetRevealMasks(bool state) {
    if (bgMask)
        bgMask->SetEnabled(state);
    if (bgMaskImage)
        bgMaskImage->SetEnabled(state);
}

// Must run while the parts still have their resting sizes. The final reward's resizing is computed
// from these values, so a size caught in mid-animation would stay as the new default.
void CContractsMenuItem::RememberDefaultSizes() {
    if (rewardsBgRT)
        rewardsBgDefaultSizeDelta = rewardsBgRT->SizeDelta();
    if (rewardsTitleRT)
        rewardsTitleDefaultSizeDelta = rewardsTitleRT->SizeDelta();
    if (mainActionButton)
        mainActionButtonDefaultSizeDelta = RectTransform::Of(mainActionButton->Owner()).SizeDelta();
}

// Header mode is not left again once set here. It makes `Set` and `Cleanup` skip what belongs to
// the list: drop-in, reveal, new label, final reward and bottom buttons. `defaultPos` is not read,
// as a header does not drop in. `menu` may be null.
void CContractsMenuItem::InitDispatchMenu(CContractsMenu* menu) {
    headerMode = true;
    contractsMenu = menu;
    rewardsPool->Init(menu ? menu->RewardList() : nullptr);
    SetActiveLayoutGroups(false);
    material->Init(*this);
    SetRevealMasks(false);
    RememberDefaultSizes();
    // The lock and the waiting look ask the card for its contract at every binding, in the header too.
    if (unavailableVisual)
        unavailableVisual->Init(*this);
    if (lockedGraphics)
        lockedGraphics->Init(*this);
    inited = true;
}

RectTransform& CContractsMenuItem::GetTransform() {
    return RectTransform::Of(Owner());
}

// The method returns a reference, so the case without an entry needs an object that outlives the
// call; the static null pointer serves for that.
const CContractDecoratorPtr& CContractsMenuItem::ContractData() const {
    static const CContractDecoratorPtr none;
    return menuItemData ? menuItemData->ContractDecorator : none;
}

CPulseController* CContractsMenuItem::PulseController() const {
    return contractsMenu ? contractsMenu->PulseController() : nullptr;
}

RectTransform* CContractsMenuItem::MainActionButtonRT() const {
    return mainActionButton ? &RectTransform::Of(mainActionButton->Owner()) : nullptr;
}

RectTransform* CContractsMenuItem::GoToButtonRectTransform() const {
    return goToButtonVisual ? &RectTransform::Of(*goToButtonVisual) : nullptr;
}

// A hidden card is taken out of the layout and its canvas group is switched off, instead of the
// node being deactivated. Code that tests `Owner().IsActive()` therefore does not learn from it
// whether the card is hidden.
void CContractsMenuItem::ShowItem(bool state) {
    if (LayoutElement* element = Owner().Get<LayoutElement>())
        element->SetIgnoreLayout(!state);
    if (CanvasGroup* group = Owner().Get<CanvasGroup>())
        SetEnableCanvas(*group, state);
}

// `OnRecycle` drops the entry, so for a card fresh from the pool the subscription does nothing
// here and takes effect at the end of `Set`.
void CContractsMenuItem::OnCollect() {
    ShowItem(true);
    SubscribeToEvents();
    if (unavailableVisual)
        unavailableVisual->OnItemBecomesVisible();
}

// `Cleanup` has to come before the entry is dropped: it needs the entry to find the scroll list it
// listens to and the id of the contract to report as seen.
void CContractsMenuItem::OnRecycle() {
    if (IsMenuMode())
        ShowItem(false);
    Cleanup();
    // The entry may have been given to another card in the meantime, so the link is cleared only
    // while it still points here.
    if (menuItemData && menuItemData->AssignedMenuItem() == this)
        menuItemData->SetAssignedMenuItem(nullptr);
    menuItemData.reset();
}

// The managers' events refer to this card, so they must let go of it before it disappears.
void CContractsMenuItem::OnDestroy() {
    UnsubscribeFromEvents();
}

// Ends all that runs on the card. A header stops after the common part, since the rest undoes
// things that only a card in the list starts.
void CContractsMenuItem::Cleanup() {
    UnsubscribeFromEvents();
    countdown.Stop();
    layoutRefresh.Stop();
    SetActiveLayoutGroups(false);
    material->Cleanup();
    if (!IsMenuMode() || headerMode)
        return;
    StopSeenTimer();
    EndAnimations();
    if (labelOfNewContractCg)
        labelOfNewContractCg->SetAlpha(0);
    CleanupFinalRewards();
    holder->SetLocalScale({1, 1, 1});
    CleanupContractPulseSequence();
    if (unavailableVisual)
        unavailableVisual->SetActive(false);
    if (lockedGraphics)
        lockedGraphics->SetActive(false);
    if (collectButtonTweener)
        collectButtonTweener->Stop();
    // The report comes last, when `StopSeenTimer` has ended the timer, so the mark can no longer
    // be set after it was read.
    ReportSeen();
}

// `setAsSeen` only notes that the player had time to look; the request goes out here, when the
// card is cleaned up or rebound. The exchange clears the mark as it reads it, so one finished
// timer leads to at most one request.
void CContractsMenuItem::ReportSeen() {
    if (!std::exchange(setAsSeen, false) || !menuItemData)
        return;
    contractsManager->RequestSetContractAsSeen(menuItemData->ContractId);
}

// Binds the card to an entry and repaints it. It can be called again for the same contract: the
// seen mark is then kept, and `SubscribeToEvents` does nothing if the card already listens.
void CContractsMenuItem::Set(const CContractsMenuItemData& data) {
    if (!menuItemData || menuItemData->ContractId != data.ContractId ||
        menuItemData->IsWaitingForActivation != data.IsWaitingForActivation) {
        // A card rebound to another contract reports the one it showed first.
        if (menuItemData && setAsSeen)
            ReportSeen();
    }
    // From here `ContractData()` answers for the new entry, so the previous contract's seen report
    // has to be sent above this line.
    menuItemData = data;
    menuItemData->SetAssignedMenuItem(this);
    // Covers a card whose `Init` ran before the menu existed, which left the rewards without their
    // list.
    if (!contractsMenu && data.PoolHandler) {
        contractsMenu = data.PoolHandler->Menu();
        rewardsPool->Init(contractsMenu ? contractsMenu->RewardList() : nullptr);
    }
    const bool menuMode = IsMenuMode() && !headerMode;

    SetFinalRewardBgVisual();
    if (menuMode) {
        AnimateDropIn(data.AnimationDelay);
        AnimateShowContractOnReplacement();
        SetContractState();
        // A placeholder is complete once its waiting look is set. All steps below this read the
        // contract.
        if (menuItemData->IsWaitingForActivation || !ContractData())
            return;
    }
    if (!ContractData())
        return;
    layoutRefresh.Stop();
    // A routine is started only on an active node. Stopping the earlier refresh first keeps two of
    // them from switching the layout groups against each other.
    if (Owner().IsActive())
        layoutRefresh = Start(RecalculateLayoutGroupsPositions());
    if (menuMode) {
        // The card may still show, or be fading to, the final reward of its last binding; it
        // returns to the plain rewards before the new texts are written.
        if (isFinalRewardShown || !isAnimationBetweenFinalRewardAndRewardsComplete)
            CleanupFinalRewards();
        isFinalRewardShown = false;
        if (rewardsTitleText)
            rewardsTitleText->SetText(TextOrEmpty("ContractsMenu.Item.Rewards", {}));
        SetRewardsTitleBg(0);
    } else {
        if (rewardsTitleText)
            rewardsTitleText->SetText(TextOrEmpty("ContractsMenu.Item.Rewards", {}));
        SetRewardsTitleBg(0);
    }
    SetCustomer();
    SetStoryProgress();
    SetAcceptedTransport();
    SetRarity();
    SetRegion();
    material->Bind();
    // The material lines are written before the completion time is checked, because a countdown
    // started by the next call takes over the second line.
    SetTextUnderMaterial();
    SetTimeBeforeCompletion();
    const CPlayerDataContractDecorator& decorator = *ContractData();
    rewardsPool->SetRewards(decorator.Contract->Type, decorator.Contract->Rewards);
    if (menuMode) {
        if (weekendEventVisuals)
            weekendEventVisuals->Repaint();
        // Puts rewards and material info on screen at once, without fading, whatever the previous
        // contract left visible.
        OnFinalRewardShown(false, false);
        if (lockedGraphics)
            lockedGraphics->Repaint(menuItemData->IsUnlocked);
        SetNewContractLabel();
        SetMainActionButton();
        SetGoToButton();
    }
    SubscribeToEvents();
    SetDebugLabel();
}

// Chooses between the contract's body and the waiting panel. An entry without a contract counts as
// waiting too.
void CContractsMenuItem::SetContractState() {
    const bool active = !menuItemData->IsWaitingForActivation && ContractData();
    if (activeContractCg)
        SetEnableCanvas(*activeContractCg, active);
    // During a reveal the panel is still sliding out and must stay visible; `FinishReveal` hides
    // it. `Set` starts the reveal before it calls this method, so the check already sees it
    // running.
    if (unavailableVisual && !contractActivationSequence.IsRunning())
        unavailableVisual->SetActive(!active);
    if (backgroundVisual)
        backgroundVisual->SetColor(true);
    // Takes back the extra height that `SetFinished` gives a completed contract. If the new
    // contract is finished as well, `SetTimeBeforeCompletion` adds it again later in the same
    // `Set`.
    if (backgroundRT)
        backgroundRT->SetSizeDelta({0, 0});
}

bool CContractsMenuItem::IsFinished() const {
    return ContractData() && contractsManager->IsContractFullyTransported(*ContractData());
}

void CContractsMenuItem::SetCustomer() {
    const CContractItem& contract = *ContractData()->Contract;
    const CResources* const resources = CResources::Instance();
    const auto customer = resources ? resources->Customers().GetConfig(contract.Customer) : nullptr;
    if (customer && customerImage) {
        customerImage->SetSprite(SpriteOf(customer->Image(), EImageSize::S_or_M));
        customerImage->SetNativeSize();
    }
    // Each customer's config has its own mask position and size, so the mask has to change
    // together with the picture.
    if (customer && customerHeadMaskRT) {
        customerHeadMaskRT->SetAnchoredPosition(customer->ContractItemHeadMask().position);
        customerHeadMaskRT->SetSizeDelta(customer->ContractItemHeadMask().size);
    }
    if (customerBg && resources && resources->ConfigColors()) {
        CConfigColors& colors = *resources->ConfigColors();
        // League contracts share the story's background colour, so `story` is true for both;
        // casual and VIP contracts take the other one.
        const bool story = contract.Type == EContractType::Story || contract.Type == EContractType::League;
        customerBg->SetColor(story ? colors.StoryContractCustomerBackground().Color()
                                   : colors.CasualAndVipContractCustomerBackground().Color());
    }
}

// Only story contracts show progress. Task 3 of a story whose last task is 8 reads "3/8"; without
// a config row the second number is 0.
void CContractsMenuItem::SetStoryProgress() {
    if (!storyContractProgressText)
        return;
    const CContractItem& contract = *ContractData()->Contract;
    const bool story = contract.Type == EContractType::Story;
    SetActiveObject(storyContractProgressText->Owner(), story);
    if (!story)
        return;
    const auto* row = ServerData::CConfigStatic::StoryContracts().GetStoryContract(contract.ContractStoryContext.Story);
    storyContractProgressText->SetText(
        fmt::format("{}/{}", contract.ContractStoryContext.Task, row ? row->GetLastTask() : 0));
}

void CContractsMenuItem::SetAcceptedTransport() {
    using ServerData::ETransportType;
    const auto* position =
        ServerData::CConfigStatic::ContractsPositions().GetContractPosition(ContractData()->Contract->ContractPosition);
    const ETransportType accepted = position ? position->AcceptedTransport : ETransportType::None;
    const auto show = [accepted](const OptionalRef<Node>& icon, ETransportType type) {
        if (!icon)
            return;
        // The accepted transport is a set of bits and each icon tests its own. A position that
        // accepts rail and road shows the train and the truck and hides the other two.
        const bool shown = (int(accepted) & int(type)) != 0;
        SetActiveObject(*icon, shown);  // a hidden icon leaves the row's layout
    };
    show(airplaneIcon, ETransportType::Air);
    show(trainIcon, ETransportType::Rail);
    show(shipIcon, ETransportType::Sea);
    show(truckIcon, ETransportType::Road);
}

// Fills the icons from the first one on, one for each rarity flag the contract carries. With two
// flags and four icons, icons 0 and 1 are coloured and icons 2 and 3 are hidden.
void CContractsMenuItem::SetRarity() {
    using ServerData::ERarity;
    const ERarity flags = ContractData()->Contract->Rarity;
    size_t filled = 0;
    const CResources* const resources = CResources::Instance();
    if (flags != ERarity::None) {
        const auto& order = ServerData::CConfigStaticGame::AllRaritiesSorted;
        // The sorted list is walked from its end, so the rarity that stands last there gets the
        // first icon. The second condition stops the walk when there are more flags than icons.
        for (auto rarity = order.rbegin(); rarity != order.rend() && filled < rarities.size(); ++rarity) {
            if ((int(flags) & int(*rarity)) == 0)
                continue;
            Image& icon = *rarities[filled++];
            SetActiveObject(icon.Owner(), true);
            if (const auto config = resources ? resources->Rarity().GetConfig(*rarity) : nullptr)
                icon.SetColor(config->RarityColor());
        }
    }
    // Cards are reused, so icons left on by a contract with more rarities have to be hidden here.
    for (size_t index = filled; index < rarities.size(); ++index)
        SetActiveObject(rarities[index]->Owner(), false);
}

void CContractsMenuItem::SetRegion() {
    if (regionIcon)
        regionIcon->SetText(std::to_string(int(ContractData()->Contract->Region)));
}

// Builds a line with two colours, one for the label and one for the value. With `insufficient`
// set, only the value changes colour: a stock of 0 stands out while its label looks as usual.
std::string CContractsMenuItem::InfoLine(std::string_view labelKey, std::string_view value, bool insufficient) const {
    const CResources* const resources = CResources::Instance();
    CConfigColors* const colors = resources ? resources->ConfigColors().get() : nullptr;
    const std::string label = Hex(colors ? &colors->ContractInfoText() : nullptr);
    const std::string shown =
        Hex(colors ? insufficient ? &colors->InsufficientAmount() : &colors->ContractValueText() : nullptr);
    return fmt::format("<color=#{}>{}</color>: <color=#{}>{}</color>", label, TextOrEmpty(labelKey, {}), shown, value);
}

// Kept apart from the second line so that a change in the warehouse can refresh the stock even
// while a countdown holds the other line. A stock of 0 gets the warning colour, 1 or more the
// normal one.
void CContractsMenuItem::SetFirstInfoLine() {
    if (!textUnderMaterial1 || !ContractData())
        return;
    const int held = materialsManager->GetMaterial(ContractData()->Contract->MaterialToTransport).Amount.LocalValue;
    textUnderMaterial1->SetText(InfoLine("ContractsMenu.Item.Available", CValueFormatter::FormatInt(held), held < 1));
}

void CContractsMenuItem::SetTextUnderMaterial() {
    SetFirstInfoLine();
    // A running countdown owns the second line and both canvas groups; writing here would replace
    // the remaining time with the vehicle count.
    if (countdown.IsRunning())
        return;
    const CPlayerDataContractDecorator& decorator = *ContractData();
    // With at least one unit still missing, the card shows the stock and the number of suitable
    // vehicles. At 0 the finished text takes the place of both lines.
    const bool remains = contractsManager->GetMaterialMissingForContract(decorator.Id(), ContractData()) >= 1;
    if (remains && textUnderMaterial2) {
        const int usable = vehiclesManager->GetUsableVehiclesFor(decorator.Contract->ContractPosition,
                                                                 decorator.Contract->Rarity, false);
        textUnderMaterial2->SetText(
            InfoLine("ContractsMenu.Item.SuitableVehicles", CValueFormatter::FormatInt(usable), false));
    }
    if (infoAboutMaterialCg)
        SetEnableCanvas(*infoAboutMaterialCg, remains);
    if (materialFinishedTextCg)
        SetEnableCanvas(*materialFinishedTextCg, !remains);
}

// Three outcomes: a fully transported contract gets its finished look, one whose last goods are on
// the way gets a countdown, and any other keeps the lines written by `SetTextUnderMaterial`.
void CContractsMenuItem::SetTimeBeforeCompletion() {
    if (!ContractData())
        return;
    if (IsFinished()) {
        SetFinished(true);
        return;
    }
    if (countdown.IsRunning())
        return;
    const std::optional<SContractTrip> trip =
        contractsManager->GetLongestActiveDispatcherForContract(ContractData()->Id());
    // While material is missing, the arrival of the longest trip would not complete the contract,
    // so no time is shown. The countdown appears once nothing more has to be sent.
    if (!trip || contractsManager->GetMaterialMissingForContract(ContractData()->Id(), ContractData()) > 0)
        return;
    // A trip that is already due needs no countdown, and the routine needs an active node to run
    // on.
    if (serverTime->GetTime() < trip->CompletionTime && Owner().IsActive())
        countdown = Start(CountDown(trip->CompletionTime));
}

// Shows the info lines in place of the finished text for as long as it runs, even though
// `SetTextUnderMaterial` chose the finished text when nothing was missing.
Routine CContractsMenuItem::CountDown(int64_t completionTime) {
    if (infoAboutMaterialCg)
        SetEnableCanvas(*infoAboutMaterialCg, true);
    if (materialFinishedTextCg)
        SetEnableCanvas(*materialFinishedTextCg, false);
    // The server's time is read again on each pass instead of subtracting the waits, so slow
    // frames add no drift. With a pass every quarter of a second, the text lags only slightly.
    while (serverTime->GetTime() < completionTime) {
        WriteTimeLine(completionTime);
        co_await WaitSeconds(0.25f);
    }
    // Only the texts change at the end. The finished look waits until `SetTimeBeforeCompletion`
    // runs again, for example on a dispatcher change, and finds the contract fully transported.
    if (infoAboutMaterialCg)
        SetEnableCanvas(*infoAboutMaterialCg, false);
    if (materialFinishedTextCg)
        SetEnableCanvas(*materialFinishedTextCg, true);
}

void CContractsMenuItem::WriteTimeLine(int64_t completionTime) {
    if (!textUnderMaterial2)
        return;
    const OrvelEngine::SOrvelTimeSpan left(completionTime - serverTime->GetTime(),
                                           OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts);
    textUnderMaterial2->SetText(InfoLine("ContractsMenu.Item.FinishedWhen", left.GetTime(), false));
}

// Switches the card between its open and finished looks. The background grows by 30 only in the
// list; a header keeps its size.
void CContractsMenuItem::SetFinished(bool progressBarDone) {
    if (backgroundRT && IsMenuMode() && !headerMode)
        backgroundRT->SetSizeDelta(progressBarDone ? Vec2{0, 30} : Vec2{0, 0});
    const CResources* const resources = CResources::Instance();
    if (rewardsBgImage && resources && resources->ConfigColors()) {
        CConfigColors& colors = *resources->ConfigColors();
        rewardsBgImage->SetColor(progressBarDone ? colors.ContractRewardsBackgroundDone().Color()
                                                 : colors.ContractRewardsBackgroundNotDone().Color());
    }
    material->SetFinished(progressBarDone);
}

// False for every other contract type, so callers can ask without checking the type first.
bool CContractsMenuItem::IsLeagueAboutToEnd() const {
    return ContractData() && ContractData()->Contract->Type == EContractType::League && leagueManager->IsLeagueLocked();
}

// Works the state out afresh from the contract. An unfinished casual contract without a dispatcher
// gives `Skip`, a finished one `Collect`. `Back` is not a result here; only a tap on the final
// reward button leads to it.
void CContractsMenuItem::SetMainActionButton() {
    using State = EMainActionButtonState;
    const CPlayerDataContractDecorator& decorator = *ContractData();
    const bool finished = IsFinished();
    if (headerMode) {
        mainActionButtonState = State::None;
    } else if (decorator.Contract->Type != EContractType::Story) {
        // While a dispatcher is assigned to the contract, a contract outside the story offers
        // neither skip nor collect.
        if (dispatchersManager->GetDispatcherAssignedTo(decorator.Id()))
            mainActionButtonState = State::None;
        else
            mainActionButtonState = finished ? State::Collect : State::Skip;
    } else {
        const auto* finalReward =
            ServerData::CConfigStatic::StoryContracts().GetFinalReward(decorator.Contract->ContractStoryContext.Story);
        // A story without a final reward, or with a building marked as not to be shown as one, has
        // nothing to look at, so its button stays away until the contract is finished.
        const bool noFinalReward = !finalReward || finalReward->IsWorldBuildingUnlockedButNotShownAsFinalReward;
        mainActionButtonState = finished ? State::Collect : noFinalReward ? State::None : State::FinalReward;
    }
    SetBottomButtons();
}

// Brings the buttons in line with `mainActionButtonState`. It works nothing out itself, so the
// state has to be set before the call.
void CContractsMenuItem::SetBottomButtons() {
    using State = EMainActionButtonState;
    const bool shown = mainActionButtonState != State::None;
    if (mainActionButtonCg)
        SetEnableCanvas(*mainActionButtonCg, shown);
    if (mainActionButton) {
        if (LayoutElement* element = mainActionButton->Owner().Get<LayoutElement>())
            element->SetIgnoreLayout(!shown);
        SetActiveObject(mainActionButton->Owner(), shown);
    }
    if (shown) {
        const bool leagueEnds = IsLeagueAboutToEnd();
        // Picks one of three looks by index: 0 for skip, 2 for a collect that the league's end has
        // closed, and 1 for an open collect, the final reward and the way back.
        if (mainActionButtonMI)
            mainActionButtonMI->SetImage(mainActionButtonState == State::Skip                    ? 0
                                         : mainActionButtonState == State::Collect && leagueEnds ? 2
                                                                                                 : 1);
        const auto text = [](const OptionalRef<Node>& node, bool state) {
            if (node)
                SetActiveObject(*node, state);
        };
        // `None` does not get this far, so once skip, final reward and back are ruled out, collect
        // is the state that remains.
        text(mainActionButtonCollectTextObject, mainActionButtonState != State::Skip &&
                                                    mainActionButtonState != State::FinalReward &&
                                                    mainActionButtonState != State::Back);
        text(mainActionButtonFinalRewardTextObject, mainActionButtonState == State::FinalReward);
        text(mainActionButtonBackTextObject, mainActionButtonState == State::Back);
        text(mainActionButtonSkipTextObject, mainActionButtonState == State::Skip);
    }
    if (collectButtonTweener) {
        // The collect button calls for attention, unless the league's end has made it useless.
        if (mainActionButtonState == State::Collect && !IsLeagueAboutToEnd()) {
            // The buttons are repainted on every dispatcher change; without this check the tween
            // would start over each time.
            if (!collectButtonTweener->IsTweening())
                collectButtonTweener->Tween();
        } else {
            // A tween stopped halfway can leave the button enlarged, so its scale is reset by
            // hand.
            collectButtonTweener->Stop();
            collectButtonTweener->Owner().SetLocalScale({1, 1, 1});
        }
    }
    if (weekendEventVisuals && !headerMode)
        weekendEventVisuals->SetCanvasActiveNextToDiscardButton(mainActionButtonState == State::Skip);
    SetGoToButton();
}

// The go-to button gives way to the collect button. A header has no use for it and leaves it
// untouched.
void CContractsMenuItem::SetGoToButton() {
    if (!goToButtonVisual || headerMode || !ContractData())
        return;
    const bool collect = mainActionButtonState == EMainActionButtonState::Collect;
    SetActiveObject(*goToButtonVisual, !collect);
    // Look 0 means that material is still to be sent, look 1 that none remains.
    if (goToButtonMi)
        goToButtonMi->SetImage(collect || ContractData()->Contract->RemainingMaterialAmount.LocalValue == 0 ? 1 : 0);
}

// --- seen marking

void CContractsMenuItem::SetNewContractLabel() {
    // A locked contract does not count as new, so the time the player spends looking at it locked
    // does not use up its label.
    const bool unseen = menuItemData->IsUnlocked && !ContractData()->Contract->SeenContract.LocalValue;
    if (!unseen) {
        if (labelOfNewContractCg)
            labelOfNewContractCg->SetAlpha(0);
        return;
    }
    if (labelOfNewContractCg)
        labelOfNewContractCg->SetAlpha(1);
    if (labelOfNewContractTransform)
        labelOfNewContractTransform->SetLocalScale({1, 1, 1});
    StartSeenTimerWhenVisible();
}

// Starts the timer once the card is wholly in view, and until then calls itself again on each
// scroll change. A running timer, a mark already set or an inactive card ends the call at once.
void CContractsMenuItem::StartSeenTimerWhenVisible() {
    CContractsMenuTabContentPoolHandler* const list = menuItemData ? menuItemData->PoolHandler : nullptr;
    if (playerHadTimeToSeeContractTimer.IsRunning() || setAsSeen || !Owner().IsActive())
        return;
    // A card without a pool handler has no list to scroll in and counts as visible.
    if (list && !list->IsFullyVisible(GetTransform())) {
        // The flag keeps repeated calls from adding a second handler to the same scroll list.
        if (!listeningToScroll && list->ScrollRect()) {
            listeningToScroll = true;
            list->ScrollRect()->Changed.Add(this, [this](Vec2) { StartSeenTimerWhenVisible(); });
        }
        return;
    }
    // Once the card is in view the scroll no longer matters, so the handler goes before the timer
    // starts.
    if (listeningToScroll && list && list->ScrollRect()) {
        listeningToScroll = false;
        list->ScrollRect()->Changed.RemoveAllOf(*this);
    }
    const bool story = ContractData()->Contract->Type == EContractType::Story;
    playerHadTimeToSeeContractTimer = Start(SeenTimer(story ? storySeenSeconds : otherSeenSeconds));
}

// Reaching the end of the wait sets the mark, plays the sound and fades the label. A timer stopped
// earlier leaves the contract unseen, and the next showing starts from zero.
Routine CContractsMenuItem::SeenTimer(float seconds) {
    co_await WaitSeconds(seconds);
    setAsSeen = true;
    Play(EAudioSound::Unlock);
    labelOfNewContractTweenSequence = Start(AnimateLabelOfNewContract());
}

Routine CContractsMenuItem::AnimateLabelOfNewContract() {
    if (labelOfNewContractCg)
        Tweens::FadeTo(*labelOfNewContractCg, 0, labelSeconds);
    if (labelOfNewContractTransform)
        Tweens::Scale(*labelOfNewContractTransform, {1.4f, 1.4f, 0}, labelSeconds);
    co_await WaitSeconds(labelSeconds);
    // The label grows to 1.4 while it fades. Its scale returns to 1 for the next contract; its
    // alpha stays at 0 until `SetNewContractLabel` raises it.
    if (labelOfNewContractTransform)
        labelOfNewContractTransform->SetLocalScale({1, 1, 1});
}

// Stops the wait and the label but leaves `setAsSeen` alone, so a contract that was looked at long
// enough is still reported by `Cleanup`.
void CContractsMenuItem::StopSeenTimer() {
    playerHadTimeToSeeContractTimer.Stop();
    labelOfNewContractTweenSequence.Stop();
    if (listeningToScroll && menuItemData && menuItemData->PoolHandler && menuItemData->PoolHandler->ScrollRect())
        menuItemData->PoolHandler->ScrollRect()->Changed.RemoveAllOf(*this);
    listeningToScroll = false;
    if (labelOfNewContractCg)
        Tweens::Complete(*labelOfNewContractCg);
    // The order matters: completing the tween takes the label to its enlarged end size, so the
    // scale is set to 1 afterwards.
    if (labelOfNewContractTransform) {
        Tweens::Complete(*labelOfNewContractTransform);
        labelOfNewContractTransform->SetLocalScale({1, 1, 1});
    }
}

// --- taps

void CContractsMenuItem::GetPlayerToContractInWorld() {
    if (!menuItemData || !ContractData())
        return;
    const CPlayerDataContractDecorator& decorator = *ContractData();
    // A tap anywhere on a finished contract collects it, as its button does. Story contracts are
    // left out because their collect button leads into the world too.
    if (decorator.Contract->Type != EContractType::Story && mainActionButtonState == EMainActionButtonState::Collect) {
        OnMainActionButtonClicked();
        return;
    }
    GoToContractInWorld();
}

// Opening a contract counts as having seen it, however briefly the card was on screen.
void CContractsMenuItem::GoToContractInWorld() {
    const CPlayerDataContractDecorator& decorator = *ContractData();
    StopSeenTimer();
    // The request is sent directly on the next line, so the mark is cleared to keep `Cleanup` from
    // sending it again.
    setAsSeen = false;
    contractsManager->RequestSetContractAsSeen(decorator.Id());
    if (CAudioController* audio = Audio())
        audio->PlayClipOnButtonClick();
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickFirstContract);

    // The controller is asked for only while the world is the active mode. In any other mode
    // `world` stays null, so do both pointers below, and the world is loaded instead.
    auto* world = gameModeManager->ActiveGameMode() == EGameMode::World
                      ? gameModeManager->TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World)
                      : nullptr;
    IJumpToWorld* const jumps = world ? world->JumpToWorld() : nullptr;
    IWorldMap* const map = world ? world->WorldMap() : nullptr;
    // A contract of the continent on screen is focused at once; anything else loads the world there.
    if (jumps && map && map->IsRegionActive(decorator.Contract->Region)) {
        menuManagerGlobal->CloseAllMenus();
        Play(EAudioSound::GoToButton);
        jumps->OnContractMenuItemButtonClicked(decorator.Id());
        return;
    }
    LoadWorldAtContract();
}

void CContractsMenuItem::LoadWorldAtContract() {
    const CPlayerDataContractDecorator& decorator = *ContractData();
    // The contract's id and position travel in this object, so the world can find the contract
    // after the menus and this card are gone.
    auto data = std::make_shared<CGameModeDataWorld>();
    data->SetContract(decorator.Id(), decorator.Contract->ContractPosition);
    menuManagerGlobal->KillAllMenus();
    gameModeManager->LoadGameMode(EGameMode::World, data);
    // The card is inside the click that got here: it goes back to the pool once the click is over.
    if (menuItemData && menuItemData->PoolHandler)
        menuItemData->PoolHandler->RecycleLater(*this);
}

// Acts on the state that `SetMainActionButton` or the last tap left behind. Taps are ignored
// during the switch between rewards and final reward, and while an earlier tap is still being
// handled.
void CContractsMenuItem::OnMainActionButtonClicked() {
    using State = EMainActionButtonState;
    if (isProcessingButtonAction || !isAnimationBetweenFinalRewardAndRewardsComplete || !ContractData())
        return;
    isProcessingButtonAction = true;
    // The id is a copy, so it stays valid even if a call below takes the contract off the card.
    const std::string id = ContractData()->Id();
    switch (mainActionButtonState) {
    case State::Collect:
        if (ContractData()->Contract->Type == EContractType::Story) {
            // This branch returns early and has to release the guard itself; otherwise the button
            // would ignore every later tap.
            isProcessingButtonAction = false;
            GoToContractInWorld();
            return;
        }
        // Once the league is locked the rewards can't be collected, so the tap explains that
        // instead of sending a request.
        if (IsLeagueAboutToEnd())
            CUiSimpleTooltip::ShowMain("ContractsMenu.Item.Collect.LeagueEnds");
        else if (contractsManager->RequestCollectContractRewards(id, rewardsPool->GetParticleSources()))
            if (CAudioController* audio = Audio())
                audio->PlayClipOnClaimContract();
        break;
    case State::FinalReward:
        // The state changes before the buttons are repainted, so the button already offers the way
        // back while the final reward fades in.
        mainActionButtonState = State::Back;
        SetBottomButtons();
        ShowFinalReward();
        break;
    case State::Back:
        mainActionButtonState = State::FinalReward;
        SetBottomButtons();
        ShowRewards(true);
        break;
    case State::Skip:
        if (CAudioController* audio = Audio())
            audio->PlayClipOnButtonClick();
        // Nothing is discarded here; the tap only opens the menu for it.
        menuManagerGlobal->OpenContractDiscardMenu(id, *contractsManager);
        break;
    case State::None: break;
    }
    isProcessingButtonAction = false;
}

// --- final reward

void CContractsMenuItem::ShowFinalReward() {
    // The switch starts first and the panel is filled within the same call, so its content is in
    // place before the fade shows it.
    OnFinalRewardShown(true, true);
    SetFinalReward();
}

void CContractsMenuItem::ShowRewards(bool animate) {
    OnFinalRewardShown(false, animate);
}

// Switches between the normal rewards and the final reward. Animated, it runs in steps: the old
// side fades out while the background resizes, and when the resizing ends the new side fades in.
// Without animation the canvas groups are simply set, as binding and cleanup need.
void CContractsMenuItem::OnFinalRewardShown(bool state, bool animate) {
    CanvasGroup* const rewards = rewardsPool->CanvasGroup();
    CanvasGroup* const info = material->ContractInfoCg();
    if (!animate) {
        if (finalRewardCg)
            SetEnableCanvas(*finalRewardCg, state);
        if (rewards)
            SetEnableCanvas(*rewards, !state);
        if (info)
            SetEnableCanvas(*info, !state);
        isFinalRewardShown = state;
        return;
    }
    // Blocks the main button until the switch has gone far enough; the callbacks below set it back
    // to true.
    isAnimationBetweenFinalRewardAndRewardsComplete = false;
    if (state) {
        FadeCanvas(rewards, 0, {});
        FadeCanvas(info, 0, {});
    } else {
        FadeCanvas(finalRewardCg.Get(), 0, {this, [this] {
                                                if (finalRewardCg)
                                                    SetEnableCanvas(*finalRewardCg, false);
                                            }});
    }
    // If the contract was finished in the meantime, the button already says collect, and its text
    // must not turn back into one of the other two.
    if (mainActionButtonCollectTextObject && !mainActionButtonCollectTextObject->IsActiveSelf()) {
        if (mainActionButtonBackTextObject)
            SetActiveObject(*mainActionButtonBackTextObject, state);
        if (mainActionButtonFinalRewardTextObject)
            SetActiveObject(*mainActionButtonFinalRewardTextObject, !state);
    }
    SetRewardsTitle(state, {this, [this, state] {
                                if (state) {
                                    // Input is let in before the fade starts, so the final reward
                                    // reacts while it is still becoming visible.
                                    if (finalRewardCg && !finalRewardCg->IsInteractable()) {
                                        finalRewardCg->SetInteractable(true);
                                        finalRewardCg->SetBlocksRaycasts(true);
                                    }
                                    FadeCanvas(finalRewardCg.Get(), 1,
                                               {this, [this] {
                                                    if (finalRewardCg)
                                                        SetEnableCanvas(*finalRewardCg, true);
                                                    // Showing the final reward unlocks the button only
                                                    // after its fade-in. The way back unlocks it as soon
                                                    // as the fades begin.
                                                    isAnimationBetweenFinalRewardAndRewardsComplete = true;
                                                }});
                                } else {
                                    FadeCanvas(rewardsPool->CanvasGroup(), 1, {});
                                    FadeCanvas(material->ContractInfoCg(), 1, {});
                                    isAnimationBetweenFinalRewardAndRewardsComplete = true;
                                }
                            }});
    // Set at once, not at the end of the animation, so a rebinding or a dispatcher change in
    // between knows which side to undo.
    isFinalRewardShown = state;
}

void CContractsMenuItem::FadeCanvas(CanvasGroup* group, float alpha, Action completed) {
    // Without a group there is nothing to wait for, but the callback must still run: it may be the
    // one that unlocks the main button.
    if (!group) {
        if (completed)
            completed();
        return;
    }
    Tweens::Complete(*group);
    Tweens::FadeTo(*group, alpha, finalRewardFadeSeconds).OnComplete(std::move(completed));
}

void CContractsMenuItem::SetRewardsTitle(bool finalRewardShown, Action onComplete) {
    if (rewardsBgRT) {
        Tweens::Complete(*rewardsBgRT);
        // Computed from the remembered size, not the current one, so repeated switching doesn't
        // add the extra height again and again.
        const Vec2 size = rewardsBgDefaultSizeDelta + Vec2{0, finalRewardShown ? finalRewardExtraHeight : 0};
        Tweens::SizeTo(*rewardsBgRT, size, rewardsResizeSeconds).OnComplete(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
    // The text has to change before `SetRewardsTitleBg`, which measures it.
    if (rewardsTitleText)
        rewardsTitleText->SetText(
            TextOrEmpty(finalRewardShown ? "ContractsMenu.Item.FinalReward" : "ContractsMenu.Item.Rewards", {}));
    SetRewardsTitleBg(rewardsResizeSeconds);
}

void CContractsMenuItem::SetRewardsTitleBg(float duration) {
    if (!rewardsTitleRT || !rewardsTitleText)
        return;
    Tweens::Complete(*rewardsTitleRT);
    // The strip is 20 wider than the text and keeps its default height: a title 140 wide gets a
    // strip of 160.
    const Vec2 size{rewardsTitleText->PreferredSize().x + 20, rewardsTitleDefaultSizeDelta.y};
    if (duration <= 0)
        rewardsTitleRT->SetSizeDelta(size);
    else
        Tweens::SizeTo(*rewardsTitleRT, size, duration);
}

// Returns the card to plain rewards without animation. It does nothing when they are already shown
// and no switch is running.
void CContractsMenuItem::CleanupFinalRewards() {
    if (!isFinalRewardShown && isAnimationBetweenFinalRewardAndRewardsComplete)
        return;
    if (!isAnimationBetweenFinalRewardAndRewardsComplete) {
        // The tweens are dropped rather than brought to their end, because the state they were
        // heading for is the one being undone.
        for (CanvasGroup* group : {rewardsPool->CanvasGroup(), material->ContractInfoCg(), finalRewardCg.Get()})
            if (group)
                Tweens::Kill(*group);
        if (rewardsBgRT)
            Tweens::Kill(*rewardsBgRT);
        // The callback that would have set this belongs to a dropped tween, so it is set by hand;
        // otherwise the main button would stay blocked.
        isAnimationBetweenFinalRewardAndRewardsComplete = true;
    }
    OnFinalRewardShown(false, false);
    if (rewardsBgRT)
        rewardsBgRT->SetSizeDelta(rewardsBgDefaultSizeDelta);
    if (rewardsTitleText)
        rewardsTitleText->SetText(TextOrEmpty("ContractsMenu.Item.Rewards", {}));
    SetRewardsTitleBg(0);
}

void CContractsMenuItem::SetFinalReward() {
    if (!ContractData())
        return;
    const auto* reward = ServerData::CConfigStatic::StoryContracts().GetFinalReward(
        ContractData()->Contract->ContractStoryContext.Story);
    if (!reward)
        return;
    // A final reward is either a vehicle or a building, and the vehicle id decides. Each has its
    // own panel, so one goes on as the other goes off.
    const bool vehicle = reward->VehicleId != ServerData::EVehicleId::None;
    if (vehicleFinalRewardCg)
        SetEnableCanvas(*vehicleFinalRewardCg, vehicle);
    if (factoryFinalRewardCg)
        SetEnableCanvas(*factoryFinalRewardCg, !vehicle);
    const CResources* const resources = CResources::Instance();
    if (!resources)
        return;
    if (vehicle) {
        if (const auto config = resources->Vehicles().GetConfig(reward->VehicleId); config && finalRewardImage)
            finalRewardImage->SetSprite(CResourceLinks::LoadSprite(config->VehicleImage()));
        const auto& vehicles = ServerData::CConfigStatic::Vehicles();
        const auto* row = vehicles.GetVehicle(reward->VehicleId);
        if (!row)
            return;
        // The initial capacity follows from the rarity alone, the maximum from the vehicle itself.
        if (finalRewardVehicleInitialCapacity)
            finalRewardVehicleInitialCapacity->SetText(std::to_string(vehicles.GetInitialCapacity(row->Rarity)));
        if (finalRewardVehicleMaxCapacity)
            finalRewardVehicleMaxCapacity->SetText(std::to_string(vehicles.GetMaxCapacity(reward->VehicleId)));
        const auto rarity = resources->Rarity().GetConfig(row->Rarity);
        if (finalRewardVehicleRarityText && rarity)
            finalRewardVehicleRarityText->SetText(
                Platform::Unicode::ToUpper(rarity->RarityName().value_or(std::string())));
        if (finalRewardVehicleRarity && rarity)
            finalRewardVehicleRarity->SetColor(rarity->RarityColor());
        return;
    }
    if (const auto config = resources->WorldBuildings().GetConfig(reward->WorldBuilding)) {
        if (finalRewardImage)
            finalRewardImage->SetSprite(CResourceLinks::LoadSprite(config->FinalRewardImage()));
        if (finalRewardName)
            finalRewardName->SetText(config->LocalizedName().value_or(std::string()));
    }
    const auto* building = ServerData::CConfigStatic::WorldBuildings().GetBuilding(reward->WorldBuilding);
    // No building row means no material, and then both the material's icon and the info button,
    // whose hint names the material, are hidden.
    const auto material = building ? resources->Materials().GetConfig(building->GeneratedMaterial) : nullptr;
    if (finalRewardFactoryMaterialImage) {
        SetActiveObject(finalRewardFactoryMaterialImage->Owner(), material != nullptr);
        if (material)
            finalRewardFactoryMaterialImage->SetSprite(SpriteOf(material->MaterialImage(), EImageSize::L_or_Xl));
    }
    if (finalRewardFactoryInfoButton) {
        SetActiveObject(finalRewardFactoryInfoButton->Owner(), material != nullptr);
        if (material)
            finalRewardFactoryInfoButton->SetOptionalLocalizationParameters(
                {material->LocalizedName().value_or(std::string())});
    }
}

// Runs in `Set` before the contract is checked, so it has to cope with none. Placeholders and
// contracts outside the story get `None`, which also clears the story background left by an
// earlier binding.
void CContractsMenuItem::SetFinalRewardBgVisual() {
    if (!backgroundVisual)
        return;
    const CContractDecoratorPtr& contract = ContractData();
    const bool placeholder = menuItemData && menuItemData->IsWaitingForActivation;
    backgroundVisual->SetBgImage(!placeholder && contract && contract->Contract->Type == EContractType::Story
                                     ? contract->Contract->ContractStoryContext.Story
                                     : ServerData::EStoryContract::None);
}

void CContractsMenuItem::OnParticleEmitted() {
    if (RectTransform* icon = MaterialImageRT())
        CTweenExtensions::DoSmallPunchScaleXY(icon->Owner(), false, 0.2f);
}

// --- animations

void CContractsMenuItem::AnimateDropIn(float animationDelay) {
    if (!contractsMenu || !contractsMenu->DoAnimation() || !Owner().IsActive())
        return;
    // When the refresh was caused by a new contract, only that contract's card and the
    // placeholders drop in. With none added, every card with an animation due does.
    const CContractDecoratorPtr& added = contractsMenu->NewAddedContract();
    if (added && !menuItemData->IsWaitingForActivation && (!ContractData() || added->Id() != ContractData()->Id()))
        return;
    dropAnimation.Stop();
    dropAnimation =
        Start(ContractsUi::DropIn(&RectTransform::Of(*holder), Owner().Get<CanvasGroup>(), defaultPos, animationDelay));
}

namespace ContractsUi {

// The card starts 100 units off its rest and transparent, waits out its delay, then moves and
// fades for 0.3 seconds. With a delay of 0.2 it is in place after 0.5 seconds. `group` may be
// null, `rect` may not.
Routine DropIn(RectTransform* rect, CanvasGroup* group, Vec2 rest, float delay) {
    rect->SetAnchoredPosition(rest + Vec2{0, 100});
    if (group)
        group->SetAlpha(0);
    co_await WaitSeconds(delay);
    Tweens::MoveAnchored(*rect, rest, 0.3f);
    if (group)
        Tweens::FadeTo(*group, 1, 0.3f);
    co_await WaitSeconds(0.3f);
    // Sets the exact end position, in case the tween has not quite reached it when the wait is
    // over.
    rect->SetAnchoredPosition(rest);
    if (group)
        SetEnableCanvas(*group, true);
}

}  // namespace ContractsUi

void CContractsMenuItem::AnimateShowContractOnReplacement() {
    if (!menuItemData->ReplacingFinishedNonStoryContract() || !activeContractCg || !Owner().IsActive())
        return;
    // The flag is cleared as it is used, so the next repaint of the same entry does not play the
    // reveal again. On an inactive card it stays set, because the method returned above.
    menuItemData->SetIsReplacementOfFinishedContract(false);
    AnimateContractActivation();
}

// Plays the reveal first and binds second, so that `SetContractState` finds it running and leaves
// the waiting panel on screen. The arguments are not used.
void CContractsMenuItem::ActivateContract(bool, RectTransform*, bool) {
    if (contractActivationSequence.IsRunning() || !menuItemData)
        return;
    AnimateContractActivation();
    // `Set` assigns to `menuItemData`, so it is handed a copy instead of a reference to the very
    // object it overwrites.
    const CContractsMenuItemData data = *menuItemData;
    Set(data);
}

void CContractsMenuItem::AnimateContractActivation() {
    if (!activeContractCg || !Owner().IsActive())
        return;
    // Earlier animations are finished first because the next lines take the body's position as its
    // end point; read in mid-flight, it would stay wrong after the reveal.
    EndAnimations();
    RectTransform& body = RectTransform::Of(activeContractCg->Owner());
    revealEnd = body.AnchoredPosition();
    SetRevealMasks(true);
    SetEnableCanvas(*activeContractCg, true);
    body.SetAnchoredPosition({revealEnd.x, initialAnchoredPositionYToActiveContract});
    SetGraphicsMaskable(true);
    if (unavailableVisual)
        unavailableVisual->Owner().SetActive(true);
    // Stays true until `FinishReveal`, so `EndAnimations` can still put the parts in place if the
    // routine has stopped before its end.
    contractActivationInProgress = true;
    contractActivationSequence = Start(Reveal());
}

Routine CContractsMenuItem::Reveal() {
    RectTransform& body = RectTransform::Of(activeContractCg->Owner());
    Tweens::MoveAnchored(body, revealEnd, revealSeconds);
    if (unavailableVisual) {
        RectTransform& panel = RectTransform::Of(unavailableVisual->Owner());
        const Vec2 from = panel.AnchoredPosition();
        // The panel leaves by the distance the body comes in. With a start of -300 and an end of
        // 0, the body moves from -300 to 0 and the panel to 300, so they slide as one.
        Tweens::MoveAnchored(panel, {from.x, revealEnd.y - initialAnchoredPositionYToActiveContract}, revealSeconds);
    }
    // The customer's head rises with the body but may stand out of the card once it is in.
    co_await WaitSeconds(revealCustomerMaskedSeconds);
    if (customerImage)
        customerImage->SetMaskable(false);
    // Waits for what is left, so both waits together last as long as the tweens.
    co_await WaitSeconds(revealSeconds - revealCustomerMaskedSeconds);
    FinishReveal();
}

// Puts everything at its end state by hand, since it is reached both at the end of `Reveal` and
// from `EndAnimations` in the middle of it.
void CContractsMenuItem::FinishReveal() {
    if (activeContractCg) {
        RectTransform& body = RectTransform::Of(activeContractCg->Owner());
        Tweens::Kill(body);
        body.SetAnchoredPosition(revealEnd);
    }
    if (unavailableVisual) {
        RectTransform& panel = RectTransform::Of(unavailableVisual->Owner());
        Tweens::Kill(panel);
        // The panel goes back to its own place before it is hidden, ready for the next contract
        // that has to wait.
        panel.SetAnchoredPosition({panel.AnchoredPosition().x, 0});
        unavailableVisual->SetActive(false);
    }
    SetRevealMasks(false);
    if (customerImage)
        customerImage->SetMaskable(true);
    SetGraphicsMaskable(false);
    contractActivationInProgress = false;
}

void CContractsMenuItem::SetGraphicsMaskable(bool state) {
    // The parts that must be clipped while the body rises into the card from below it.
    for (Node* part : {&rewardsPool->Owner(), unavailableVisual ? &unavailableVisual->Owner() : nullptr})
        if (part)
            for (Graphic* graphic : part->GetAllInChildren<Graphic>(Search::IncludeInactive))
                graphic->SetMaskable(state);
}

// Brings drop-in and reveal to their end at once, so a recycled card is not left halfway.
void CContractsMenuItem::EndAnimations() {
    if (dropAnimation.IsRunning()) {
        // Stopping the routine does not stop a tween it has already started, so that is killed
        // separately before the position is set.
        dropAnimation.Stop();
        Tweens::Kill(RectTransform::Of(*holder));
        RectTransform::Of(*holder).SetAnchoredPosition(defaultPos);
    }
    if (contractActivationSequence.IsRunning() || contractActivationInProgress) {
        // Completed at once: the body stands where it belongs.
        contractActivationSequence.Stop();
        FinishReveal();
    }
}

// --- layout and pulses

Routine CContractsMenuItem::RecalculateLayoutGroupsPositions() {
    // The first frame lets the new texts and icons take effect; the layout groups then work for
    // one frame and are switched off again, leaving their children where they were placed.
    co_await NextFrame();
    SetActiveLayoutGroups(true);
    co_await NextFrame();
    SetActiveLayoutGroups(false);
}

void CContractsMenuItem::SetActiveLayoutGroups(bool state) {
    if (transportTypeIconsHlg)
        if (LayoutGroup* group = transportTypeIconsHlg->Get<LayoutGroup>())
            group->SetEnabled(state);
    if (LayoutGroup* group = rewardsPool->Owner().Get<LayoutGroup>())
        group->SetEnabled(state);
}

// Two punches of 0.4 seconds after the wait, so a pulse without a wait lasts 0.8 seconds.
Routine CContractsMenuItem::Pulse(float wait, Node& target) {
    if (wait > 0)
        co_await WaitSeconds(wait);
    // The target is recognised by its address. The whole card swells by 3 per cent, while the much
    // smaller button needs 10 to be noticed.
    const Vec3 strength = &target == holder.Get() ? Vec3{0.03f, 0.03f, 0} : Vec3{0.1f, 0.1f, 0};
    for (int punch = 0; punch < 2; ++punch) {
        Tweens::PunchScale(target, strength, 0.4f, {.vibrato = 0, .elasticity = 0});
        co_await WaitSeconds(0.4f);
    }
    target.SetLocalScale({1, 1, 1});
}

void CContractsMenuItem::DoPulse(float initialWaitingInterval) {
    if (pulseSequence.IsRunning() || !Owner().IsActive())
        return;
    startPulse = false;
    pulseSequence = Start(Pulse(initialWaitingInterval, *holder));
}

// Has an effect only while the button offers to skip. It shares `pulseSequence` with `DoPulse`, so
// card and button do not pulse at the same time.
void CContractsMenuItem::DoPulseDiscardButton(float initialWaitingInterval) {
    if (mainActionButtonState != EMainActionButtonState::Skip || pulseSequence.IsRunning() || !mainActionButton ||
        !Owner().IsActive())
        return;
    pulseSequence = Start(Pulse(initialWaitingInterval, mainActionButton->Owner()));
}

// Either the card or its button may have been pulsing when the routine stopped, so both scales are
// reset.
void CContractsMenuItem::CleanupContractPulseSequence() {
    pulseSequence.Stop();
    startPulse = false;
    holder->SetLocalScale({1, 1, 1});
    if (mainActionButton)
        mainActionButton->Owner().SetLocalScale({1, 1, 1});
}

// --- events

void CContractsMenuItem::SubscribeToEvents() {
    // Called when the card is collected, when it is bound and when a header's menu has opened; the
    // check keeps the handlers from being added twice.
    if (listening.IsOn() || !ContractData())
        return;
    listening.Add(materialsManager->OnMaterialChanged, this,
                  [this](const CPlayerDataMaterialsManager::CMaterialChangeData& change) {
                      OnWarehouseMaterialChanged(change.Id);
                  });
    contractsManager->SubscribeForContractsChange(*this);
    listening.Add(dispatchersManager->OnChange, this, &CContractsMenuItem::OnDispatcherChanged);
    // Only a league contract in the list has a button that the end of the league changes.
    if (!headerMode && ContractData()->Contract->Type == EContractType::League)
        listening.Add(leagueManager->OnLeagueLocks, this, &CContractsMenuItem::OnLeagueLocks);
    material->SubscribeToMaterialChange();
}

void CContractsMenuItem::UnsubscribeFromEvents() {
    // The scroll handler is not part of `listening`, so it is removed before the early return
    // below.
    if (listeningToScroll && menuItemData && menuItemData->PoolHandler && menuItemData->PoolHandler->ScrollRect())
        menuItemData->PoolHandler->ScrollRect()->Changed.RemoveAllOf(*this);
    listeningToScroll = false;
    if (!listening.IsOn())
        return;
    // The material part listens to the materials after the card, so it stops first: the next showing then finds
    // both in the order of this one.
    material->UnsubscribeFromMaterialChange();
    listening.Stop();
    contractsManager->UnsubscribeFromContractsChange(*this);
}

void CContractsMenuItem::OnWarehouseMaterialChanged(ServerData::EMaterialId id) {
    if (ContractData() && id == ContractData()->Contract->MaterialToTransport)
        SetFirstInfoLine();
}

// The arguments are unused: the material part is told to update its progress whichever contract
// the call names.
void CContractsMenuItem::OnContractMaterialChanged(const std::string&, int) {
    material->DoAnimateMaterialProgress();
}

// Removal of the shown contract stops listening and animations at once, while the entry stays
// bound until the card is recycled or set again.
void CContractsMenuItem::OnContractRemoved(const CContractDecoratorPtr& removedContract) {
    if (removedContract && ContractData() && removedContract->Id() == ContractData()->Id())
        Cleanup();
}

void CContractsMenuItem::OnContractUnlocked(const std::string& contractId) {
    if (lockedGraphics && ContractData() && contractId == ContractData()->Id())
        lockedGraphics->Repaint(ContractData()->IsStoryUnlocked);
}

// The dispatcher that changed is not checked against this contract; time and buttons are simply
// worked out again, which gives the same result if it was another's.
void CContractsMenuItem::OnDispatcherChanged(CPlayerDataDispatcherDecorator&, const SDispatcherItemPrototype&) {
    if (!ContractData())
        return;
    SetTimeBeforeCompletion();
    if (headerMode)
        return;
    SetMainActionButton();
    // `SetMainActionButton` has just replaced `Back` with another state, so an open final reward
    // must be closed too, or the button and the panel would disagree.
    if (isFinalRewardShown)
        ShowRewards(true);
}

void CContractsMenuItem::OnLeagueLocks() {
    if (ContractData())
        SetMainActionButton();
}

// `OnMenuCloseStart` ends a header's listening but keeps its entry, so the next opening can resume
// without a new `Set`. Cards in the list are left out, as `OnCollect` and `OnRecycle` handle
// theirs.
void CContractsMenuItem::OnMenuOpenEnd() {
    if (headerMode)
        SubscribeToEvents();
}

void CContractsMenuItem::OnMenuCloseStart() {
    if (headerMode)
        Cleanup();
}

}  // namespace Brinmoor
