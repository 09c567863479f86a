/*
 * Shows one vehicle of the dispatch strip as a card and carries out what the player does with it.
 * The data object places the card and binds it to a shared entry; Set then picks the look from the
 * vehicle's state: not owned, free, on a trip or ready to collect. Buttons lock the card through
 * isProcessingButtonAction, queue a shrink and call the managers, and a refusal puts the card back
 * at once. Construct has to come before Init, and Init before the first Set. Cards are reused, so
 * each Set must undo whatever the previous vehicle left on show.
 */
#include "game/dispatch/ui/CDispatchMenuVehicleItem.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItem.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/dispatch/ui/CDispatchMenuPoolHandler.h"
#include "game/dispatch/ui/DispatchUi.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/hud/CWarehouseHUD.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/tutorial/CGoToButton.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"

#include <charconv>

namespace Brinmoor {

using namespace Platform;
using ContractsUi::Audio;
using OrvelEngine::SOrvelTimeSpan;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetActiveObject;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ECurrency;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CDispatchMenuVehicleItemProgressCountdown)
DEFINE_COMPONENT(CDispatchMenuVehicleItem)

namespace {

// A shortage wins over a load that would finish the contract. Without configured colors two
// built-in ones are used, which don't tell a finishing load apart.
Color ConfiguredColor(bool insufficient, bool willFinish) {
    const CResources* resources = CResources::Instance();
    CConfigColors* colors = resources ? resources->ConfigColors().get() : nullptr;
    if (!colors)
        return insufficient ? Color{0.82f, 0.29f, 0.25f, 1} : Color{0.12f, 0.23f, 0.34f, 1};
    if (insufficient)
        return colors->InsufficientAmount().Color();
    return willFinish ? colors->DispatchMenuVehicleWillFinishText().Color()
                      : colors->DispatchMenuVehicleCapacityText().Color();
}

}  // namespace

// --- the entry

EVehicleId CDispatchMenuVehicleItem::SEntry::VehicleId() const {
    // An entry without configuration answers None instead of dereferencing null.
    return VehicleSeverData ? VehicleSeverData->VehicleId : EVehicleId::None;
}

EVehicleState CDispatchMenuVehicleItem::SEntry::VehicleState() const {
    // None stands for a vehicle the player doesn't own. Set relies on that to choose the not-owned
    // look.
    return VehicleDecorator ? VehicleDecorator->State : EVehicleState::None;
}

// Creates the shared entry. Copies of this object point to the same entry, which is what lets the
// strip sort and copy its items while cards, glides and delayed moves keep referring to one state.
CDispatchMenuVehicleItem::CItemData::CItemData(ServerData::EMaterialId material, std::string contractId,
                                               int64_t travelTime, bool doStateSpecificAnimation,
                                               const ServerData::CConfigStaticVehicleItem* vehicle,
                                               CPlayerDataVehicleDecorator* decorator, CDispatchMenuPoolHandler* list,
                                               CDispatchMenuBaseBase* menu, bool relevant)
    : entry(std::make_shared<SEntry>()) {
    entry->Material = material;
    entry->ContractId = std::move(contractId);
    entry->TravelTime = travelTime;
    entry->DoStateSpecificAnimation = doStateSpecificAnimation;
    entry->VehicleSeverData = vehicle;
    entry->VehicleDecorator = decorator;
    entry->DispatchMenuPoolHandler = list;
    entry->ParentMenu = menu;
    entry->IsRelevant = relevant;
}

// Refreshes the entry in place. The list, the menu, FirstTimeUsed, a running glide and a delayed
// move are kept, so a refresh doesn't make the entry look new or lose a pending move.
void CDispatchMenuVehicleItem::CItemData::UpdateData(ServerData::EMaterialId material, const std::string& contractId,
                                                     int64_t travelTime, bool doStateSpecificAnimation,
                                                     const ServerData::CConfigStaticVehicleItem* vehicle,
                                                     CPlayerDataVehicleDecorator* decorator, bool relevant) {
    entry->Material = material;
    entry->ContractId = contractId;
    entry->TravelTime = travelTime;
    entry->DoStateSpecificAnimation = doStateSpecificAnimation;
    entry->VehicleSeverData = vehicle;
    entry->VehicleDecorator = decorator;
    entry->IsRelevant = relevant;
}

void CDispatchMenuVehicleItem::CItemData::Set(IUiSimplePoolObject* view) {
    // The base takes the view first, since Card() is asked for right after it. With no card there
    // is nothing to fill.
    CUiSimplePooledScrollRectData::Set(view);
    if (CDispatchMenuVehicleItem* card = Card())
        card->Set(entry);
}

bool CDispatchMenuVehicleItem::CItemData::ShouldBeVisible(Vec3 min, Vec3 max) const {
    const float half = CDispatchMenuPoolHandler::GetItemCentreOffset();
    // True when the card overlaps the view, with both edges exclusive. A card at 195 with half
    // width 165 covers 30 to 360; a view that begins at 360 doesn't show it.
    return Position.x - half < max.x && min.x < Position.x + half;
}

void CDispatchMenuVehicleItem::CItemData::UpdatePosition(bool animate, Vec3 position) {
    Position = position;
    CDispatchMenuVehicleItem* card = Card();
    // The previous glide is completed first, so that it can't go on moving a card that is about to
    // be placed or sent elsewhere.
    if (!entry->moveTweenId.empty())
        Tweens::Complete(entry->moveTweenId);
    // Without a card, or without animation, the stored position is applied directly and no tween
    // is made.
    if (!card || !animate) {
        RefreshPosition();
        return;
    }
    entry->moveTweenId = fmt::format("DispatchVehicleMenuItem {0}", Platform::EnumName(entry->VehicleId()));
    // The callback holds the entry, not this object, which may have moved in the vector or been
    // erased by the time the glide ends.
    std::shared_ptr<SEntry> shared = entry;
    Tweens::MoveLocal(card->Owner(), position, 0.5f).SetId(entry->moveTweenId).OnComplete(Unowned([shared] {
        shared->moveTweenId.clear();
    }));
}

void CDispatchMenuVehicleItem::CItemData::ReturnAfterFade() {
    CDispatchMenuVehicleItem* card = Card();
    if (!card)
        return;
    // A copy travels in the callback, because the caller's object is gone long before the fade
    // finishes. Destroy runs only after the fade, so the card isn't reused while it is still
    // visible.
    CItemData self = *this;
    card->OnDestroyAnimated(Unowned([self]() mutable { self.Destroy(); }));
}

// --- the countdown

void CDispatchMenuVehicleItemProgressCountdown::Init(CDispatchMenuVehicleItem& card) {
    // The countdown stays inactive until the card shows a trip, so OnUpdate has a parent by the
    // time it matters.
    parentVehicleItem = &card;
    SetActive(false);
}

void CDispatchMenuVehicleItemProgressCountdown::OnUpdate() {
    const CPlayerDataDispatcherDecorator* dispatcher = parentVehicleItem ? parentVehicleItem->Dispatcher() : nullptr;
    // No dispatcher means no trip to count; the texts keep their last values.
    if (!dispatcher)
        return;
    const int64_t now = parentVehicleItem->Now();
    const CDispatcherItem& trip = dispatcher->Data();
    const int64_t left = trip.CompletionTime.LocalValue - now;
    // Time left is clamped at zero for display, since this can run shortly after the trip has
    // ended.
    if (timeDurationText)
        timeDurationText->SetText(SOrvelTimeSpan(std::max<int64_t>(left, 0)).GetTime());
    const int64_t length = trip.CompletionTime.LocalValue - trip.StartTime.LocalValue;
    // Shows the elapsed share: start 1000, end 1300 and now 1120 give 120 / 300 = 0.4. The length
    // test keeps a trip without duration from dividing by zero.
    if (timeDurationSlider && length > 0)
        timeDurationSlider->SetValueWithoutNotify(float(now - trip.StartTime.LocalValue) / float(length));
    parentVehicleItem->WriteSpeedUpPrice(left);
    // At exactly 0 the countdown stays on and shows zero; it switches itself off on the first
    // update after that.
    if (left < 0)
        SetActive(false);
}

// --- the card

void CDispatchMenuVehicleItem::Construct(CInputController& inputController, CPlayerDataVehiclesManager& vehiclesManager,
                                         CPlayerDataDispatchersManager& dispatchersManager,
                                         CPlayerDataMaterialsManager& materialsManager,
                                         CPlayerDataContractsManager& contractsManager,
                                         CPlayerDataProgressManager& progressManager,
                                         CPlayerDataCurrencyManager& currencyManager,
                                         CMenuManagerGlobal& menuManagerGlobal, CCameraController* cameraController,
                                         CPulseController* pulseController, CGoToController* goToController) {
    input = &inputController;
    vehicles = &vehiclesManager;
    dispatchers = &dispatchersManager;
    materials = &materialsManager;
    contracts = &contractsManager;
    progress = &progressManager;
    currencies = &currencyManager;
    menus = &menuManagerGlobal;
    camera = cameraController;
    pulse = pulseController;
    goTo = goToController;
}

void CDispatchMenuVehicleItem::Init() {
    // The main button, like the canvas group, is required; most other parts are optional, which is
    // why nearly every use is guarded.
    mainButton->Clicked.Add(this, &CDispatchMenuVehicleItem::button_ShowConfirmDispatchButton);
    if (confirmDispatchButton)
        confirmDispatchButton->Clicked.Add(this, &CDispatchMenuVehicleItem::button_RequestSendVehicle);
    if (speedUpButton)
        speedUpButton->Clicked.Add(this, &CDispatchMenuVehicleItem::button_SpeedUp);
    if (collectButton)
        collectButton->Clicked.Add(this, &CDispatchMenuVehicleItem::button_DoCollectAnimation);
    if (nonRelevantVehicleButton)
        nonRelevantVehicleButton->Clicked.Add(this, &CDispatchMenuVehicleItem::button_OnNonRelevantVehicleClicked);
    if (confirmSpeedupGraphics)
        confirmSpeedupGraphics->Init(*input, camera);
    if (vehicleInfoButtonController) {
        vehicleInfoButtonController->Init(*vehicles, menus);
        // The tag of a vehicle not yet owned reads "Info"; with no detail to open, it says what the card says.
        vehicleInfoButtonController->SetClickWithoutVehicle(
            {this, &CDispatchMenuVehicleItem::button_OnNonRelevantVehicleClicked});
    }
    for (CDispatchMenuVehicleItemProgressCountdown* countdown :
         {inProgressCountdown.Get(), inProgressCountdownOnTheRoad.Get()})
        if (countdown)
            countdown->Init(*this);
    if (evolutionStars)
        evolutionStars->InitNotForVehicleDetailMenu();
    if (brokenSticker)
        brokenSticker->Init();
    // Made once per card and applied by SetBaseInformation to boosted vehicles.
    boostedMaterial = UiMaterials::Shine(0.5f);
    if (collectButtonMi)
        collectButtonMi->Init();
    if (goToButtonScript && goTo)
        goToButtonScript->Init(*goTo);
    // Puts a new card into the same hidden, idle state as a returned one. No menu is known yet, so
    // nothing is reported to it.
    OnRecycle();
}

void CDispatchMenuVehicleItem::OnCollect() {
    SetEnableCanvas(*canvasGroup, true);
    // While the menu is still opening the card must not react to taps; OnMenuOpenEnd switches it
    // on later.
    canvasGroup->SetInteractable(parentMenu && parentMenu->MenuState() == OrvelEngine::EMenuState::Opened);
    ListenToTapsBeside();
}

void CDispatchMenuVehicleItem::ListenToTapsBeside() {
    // Both OnCollect and OnMenuOpenEnd come here, so the test keeps one card from registering
    // twice.
    if (!listening.IsOn())
        input->AddKeyListener(listening, EInputKey::LeftMouseButton,
                              {this, &CDispatchMenuVehicleItem::OutOfMenuItemClicked});
}

void CDispatchMenuVehicleItem::OnRecycle() {
    // The menu is told before the cleanup, while the entry is still at hand. Recycling itself
    // keeps the entry pointer; only a closing menu drops it.
    if (parentMenu && vehicleItemData)
        parentMenu->OnVehicleReturnedToPoolInternal(*vehicleItemData);
    DoCleanup(false);
}

void CDispatchMenuVehicleItem::SetLocalPosition(Vec3 position) {
    Owner().SetLocalPosition(position);
}

// Common to recycling and to the start of closing. On closing, the canvas stays enabled so that
// the card remains visible while the menu goes, and the entry is released. On recycling it is the
// other way round.
void CDispatchMenuVehicleItem::DoCleanup(bool onMenuCloseStart) {
    listening.Stop();
    // Reset by hand, because stopping the animation drops the queued callbacks that would have
    // cleared it.
    isProcessingButtonAction = false;
    TryStopVehicleAnimation();
    StopCountdowns();
    // A stopped animation can leave the card at a part-way scale, which the next user would
    // inherit.
    if (Owner().LocalScale() != Vec3(1))
        Owner().SetLocalScale(Vec3(1));
    if (!onMenuCloseStart)
        SetEnableCanvas(*canvasGroup, false);
    StopCollectButtonTween();
    if (vehicleUpgradeArrow)
        vehicleUpgradeArrow->Enable(false);
    if (onMenuCloseStart)
        vehicleItemData.reset();
}

void CDispatchMenuVehicleItem::StopCountdowns() {
    for (CDispatchMenuVehicleItemProgressCountdown* countdown :
         {inProgressCountdown.Get(), inProgressCountdownOnTheRoad.Get()})
        if (countdown)
            countdown->SetActive(false);
}

void CDispatchMenuVehicleItem::OnMenuOpenEnd() {
    // Cards without an entry are idle in the pool and must stay deaf to taps.
    if (!vehicleItemData)
        return;
    ListenToTapsBeside();
    canvasGroup->SetInteractable(true);
}

void CDispatchMenuVehicleItem::OnMenuCloseStart() {
    // The cleanup below releases the entry, so a second call ends here.
    if (!vehicleItemData)
        return;
    DoCleanup(true);
    canvasGroup->SetInteractable(false);
    // Particles started by this card's dispatch are blended out with the menu.
    if (startedEmittingParticles && parentMenu)
        if (CWarehouseHUD* warehouse = parentMenu->WarehouseHud())
            warehouse->BlendOutEmittingParticlesFromWarehouse();
}

void CDispatchMenuVehicleItem::OnDestroyAnimated(Action onComplete) {
    // Taps are cut off at once; otherwise the buttons would still work during the half-second
    // fade.
    canvasGroup->SetInteractable(false);
    Tweens::FadeTo(*canvasGroup, 0, 0.5f).OnComplete(std::move(onComplete));
}

// --- showing an entry

int CDispatchMenuVehicleItem::AmountForTransport(const SEntry& entry, CPlayerDataMaterialsManager& materials,
                                                 CPlayerDataContractsManager& contracts) {
    // A vehicle not owned is shown with the initial capacity of its rarity.
    const int capacity = entry.VehicleDecorator
                             ? entry.VehicleDecorator->GetCurrentCapacity()
                             : ServerData::CConfigStatic::Vehicles().GetInitialCapacity(entry.VehicleSeverData->Rarity);
    // A trip for material is limited by capacity alone; the warehouse stock matters only when
    // material is taken out.
    if (entry.IsGoingForMaterial())
        return std::max(capacity, 0);
    const int stock = materials.GetMaterial(entry.Material).Amount.LocalValue;
    const int missing = contracts.GetMaterialMissingForContract(entry.ContractId);
    // A contract load is the least of the three. Capacity 40, stock 25 and missing 60 give 25; a
    // contract that lacks nothing gives 0. The outer max keeps a negative value from showing.
    return std::max(0, std::min({capacity, stock, missing}));
}

// The sign shows the effect on the warehouse: 25 becomes "+25" for a material trip and "-25" for a
// contract. Zero has no sign.
std::string CDispatchMenuVehicleItem::AmountText(int amount, bool isGoingForMaterial) {
    if (amount == 0)
        return "0";
    return fmt::format("{}{}", isGoingForMaterial ? "+" : "-", amount);
}

int CDispatchMenuVehicleItem::Capacity() const {
    const SEntry& entry = *vehicleItemData;
    return entry.VehicleDecorator
               ? entry.VehicleDecorator->GetCurrentCapacity()
               : ServerData::CConfigStatic::Vehicles().GetInitialCapacity(entry.VehicleSeverData->Rarity);
}

// Binds the card to an entry and redraws everything. It runs when a card is handed to an entry and
// again from AddOrUpdate when a refresh has changed the data of a card on show.
void CDispatchMenuVehicleItem::Set(const std::shared_ptr<SEntry>& entry) {
    vehicleItemData = entry;
    // Done on the first binding only: the card and its parts join the menu once, and the card
    // keeps that menu from then on.
    if (!parentMenu) {
        parentMenu = entry->ParentMenu;
        if (vehicleUpgradeArrow)
            vehicleUpgradeArrow->Init(*vehicles, *progress);
        parentMenu->AddMenuPart(*this);
        if (brokenSticker)
            parentMenu->AddMenuPart(*brokenSticker);
        if (vehicleUpgradeArrow)
            parentMenu->AddMenuPart(*vehicleUpgradeArrow);
    }
    // Tells AddOrUpdate that the entry has been shown, so later refreshes fill the card again.
    entry->FirstTimeUsed = false;
    SetBaseInformation();
    // Has to be known before the state methods run, since SetTopPanel writes it and the main
    // button later tests it.
    amountOfMaterialForTransport = AmountForTransport(*entry, *materials, *contracts);
    // Parts that belong to one state are switched off first; the state methods below turn on only
    // what they need.
    if (goToButtonCg)
        SetPanel(goToButtonCg.Get(), false);
    if (confirmDispatchBgCv)
        SetPanel(confirmDispatchBgCv.Get(), false);
    if (onTheRoadText)
        SetActiveObject(*onTheRoadText, false);
    if (inProgressCountdownOnTheRoad)
        inProgressCountdownOnTheRoad->SetActive(false);
    const EVehicleState state = entry->VehicleState();
    if (state == EVehicleState::None)
        SetNotOwned();
    else {
        // Undoes the look of a vehicle not owned, which this card may have shown before.
        // SetAvailability or SetInProgress can bring the overlay back.
        if (notOwnedGraphics)
            SetActiveObject(*notOwnedGraphics, false);
        SetEnableBgOverlay(false);
    }
    mainButton->SetInteractable(state == EVehicleState::Free);
    // This button is on only for vehicles that don't serve the target, where a tap explains why
    // the vehicle can't be used.
    if (nonRelevantVehicleButton)
        SetActiveObject(nonRelevantVehicleButton->Owner(), !entry->IsRelevant);
    if (state == EVehicleState::InProgress)
        SetInProgress();
    else if (state == EVehicleState::Collect)
        SetReadyForCollection();
    else if (state == EVehicleState::Free)
        SetAvailable();
    parentMenu->OnVehicleBecameVisibleInternal(*entry);
}

void CDispatchMenuVehicleItem::SetEnableBgOverlay(bool state) {
    if (bgOverlay)
        SetActiveObject(bgOverlay->Owner(), state);
}

void CDispatchMenuVehicleItem::OverrideCanvasGroupInteractable(bool state) {
    if (canvasGroup)
        canvasGroup->SetInteractable(state);
}

// Maps tutorial state, trip kind and story contract to the step to report, or to nothing.
// FirstContractClaimed with a material trip gives ClickSendAnyVehicle on the first tap and
// ClickSendAnyVehicleConfirm on confirmation.
std::optional<EFirstTimeGameProgress> CDispatchMenuVehicleItem::FirstTripStep(ServerData::ETutorialState state,
                                                                              bool isGoingForMaterial,
                                                                              ServerData::EStoryContract story,
                                                                              bool confirmation) {
    using ServerData::EStoryContract;
    using ServerData::ETutorialState;
    // This step has no counterpart for the confirmation, so only the first tap is reported.
    if (state == ETutorialState::MaterialClaimed && !isGoingForMaterial &&
        story == EStoryContract::Region1_CoalForWaterPurifier && !confirmation)
        return EFirstTimeGameProgress::ClickSendVehicleCoalForWaterPurifierAContract;
    if (state == ETutorialState::FirstContractClaimed && isGoingForMaterial)
        return confirmation ? EFirstTimeGameProgress::ClickSendAnyVehicleConfirm
                            : EFirstTimeGameProgress::ClickSendAnyVehicle;
    if (state == ETutorialState::None && !isGoingForMaterial && story == EStoryContract::Region1_RoadClosed)
        return confirmation ? EFirstTimeGameProgress::ClickSendVehicleRoadContractConfirm
                            : EFirstTimeGameProgress::ClickSendVehicleRoadContract;
    return std::nullopt;
}

void CDispatchMenuVehicleItem::ReportFirstTrip(bool confirmation) const {
    if (!vehicleItemData)
        return;
    const SEntry& entry = *vehicleItemData;
    // Stays None for material trips, for a contract that has gone and for contracts that aren't
    // stories, so the story steps can't match.
    ServerData::EStoryContract story = ServerData::EStoryContract::None;
    if (!entry.IsGoingForMaterial())
        if (const CContractDecoratorPtr contract = contracts->GetContract(entry.ContractId, true);
            contract && contract->Contract->Type == ServerData::EContractType::Story)
            story = contract->Contract->ContractStoryContext.Story;
    if (const auto step = FirstTripStep(progress->TutorialState(), entry.IsGoingForMaterial(), story, confirmation))
        CAnalytics::FirstTimeGameProgress(*step);
}

void CDispatchMenuVehicleItem::StopCollectButtonTween() {
    DispatchUi::SetAttention(collectButtonTweener.Get(), false);
}

void CDispatchMenuVehicleItem::SetPanel(CanvasGroup* group, bool shown) {
    if (group)
        SetEnableCanvas(*group, shown);
}

void CDispatchMenuVehicleItem::SetBaseInformation() {
    const SEntry& entry = *vehicleItemData;
    const CResources* resources = CResources::Instance();
    if (resources) {
        if (const auto config = resources->Vehicles().GetConfig(entry.VehicleId())) {
            if (vehicleName)
                vehicleName->SetText(config->VehicleName());
            if (vehicleImage)
                vehicleImage->SetSprite(CResourceLinks::LoadSprite(config->VehicleImage()));
        }
        if (const auto type = resources->TransportTypes().GetConfig(entry.VehicleSeverData->Type); type && vehicleIcon)
            vehicleIcon->SetSprite(type->VehicleIcon());
        if (const auto rarity = resources->Rarity().GetConfig(entry.VehicleSeverData->Rarity);
            rarity && backgroundColor)
            backgroundColor->SetColor(rarity->RarityColor());
    }
    // Null is set on purpose: a reused card must lose the shine left by a boosted vehicle.
    if (backgroundColor)
        backgroundColor->SetMaterial(entry.VehicleSeverData->IsBoosted ? boostedMaterial : nullptr);
    if (vehicleUpgradeArrow)
        vehicleUpgradeArrow->Set(entry.VehicleId());
    if (evolutionStars)
        evolutionStars->SetStarsNotInVehicleDetailMenu(entry.VehicleDecorator);
}

void CDispatchMenuVehicleItem::SetTopPanel(int capacity) {
    const SEntry& entry = *vehicleItemData;
    const CPlayerDataVehicleDecorator* decorator = entry.VehicleDecorator;
    if (vehicleInfoButtonController) {
        const bool broken = decorator && decorator->IsBroken();
        // The info button waits for the upgrade tutorial. It is also hidden for a relevant vehicle
        // that is broken, but kept for a broken one that doesn't serve the target.
        const bool shown =
            progress->TutorialStateStateVehicleUpgrade() == ServerData::ETutorialStateVehicleUpgrade::Done &&
            (!broken || !entry.IsRelevant);
        vehicleInfoButtonController->SetActive(shown);
        if (shown) {
            const int max = decorator ? decorator->GetMaxCapacity()
                                      : ServerData::CConfigStatic::Vehicles().GetMaxCapacity(entry.VehicleId());
            vehicleInfoButtonController->ShowCorrectButton(decorator, capacity == max);
        }
    }
    if (materialIcon)
        if (const CResources* resources = CResources::Instance())
            if (const auto config = resources->Materials().GetConfig(entry.Material))
                materialIcon->SetSprite(SpriteOf(config->MaterialImage(), EImageSize::S_or_M));
    if (!capacityText)
        return;
    const int amount = amountOfMaterialForTransport;
    capacityText->SetText(AmountText(amount, entry.IsGoingForMaterial()));
    bool willFinish = false;
    if (!entry.IsGoingForMaterial()) {
        const int missing = contracts->GetMaterialMissingForContract(entry.ContractId);
        // True when this one trip can complete the contract: both stock and capacity must cover
        // what is missing. With 30 missing and 50 in stock, a capacity of 40 does and one of 25
        // doesn't.
        willFinish = materials->GetMaterial(entry.Material).Amount.LocalValue >= missing && capacity >= missing;
    }
    // If nothing is missing, willFinish is true as well, but an amount of 0 takes the shortage
    // color first.
    capacityText->SetColor(ConfiguredColor(amount == 0, willFinish));
}

void CDispatchMenuVehicleItem::SetNotOwned() {
    if (notOwnedGraphics)
        SetActiveObject(*notOwnedGraphics, true);
    SetEnableBgOverlay(true);
    SetPanel(vehicleInfoCg.Get(), true);
    SetPanel(inProgressCg.Get(), false);
    SetPanel(collectBgCg.Get(), false);
    SetNormalSizeAndCanvas();
    SetTopPanel(Capacity());
}

void CDispatchMenuVehicleItem::SetAvailable() {
    // The top panel shows the amount worked out in Set; capacity is passed along to tell a fully
    // upgraded vehicle and a finishing load.
    SetTopPanel(Capacity());
    SetAvailability();
    if (confirmDispatchButtonText)
        confirmDispatchButtonText->SetText(TextOrEmpty(vehicleItemData->IsGoingForMaterial()
                                                           ? "DispatchForMaterialMenu.GetMaterial"
                                                           : "DispatchForContractMenu.SendMaterial",
                                                       {}));
    SetPanel(vehicleInfoCg.Get(), true);
    SetPanel(inProgressCg.Get(), false);
    SetPanel(collectBgCg.Get(), false);
    // After a change of state the card grows in again; otherwise it is set to full size directly,
    // which also undoes an earlier shrink.
    if (vehicleItemData->DoStateSpecificAnimation)
        QueueAnimation(true, nullptr);
    else
        SetNormalSizeAndCanvas();
}

void CDispatchMenuVehicleItem::SetAvailability() {
    // Reached only in the Free state, which an entry can have only through a decorator, so the
    // pointer is not null here.
    const CPlayerDataVehicleDecorator& vehicle = *vehicleItemData->VehicleDecorator;
    const bool available = vehicle.IsAvailable();
    SetPanel(goToButtonCg.Get(), !available);
    SetEnableBgOverlay(!available);
    // The two reasons exclude each other: a broken vehicle shows the sticker, any other
    // unavailable one shows the text about the building.
    if (brokenSticker)
        brokenSticker->SetActive(!available && vehicle.IsBroken());
    if (unavailableObj)
        SetActiveObject(*unavailableObj, !available && !vehicle.IsBroken());
    if (available)
        return;
    // Repair comes before the building level: the go-to button leads to the vehicle itself, with
    // image 1 if it can be repaired and 0 if not.
    if (vehicle.IsBroken()) {
        if (goToButtonScript) {
            goToButtonScript->SetGoTo(vehicle.Id());
            goToButtonScript->SetBgImage(vehicles->CanBeRepaired(vehicle.Id()) ? 1 : 0);
        }
        return;
    }
    using ServerData::ECityBuildingId;
    using ServerData::ETransportType;
    // The building follows the transport type, and a type without a case of its own leads to the
    // transfer station.
    ECityBuildingId building = ECityBuildingId::TransferStation;
    switch (vehicleItemData->VehicleSeverData->Type) {
    case ETransportType::Sea: building = ECityBuildingId::Seaport; break;
    case ETransportType::Air: building = ECityBuildingId::AirPort; break;
    case ETransportType::Rail: building = ECityBuildingId::TrainStation; break;
    default: break;
    }
    if (unavailableText) {
        // Stays empty if the building has no configuration, and the text is then formatted with an
        // empty name.
        std::string name;
        if (const CResources* resources = CResources::Instance())
            if (const auto config = resources->CityBuildings().GetConfig(building))
                name = config->BuildingName().value_or(std::string());
        const FormatArgument arguments[] = {name};
        unavailableText->SetText(TextOrEmpty("DispatchMenu.LowBuildingLevel", arguments));
    }
    if (goToButtonScript) {
        goToButtonScript->SetGoTo(building, CGoToBuilding::EBuildingFlag::None);
        goToButtonScript->SetBgImage(0);
    }
}

// One state, two looks. A relevant trip has the countdown with the speed-up button; another one
// keeps the vehicle info, gets the overlay and counts down in the on-the-road part.
// button_RequestSpeedUp also calls this to rebuild the card after a refusal.
void CDispatchMenuVehicleItem::SetInProgress() {
    const bool relevant = vehicleItemData->IsRelevant;
    // An open confirmation belongs to the previous display and would cover the button that is
    // shown again below.
    if (confirmSpeedupGraphics)
        confirmSpeedupGraphics->DisableImmediately();
    SetPanel(vehicleInfoCg.Get(), !relevant);
    if (!relevant)
        SetTopPanel(Capacity());
    SetPanel(collectBgCg.Get(), false);
    SetPanel(speedUpButtonCg.Get(), relevant);
    if (inProgressCountdown)
        inProgressCountdown->SetActive(relevant);
    SetPanel(inProgressCg.Get(), true);
    if (!relevant) {
        SetEnableBgOverlay(true);
        if (onTheRoadText)
            SetActiveObject(*onTheRoadText, true);
        if (inProgressCountdownOnTheRoad)
            inProgressCountdownOnTheRoad->SetActive(true);
    }
    // Written here so that the price is right at once, before the countdown's first update.
    WriteSpeedUpPrice(SecondsLeft());
    if (vehicleItemData->DoStateSpecificAnimation)
        QueueAnimation(true, nullptr);
    else
        SetNormalSizeAndCanvas();
}

void CDispatchMenuVehicleItem::SetReadyForCollection() {
    SetPanel(vehicleInfoCg.Get(), false);
    SetPanel(inProgressCg.Get(), false);
    SetPanel(collectBgCg.Get(), true);
    const CPlayerDataDispatcherDecorator* dispatcher = Dispatcher();
    // Without a known load the picture, the amount and the button's look are left as they were.
    if (dispatcher && dispatcher->MaterialId() != ServerData::EMaterialId::None) {
        const int load = dispatcher->Data().TransportedMaterialAmount.LocalValue;
        if (materialImage)
            if (const CResources* resources = CResources::Instance())
                if (const auto config = resources->Materials().GetConfig(dispatcher->MaterialId()))
                    materialImage->SetSprite(SpriteOf(config->MaterialImage(), EImageSize::S_or_M));
        if (materialCollectAmountText)
            materialCollectAmountText->SetText(std::to_string(load));
        // Only a load bound for the warehouse needs space, and an exact fit counts: 40 free for a
        // load of 40 is enough. A contract trip always fits.
        const bool fits = !vehicleItemData->IsGoingForMaterial() || materials->GetWarehouseSpaceLeft() >= load;
        if (collectButtonMi)
            collectButtonMi->SetImage(fits ? 1 : 0);
        // Only a load that has room asks to be collected.
        DispatchUi::SetAttention(collectButtonTweener.Get(), fits);
    }
    if (vehicleItemData->DoStateSpecificAnimation)
        QueueAnimation(true, nullptr);
    else
        SetNormalSizeAndCanvas();
}

// Ends any half-finished look: full size, opaque, canvas on. Taps are allowed only once the menu
// is fully open.
void CDispatchMenuVehicleItem::SetNormalSizeAndCanvas() {
    Owner().SetLocalScale(Vec3(1));
    canvasGroup->SetAlpha(1);
    SetEnableCanvas(*canvasGroup, true);
    canvasGroup->SetInteractable(!parentMenu || parentMenu->MenuState() == OrvelEngine::EMenuState::Opened);
}

// Null for an empty card and for a vehicle not owned. Callers must also expect null for an owned
// vehicle that has no dispatcher.
CPlayerDataDispatcherDecorator* CDispatchMenuVehicleItem::Dispatcher() const {
    if (!vehicleItemData || !vehicleItemData->VehicleDecorator)
        return nullptr;
    return dispatchers->GetDispatcher(vehicleItemData->VehicleDecorator->AssignedDispatcher);
}

int64_t CDispatchMenuVehicleItem::Now() const {
    return dispatchers->Now();
}

int64_t CDispatchMenuVehicleItem::SecondsLeft() const {
    const CPlayerDataDispatcherDecorator* dispatcher = Dispatcher();
    // Gives 0 without a trip and turns negative once the trip is over, so callers that price the
    // rest clamp it.
    return dispatcher ? dispatcher->Data().CompletionTime.LocalValue - Now() : 0;
}

void CDispatchMenuVehicleItem::WriteSpeedUpPrice(int64_t secondsLeft) {
    if (!speedUpPriceText1)
        return;
    const int price = dispatchers->GetDispatcherSpeedUpPrice(std::max<int64_t>(secondsLeft, 0));
    // Must stay a bare number: button_SpeedUp reads this text back as the price to check.
    speedUpPriceText1->SetText(std::to_string(price));
    const bool affordable = currencies->HaveCurrency({ECurrency::HardCurrency, price});
    speedUpPriceLook.Show(*speedUpPriceText1, !affordable, CResources::Instance());
}

// --- the card's animation

void CDispatchMenuVehicleItem::QueueAnimation(bool scaleUp, std::function<void()> onComplete) {
    // For Collect the flag is cleared here, because EndDelayedMove leaves it alone in that state.
    // Without this the card would grow in again at each refresh.
    if (vehicleItemData && vehicleItemData->VehicleState() == EVehicleState::Collect)
        vehicleItemData->DoStateSpecificAnimation = false;
    // Nothing runs behind the vehicles menu, but what waits for the end (freeing the card's buttons) must still run.
    if (menus->IsMenuActive(int(EGlobalMenuId::Vehicles))) {
        if (onComplete)
            onComplete();
        return;
    }
    // One routine plays the queue in order, so a grow-in queued by a refresh waits until the
    // shrink from a button press is over.
    animationQueue.emplace_back(scaleUp, std::move(onComplete));
    if (!vehicleBlend.IsRunning())
        vehicleBlend = Start(RunAnimations());
}

Routine CDispatchMenuVehicleItem::RunAnimations() {
    while (!animationQueue.empty()) {
        // The entry is taken out before the first wait, so the queue may grow or be cleared while
        // this animation runs.
        auto [scaleUp, onComplete] = std::move(animationQueue.front());
        animationQueue.pop_front();
        Owner().SetSiblingIndex(0);
        canvasGroup->SetInteractable(false);
        if (scaleUp) {
            // Growing always begins at a tenth of the size, whereas shrinking goes on from the
            // present scale.
            Owner().SetLocalScale(Vec3(0.1f, 0.1f, 1));
            canvasGroup->SetAlpha(0.1f);
        }
        // Kept in single precision: the bounds below hold only there.
        const float speed = scaleUp ? -AnimationSpeedMultiplier : AnimationSpeedMultiplier;
        Vec3 scale = Owner().LocalScale();
        // Runs while the scale is between about 0.091 and 1. A full-size card must pass the second
        // test for a shrink to begin: in float, 1 - 0.99 is 0.00999999, just under 0.01, whereas
        // in double it comes out just above.
        while (scale.x - 0.09f > 0.001f && scale.x - 0.99f < 0.01f) {
            // Negative when growing, so the same subtraction raises scale and alpha there and
            // lowers them in a shrink.
            const float step = Time::Delta() * speed;
            scale.x -= step;
            scale.y -= step;
            Owner().SetLocalScale(scale);
            canvasGroup->SetAlpha(canvasGroup->Alpha() - step);
            co_await NextFrame{};
        }
        // After a shrink the canvas goes off. After a grow it comes on only if the card still has
        // an entry.
        SetEnableCanvas(*canvasGroup, scaleUp && vehicleItemData != nullptr);
        // The loop stops a little past or short of its end, so the exact final size is set here.
        Owner().SetLocalScale(scaleUp ? Vec3(1) : Vec3(0));
        if (onComplete)
            onComplete();
    }
    canvasGroup->SetInteractable(true);
}

// Queued callbacks are dropped without being run. Whoever calls this must reset
// isProcessingButtonAction, as DoCleanup and RestoreAfterRefusal do.
void CDispatchMenuVehicleItem::TryStopVehicleAnimation() {
    vehicleBlend.Stop();
    animationQueue.clear();
}

// --- the buttons

void CDispatchMenuVehicleItem::button_ShowConfirmDispatchButton() {
    if (!vehicleItemData || isProcessingButtonAction)
        return;
    // With nothing to carry, the card explains itself instead of opening the confirmation, and the
    // strip's button is pulsed.
    if (amountOfMaterialForTransport == 0) {
        CUiSimpleTooltip::ShowMain("Generic.NotEnoughMaterial");
        if (CAudioController* audio = Audio())
            audio->PlayClipOnFailedButtonClick();
        if (capacityText)
            Tweens::PunchScale(capacityText->Owner(), Vec3(0.1f, 0.1f, 0), 0.3f);
        vehicleItemData->DispatchMenuPoolHandler->PulseAdButton();
        return;
    }
    ReportFirstTrip(false);
    if (vehicleItemData->VehicleState() != EVehicleState::Free)
        return;
    // The first tap only opens the confirmation. The vehicle leaves on button_RequestSendVehicle,
    // and a tap beside the card closes the confirmation again.
    SetEnableBgOverlay(true);
    SetPanel(confirmDispatchBgCv.Get(), true);
}

void CDispatchMenuVehicleItem::button_RequestSendVehicle() {
    if (isProcessingButtonAction || !vehicleItemData || !vehicleItemData->VehicleDecorator)
        return;
    isProcessingButtonAction = true;
    // Copied by value, so the steps after the send still have the material, contract and list even
    // if the card has been bound to other data meanwhile.
    const SEntry entry = *vehicleItemData;
    CPlayerDataVehicleDecorator& vehicle = *entry.VehicleDecorator;
    if (CAudioController* audio = Audio())
        audio->PlayClipOnDispatchVehicle(entry.VehicleSeverData->Type);
    // The shrink starts before the result is known, so the tap is answered at once. Its callback
    // unlocks the card.
    QueueAnimation(false, [this] { isProcessingButtonAction = false; });
    if (progress->LastSeenLevel() >= ServerData::CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel() &&
        parentMenu->DurabilityDecreaseManager() && durabilityDecreaseAnimStartPos) {
        // Stays None if the contract has gone; a material trip passes None in any case.
        const ServerData::EContractType type = [&] {
            const CContractDecoratorPtr contract = contracts->GetContract(entry.ContractId, true);
            return contract ? contract->Contract->Type : ServerData::EContractType::None;
        }();
        parentMenu->DurabilityDecreaseManager()->DoShowDurabilityDecrease(
            vehicle.GetDurabilityDecreaseAmount(vehicle.VehicleRegion(), entry.IsGoingForMaterial(),
                                                entry.IsGoingForMaterial() ? ServerData::EContractType::None : type),
            RectTransform::Of(*durabilityDecreaseAnimStartPos));
    }
    ReportFirstTrip(true);
    // Read before the send, because a refresh that fills this card again would overwrite the
    // member.
    const int amount = amountOfMaterialForTransport;
    const EDispatcherErrorState result =
        entry.IsGoingForMaterial() ? vehicles->SendVehicleForMaterial(vehicle.Id(), entry.Material)
                                   : vehicles->SendVehicleWithMaterial(vehicle.Id(), entry.Material, entry.ContractId);
    if (result != EDispatcherErrorState::EverythingOk) {
        // Every refusal brings the card back at once: nothing left, and a card that finished its shrink would stay
        // shrunk to nothing until the list rebinds it.
        if (result == EDispatcherErrorState::NotEnoughPlayerMaterial)
            CUiSimpleTooltip::ShowMain("Generic.NotEnoughMaterial");
        mainButton->SetInteractable(true);
        RestoreAfterRefusal();
        return;
    }
    // Only a contract trip takes material out of the warehouse, so only then do particles fly to
    // the contract's picture, provided that a contract item and the warehouse display exist.
    if (!entry.IsGoingForMaterial())
        if (CContractsMenuItem* card = entry.DispatchMenuPoolHandler->GetContractItem())
            if (CWarehouseHUD* warehouse = parentMenu->WarehouseHud(); warehouse && card->MaterialImageRT()) {
                CPlayerDataMaterialsManager::CMaterialChangeData change{entry.Material, amount,
                                                                        CParticleSource(*card->MaterialImageRT())};
                warehouse->EmitParticlesFromWarehouse(change, nullptr, nullptr, 2);
                // Remembered so that OnMenuCloseStart can blend the particles out.
                startedEmittingParticles = true;
            }
}

void CDispatchMenuVehicleItem::RestoreAfterRefusal() {
    // The animation has to stop first, or its next frame would overwrite the size and alpha set
    // below. The lock is then released by hand, since the callback that would do so has been
    // dropped.
    TryStopVehicleAnimation();
    SetNormalSizeAndCanvas();
    isProcessingButtonAction = false;
}

void CDispatchMenuVehicleItem::button_SpeedUp() {
    // The price that the player sees is the one checked, though the next tick may lower it.
    int price = dispatchers->GetDispatcherSpeedUpPrice(std::max<int64_t>(SecondsLeft(), 0));
    if (speedUpPriceText1) {
        const std::string& shown = speedUpPriceText1->GetText();
        int read = 0;
        // The text counts only if all of it is a number: "25" gives 25, while "1,200" stops at the
        // comma and the calculated price stays.
        if (const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), read);
            error == std::errc() && end == shown.data() + shown.size())
            price = read;
    }
    if (!currencies->HaveCurrency({ECurrency::HardCurrency, price})) {
        menus->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price, false);
        return;
    }
    // Without confirmation graphics the tap speeds the trip up directly.
    if (!confirmSpeedupGraphics) {
        button_RequestSpeedUp();
        return;
    }
    SetPanel(speedUpButtonCg.Get(), false);
    // Hands over the action, the current price and a condition that holds while more than 2
    // seconds are left: true at 3, false at 2.
    confirmSpeedupGraphics->Set(
        {this, [this] { button_RequestSpeedUp(); }},
        [this] { return dispatchers->GetDispatcherSpeedUpPrice(std::max<int64_t>(SecondsLeft(), 0)); },
        [this] { return SecondsLeft() > 2; });
}

void CDispatchMenuVehicleItem::button_RequestSpeedUp() {
    CPlayerDataDispatcherDecorator* dispatcher = Dispatcher();
    if (isProcessingButtonAction || !dispatcher)
        return;
    isProcessingButtonAction = true;
    if (CAudioController* audio = Audio())
        audio->PlayClipOnSpeedUp();
    // Shrinks at once and unlocks through the callback, as when sending; a refusal below undoes
    // both.
    QueueAnimation(false, [this] { isProcessingButtonAction = false; });
    const CParticleSource materialSource =
        materialIcon ? CParticleSource(RectTransform::Of(materialIcon->Owner())) : CParticleSource();
    // The currency bursts from the price on the confirmation.
    const CParticleSource priceSource =
        confirmSpeedupGraphics
            ? CParticleSource(RectTransform::Of(confirmSpeedupGraphics->PriceGraphicsRectTransform()))
            : CParticleSource();
    const EDispatcherErrorState result = dispatchers->SpeedUp(*dispatcher, materialSource, priceSource);
    if (result == EDispatcherErrorState::EverythingOk) {
        // Stopped by hand, so that no further update rewrites the time and the price of a trip
        // that has been cut short.
        StopCountdowns();
        return;
    }
    if (result == EDispatcherErrorState::WarehouseFull)
        DispatchUi::TellWarehouseFull(pulse);
    // SetInProgress may queue a grow-in, so RestoreAfterRefusal must come second to clear it and
    // leave the card at full size.
    SetInProgress();
    RestoreAfterRefusal();
}

void CDispatchMenuVehicleItem::button_DoCollectAnimation() {
    CPlayerDataDispatcherDecorator* dispatcher = Dispatcher();
    // Blocks a second tap while the first is being handled, and a card whose trip has no
    // dispatcher.
    if (isProcessingButtonAction || !dispatcher)
        return;
    isProcessingButtonAction = true;
    QueueAnimation(false, [this] { isProcessingButtonAction = false; });
    const CParticleSource source =
        materialImage ? CParticleSource(RectTransform::Of(materialImage->Owner())) : CParticleSource();
    const EDispatcherErrorState result = dispatchers->CollectMaterial(*dispatcher, source, false);
    // On success the queued shrink plays on and its callback unlocks the card.
    if (result == EDispatcherErrorState::EverythingOk) {
        if (CAudioController* audio = Audio())
            audio->PlayClipOnButtonClick();
        return;
    }
    if (result == EDispatcherErrorState::WarehouseFull)
        DispatchUi::TellWarehouseFull(pulse);
    // The look is rebuilt before the restore, which then clears a grow-in that the rebuild may
    // have queued and unlocks the card.
    SetReadyForCollection();
    RestoreAfterRefusal();
    if (CAudioController* audio = Audio())
        audio->PlayClipOnFailedButtonClick();
}

void CDispatchMenuVehicleItem::button_OnNonRelevantVehicleClicked() {
    // Also reached from the info tag of a vehicle not owned; for a relevant vehicle there is
    // nothing to explain.
    if (!vehicleItemData || vehicleItemData->IsRelevant)
        return;
    CUiSimpleTooltip::ShowMain(vehicleItemData->VehicleDecorator ? "DispatchForContractMenu.OnTheRoad"
                                                                 : "DispatchForContractMenu.VehicleNotOwned");
}

void CDispatchMenuVehicleItem::OutOfMenuItemClicked(EInputKeyState inputState) {
    // Reacts to the press only, so one tap isn't handled twice, and needs a click area to measure
    // against.
    if (inputState != EInputKeyState::Down || !vehicleItemData || !itemClickArea)
        return;
    if (!IsOutside(*itemClickArea, input->PointerPosition(), camera ? camera->UiCamera() : nullptr))
        return;
    const EVehicleState state = vehicleItemData->VehicleState();
    if (state == EVehicleState::Free) {
        SetPanel(confirmDispatchBgCv.Get(), false);
        // The overlay goes with the confirmation, but stays on a broken or otherwise unavailable
        // vehicle, where SetAvailability put it.
        if (vehicleItemData->VehicleDecorator->IsAvailable())
            SetEnableBgOverlay(false);
    } else if (state == EVehicleState::InProgress) {
        // Takes back what button_SpeedUp did: the speed-up button returns for a relevant trip and
        // the confirmation closes without an animation.
        SetPanel(speedUpButtonCg.Get(), vehicleItemData->IsRelevant);
        if (confirmSpeedupGraphics)
            confirmSpeedupGraphics->DisableImmediately();
    }
}

}  // namespace Brinmoor
