/*
 * Carries out the slide between two cards and passes events from the menus and the vehicles
 * manager on to the card on screen. `Init` makes the copies, and `ShowVehicle` is the single place
 * that changes the inspected vehicle. With movement it also swaps `activeTemplateIndex`, through
 * which `ActiveTemplate` finds the card that gets the repair, evolution and closed-menu calls.
 * Opening subscribes to vehicle changes and the start of closing ends that. Before the arrows, the
 * live view or the end of closing take the player elsewhere, held upgrade requests are sent and
 * flying screws are marked as blended out.
 */
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/ui/hud/CCurrencyDisplay.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CStatusBar.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/detail/CVehicleDetailItemTemplate.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::ECurrency;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CVehicleDetailMenu)

void CVehicleDetailMenu::Construct(CGameModeManager& modes, Container& container, CMenuManagerGlobal& globalMenus,
                                   CPlayerDataCurrencyManager& currencies, CPlayerDataProgressManager& progress,
                                   CPlayerDataVehiclesManager& vehicles, CMainMenu* hud,
                                   CPlainTextHintBubble* hintBubble, CAudioController* audioController,
                                   ISceneLoader* sceneLoader) {
    // Must run before `Init`, which already uses the container and the scene loader. The menu
    // keeps bare pointers and owns none of these services, so they have to outlive it.
    gameModeManager = &modes;
    diContainer = &container;
    menuManagerGlobal = &globalMenus;
    currencyManager = &currencies;
    progressManager = &progress;
    vehiclesManager = &vehicles;
    mainMenu = hud;
    textHintBubble = hintBubble;
    audio = audioController;
    scenes = sceneLoader;
}

int CVehicleDetailMenu::GetMenuId() const {
    return int(EGlobalMenuId::VehicleDetail);
}

OrvelEngine::CMenuBase& CVehicleDetailMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    leftArrowButton->Clicked.Add(this, &CVehicleDetailMenu::ShowPreviousVehicle);
    rightArrowButton->Clicked.Add(this, &CVehicleDetailMenu::ShowNextVehicle);
    closeButton->Clicked.Add(this, &CVehicleDetailMenu::OnCloseClicked);
    // The slide runs one menu's width to each side of where the cards stand.
    const RectTransform& own = RectTransform::Of(Owner());
    // With a menu 1000 wide and the template at x = 0, cards rest at -1000 on the left, 0 when
    // shown and 1000 on the right.
    const float width = own.Size().x;
    showTweenPosX = RectTransform::Of(vehicleDetailTemplate->Owner()).AnchoredPosition().x;
    leftOffscreenTweenPosX = showTweenPosX - width;
    endTweenPosX = showTweenPosX + width;
    // Both cards are copies of the card's template, with the menu's services.
    for (int i = 0; i < 2; ++i) {
        CVehicleDetailItemTemplate& card = Instantiate(*vehicleDetailTemplate, templateHolder.Get(), diContainer);
        Node& copy = card.Owner();
        // This reference holds only within one pass of the loop, as the next `emplace_back` may
        // move the vector's elements.
        CTemplateData& data = itemTemplatesData.emplace_back();
        data.RectTransform = &RectTransform::Of(copy);
        data.Template = &card;
        data.LastMovement = EDirection::Left;
        card.Init(*this);
        // The snap makes the position agree with `LastMovement`, set to `Left` just above.
        // `ShowVehicle` relies on that field to know on which side a hidden card waits.
        MoveToLeft(*data.RectTransform, true);
    }
    if (scenes)
        scenes->OnLoadingStart().AddListener(this, &CVehicleDetailMenu::OnLoadingStart);
    return CMenuQuentaBase::Init(owner);
}

void CVehicleDetailMenu::OnLoadingStart(EGameMode mode) {
    // The shop opened over this menu hides itself for a crate bought there; left showing, this menu would stand
    // over the crate's wheel, and its live view would leave the crate opening with nothing to come back to.
    CMenuUnderlay* const veil =
        menuManagerGlobal ? menuManagerGlobal->Underlay() : nullptr;
    // For a mode other than the crate opening the condition is false. `hiddenForCrate` is a member
    // so that its value lasts from one loading start to the next.
    CMenuUnderlay::HideWhileModeRuns(*this, veil, mode == EGameMode::CrateOpening, Owner().IsActiveSelf(),
                                     hiddenForCrate);
}

// Only the `Started` state adds a refusal here; in the other states the base's answer stands.
// `GoToVehicleLiveScene` tests more widely and refuses every state below `Done`.
bool CVehicleDetailMenu::CanBeClosedByEscape() const {
    // Held while the upgrade tutorial runs, as the vehicles menu is.
    return CMenuQuentaBase::CanBeClosedByEscape() &&
           progressManager->TutorialStateStateVehicleUpgrade() != ServerData::ETutorialStateVehicleUpgrade::Started;
}

CVehicleDetailItemTemplate* CVehicleDetailMenu::ActiveTemplate() const {
    // Before `Init` there are no cards, so callers must be ready for null.
    if (itemTemplatesData.empty())
        return nullptr;
    return itemTemplatesData[size_t(activeTemplateIndex)].Template.Get();
}

RectTransform* CVehicleDetailMenu::UpgradeButtonTransform() const {
    const CVehicleDetailItemTemplate* card = ActiveTemplate();
    return card ? card->UpgradeButtonTransform() : nullptr;
}

void CVehicleDetailMenu::ShowVehicle(EVehicleId id, EDirection direction, bool showWithMovement) {
    // A vehicle that the region's list lacks leaves the arrows nothing to go to: the shown one stays.
    if (id == EVehicleId::None || !ServerData::CConfigStatic::Vehicles().GetVehicle(id))
        return;
    // Both fields are set before `SetData`, because the card and its panels reach the inspected
    // vehicle through this menu.
    inspectedVehicle = id;
    inspectedVehicleDecorator = vehiclesManager->GetVehicle(id);
    if (showWithMovement) {
        // The timer of the previous move would hide the very card that is now coming back in, as
        // with two quick taps on an arrow, so it has to be stopped first.
        tweenTimer.Kill();
        CTemplateData& leaving = itemTemplatesData[size_t(activeTemplateIndex)];
        MoveTo(direction, leaving, false);
        // Recorded after the card is sent off, so that its next entry knows on which side it was
        // left.
        leaving.LastMovement = direction;
        leaving.Template->OnDeactivate();
        Ref<CVehicleDetailItemTemplate> leavingCard = leaving.Template;
        // The wait lasts as long as the slide, so the card is hidden as it reaches the edge. The
        // lambda holds a `Ref` and tests it, since the card may be gone by then.
        tweenTimer = Tweens::Wait(*this, AnimationDuration).OnComplete({this, [this, leavingCard] {
                                                                            if (leavingCard)
                                                                                leavingCard->ShowTemplate(false);
                                                                            tweenTimer = {};
                                                                        }});
        // Swaps 0 and 1. From here on `ActiveTemplate` gives the incoming card, so the leaving one
        // must be dealt with above this line.
        activeTemplateIndex = 1 - activeTemplateIndex;
    }
    CTemplateData& active = itemTemplatesData[size_t(activeTemplateIndex)];
    active.Template->SetData(id, true, showWithMovement, false);
    active.Template->ShowTemplate(true);
    // Only a card waiting on the wrong side is moved across. Two steps `Left`: card 0 left by the
    // left and must come in from the right, so it snaps there. `Left` and then `Right`: card 0
    // already waits on the left, where it must enter, and no snap is needed.
    if (showWithMovement && active.LastMovement == direction) {
        // It enters from the side opposite to the one by which the other card leaves.
        if (direction == EDirection::Left)
            MoveToRight(*active.RectTransform, true);
        else
            MoveToLeft(*active.RectTransform, true);
    }
    // The slide starts from where the card stands, so the snap above has to come first. Without
    // movement the card is put in place at once.
    MoveToShow(*active.RectTransform, !showWithMovement);
}

void CVehicleDetailMenu::ShowNextVehicle() {
    // Both calls come before `ShowVehicle`, while the old vehicle is still the inspected one. The
    // tab sound plays even when `ShowVehicle` refuses the vehicle or the vehicles menu has not
    // been found.
    ExecutePendingVehicleUpgrades();
    ForceBlendOutEmittingScrews();
    if (vehiclesMenu)
        ShowVehicle(vehiclesMenu->GetNextVehicle(), EDirection::Left, true);
    PlayTabClick();
}

void CVehicleDetailMenu::ShowPreviousVehicle() {
    ExecutePendingVehicleUpgrades();
    ForceBlendOutEmittingScrews();
    // `Right` mirrors the next arrow: the old card goes out on the right and the other comes in
    // from the left.
    if (vehiclesMenu)
        ShowVehicle(vehiclesMenu->GetPreviousVehicle(), EDirection::Right, true);
    PlayTabClick();
}

void CVehicleDetailMenu::PlayTabClick() {
    if (audio)
        audio->PlayClip(EAudioSound::TabChange);
}

bool CVehicleDetailMenu::RequestVehicleUpgrade(const ServerData::CConfigStaticVehicleUpgradeItem& price) {
    // The upgrade goes to whichever vehicle is inspected at the moment of the call, not to one
    // named by the card.
    return vehiclesManager->RequestVehicleUpgrade(inspectedVehicle, price);
}

void CVehicleDetailMenu::ExecutePendingVehicleUpgrades() {
    vehiclesManager->ExecutePendingVehicleUpgrades();
}

RectTransform* CVehicleDetailMenu::GetScrewsTransform(ECurrency currency) const {
    // The map is filled by `FindScrewCounters` as the menu opens. A currency without a counter
    // gives null, and so does every currency before the first opening.
    const auto found = vehicleMenuScrewsPositions.find(currency);
    return found != vehicleMenuScrewsPositions.end() ? found->second.Get() : nullptr;
}

void CVehicleDetailMenu::OnCloseClicked() {
    // The close button passes the same gate as the escape key, so the tutorial cannot be left by
    // either.
    if (CanBeClosedByEscape())
        QueuCloseThisMenu();
}

void CVehicleDetailMenu::GoToVehicleLiveScene() {
    if (progressManager->TutorialStateStateVehicleUpgrade() < ServerData::ETutorialStateVehicleUpgrade::Done)
        return;
    ExecutePendingVehicleUpgrades();
    ForceBlendOutEmittingScrews();
    const ServerData::CConfigStaticVehicleItem* vehicle =
        ServerData::CConfigStatic::Vehicles().GetVehicle(inspectedVehicle);
    // `ESceneId::None` is passed on when the inspected vehicle has no static data.
    const ESceneId scene = vehicle ? CConfigVehicle::LiveSceneOf(vehicle->Type) : ESceneId::None;
    auto data = std::make_shared<CGameModeDataVehicleLive>();
    data->SetVehicleId(inspectedVehicle, scene);
    // The global menus would stand over the live view: this menu and the vehicles menu close as it loads.
    menuManagerGlobal->CloseAllMenus();
    gameModeManager->LoadGameMode(EGameMode::VehicleLive, std::move(data));
}

void CVehicleDetailMenu::ForceBlendOutEmittingScrews() {
    if (emittingParticles.empty())
        return;
    // The entries are marked before the vehicles menu is told, so an arrival during that call
    // already finds its emission blended out. They are not erased here, only flagged.
    for (auto& [id, blendedOut] : emittingParticles)
        blendedOut = true;
    if (vehiclesMenu)
        vehiclesMenu->BlendOutEmittingScrews();
}

void CVehicleDetailMenu::PulseEvolveButton() {
    if (CVehicleDetailItemTemplate* card = ActiveTemplate())
        card->PulseEvolveButton();
}

void CVehicleDetailMenu::MoveTo(EDirection direction, CTemplateData& templateData, bool snap) {
    // Any direction other than `Left`, `None` included, moves the card to the right.
    if (direction == EDirection::Left)
        MoveToLeft(*templateData.RectTransform, snap);
    else
        MoveToRight(*templateData.RectTransform, snap);
}

void CVehicleDetailMenu::MoveX(RectTransform& rect, float x, bool snap) {
    // A card may still be sliding when it is sent elsewhere; without the kill the old tween would
    // go on pulling it towards its former target. The height is kept, as only x is animated.
    Tweens::Kill(rect);
    const Vec2 to(x, rect.AnchoredPosition().y);
    if (snap)
        rect.SetAnchoredPosition(to);
    else
        Tweens::MoveAnchored(rect, to, AnimationDuration);
}

// Once the vehicles menu is found, its pointer and the counters are kept and later openings return
// at once. The soft currency's counter comes from the HUD and is entered even while the vehicles
// menu is missing.
void CVehicleDetailMenu::FindScrewCounters() {
    // Until the vehicles menu is there (a test may open this menu alone), each opening looks again.
    if (vehiclesMenu)
        return;
    vehiclesMenu = menuManagerGlobal->GetExistingMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles));
    if (vehiclesMenu)
        for (const auto& [currency, rect] : vehiclesMenu->GetScrewsTransforms())
            vehicleMenuScrewsPositions[currency] = rect;
    if (mainMenu)
        vehicleMenuScrewsPositions[ECurrency::SoftCurrency] =
            &RectTransform::Of(mainMenu->StatusBar().SoftCurrencyDisplay().Owner());
}

void CVehicleDetailMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    FindScrewCounters();
    for (const CTemplateData& card : itemTemplatesData)
        if (card.Template)
            card.Template->PreloadRepairParticles();
    // Paired with the unsubscribing in `MenuCloseStart`, or in `OnDestroy` when the menu is
    // destroyed while active.
    vehiclesManager->SubscribeForVehiclesChange(*this);
}

void CVehicleDetailMenu::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    if (vehiclesMenu)
        vehiclesMenu->UpdateMenuItems();
    // From here on repairs and evolutions no longer reach the card, although the menu is still
    // closing.
    vehiclesManager->UnsubscribeFromVehiclesChange(*this);
    if (CVehicleDetailItemTemplate* card = ActiveTemplate())
        card->OnDeactivate();
}

void CVehicleDetailMenu::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    // Steps tapped shortly before closing may still be held back for merging; they are sent here
    // rather than left waiting.
    ExecutePendingVehicleUpgrades();
    ForceBlendOutEmittingScrews();
}

void CVehicleDetailMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& menu) {
    CMenuQuentaBase::OnOtherMenuClosed(menu);
    CVehicleDetailItemTemplate* card = ActiveTemplate();
    if (!card)
        return;
    // The base hears of every closed menu, the card only of those listed. The flag is true for the
    // evolution menu alone, and the two menus that deal in currency have a call of their own.
    switch (EGlobalMenuId(menu.GetMenuId())) {
    case EGlobalMenuId::NewLevel:
    case EGlobalMenuId::NewLevelWithoutUnlocks:
    case EGlobalMenuId::VehicleRepair:
    case EGlobalMenuId::Warehouse: card->OnCertainMenusClosed(false); break;
    case EGlobalMenuId::VehicleEvolution: card->OnCertainMenusClosed(true); break;
    case EGlobalMenuId::Shop:
    case EGlobalMenuId::CurrencyExchange: card->OnBuyMissingCurrency(); break;
    default: break;
    }
}

// The id is not compared with the inspected vehicle: the active card is told of whichever vehicle
// was repaired. `OnVehicleEvolved` works the same way.
void CVehicleDetailMenu::OnVehicleRepaired(EVehicleId) {
    if (CVehicleDetailItemTemplate* card = ActiveTemplate())
        card->OnVehicleRepair();
}

void CVehicleDetailMenu::OnVehicleEvolved(EVehicleId) {
    if (CVehicleDetailItemTemplate* card = ActiveTemplate())
        card->OnVehicleEvolve();
}

void CVehicleDetailMenu::OnDestroy() {
    if (scenes)
        scenes->OnLoadingStart().RemoveListenersOf(*this);
    // A menu that was closed has already unsubscribed, and one that was never constructed has no
    // manager.
    if (vehiclesManager && IsActive())
        vehiclesManager->UnsubscribeFromVehiclesChange(*this);
    CMenuQuentaBase::OnDestroy();
}

namespace {

void OpenVehicleDetailMenu(CMenuManagerGlobal& menus, EVehicleId id, Action onOpened) {
    menus.OpenMenu<CVehicleDetailMenu>(int(EGlobalMenuId::VehicleDetail),
                                       Unowned([id, onOpened = std::move(onOpened)](CVehicleDetailMenu* menu) {
                                           // Without a menu nothing runs, not even `onOpened`.
                                           // Otherwise `onOpened` comes first, and the vehicle is
                                           // then put on the active card without a slide.
                                           if (!menu)
                                               return;
                                           if (onOpened)
                                               onOpened();
                                           menu->ShowVehicle(id, CVehicleDetailMenu::EDirection::Left, false);
                                       }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenVehicleDetailMenu, OpenVehicleDetailMenu)

}  // namespace Brinmoor
