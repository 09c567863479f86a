/*
 * Picks the guidance for a dispatch menu and drives its fades. A Set call on the messenger looks
 * at the vehicles and dispatchers, then either hides the panel, shows the customer with the claim
 * button, or has PrepareVuzir choose a message and arm Vuzir's entrance. Init has to come first,
 * since it stores the menu and the default sizes and positions that later calls build on. Set
 * should precede OnMenuOpenStart, because the entrance it arms is started there; OnMenuCloseStart
 * then stops the countdown and the league listener. The hint line works separately, comparing each
 * new sentence with the one it holds to choose between doing nothing, fading in and swapping.
 */
#include "game/dispatch/ui/CDispatchMenuGuidance.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/camera/CMovement.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/dispatch/ui/DispatchUi.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::SOrvelTimeSpan;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ERarity;
using ServerData::ETransportType;

DEFINE_COMPONENT(CDispatchForContractVuzirAnimationController)
DEFINE_COMPONENT(CDispatchForContractStateMessenger)
DEFINE_COMPONENT(CDispatchMenuPlayerHints)

// --- Vuzir

void CDispatchForContractVuzirAnimationController::Init() {
    if (root)
        defaultRootAnchoredPos = RectTransform::Of(*root).AnchoredPosition();
    if (group)
        SetEnableCanvas(*group, false);
}

// The state is recorded before the group and the owner are checked, so IsVuzirActive answers for
// the requested state even when nothing can fade. Asking for the current state again returns at
// once and does not restart a fade.
void CDispatchForContractVuzirAnimationController::PlayAnim(EAnimState state) {
    if (state == currentState)
        return;
    currentState = state;
    if (!group || !Owner().IsActive())
        return;
    const bool open = state == EAnimState::Open;
    // Clicks are switched at once while the fade takes 0.25 seconds, so a Vuzir on her way out no
    // longer takes input.
    group->SetInteractable(open);
    group->SetBlocksRaycasts(open);
    Tweens::FadeTo(*group, open ? 1.0f : 0.0f, 0.25f);
}

// The position is worked out from the one saved in Init, not from the current one, so repeated
// calls do not add up. With a saved y of 100, lowering gives 100 - 220 = -120 however often it is
// called, and staying up gives 100 again.
void CDispatchForContractVuzirAnimationController::OffsetVuzirRoot(bool stayUp) {
    if (root)
        RectTransform::Of(*root).SetAnchoredPosition(defaultRootAnchoredPos - Vec2(0, stayUp ? 0 : LoweredBy));
}

// Only an open Vuzir needs hiding. In the None and Hide states nothing is played.
void CDispatchForContractVuzirAnimationController::OnMenuCloseStart() {
    if (currentState == EAnimState::Open)
        PlayAnim(EAnimState::Hide);
}

// --- the state messenger

void CDispatchForContractStateMessenger::Init(CDispatchMenuBaseBase& owner) {
    menu = &owner;
    // The hint button takes the click where there is one, so that the press is remembered.
    if (rarityDescriptionHintButton) {
        rarityDescriptionHintButton->Init();
        rarityDescriptionHintButton->AddListener(
            {this, &CDispatchForContractStateMessenger::OnRarityDescriptionButtonClick});
    } else if (rarityDescriptionButton) {
        rarityDescriptionButton->Clicked.Add(this, &CDispatchForContractStateMessenger::OnRarityDescriptionButtonClick);
    }
    if (claimButton)
        claimButton->Clicked.Add(this, &CDispatchForContractStateMessenger::OnClaimButtonClick);
    if (goToDispatchersButton)
        goToDispatchersButton->Clicked.Add(this, &CDispatchForContractStateMessenger::OpenDispatchersMenu);
    // The height is read once, before SetInformationMessage starts changing it. That method adds
    // to this value, so reading it later could take in an enlarged height.
    if (infoMessageText)
        defaultInfoMessageTextSizeY = RectTransform::Of(infoMessageText->Owner()).SizeDelta().y;
    if (vuzirAnimationController)
        vuzirAnimationController->Init();
    if (claimButtonMi)
        claimButtonMi->Init();
    owner.AddMenuPart(*this);
    if (vuzirAnimationController)
        owner.AddMenuPart(*vuzirAnimationController);
    // Comes after the controller's Init. Her state is still None on a first Init, so ShowPanel has
    // no open Vuzir to keep the panel up for.
    ShowPanel(false);
}

// False whenever a world building is active, because activeContract is then null and the test
// stops there. The league may be null too, which also counts as not locked.
bool CDispatchForContractStateMessenger::IsLeagueLocked() const {
    return activeContract && activeContract->Contract->Type == ServerData::EContractType::League && menu->League() &&
           menu->League()->IsLeagueLocked();
}

void CDispatchForContractStateMessenger::Set(const CContractDecoratorPtr& contract, bool fully) {
    activeContract = contract;
    // The two Set overloads clear each other's target, so at most one is set. PrepareVuzir relies
    // on this to tell which menu it serves.
    activeWorldBuilding = nullptr;
    // Set may run many times while the menu is open. The IsOn test keeps it to one subscription,
    // which OnMenuCloseStart ends.
    if (menu->League() && !listeningToLeague.IsOn())
        listeningToLeague.Add(menu->League()->OnLeagueLocks, this, &CDispatchForContractStateMessenger::OnLeagueLocks);
    if (fully) {
        ShowPanel(true);
        ShowCustomer();
        // PrepareVuzir(false) returns before it touches the claim button or the portraits, so what
        // ShowCustomer has just set up stays in place.
        PrepareVuzir(false);
        return;
    }
    const CContractItem& item = *contract->Contract;
    const auto* position = ServerData::CConfigStatic::ContractsPositions().GetContractPosition(item.ContractPosition);
    // A contract whose position is not found falls back to the None transport type instead of
    // reading through a null pointer.
    const ETransportType accepted = position ? position->AcceptedTransport : ETransportType::None;
    CPlayerDataDispatchersManager& dispatchers = menu->Dispatchers();
    const bool canSend =
        menu->Vehicles().IsAnyVehicleInState(EVehicleState::Free, item.Region, accepted, item.Rarity) &&
        !dispatchers.IsEveryoneBusy();
    // A dispatcher already assigned to this contract hides the guidance as well, even if no
    // further vehicle could be sent.
    if (canSend || dispatchers.GetDispatcherAssignedTo(item.Id)) {
        ShowPanel(false);
        PrepareVuzir(false);
        return;
    }
    ShowPanel(PrepareVuzir(true));
    if (customerMessageBubble)
        SetEnableCanvas(*customerMessageBubble, false);
}

// Unlike the contract overload, a vehicle waiting in the Collect state is enough to leave Vuzir
// out, even when every dispatcher is busy.
void CDispatchForContractStateMessenger::Set(const ServerData::CConfigStaticWorldBuildingItem& worldBuilding) {
    activeContract = nullptr;
    activeWorldBuilding = &worldBuilding;
    CPlayerDataVehiclesManager& fleet = menu->Vehicles();
    CPlayerDataDispatchersManager& dispatchers = menu->Dispatchers();
    const auto any = [&](EVehicleState state) {
        return fleet.IsAnyVehicleInState(state, worldBuilding.Region, worldBuilding.AcceptedTransport, ERarity::None);
    };
    if ((!dispatchers.IsEveryoneBusy() && any(EVehicleState::Free)) || any(EVehicleState::Collect) ||
        dispatchers.GetDispatcherAssignedTo(worldBuilding.Id)) {
        ShowPanel(false);
        PrepareVuzir(false);
        return;
    }
    // PrepareVuzir runs first and its result decides the panel: true means it has found something
    // for Vuzir to explain.
    ShowPanel(PrepareVuzir(true));
    if (customerMessageBubble)
        SetEnableCanvas(*customerMessageBubble, false);
}

// An open Vuzir overrides a request to hide. When a Set overload calls this with false just before
// PrepareVuzir(false), the panel stays on while her own group fades out.
void CDispatchForContractStateMessenger::ShowPanel(bool state) {
    const bool open = vuzirAnimationController && vuzirAnimationController->IsVuzirActive();
    SetEnableCanvas(*canvasGroup, open || state);
}

bool CDispatchForContractStateMessenger::IsPanelShown() const {
    return canvasGroup->Alpha() > 0;
}

void CDispatchForContractStateMessenger::ShowCustomer() {
    if (customerMessageBubble)
        SetEnableCanvas(*customerMessageBubble, true);
    // With the league locked the button still shows but is inactive; a click on it then brings up
    // the tooltip in OnClaimButtonClick.
    SetClaimButton(true, !IsLeagueLocked());
    if (vuzirPortrait)
        vuzirPortrait->SetActive(false);
    if (!portraitImage)
        return;
    portraitImage->Owner().SetActive(true);
    // If there is no resources instance or no config for this customer, the portrait keeps the
    // sprite it had.
    if (const CResources* resources = CResources::Instance())
        if (const auto customer = resources->Customers().GetConfig(activeContract->Contract->Customer)) {
            portraitImage->SetSprite(SpriteOf(customer->Image(), EImageSize::L_or_Xl));
        }
}

// Returns true when Vuzir has a message for the active target and false when she is not wanted or
// has nothing to report. Busy dispatchers are tested before vehicles, as no vehicle can leave
// without a dispatcher. Showing her only arms the flag read by OnMenuOpenStart; the slide itself
// starts there.
bool CDispatchForContractStateMessenger::PrepareVuzir(bool showVuzir) {
    animateVuzirOnMenuOpen = showVuzir;
    vuzirVisibleAboveMenu = false;
    if (!showVuzir) {
        if (vuzirAnimationController)
            vuzirAnimationController->PlayAnim(CDispatchForContractVuzirAnimationController::EAnimState::Hide);
        return false;
    }
    SetClaimButton(false, false);
    if (portraitImage)
        portraitImage->Owner().SetActive(false);
    if (vuzirPortrait)
        vuzirPortrait->SetActive(true);
    CPlayerDataDispatchersManager& dispatchers = menu->Dispatchers();
    CPlayerDataVehiclesManager& fleet = menu->Vehicles();
    ServerData::ERegion region{};
    ETransportType accepted = ETransportType::None;
    ERarity rarity = ERarity::None;
    if (activeContract) {
        const CContractItem& item = *activeContract->Contract;
        const auto* position =
            ServerData::CConfigStatic::ContractsPositions().GetContractPosition(item.ContractPosition);
        region = item.Region;
        accepted = position ? position->AcceptedTransport : ETransportType::None;
        rarity = item.Rarity;
    } else if (activeWorldBuilding) {
        region = activeWorldBuilding->Region;
        accepted = activeWorldBuilding->AcceptedTransport;
        rarity = activeWorldBuilding->Rarity;
    }
    const auto showCountdown = [this](bool state) {
        if (dispatcherReadyInCg)
            SetEnableCanvas(*dispatcherReadyInCg, state);
    };
    if (dispatchers.IsEveryoneBusy()) {
        SetInformationMessage("DispatchForContractMenu.DispatchersBusyMessage", false);
        ShowRarityButton(false);
        if (vuzirAnimationController)
            vuzirAnimationController->OffsetVuzirRoot(false);
        // A dispatcher that can be collected frees up by the player's own action, so the
        // dispatchers button asks for attention and no countdown is shown.
        if (dispatchers.DispatchersToCollectCount() > 0) {
            shouldDispatchersButtonTween = true;
            showCountdown(false);
            return true;
        }
        // With everyone busy, whichever dispatcher returns first will help, so the search below is
        // widened to all transport types instead of the target's own.
        accepted = ETransportType::All;
    } else {
        if (fleet.IsAnyVehicleInState(EVehicleState::Free, region, accepted, rarity))
            return false;
        ShowRarityButton(rarity != ERarity::None);
        if (vuzirAnimationController)
            vuzirAnimationController->OffsetVuzirRoot(true);
        vuzirVisibleAboveMenu = true;
        // Separates owning no suitable vehicle from having them all in use. Waiting cannot help in
        // the first case, so it shows neither countdown nor button attention.
        if (!fleet.IsAnyVehicleInState(EVehicleState::Any, region, accepted, rarity)) {
            SetInformationMessage("DispatchForContractMenu.VehicleTypeNotFound", true);
            showCountdown(false);
            shouldDispatchersButtonTween = false;
            return true;
        }
        SetInformationMessage("DispatchForContractMenu.VehiclesCurrentlyNotAvailable", false);
        if (fleet.IsAnyVehicleInState(EVehicleState::Collect, region, accepted, ERarity::None)) {
            showCountdown(false);
            shouldDispatchersButtonTween = true;
            return true;
        }
    }
    // Reached when only waiting helps: everyone is busy with nothing to collect, or suitable
    // vehicles exist but none is free or collectable. A null result means there is no time to
    // count to, and the false return tells the caller to leave the panel hidden.
    const CPlayerDataDispatcherDecorator* next = dispatchers.GetDispatcherWithLowestTravelTime(accepted);
    if (!next)
        return false;
    shouldDispatchersButtonTween = false;
    showCountdown(true);
    // The earlier countdown is stopped first; two running at once would write different times into
    // the same text.
    nextDispatcherAvailableCountdown.Stop();
    nextDispatcherAvailableCountdown = Start(DoNextAvailableDispatcherTimer(next->Data().CompletionTime.LocalValue));
    return true;
}

void CDispatchForContractStateMessenger::ShowRarityButton(bool state) {
    if (rarityDescriptionButtonCg)
        SetEnableCanvas(*rarityDescriptionButtonCg, state);
    if (rarityDescriptionHintButton)
        rarityDescriptionHintButton->SetActive(state);
}

void CDispatchForContractStateMessenger::OnRarityDescriptionButtonClick() {
    menu->MenuManagerGlobal().OpenDescriptionMenu(EMenuDescriptionId::Rarity, false);
}

// The key is kept even without a text widget, so MessageKey still reports the choice. The height
// starts from the default each time: with a default of 100, a centred message gets 160 and the
// next plain one 100 again.
void CDispatchForContractStateMessenger::SetInformationMessage(const char* key, bool centred) {
    messageKey = key;
    if (!infoMessageText)
        return;
    infoMessageText->SetText(TextOrEmpty(key, {}));
    RectTransform& rect = RectTransform::Of(infoMessageText->Owner());
    rect.SetSizeDelta(Vec2(rect.SizeDelta().x, defaultInfoMessageTextSizeY + (centred ? 60 : 0)));
}

// The end time is passed by value, so the routine does not hold on to the dispatcher it came from.
// The clock is read afresh about every 0.1 seconds, so delays between steps do not build up. If
// the end has already passed, the loop is skipped and the text is left as it was.
Routine CDispatchForContractStateMessenger::DoNextAvailableDispatcherTimer(int64_t end) {
    while (menu->Dispatchers().Now() < end) {
        if (dispatcherReadyInText) {
            const FormatArgument left[] = {
                SOrvelTimeSpan(end - menu->Dispatchers().Now(), SOrvelTimeSpan::DefaultFormatTwoParts).GetTime()};
            dispatcherReadyInText->SetText(TextOrEmpty("DispatchForContractMenu.NextAvailableDispatcherTime", left));
        }
        co_await WaitSeconds(0.1f);
    }
}

bool CDispatchForContractStateMessenger::IsCountdownShown() const {
    return dispatcherReadyInCg && dispatcherReadyInCg->Alpha() > 0;
}

void CDispatchForContractStateMessenger::SetClaimButton(bool show, bool active) {
    // Set before the button is checked, so IsClaimActive is right without a button. A hidden
    // button never counts as active, whatever the second argument says.
    claimActive = show && active;
    if (!claimButton)
        return;
    claimButton->Owner().SetActive(show);
    if (claimButtonCg)
        SetEnableCanvas(*claimButtonCg, show);
    if (show && claimButtonText) {
        // The button grows with its label, which differs between languages.
        RectTransform& rect = RectTransform::Of(claimButton->Owner());
        // The 50 is room around the label: a preferred width of 130 gives a button 180 wide. The
        // comparison below skips the resize when the width is already right.
        const float width = claimButtonText->PreferredSize().x + 50;
        if (std::abs(rect.SizeDelta().x - width) > 0.00001f)
            rect.SetSize(0, width);
    }
    if (show && claimButtonMi)
        claimButtonMi->SetImage(active ? 0 : 1);
    DispatchUi::SetAttention(claimButtonTweener.Get(), claimActive);
}

void CDispatchForContractStateMessenger::SetTweenActive(bool active) {
    if (goToDispatchersCg)
        SetEnableCanvas(*goToDispatchersCg, active);
    DispatchUi::SetAttention(goToDispatchersButtonTweener.Get(), active);
}

bool CDispatchForContractStateMessenger::IsClaimShown() const {
    return claimButton && claimButton->Owner().IsActiveSelf();
}

RectTransform* CDispatchForContractStateMessenger::ClaimButtonRT() const {
    return claimButton ? &RectTransform::Of(claimButton->Owner()) : nullptr;
}

// The lock is tested again at the click, so the answer does not depend on how the button was last
// drawn. Completion exists for the contract menu only; with another kind of menu the cast gives
// null and nothing happens.
void CDispatchForContractStateMessenger::OnClaimButtonClick() {
    if (IsLeagueLocked()) {
        CUiSimpleTooltip::ShowMain("ContractsMenu.Item.Collect.LeagueEnds");
        return;
    }
    if (auto* contractMenu = dynamic_cast<CDispatchForContractMenu*>(menu))
        contractMenu->OnContractComplete();
}

// The listener may still be on after a world building was set, hence the null test. The fully
// transported test keeps the claim button from appearing while Vuzir is explaining something.
void CDispatchForContractStateMessenger::OnLeagueLocks() {
    if (activeContract && menu->Contracts().IsContractFullyTransported(*activeContract))
        SetClaimButton(true, !IsLeagueLocked());
}

// There are two ways to the dispatchers menu. Without world menus, or without a material menu
// among them, this menu is queued to close and the global one opens directly. Otherwise the
// material menu is opened with a callback that opens the dispatchers menu. The callback captures
// only the global manager, not this component.
void CDispatchForContractStateMessenger::OpenDispatchersMenu() {
    if (CGameModeControllerWorld* world = menu->WorldController())
        world->CameraMovement().ReturnToCachedZoom();
    CMenuManagerWorld* worldMenus = menu->WorldMenus();
    if (!worldMenus || !worldMenus->MenuExists(int(EWorldMenuId::Materials))) {
        menu->QueuCloseThisMenu();
        menu->MenuManagerGlobal().OpenDispatchersMenu();
        return;
    }
    CMenuManagerGlobal* globals = &menu->MenuManagerGlobal();
    worldMenus->OpenMaterialMenu(Unowned([globals](CMenuQuentaBase*) { globals->OpenDispatchersMenu(); }));
}

void CDispatchForContractStateMessenger::OnMenuOpenStart() {
    // The exchange clears the flag as it reads it, so one PrepareVuzir(true) gives one entrance; a
    // later opening needs a new call.
    if (std::exchange(animateVuzirOnMenuOpen, false))
        Start(OpenVuzirLater());
}

Routine CDispatchForContractStateMessenger::OpenVuzirLater() {
    co_await WaitSeconds(0.2f);
    if (vuzirAnimationController)
        vuzirAnimationController->PlayAnim(CDispatchForContractVuzirAnimationController::EAnimState::Open);
    ShowPanel(true);
}

// Undoes what would otherwise run on after the menu closes. The next contract Set subscribes to
// the league again.
void CDispatchForContractStateMessenger::OnMenuCloseStart() {
    if (claimButtonTweener)
        claimButtonTweener->Stop();
    if (goToDispatchersButtonTweener)
        goToDispatchersButtonTweener->Stop();
    ShowRarityButton(false);
    nextDispatcherAvailableCountdown.Stop();
    listeningToLeague.Stop();
}

// --- the hint line

void CDispatchMenuPlayerHints::Init() {
    SetEnableCanvas(*canvasGroup, false);
    canvasGroup->SetAlpha(0);
}

// The sentence itself is kept in localizedContent. If the same one is asked for later, SetToShow
// finds it equal with rising off, and simply fades it back in.
void CDispatchMenuPlayerHints::Hide() {
    shown = false;
    Animate(false);
}

// The comparison is made on the finished text, not the key, so the same key with another material
// counts as a new sentence. A material without a translation gives an empty name.
void CDispatchMenuPlayerHints::SetToShow(const char* key, ServerData::EMaterialId material) {
    shown = true;
    std::string text;
    if (material != ServerData::EMaterialId::None) {
        const FormatArgument name[] = {
            CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::MaterialName, material)
                .value_or(std::string())};
        text = TextOrEmpty(key, name);
    } else {
        text = TextOrEmpty(key, {});
    }
    shownKey = key;
    // Every refresh of the menu sets its hint anew: the text it already has must not blink, even while it is still
    // fading in. Only a line that was told to go comes back.
    if (text == localizedContent) {
        if (!rising)
            Animate(true);
        return;
    }
    // A line that is all but invisible has nothing to fade out, so it takes the new text directly
    // and skips the swap.
    const bool wasEmpty = localizedContent.empty() || canvasGroup->Alpha() < 0.01f;
    // Stored before either branch goes on, because StopFades copies localizedContent into the
    // label when it cuts a swap short. Stored later, it would bring the old sentence back.
    localizedContent = text;
    if (wasEmpty) {
        infoText->SetText(text);
        Animate(true);
        return;
    }
    StopFades();
    // A swap does not go through Animate, so the flag is set by hand. Suppose a new sentence
    // arrives while the line is fading out: without this, the next refresh with that same text
    // would find rising off and cut the swap short.
    rising = true;
    swapping = Start(Swap(text));
}

// The text is taken by value, so the routine owns a copy that outlives the local string in
// SetToShow. It is changed between the two fades, when the line is invisible.
Routine CDispatchMenuPlayerHints::Swap(std::string text) {
    co_await Tweens::FadeTo(*canvasGroup, 0, 0.15f);
    infoText->SetText(text);
    co_await Tweens::FadeTo(*canvasGroup, 1, 0.15f);
}

// Old fades are stopped before the alpha is compared, so the check sees where the line really
// stands. If it is already at the target, no new fade starts. Raycasts stay off in both
// directions, so the line does not block clicks on what lies behind it.
void CDispatchMenuPlayerHints::Animate(bool show) {
    rising = show;
    StopFades();
    const float target = show ? 1.0f : 0.0f;
    canvasGroup->SetBlocksRaycasts(false);
    if (std::abs(canvasGroup->Alpha() - target) > 1e-6f)
        Tweens::FadeTo(*canvasGroup, target, 0.3f);
}

/// One fade at a time: a fade left running would pull the line back the other way. A swap cut short puts its text in
/// at once, so the line never shows a text other than the one it holds.
void CDispatchMenuPlayerHints::StopFades() {
    if (swapping.IsRunning()) {
        swapping.Stop();
        infoText->SetText(localizedContent);
    }
    Tweens::Kill(*canvasGroup);
}

// This sentence and the next name no material, so they pass None and SetToShow formats them
// without an argument. The three after them pass the material whose translated name fills the
// sentence.
void CDispatchMenuPlayerHints::SetPlayerHasToWaitForVehiclesInContract() {
    SetToShow("DispatchMenu.PlayerHints.WaitForVehiclesInContract", ServerData::EMaterialId::None);
}

void CDispatchMenuPlayerHints::SetPlayerHasNoFreeDispatcher() {
    SetToShow("DispatchMenu.PlayerHints.NotEnoughDispatchers", ServerData::EMaterialId::None);
}

void CDispatchMenuPlayerHints::SetPlayerHasNotEnoughMaterial(ServerData::EMaterialId material) {
    SetToShow("DispatchMenu.PlayerHints.NotEnoughMaterial", material);
}

void CDispatchMenuPlayerHints::SetPlayerHasToSentMaterialForContract(ServerData::EMaterialId material) {
    SetToShow("DispatchMenu.PlayerHints.GoForContract", material);
}

void CDispatchMenuPlayerHints::SetPlayerIsGoingForMaterial(ServerData::EMaterialId material) {
    SetToShow("DispatchMenu.PlayerHints.GoForMaterial", material);
}

}  // namespace Brinmoor
