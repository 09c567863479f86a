/*
 * Adds a reminder bubble to the currency counter. Changes of value, of any currency and of the
 * menu underlay all end in `SetValue`, which asks `ShouldNotify` and starts or ends the reminder
 * only when the answer differs from `notificationActive`. A tap stores the current server time,
 * from which the next reminder's delay is measured.
 */
#include "game/ui/hud/CKeysCurrencyDisplay.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/effects/CBubbleText.h"
#include "game/ui/effects/CTextWave.h"
#include "game/ui/effects/CUnfold.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CKeysCurrencyDisplay)

SCENE_INTERFACES(Base, CKeysCurrencyDisplay, CMainMenuButtonsLayout::IHidableMenuButton);

namespace {

/// The room beside the bubble's text.
constexpr float bubbleMargin = 225;

int VehicleBoxPrice() {
    const auto* const product =
        ServerData::CConfigStatic::StoreSortiment().GetProduct<ServerData::CProductInternalStore>(
            ServerData::EProductId::VehicleBoxKeys);
    // A product that isn't in the assortment counts as price 0, so the number of keys then doesn't
    // hold the bubble back.
    return product ? product->price.Value : 0;
}

}  // namespace

void CKeysCurrencyDisplay::Construct(CPlayerDataProgressManager& progressManager,
                                     CPlayerDataVehiclesManager& vehiclesManager, CServerHits& serverHits,
                                     CMenuUnderlay* underlay, CBaseGame* baseGame) {
    progress = &progressManager;
    vehicles = &vehiclesManager;
    hits = &serverHits;
    menuUnderlay = underlay;
    game = baseGame;
}

void CKeysCurrencyDisplay::Init(CPlayerDataCurrencyManager& currencyManager, CParticlesManager* particlesManager,
                                CCurrenciesSidebar* currenciesSidebar) {
    // The bubble is set up and hidden before the base `Init`, because that calls this class's
    // `SetValue`, which may already open the bubble.
    notificationText->Init();
    ShowBubble(false);
    notificationHolder->Owner().SetLocalScale(Vec3(0, 0, 1));
    ShowText();
    CCurrencyDisplay::Init(currencyManager, particlesManager, currenciesSidebar);
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.AddListener(this, [this] { ShowText(); });
    currencyManager.OnChange.AddListener(this, &CKeysCurrencyDisplay::Refresh);
    if (menuUnderlay)
        menuUnderlay->OnStateChanged.AddListener(this, &CKeysCurrencyDisplay::Refresh);
}

void CKeysCurrencyDisplay::OnDestroy() {
    CCurrencyDisplay::OnDestroy();
    // The language listener is a lambda, so it is removed by its owner instead of by a method's
    // name.
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.RemoveListenersOf(*this);
}

void CKeysCurrencyDisplay::ShowText() {
    if (const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        SetBubbleText(*notificationText, RectTransform::Of(*notificationBg),
                      translation->GetText("ShopMenu.Vehicles.GetMoreNotification").value_or(std::string()),
                      bubbleMargin);
}

// Gives a reference so that `OnButtonClick` can write the time through it.
int64_t& CKeysCurrencyDisplay::LastBoxNotificationTime() {
    return game ? game->MiscLocalSave().LastBoxNotificationTime : sessionLastBoxNotificationTime;
}

void CKeysCurrencyDisplay::SetValue(int value) {
    // The base goes first, since `ShouldNotify` reads the new number through `CurrentValue`.
    CCurrencyDisplay::SetValue(value);
    const bool notify = ShouldNotify();
    // Without this check, each step of a counted gain would restart the bubble's animation.
    if (notify == notificationActive)
        return;
    notificationActive = notify;
    AnimateNotification(notify);
    if (notify && !graphicsHolderTweener->IsTweening())
        graphicsHolderTweener->Tween();
    else if (!notify && graphicsHolderTweener->IsTweening()) {
        graphicsHolderTweener->Stop();
        // Stopping can leave the graphics at a scale in the middle of the tween, so the normal
        // size is put back.
        graphicsHolderTweener->Owner().SetLocalScale(Vec3(1));
    }
}

bool CKeysCurrencyDisplay::ShouldNotify() const {
    if (!progress || !vehicles || !hits)
        return false;
    const ServerData::ERegion top = progress->HighestUnlockedRegion();
    const auto owned = vehicles->GetAllVehicles();
    // Only vehicles of the highest unlocked region count towards the delay.
    const int count = static_cast<int>(std::ranges::count_if(
        owned, [top](const CPlayerDataVehicleDecorator* vehicle) { return vehicle->VehicleRegion() == top; }));
    const int delay =
        ServerData::CConfigStaticStoreSortiment::GetVehicleBoxNotificationDelay(count, progress->LastSeenLevel());
    // A delay of -1 means no reminder at all.
    if (delay == -1)
        return false;
    const int64_t last = game ? game->MiscLocalSave().LastBoxNotificationTime : sessionLastBoxNotificationTime;
    // With a last time of 1000 and a delay of 600, the reminder may come from 1600 on. The shown
    // number is compared with the price, not the target, so during a gain the bubble waits until
    // enough keys have been counted in.
    return hits->ServerTime().EpochTime - last >= delay && CurrentValue() >= VehicleBoxPrice() &&
           !(menuUnderlay && menuUnderlay->IsActive());
}

void CKeysCurrencyDisplay::OnButtonClick() {
    CCurrencyDisplay::OnButtonClick();
    LastBoxNotificationTime() = hits ? hits->ServerTime().EpochTime : 0;
    // Checks again with the time just stored, so an open bubble closes at once when the delay is
    // above zero.
    SetValue(TargetValue());
}

bool CKeysCurrencyDisplay::NotificationWaves() const {
    return notificationText->IsWaving();
}

void CKeysCurrencyDisplay::ShowBubble(bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(*notificationHolder, state);
}

void CKeysCurrencyDisplay::AnimateNotification(bool show) {
    // An earlier fold is finished before anything else is touched: its callback switches the
    // canvas off, which would hide a bubble opened after it.
    showTween.Complete();
    Node& bubble = notificationHolder->Owner();
    if (show) {
        ShowBubble(true);
        notificationText->SetAnimationActive(true);
        // Sets the text and fits the background again each time the bubble opens.
        ShowText();
    }
    // The starting scale is set outright, so the animation begins fully closed or fully open.
    bubble.SetLocalScale(show ? Vec3(0, 0, 1) : Vec3(1, 1, 1));
    showTween = Unfold(bubble, show, 0.5f, 0.2f).AppendCallback(Action(this, [this, show] {
        if (!show) {
            // The canvas stays on while the bubble folds up and goes off only here, or the closing
            // would not be seen.
            ShowBubble(false);
            notificationText->SetAnimationActive(false);
        }
        showTween = {};
    }));
}

}  // namespace Brinmoor
