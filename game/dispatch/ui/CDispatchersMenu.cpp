/*
 * Lists the trips that are under way or waiting for collection, soonest completion first, in a
 * pooled scroll list, with a HUD button and a go-to handler that lead to it. The dispatchers
 * manager is the source of truth: its change event makes the menu rebuild its row data, which
 * places rows and rebinds the ones that have a view. A row only displays its trip and starts
 * claims or speed-ups; the manager carries them out, and its change comes back through the same
 * event. Row data outlives row views, so a trip scrolled out of sight still counts for sizing,
 * collecting all and closing. Each refresh updates the data first, because panel size, empty
 * notice and automatic closing are worked out from it.
 */
#include "game/dispatch/ui/CDispatchersMenu.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/render/CScreen.h"
#include "engine/ui/CMenuManagerBase.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuAdButton.h"
#include "game/dispatch/ui/DispatchUi.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/popups/CPopUpIcons.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/NumberFormat.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ContractsUi::Audio;
using OrvelEngine::EMenuState;
using OrvelEngine::SOrvelTimeSpan;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ECurrency;
using ServerData::EDispatcherStatus;

DEFINE_COMPONENT(CDispatchersMenuItem)
DEFINE_COMPONENT(CDispatchersMenuPool)
DEFINE_COMPONENT(CDispatchersMenuMoreOffer)
DEFINE_COMPONENT(CDispatchersMenu)
DEFINE_COMPONENT(CDispatchersMenuButton)

namespace {

// Gives null when the resources or the material's config are not there; the callers pass that
// straight on to the image.
std::shared_ptr<Sprite> MaterialSprite(ServerData::EMaterialId material, EImageSize size) {
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Materials().GetConfig(material) : nullptr;
    return config ? CImageData::GetBestImage(config->MaterialImage(), size) : nullptr;
}

int64_t CompletionOf(const CPlayerDataDispatcherDecorator& dispatcher) {
    return dispatcher.Data().CompletionTime.LocalValue;
}

}  // namespace

// --- the global manager's operation, which the menu registers

namespace {

void OpenDispatchersMenu(CMenuManagerGlobal& menus) {
    menus.OpenMenu(int(EGlobalMenuId::Dispatchers), nullptr, nullptr, true);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenDispatchersMenu, OpenDispatchersMenu)

// --- a row

void CDispatchersMenuItem::Construct(CPlayerDataMaterialsManager& materialsManager,
                                     CPlayerDataCurrencyManager& currencyManager,
                                     CPlayerDataDispatchersManager& dispatchersManager,
                                     CPlayerDataContractsManager& contractsManager,
                                     CMenuManagerGlobal& menuManagerGlobal, CInputController& inputController,
                                     CPulseController* pulseController, CCameraController* cameraController) {
    materials = &materialsManager;
    currencies = &currencyManager;
    dispatchers = &dispatchersManager;
    contracts = &contractsManager;
    menus = &menuManagerGlobal;
    input = &inputController;
    pulse = pulseController;
    camera = cameraController;
}

// Hooks the row up once for its whole pooled life, so nothing here may depend on a trip. The
// canvas starts hidden and is shown by OnCollect when the pool hands the row out.
void CDispatchersMenuItem::Init() {
    SetEnableCanvas(*canvasGroup, false);
    if (collectButtonImage)
        collectButtonImage->Init();
    if (confirmSpeedupOverlay)
        confirmSpeedupOverlay->Init(*input, camera);
    // The text is taken from SecondsLeft and not from the argument, which keeps it on the
    // dispatchers' clock, and it stops at 0 instead of going negative. The end of the countdown is
    // the one place that asks SetState to animate.
    countdown->Init([this](int64_t) { return SOrvelTimeSpan(std::max<int64_t>(SecondsLeft(), 0)).GetTime(); },
                    {this, &CDispatchersMenuItem::OnCountdownTick}, {this, [this] { SetState(true); }});
    collectButton->Clicked.Add(this, &CDispatchersMenuItem::button_Collect);
    speedUpButton->Clicked.Add(this, &CDispatchersMenuItem::button_SpeedUp);
}

void CDispatchersMenuItem::OnDestroy() {
    if (collectButton)
        collectButton->Clicked.RemoveAllOf(*this);
    if (speedUpButton)
        speedUpButton->Clicked.RemoveAllOf(*this);
    Component::OnDestroy();
}

// The pool's hook for a row coming into use, not the collecting of a load. Its counterpart
// OnRecycle hides the row and forgets the trip.
void CDispatchersMenuItem::OnCollect() {
    Owner().SetLocalScale(Vec3(1));
    SetEnableCanvas(*canvasGroup, true);
}

void CDispatchersMenuItem::OnRecycle() {
    // A shrink under way ends now with its effect, so that a tap on Collect or a confirmed speed-up is not lost when
    // the row scrolls out or the menu closes. The effect waits for the next frame: it changes the dispatchers, which
    // makes the list drop rows while it is still recycling this one.
    if (claimTween.IsRunning()) {
        // Stopping the routine does not reach the lines after its wait, so the scale tween is
        // killed and both flags are cleared here. Otherwise the row would come back from the pool
        // still shrinking, or deaf to taps.
        claimTween.Stop();
        Tweens::Kill(Owner());
        claiming = false;
        processingButtonAction = false;
        // The trip is captured by value because the field is set to null at the end of this
        // method, before the delayed effect runs.
        if (CPlayerDataDispatcherDecorator* shown = dispatcher)
            Tweens::Wait(*this, 0).OnComplete(
                {this, [this, shown, speedUp = claimIsSpeedUp] { FinishClaim(*shown, speedUp, false); }});
    }
    Owner().SetLocalScale(Vec3(1));
    if (collectButtonTweener)
        collectButtonTweener->Stop();
    countdown->SetEnabled(false);
    SetEnableCanvas(*canvasGroup, false);
    dispatcher = nullptr;
}

void CDispatchersMenuItem::SetLocalPosition(Vec3 position) {
    Owner().SetLocalPosition(position);
}

RectTransform* CDispatchersMenuItem::CollectButtonRectTransform() const {
    return &RectTransform::Of(collectButton->Owner());
}

RectTransform* CDispatchersMenuItem::SpeedupButtonRectTransform() const {
    return &RectTransform::Of(speedUpButton->Owner());
}

// Puts a space between groups of three digits, working from the right so that earlier insertions
// do not shift later ones: 1234567 becomes "1234 567" and then "1 234 567". The sign is added
// last, so it never counts as a digit: -1500 gives "-1 500".
std::string CDispatchersMenuItem::FormatPrice(int price) {
    std::string digits = std::to_string(std::abs(price));
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), " ");
    return price < 0 ? "-" + digits : digits;
}

// Binds the row to a trip. The field comes first because both calls below read it without a check.
// Binding passes false, so a row that shows another trip jumps to its state instead of playing the
// end of a countdown it never showed.
void CDispatchersMenuItem::Set(CPlayerDataDispatcherDecorator& shown) {
    dispatcher = &shown;
    SetAppearance();
    SetState(false);
}

// Goes below zero once the trip is over, which is why callers clamp it before pricing or printing.
// A row without a trip gives 0.
int64_t CDispatchersMenuItem::SecondsLeft() const {
    return dispatcher ? CompletionOf(*dispatcher) - dispatchers->Now() : 0;
}

// Only a material load needs room in the warehouse; a trip with another status fits whatever the
// stock. With a capacity of 100 and 90 in stock, a load of 10 still fits and one of 11 does not.
// The row must be bound.
bool CDispatchersMenuItem::LoadFits() const {
    return dispatcher->CurrentStatus() != EDispatcherStatus::GoForMaterial ||
           materials->WarehouseMaxCapacity() - materials->GetTotalMaterialsAmount() >=
               dispatcher->Data().TransportedMaterialAmount.LocalValue;
}

// Fills the cargo side of the row. Exactly one of the two cargo groups is shown, and a trip that
// is not for material takes the contract group.
void CDispatchersMenuItem::SetAppearance() {
    const CResources* resources = CResources::Instance();
    if (resources)
        if (const auto vehicle = resources->Vehicles().GetConfig(dispatcher->AssignedVehicle())) {
            if (vehicleIcon)
                vehicleIcon->SetSprite(CResourceLinks::LoadSprite(vehicle->VehicleImage()));
            if (vehicleTitle)
                vehicleTitle->SetText(vehicle->VehicleName());
        }
    const std::string amount = std::to_string(dispatcher->Data().TransportedMaterialAmount.LocalValue);
    const bool forMaterial = dispatcher->CurrentStatus() == EDispatcherStatus::GoForMaterial;
    if (cargoMaterialCG)
        SetEnableCanvas(*cargoMaterialCG, forMaterial);
    if (cargoContractCG)
        SetEnableCanvas(*cargoContractCG, !forMaterial);
    // The material branch ends the method, so the assigned contract is looked up only for the
    // other trips.
    if (forMaterial) {
        if (cargoMaterialIcon)
            cargoMaterialIcon->SetSprite(MaterialSprite(dispatcher->MaterialId(), EImageSize::L_or_Xl));
        if (cargoMaterialAmountText)
            cargoMaterialAmountText->SetText(amount);
        return;
    }
    if (cargoContractIcon)
        cargoContractIcon->SetSprite(MaterialSprite(dispatcher->MaterialId(), EImageSize::L_or_Xl));
    if (cargoContractAmountText)
        cargoContractAmountText->SetText(amount);
    // A contract that has gone meanwhile leaves the row without its customer.
    const CContractDecoratorPtr contract =
        dispatcher->AssignedContract() ? contracts->GetContract(*dispatcher->AssignedContract(), true) : nullptr;
    if (cargoContractAvatar) {
        cargoContractAvatar->Owner().SetActive(contract != nullptr);
        if (contract && resources)
            if (const auto customer = resources->Customers().GetConfig(contract->Contract->Customer))
                cargoContractAvatar->SetSprite(SpriteOf(customer->Image(), EImageSize::S_or_M));
    }
}

// Chooses between the waiting and the done look. It is called at binding and when the countdown
// runs out, and expects a bound row.
void CDispatchersMenuItem::SetState(bool animate) {
    const bool fits = LoadFits();
    if (collectButtonImage)
        collectButtonImage->SetImage(fits ? 0 : 1);
    DispatchUi::SetAttention(collectButtonTweener.Get(), fits);
    if (collectText)
        collectText->SetText(TextOrEmpty(
            dispatcher->CurrentStatus() == EDispatcherStatus::GoForContract ? "Generic.Confirm" : "Generic.Collect",
            {}));
    countdown->SetTargetTime(CompletionOf(*dispatcher));
    // The countdown is switched off for both outcomes, and SetWaiting alone turns it on again,
    // after the new target time is in place.
    countdown->SetEnabled(false);
    // With 1 second left the trip still counts as waiting; at 0 or below it is done.
    if (SecondsLeft() < 1)
        SetDone(animate);
    else
        SetWaiting();
}

void CDispatchersMenuItem::SetWaiting() {
    collectButton->Owner().SetActive(false);
    SetEnableCanvas(*activeCG, true);
    RectTransform& panel = RectTransform::Of(*collectBg);
    // Only the right edge of the panel moves; the y offset is written back as it was read. SetDone
    // brings the same edge back to 0.
    panel.SetOffsetMax(Vec2(CollectPanelOffsetWaiting, panel.OffsetMax().y));
    countdown->SetEnabled(true);
    // One tick is made by hand so that slider and price belong to this trip at once, not to the
    // one the pooled row showed before.
    OnCountdownTick(SecondsLeft());
    isWaiting = true;
}

// The change is animated only if this row was showing the countdown and the caller wants it;
// otherwise the end state is set directly. The waiting flag is cleared either way, so the
// animation cannot play twice for one wait.
void CDispatchersMenuItem::SetDone(bool animate) {
    // There is nothing left to speed up once the trip has ended, so an open confirmation is taken
    // down first.
    if (confirmSpeedupOverlay)
        confirmSpeedupOverlay->DisableImmediately();
    if (isWaiting && animate) {
        Start(AnimateDone());
    } else {
        collectButton->Owner().SetActive(true);
        SetEnableCanvas(*activeCG, false);
        RectTransform& panel = RectTransform::Of(*collectBg);
        panel.SetOffsetMax(Vec2(0, panel.OffsetMax().y));
    }
    isWaiting = false;
}

// Plays the end of a countdown. A contract trip shrinks its row away and leaves it at scale 0, to
// be put back to 1 by the pool hooks. A material trip slides the panel's edge from its waiting
// offset to 0: from -100 it stands at -75 after a quarter of the way.
Routine CDispatchersMenuItem::AnimateDone() {
    if (dispatcher->CurrentStatus() == EDispatcherStatus::GoForContract) {
        co_await Tweens::Scale(Owner(), Vec3(0), 0.35f);
        co_return;
    }
    collectButton->Owner().SetActive(true);
    RectTransform& panel = RectTransform::Of(*collectBg);
    const float from = panel.OffsetMax().x;
    co_await Tweens::Run(*this, 0.5f, [&panel, from](float progress) {
        panel.SetOffsetMax(Vec2(from * (1 - progress), panel.OffsetMax().y));
    });
    // The countdown group goes only after the slide, so it stays visible while the panel covers
    // it.
    SetEnableCanvas(*activeCG, false);
}

void CDispatchersMenuItem::OnCountdownTick(int64_t) {
    // The row can be back in the pool, without a trip, when a tick arrives.
    if (!dispatcher)
        return;
    const CDispatcherItem& trip = dispatcher->Data();
    const int64_t now = dispatchers->Now();
    const int64_t length = trip.CompletionTime.LocalValue - trip.StartTime.LocalValue;
    // Share of the trip already travelled: start 100, completion 160 and now 115 give 15 / 60 =
    // 0.25. A trip without length is left out, as it would divide by zero.
    if (slider && length > 0)
        slider->SetValueWithoutNotify(float(now - trip.StartTime.LocalValue) / float(length));
    // The price follows the time left, so text and affordability look are renewed with every tick.
    const int price = dispatchers->GetDispatcherSpeedUpPrice(std::max<int64_t>(SecondsLeft(), 0));
    if (speedUpPrice) {
        speedUpPrice->SetText(FormatPrice(price));
        speedUpPriceLook.Show(*speedUpPrice, !currencies->HaveCurrency({ECurrency::HardCurrency, price}),
                              CResources::Instance());
    }
}

void CDispatchersMenuItem::button_Collect() {
    if (processingButtonAction)
        return;
    // Set before Collect starts the shrink, so a second tap during it is ignored. Each way out of
    // Collect and PlayClaimTween has to clear it again, or the row's buttons stay dead.
    processingButtonAction = true;
    Collect(true);
}

// Starts the claim of the row's load. The button passes true; collecting all passes false, so that
// refused rows do not each play the failure sound.
void CDispatchersMenuItem::Collect(bool playSound) {
    // A row that has gone back to the pool shows no trip, and has nothing to collect.
    if (!dispatcher) {
        processingButtonAction = false;
        return;
    }
    // Room is checked before the shrink, so a refused load leaves its row standing. It is only a
    // first check: the manager decides in FinishClaim, when the shrink is over and the stock may
    // have changed.
    if (dispatcher->CurrentStatus() != EDispatcherStatus::GoForMaterial ||
        materials->GetWarehouseSpaceLeft() >= dispatcher->Data().TransportedMaterialAmount.LocalValue) {
        claimTween = Start(PlayClaimTween(false));
        return;
    }
    DispatchUi::TellWarehouseFull(pulse);
    if (playSound)
        if (CAudioController* audio = Audio())
            audio->PlayClipOnFailedButtonClick();
    processingButtonAction = false;
}

// Shrinks the row and then has the manager carry out the claim. The kind of claim is kept in a
// field because OnRecycle must finish the same one if it cuts the shrink short.
Routine CDispatchersMenuItem::PlayClaimTween(bool speedUp) {
    claiming = true;
    claimIsSpeedUp = speedUp;
    co_await Tweens::Scale(Owner(), Vec3(0), 0.35f);
    // Full size comes back before the manager is asked, since a refusal leaves the row in the list
    // and it must be visible there. The flags are cleared first too, because the manager's change
    // can refresh the menu, which asks ClaimingInProgress.
    Owner().SetLocalScale(Vec3(1));
    claiming = false;
    processingButtonAction = false;
    if (CPlayerDataDispatcherDecorator* shown = dispatcher)
        FinishClaim(*shown, speedUp, true);
}

// Does the claim's real work, from the end of the shrink or one frame after the row was recycled.
// The trip is therefore a parameter and not read from the field, which may be null or hold another
// trip by then.
void CDispatchersMenuItem::FinishClaim(CPlayerDataDispatcherDecorator& shown, bool speedUp, bool fromRow) {
    // A row that has gone back to the pool may show another trip already, so its pictures are no source then.
    const CParticleSource source = fromRow && cargoMaterialIcon
                                       ? CParticleSource(RectTransform::Of(cargoMaterialIcon->Owner()))
                                       : CParticleSource();
    // A speed-up applies to contract trips as well, so it is handled before the status check
    // below. Its sound plays only if the manager accepted it.
    if (speedUp) {
        const CParticleSource price =
            fromRow ? CParticleSource(RectTransform::Of(speedUpButton->Owner())) : CParticleSource();
        if (dispatchers->SpeedUp(shown, source, price) == EDispatcherErrorState::EverythingOk)
            if (CAudioController* audio = Audio())
                audio->PlayClipOnSpeedUp();
        return;
    }
    // Only material loads are collected here; for another status the claim ends with the shrink.
    if (shown.CurrentStatus() != EDispatcherStatus::GoForMaterial)
        return;
    if (dispatchers->CollectMaterial(shown, source, false) == EDispatcherErrorState::WarehouseFull)
        DispatchUi::TellWarehouseFull(pulse);
}

// Tells whether the player can pay and the load would fit. Money is checked first, so a player
// short of both is sent to the exchange menu and hears nothing of the warehouse. The price is
// worked out afresh at each call.
bool CDispatchersMenuItem::CanSpeedup(bool showFeedback) {
    const int price = dispatchers->GetDispatcherSpeedUpPrice(std::max<int64_t>(SecondsLeft(), 0));
    if (!currencies->HaveCurrency({ECurrency::HardCurrency, price})) {
        if (showFeedback)
            menus->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price, false);
        return false;
    }
    if (LoadFits())
        return true;
    if (showFeedback) {
        DispatchUi::TellWarehouseFull(pulse);
        if (CAudioController* audio = Audio())
            audio->PlayClipOnFailedButtonClick();
    }
    return false;
}

void CDispatchersMenuItem::button_SpeedUp() {
    if (processingButtonAction || !CanSpeedup(true))
        return;
    if (!confirmSpeedupOverlay) {
        SpeedUp();
        return;
    }
    // Price and time are handed over as functions, since both go on changing while the
    // confirmation is open. The last one holds from 3 seconds up and fails at 2. The busy flag
    // stays off meanwhile, because SpeedUp returns at once if it is set.
    confirmSpeedupOverlay->Set(
        {this, [this] { SpeedUp(); }},
        [this] { return dispatchers->GetDispatcherSpeedUpPrice(std::max<int64_t>(SecondsLeft(), 0)); },
        [this] { return SecondsLeft() > 2; });
}

void CDispatchersMenuItem::SpeedUp() {
    if (processingButtonAction)
        return;
    processingButtonAction = true;
    // Checked a second time: between the tap and the confirmation the balance, the price or the
    // stock may have changed.
    if (CanSpeedup(true))
        claimTween = Start(PlayClaimTween(true));
    else
        processingButtonAction = false;
}

// --- a row's data

CDispatcherItemData::CDispatcherItemData(CPlayerDataDispatcherDecorator& dispatcher, Vec3 position)
    : Dispatcher(&dispatcher), newPosition(position) {}

// Takes over the trip and the row's next place, and repaints a view if there is one. Position
// itself stays as it was until ResetPosition is called, so the two belong together, in this order.
void CDispatcherItemData::UpdateData(CPlayerDataDispatcherDecorator& dispatcher, Vec3 position) {
    Dispatcher = &dispatcher;
    newPosition = position;
    if (Row())
        Set(Row());
}

void CDispatcherItemData::Set(IUiSimplePoolObject* view) {
    // The base call comes first, as Row() is read right after it and the trip is shown on the view
    // just bound.
    CUiSimplePooledScrollRectData::Set(view);
    if (CDispatchersMenuItem* row = Row()) {
        row->Set(*Dispatcher);
    }
}

// Tests a box reaching 325 to each side of the row's centre and 65 above and below it. A row that
// merely touches the edge is not visible: centred at y -65 it ends at 0, and a view starting at 0
// leaves it out.
bool CDispatcherItemData::ShouldBeVisible(Vec3 min, Vec3 max) const {
    return min.x < Position.x + 325 && max.x > Position.x - 325 && min.y < Position.y + 65 && Position.y - 65 < max.y;
}

// Brings the row to the place UpdateData or the constructor stored. The tween's id is made from
// the dispatcher, so a move still running for the same row is completed first and cannot pull it
// back afterwards.
void CDispatcherItemData::ResetPosition(bool animate) {
    const std::string id = fmt::format("DispatcherMenuItem {0}", EnumName(Dispatcher->Data().Id));
    Tweens::Complete(id);
    if (!animate || !Row()) {
        SetPosition(newPosition);
        return;
    }
    // Position jumps to the target at once while the node glides for half a second, so visibility
    // is judged by where the row will stand.
    Position = newPosition;
    Tweens::MoveLocal(Row()->Owner(), newPosition, 0.5f).SetId(id);
}

// Tells whether the trip is over and its load can go into the warehouse now. A row whose claim is
// already shrinking is left out, so that it is neither counted nor claimed again. The caller
// supplies the time, which lets a whole pass over the rows use one moment.
bool CDispatcherItemData::IsForCollect(const CPlayerDataMaterialsManager& materials, int64_t now) const {
    if (Row() && Row()->ClaimingInProgress())
        return false;
    const CDispatcherItem& trip = Dispatcher->Data();
    return trip.CompletionTime.LocalValue - now <= 0 &&
           Dispatcher->CurrentStatus() == EDispatcherStatus::GoForMaterial &&
           trip.TransportedMaterialAmount.LocalValue <
               materials.WarehouseMaxCapacity() - materials.GetTotalMaterialsAmount();
}

// --- the offer

void CDispatchersMenuMoreOffer::Init(CPlayerDataDispatchersManager& dispatchersManager,
                                     CPlayerDataProgressManager& progressManager,
                                     CPlayerDataCurrencyManager& currencyManager) {
    dispatchers = &dispatchersManager;
    progress = &progressManager;
    currencies = &currencyManager;
}

// The subscription doubles as the on/off state, so repeated calls change nothing. Switching on
// also paints once, because the currency event only tells of later changes. Switching off removes
// the marker.
void CDispatchersMenuMoreOffer::SetActive(bool state) {
    if (state && !listening.IsOn() && currencies) {
        listening.Add(currencies->OnChange, this, &CDispatchersMenuMoreOffer::Set);
        Set();
    } else if (!state && listening.IsOn()) {
        listening.Stop();
        SetMarker(false);
    }
}

void CDispatchersMenuMoreOffer::SetMarker(bool shown) {
    // Hiding a marker that was never made is skipped, so no marker is created just to show 0.
    if (!mainMenu || !markerHolder || (!shown && !marker))
        return;
    mainMenu->MarkerManager().SetMarker([shown] { return shown ? 1 : 0; }, marker, *markerHolder, EUiMarkerType::Info,
                                        EUiMarkerTextType::ExclamationMark);
}

void CDispatchersMenuMoreOffer::Set() {
    const std::vector<ServerData::EDispatcher> next = dispatchers->GetNextDispatchers();
    // The menu reads this flag to decide how much room the list leaves for the offer, so it has to
    // be current before the menu is sized. The offer stays away up to and including the
    // LevelClaimed tutorial state.
    isNone = next.empty() || int(progress->TutorialState()) <= int(ServerData::ETutorialState::LevelClaimed);
    Owner().SetActive(!isNone);
    if (isNone) {
        SetMarker(false);
        return;
    }
    const bool single = next.size() == 1;
    if (singleCG)
        singleCG->SetActive(single);
    if (multiCG)
        multiCG->SetActive(!single);
    if (bg)
        bg->SetImage(single ? 0 : 1);
    const CResources* resources = CResources::Instance();
    const auto portrait = [resources](ServerData::EDispatcher dispatcher) {
        const auto config = resources ? resources->Dispatchers().GetConfig(dispatcher) : nullptr;
        return config;
    };
    bool affordable = false;
    if (single) {
        const ServerData::EDispatcher offered = next.front();
        if (const auto config = portrait(offered)) {
            if (singleIcon)
                singleIcon->SetSprite(config->Sprite());
            if (singleName)
                singleName->SetText(TextOrEmpty(config->Name(), {}));
        }
        // One particular dispatcher carries the ad picture and gets no marker; any other single
        // offer gets the marker and no ad picture.
        if (adImage)
            adImage->SetActive(offered == ServerData::EDispatcher::Jacob);
        SetMarker(offered != ServerData::EDispatcher::Jacob);
        affordable = dispatchers->CanAfford(offered);
    } else {
        SetMarker(false);
        // Fills as many pictures as both lists have: 5 offered dispatchers on 3 pictures show the
        // first 3, and with 2 offered the third picture is left as it was.
        for (size_t index = 0; index < next.size() && index < multiIcons.size(); ++index)
            if (const auto config = portrait(next[index]))
                multiIcons[index]->SetSprite(config->Sprite());
        // One affordable dispatcher among the offered ones is enough for the button's first image.
        affordable = std::ranges::any_of(next, [this](auto offered) { return dispatchers->CanAfford(offered); });
    }
    if (buttonBg)
        buttonBg->SetImage(affordable ? 0 : 1);
}

// --- the menu

void CDispatchersMenu::Construct(CPlayerDataDispatchersManager& dispatchersManager,
                                 CPlayerDataProgressManager& progressManager,
                                 CPlayerDataContractsManager& contractsManager, Container& diContainer,
                                 CPlayerDataMaterialsManager& materialsManager,
                                 CPlayerDataCurrencyManager& currencyManager, CGoToController* goToController) {
    dispatchers = &dispatchersManager;
    progress = &progressManager;
    contracts = &contractsManager;
    container = &diContainer;
    materials = &materialsManager;
    currencies = &currencyManager;
    goTo = goToController;
}

OrvelEngine::CMenuBase& CDispatchersMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    getMoreButton->Clicked.Add(this, &CDispatchersMenu::OnGetMore);
    collectAllButton->Clicked.Add(this, &CDispatchersMenu::OnCollectAll);
    if (moreOffer)
        moreOffer->Init(*dispatchers, *progress, *currencies);
    pool->Init(data, *container, 5);
    pool->SetActive(false);
    // The go-to handler needs the global menu manager to open this menu, so it is registered only
    // when the owner is one.
    if (goTo)
        if (auto* menus = dynamic_cast<CMenuManagerGlobal*>(&owner))
            goTo->AddHandler<CGoToDispatchers>(std::make_unique<CGoToHandlerDispatchers>(*goTo, *menus));
    return CMenuQuentaBase::Init(owner);
}

void CDispatchersMenu::OnDestroy() {
    pool->Dispose();
    CMenuQuentaBase::OnDestroy();
}

// Escape works only after the tutorial has passed the step in which a dispatcher travels for
// material, so the player cannot leave the menu in the middle of it.
bool CDispatchersMenu::CanBeClosedByEscape() const {
    return CMenuQuentaBase::CanBeClosedByEscape() &&
           int(progress->TutorialState()) > int(ServerData::ETutorialState::DispatcherIsGoingForMaterial);
}

void CDispatchersMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    // Cleared so that a speed-up from an earlier opening cannot close the menu as soon as it opens
    // empty.
    repaintOnSpeedup = false;
    // The offer is brought up to date before Set, whose panel size depends on whether the offer is
    // shown.
    if (moreOffer)
        moreOffer->SetActive(true);
    Set();
    if (!listening.IsOn())
        listening.Add(dispatchers->OnChange, this, &CDispatchersMenu::OnDispatcherChanged);
}

void CDispatchersMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    if (moreOffer)
        moreOffer->Refresh();
}

// Another menu may have changed money or dispatchers, so the offer is refreshed first and the list
// is then sized by it.
void CDispatchersMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    if (moreOffer)
        moreOffer->Refresh();
    if (IsActive())
        Set();
    CMenuQuentaBase::OnOtherMenuClosed(closedMenu);
}

void CDispatchersMenu::MenuCloseEnd() {
    pool->SetActive(false);
    if (moreOffer)
        moreOffer->SetActive(false);
    // The routine may still be waiting for the menu to open. It is stopped and its completion
    // reported here, so whoever asked for the scroll is not left waiting.
    scrollWhenOpened.Stop();
    FinishScroll();
    listening.Stop();
    CMenuQuentaBase::MenuCloseEnd();
}

void CDispatchersMenu::OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher,
                                           const SDispatcherItemPrototype&) {
    // Trips that end together report one dispatcher only: the refresh reads them all.
    repaintOnSpeedup = dispatcher.IsAfterSpeedup;
    // Comes after the flag above, which TryAutoClose reads during this very refresh.
    Set();
}

void CDispatchersMenu::Set() {
    SetData();
    if (noActiveItemsCG)
        SetEnableCanvas(*noActiveItemsCG, data.empty());
    SetSize(MenuState() == EMenuState::Opened);
    pool->SetActive(MenuState() != EMenuState::Closed);
    // Scrolling is settled one frame later, when the content's new height has been taken up.
    Start(AfterAFrame());
    TryAutoClose();
}

// Brings the row data in line with the manager: joins both lists, drops rows whose trip is gone,
// moves or adds the rest, and sorts. Existing entries are kept and not recreated, so their views
// stay bound and can glide to their new places.
void CDispatchersMenu::SetData() {
    std::vector<CPlayerDataDispatcherDecorator*> active = dispatchers->GetBusyDispatchers();
    // A dispatcher may stand in both lists, so it is added only if not yet there; twice would mean
    // two rows for one trip.
    for (CPlayerDataDispatcherDecorator* waiting : dispatchers->GetDispatchersWaitingToCollectMaterial())
        if (std::ranges::find(active, waiting) == active.end())
            active.push_back(waiting);
    std::ranges::stable_sort(active, {}, [](const CPlayerDataDispatcherDecorator* d) { return CompletionOf(*d); });
    // Runs from the end, so erasing an entry does not shift the ones still to be looked at.
    for (size_t index = data.size(); index-- > 0;)
        if (std::ranges::find(active, data[index].Dispatcher) == active.end()) {
            data[index].Destroy();
            data.erase(data.begin() + std::ptrdiff_t(index));
        }
    const float height = pool->Template ? RectTransform::Of(pool->Template->Owner()).GetRect().size.y : 130;
    const bool animate = MenuState() == EMenuState::Opened;
    if (ScrollView* scroll = pool->Owner().Get<ScrollView>()) {
        RectTransform& content = RectTransform::Of(scroll->content->Owner());
        // The last row needs no gap below it, hence the 10 taken off.
        content.SetSizeDelta(Vec2(content.SizeDelta().x, float(active.size()) * RowPitch - 10));
    }
    // The rows stand from the content's top edge down, each placed by its centre.
    for (size_t index = 0; index < active.size(); ++index) {
        // With a height of 130 the rows stand at -65, -205 and -345.
        const Vec3 target(0, -height / 2 - float(index) * (height + 10), 0);
        auto row = std::ranges::find(data, active[index], &CDispatcherItemData::Dispatcher);
        if (row != data.end()) {
            row->UpdateData(*active[index], target);
            row->ResetPosition(animate);
        } else {
            data.emplace_back(*active[index], target);
            // A new entry has no view yet, so ResetPosition places it directly even when the menu
            // animates.
            data.back().Position = Vec3(0);
            data.back().ResetPosition(animate);
        }
    }
    // New entries were appended at the end. Sorting by the same key as the trips makes an index in
    // the data match the row's place on screen, which the scroll targets rely on.
    std::ranges::stable_sort(data, {}, [](const CDispatcherItemData& row) { return CompletionOf(*row.Dispatcher); });
}

// Each load is measured alone against the free space, not together with the others: with 50 free,
// two loads of 30 count as 2 although only one of them will go in.
int CDispatchersMenu::NumberToCollect() const {
    const int64_t now = dispatchers->Now();
    return int(std::ranges::count_if(
        data, [this, now](const CDispatcherItemData& row) { return row.IsForCollect(*materials, now); }));
}

// Three rows, two loads to collect and the offer shown give a top of -180, a bottom of 95 and a
// height of 10 + 180 + 85 = 275 plus three row pitches. An empty list still gets the room of one
// row, and one too long to show whole gets 4.1 pitches. The button for collecting all appears from
// 2 loads on.
CDispatchersMenu::SSize CDispatchersMenu::SizeFor(int rows, int toCollect, bool offerShown) {
    const float n = rows > maxVisibleDispatchers ? 4.1f : float(std::clamp(rows, 1, maxVisibleDispatchers));
    const float top = offerShown ? -180.0f : -20.0f;
    const float bottom = toCollect > 1 ? 95.0f : 20.0f;
    return {10 - top + n * RowPitch + (toCollect > 1 ? 85.0f : 0.0f), top, bottom, toCollect > 1};
}

void CDispatchersMenu::SetSize(bool animate) {
    const SSize size = SizeFor(int(data.size()), NumberToCollect(), moreOffer && !moreOffer->IsNone());
    RectTransform& view = RectTransform::Of(pool->Owner());
    // Sets panel and list to a share of the way from given values to the target: from 300 to 440,
    // a share of 0.25 gives 335. The pool is repainted at every step because a taller or shorter
    // view shows other rows.
    const auto apply = [this, &view, size](float share, float fromHeight, float fromTop, float fromBottom) {
        panel->SetSizeDelta(Vec2(panel->SizeDelta().x, fromHeight + (size.panelHeight - fromHeight) * share));
        view.SetOffsetMax(Vec2(view.OffsetMax().x, fromTop + (size.topOffset - fromTop) * share));
        view.SetOffsetMin(Vec2(view.OffsetMin().x, fromBottom + (size.bottomOffset - fromBottom) * share));
        pool->Repaint();
    };
    // While the panel grows the button comes only at the end, but one that stays is not flickered away meanwhile.
    if (!animate || !size.collectAllShown)
        collectAllButton->Owner().SetActive(size.collectAllShown);
    // A resize still running is ended before its successor starts, or both would write the same
    // sizes. The new one begins at the sizes read now, so the panel goes on from where it stands.
    Tweens::Kill("DispatchersMenuSize");
    if (!animate) {
        apply(1, size.panelHeight, size.topOffset, size.bottomOffset);
    } else {
        const float height = panel->SizeDelta().y;
        const float top = view.OffsetMax().y;
        const float bottom = view.OffsetMin().y;
        Tweens::Run(*this, 0.5f, [apply, height, top, bottom](float share) { apply(share, height, top, bottom); })
            .SetId("DispatchersMenuSize")
            .OnComplete({this, [this, size] { collectAllButton->Owner().SetActive(size.collectAllShown); }});
    }
}

Routine CDispatchersMenu::AfterAFrame() {
    co_await NextFrame{};
    if (ScrollView* scroll = pool->Owner().Get<ScrollView>()) {
        const bool scrolls = int(data.size()) > maxVisibleDispatchers;
        // A list that fits is locked and put back to its top, or it could stay scrolled after rows
        // have gone. The limit is the same one SizeFor uses.
        scroll->vertical = scrolls;
        if (!scrolls)
            scroll->SetVerticalNormalizedPosition(1);
    }
}

// Closes an emptied menu after a speed-up or after its last load was collected; one opened empty
// with nothing remembered stays open. The remembered count rises to the new one at once but falls
// by 1 per refresh: 2 remembered and 1 left gives 1, and a final refresh without rows finds 0 left
// and 1 remembered, and closes. The test must come before the update.
void CDispatchersMenu::TryAutoClose() {
    const int k = NumberToCollect();
    if (data.empty() && (repaintOnSpeedup || (k == 0 && itemsToCollect != 0)) && IsActive())
        QueuCloseThisMenu();
    itemsToCollect = k > itemsToCollect ? k : std::max(0, itemsToCollect - 1);
}

void CDispatchersMenu::OnCollectAll() {
    // Works on a copy, since a collection can bring the manager's change back into SetData, which
    // erases from the list being walked.
    const std::vector<CDispatcherItemData> rows = data;
    const int64_t now = dispatchers->Now();
    for (const CDispatcherItemData& row : rows) {
        // The stock is read anew for each row, so loads collected directly in this loop already
        // reduce the room for the next ones. Loads of visible rows arrive only after their shrink,
        // where FinishClaim meets the manager's answer.
        if (!row.IsForCollect(*materials, now))
            continue;
        // A view takes the claim only if it still shows this very trip. A trip without such a view
        // is collected directly, without animation.
        if (CDispatchersMenuItem* view = row.Row(); view && view->Dispatcher() == row.Dispatcher)
            view->Collect(false);
        else if (dispatchers->CollectMaterial(*row.Dispatcher, {}, false) == EDispatcherErrorState::WarehouseFull)
            CUiSimpleTooltip::ShowMain("Generic.WarehouseFull");
    }
}

void CDispatchersMenu::OnGetMore() {
    if (goTo)
        goTo->DoAction(std::make_shared<CGoToShop>(CGoToShop().SetGoToDispatchers(dispatchers->GetNextDispatchers())));
}

// Turns a row index into a scroll position, 1 being the top and 0 the bottom. Of 5 rows, index 0
// gives 1, index 2 gives 1 - 3 / 5 = 0.4, and a material that is not found (-1) gives 0. An empty
// list gives 1.
float CDispatchersMenu::ScrollTargetForMaterial(int firstRowWithMaterial, int rows) {
    const int a = firstRowWithMaterial < 0 ? rows : firstRowWithMaterial == 0 ? 0 : firstRowWithMaterial + 1;
    return rows > 0 ? 1 - float(a) / float(rows) : 1;
}

void CDispatchersMenu::ScrollToFirstMaterial(ServerData::EMaterialId material, Action onComplete) {
    // An earlier request is stopped and its callback run before the new one takes its place, so no
    // caller's callback is lost.
    scrollWhenOpened.Stop();
    FinishScroll();
    scrollComplete = std::move(onComplete);
    scrollWhenOpened = Start(ScrollWhenOpened(material));
}

void CDispatchersMenu::FinishScroll() {
    // The callback is taken out of the field before it runs. It can therefore start another
    // scroll, or the menu can close during it, without being called twice.
    if (Action done = std::exchange(scrollComplete, {}))
        done();
}

Routine CDispatchersMenu::ScrollWhenOpened(ServerData::EMaterialId material) {
    // A menu that closes before it has opened reports from its close instead.
    co_await Until([this] { return MenuState() == EMenuState::Opened; });
    ScrollView* scroll = pool->Owner().Get<ScrollView>();
    // A list short enough to be seen whole skips the scroll and reports straight away.
    if (int(data.size()) > maxVisibleDispatchers && scroll) {
        const auto first = std::ranges::find_if(
            data, [material](const CDispatcherItemData& row) { return row.Dispatcher->MaterialId() == material; });
        const int index = first == data.end() ? -1 : int(first - data.begin());
        co_await Tweens::ScrollTo(*scroll, Vec2(0, ScrollTargetForMaterial(index, int(data.size()))), 0.5f);
    }
    FinishScroll();
}

// Finds where to scroll for a trip that can still be sped up, or nothing if none has a second
// left. Rows that have a view, with views on both sides, are passed over; the first and last row
// are never passed over for that reason. The last candidate wins: with 0, 40 and 90 seconds left
// and all three bound, only the third remains, giving 1 - 2 / 2 = 0, the bottom.
std::optional<float> CDispatchersMenu::SpeedupScrollTarget(std::span<const SRowView> rows) {
    const size_t count = rows.size();
    std::optional<size_t> candidate;
    for (size_t i = 0; i < count; ++i) {
        if (rows[i].secondsLeft < 1)
            continue;
        const bool inner = i > 0 && i + 1 < count;
        if (inner && rows[i - 1].bound && rows[i].bound && rows[i + 1].bound)
            continue;
        candidate = i;
    }
    if (!candidate)
        return std::nullopt;
    // A single row gives the top, which also avoids dividing by zero.
    return count > 1 ? 1 - float(*candidate) / float(count - 1) : 1.0f;
}

void CDispatchersMenu::ScrollToSpeedupable(Action onComplete) {
    std::vector<SRowView> rows;
    const int64_t now = dispatchers->Now();
    for (const CDispatcherItemData& row : data)
        rows.push_back({row.Row() != nullptr, row.Dispatcher->Data().CompletionTime.LocalValue - now});
    const std::optional<float> target = SpeedupScrollTarget(rows);
    ScrollView* scroll = pool->Owner().Get<ScrollView>();
    // With nowhere to scroll the callback still runs, at once, so the caller can go on.
    if (!target || !scroll) {
        if (onComplete)
            onComplete();
        return;
    }
    Tweens::ScrollTo(*scroll, Vec2(0, *target), 0.3f).OnComplete({this, [onComplete] {
                                                                      if (onComplete)
                                                                          onComplete();
                                                                  }});
}

// Compares with the list's view and not with its content, so a row scrolled out of sight does not
// count.
bool CDispatchersMenu::IsRectWithinVisibleContent(const RectTransform& rect) const {
    return OrvelEngine::CRectTransformUtils::RectContainsAnother(RectTransform::Of(pool->Owner()), rect);
}

// --- the HUD button

void CDispatchersMenuButton::Construct(CPlayerDataDispatchersManager& dispatchersManager,
                                       CMenuManagerGlobal& menuManagerGlobal) {
    dispatchers = &dispatchersManager;
    menus = &menuManagerGlobal;
}

void CDispatchersMenuButton::OnEnable() {
    // The button may be enabled before Construct has run; nothing is hooked then, and a later
    // enabling does it.
    if (!dispatchers)
        return;
    // The button can be enabled many times, while its click handler and countdown must be set up
    // once. The change subscription is different: OnDisable drops it, so it is renewed each time,
    // and the repaint below catches up on what was missed.
    if (!std::exchange(hooked, true)) {
        btn->Clicked.Add(this, [this] { menus->OpenDispatchersMenu(); });
        if (icon)
            icon->Init();
        if (valueVisual)
            valueVisual->Init();
        if (countdown)
            countdown->Init([](int64_t left) { return SOrvelTimeSpan(std::max<int64_t>(left, 0)).GetTime(); }, {},
                            {this, [this] { SetAppearance(); }});
    }
    if (!listening.IsOn())
        listening.Add(dispatchers->OnChange, this, &CDispatchersMenuButton::OnChange);
    SetAppearance();
}

void CDispatchersMenuButton::OnDisable() {
    listening.Stop();
}

void CDispatchersMenuButton::OnChange(CPlayerDataDispatcherDecorator&, const SDispatcherItemPrototype&) {
    SetAppearance();
}

// Shows how many dispatchers are busy or waiting to be collected from, and the countdown of the
// trip that ends soonest. The countdown gives way as soon as a load can be collected or a busy
// trip has less than a second left: trips with 0 and 50 seconds show none.
void CDispatchersMenuButton::SetAppearance() {
    const int busy = dispatchers->BusyDispatchersCount() + dispatchers->DispatchersToCollectCount();
    if (valueVisual)
        valueVisual->Set(busy, dispatchers->TotalDispatchersCount(), !dispatchers->GetTemporaryDispatchers().empty());
    const bool toCollect = dispatchers->DispatchersToCollectCount() > 0;
    if (icon)
        icon->SetImage(toCollect ? 1 : 0);
    DispatchUi::SetAttention(tweener.Get(), toCollect);
    if (!countdown)
        return;
    // Off before the choice, so it stays off when no trip qualifies and restarts with a new target
    // when one does.
    countdown->SetEnabled(false);
    const int64_t now = dispatchers->Now();
    const CPlayerDataDispatcherDecorator* next = nullptr;
    bool anyAlmostDone = false;
    for (const CPlayerDataDispatcherDecorator* busyOne : dispatchers->GetBusyDispatchers()) {
        const int64_t left = CompletionOf(*busyOne) - now;
        anyAlmostDone = anyAlmostDone || left < 1;
        if (!next || left < CompletionOf(*next) - now)
            next = busyOne;
    }
    const bool shown = next && !anyAlmostDone && !toCollect;
    if (countdownCG)
        SetEnableCanvas(*countdownCG, shown);
    if (shown) {
        countdown->SetTargetTime(CompletionOf(*next));
        countdown->SetEnabled(true);
    }
}

// --- the go-to handler

void CGoToHandlerDispatchers::ProcessAction(std::shared_ptr<const IGoToData> data,
                                            Callback<EGoToActionSpecialResult> done) {
    CGoToHandlerBase::ProcessAction(data, std::move(done));
    const auto* request = dynamic_cast<const CGoToDispatchers*>(data.get());
    // A request of another type asks for no particular material, which PointsAtRow takes as any
    // material.
    const ServerData::EMaterialId material = request ? request->MaterialToClaim : ServerData::EMaterialId::None;
    CloseAllMenus();
    CGoToController* controller = goToController;
    // The report waits for the arrows: a chain that goes on from it must not cover the menu before they come.
    menuManagerGlobal->OpenMenu<CDispatchersMenu>(
        int(EGlobalMenuId::Dispatchers), Unowned([this, controller, material](CDispatchersMenu* menu) {
            // Without a menu the action is still reported as complete, or the chain behind it
            // would stop here.
            if (!menu) {
                InvokeOnCompleteAction(EGoToActionSpecialResult::None);
                return;
            }
            // The scroll may report only when the menu closes, so the menu is held by a reference
            // that is tested before its rows are read.
            Ref<CDispatchersMenu> shown(*menu);
            menu->ScrollToFirstMaterial(
                material, Unowned([this, controller, material, shown] {
                    const CPlayerDataVehiclesManager* vehicles = controller->VehiclesManager();
                    for (CDispatchersMenuItem* row :
                         shown ? shown->GetAllActiveDispatcherRows() : std::vector<CDispatchersMenuItem*>()) {
                        const CPlayerDataDispatcherDecorator* dispatcher = row->Dispatcher();
                        // A row whose countdown has run out may still wait for its vehicle to be back.
                        const CPlayerDataVehicleDecorator* vehicle =
                            dispatcher && vehicles ? vehicles->GetVehicle(dispatcher->AssignedVehicle()) : nullptr;
                        if (!vehicle || !PointsAtRow(material, dispatcher->MaterialId(), vehicle->State))
                            continue;
                        // Rows outside the visible part get no arrow, as it would point at a
                        // button the player cannot see.
                        if (shown->IsRectWithinVisibleContent(*row->CollectButtonRectTransform()))
                            controller->HintArrowController().ShowAt(row->CollectButtonRectTransform()->Owner(),
                                                                     EArrowDirection::UpLeft);
                    }
                    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
                }));
        }));
}

// The vehicle's state decides and not the countdown: only a vehicle ready for collection gets an
// arrow, and asking for None matches every material.
bool CGoToHandlerDispatchers::PointsAtRow(ServerData::EMaterialId asked, ServerData::EMaterialId rowMaterial,
                                          EVehicleState vehicleState) {
    return (asked == ServerData::EMaterialId::None || asked == rowMaterial) && vehicleState == EVehicleState::Collect;
}

}  // namespace Brinmoor
