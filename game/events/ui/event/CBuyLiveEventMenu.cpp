/*
 * Fits the pass purchase menu to the live event by putting an unlock check in front of its buttons
 * and its two purchases. Construct must run before the others, since the unlock check reads the
 * manager and the clock through plain pointers. SetButtons draws the state of the moment,
 * OnCountdownRefresh draws it again when the event unlocks, and the buy methods ask the clock
 * themselves.
 */
#include "game/events/ui/event/CBuyLiveEventMenu.h"

#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/pass/ui/CBuyTransportPassRewards.h"
#include "game/ui/tutorial/CHintButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

DEFINE_COMPONENT(CBuyLiveEventMenu)

namespace {

void OpenBuyPremiumLiveEvent(CMenuManagerGlobal& menus) {
    menus.OpenMenu<CBuyLiveEventMenu>(int(EGlobalMenuId::LiveEventBuyPremium), nullptr);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenBuyPremiumLiveEvent, OpenBuyPremiumLiveEvent)

void CBuyLiveEventMenu::Construct(CPlayerDataLiveEventsManager& events, CMenuManagerGlobal& globalMenus,
                                  const ServerData::ITimeProvider& clock) {
    liveEventsManager = &events;
    // The inherited `adapter` points at the same manager, so the base menu works on the live
    // event's pass.
    adapter = &events;
    menus = &globalMenus;
    serverTime = &clock;
}

int CBuyLiveEventMenu::GetMenuId() const {
    return int(EGlobalMenuId::LiveEventBuyPremium);
}

bool CBuyLiveEventMenu::IsUnlocked() const {
    // The unlock second itself counts as unlocked, so a refresh at that very second already finds
    // the event open.
    return serverTime->GetTime() >= liveEventsManager->EventUnlockTime();
}

OrvelEngine::CMenuBase& CBuyLiveEventMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (infoButton) {
        infoButton->Init();
        infoButton->AddListener({this, &CBuyLiveEventMenu::OnInfoButtonClick});
    }
    OrvelEngine::CMenuBase& result = CBuyTransportPassMenu::Init(owner);
    for (const Platform::Ref<OrvelEngine::CMultiImageBase>& image : buttonMultiImages)
        image->Init();
    return result;
}

void CBuyLiveEventMenu::OnInfoButtonClick() {
    menus->OpenDescriptionMenu(EMenuDescriptionId::BoostedRarity, false);
}

void CBuyLiveEventMenu::MenuOpenStart() {
    CBuyTransportPassMenu::MenuOpenStart();
    SetLiveEventLooks(Owner());
    if (infoButton)
        infoButton->SetActive(true);
}

void CBuyLiveEventMenu::MenuCloseStart() {
    CBuyTransportPassMenu::MenuCloseStart();
    if (infoButton)
        infoButton->SetActive(false);
}

void CBuyLiveEventMenu::SetButtons(bool active) {
    // The buttons keep taking taps while grey, so that a tap before the unlock can say why nothing is sold.
    const bool enabled = active && IsUnlocked();
    // The base gets true whatever `active` says; `active` and the unlock only decide the pulses
    // and the picture, 0 for lit and 1 for grey.
    CBuyTransportPassMenu::SetButtons(true);
    SetPulses(enabled);
    for (const Platform::Ref<OrvelEngine::CMultiImageBase>& image : buttonMultiImages)
        image->SetImage(enabled ? 0 : 1);
}

void CBuyLiveEventMenu::OnBuy() {
    // The clock is asked again at the tap, so the purchase does not depend on how the button was
    // last drawn.
    if (IsUnlocked())
        CBuyTransportPassMenu::OnBuy();
    else
        CUiSimpleTooltip::ShowMain("Menu.LiveEvent.Buy.Locked");
}

void CBuyLiveEventMenu::OnBuyBonus() {
    if (IsUnlocked())
        CBuyTransportPassMenu::OnBuyBonus();
    else
        CUiSimpleTooltip::ShowMain("Menu.LiveEvent.Buy.Locked");
}

void CBuyLiveEventMenu::OnCountdownRefresh() {
    // In other menu states nothing is redrawn. Passing true leaves the decision to IsUnlocked().
    if (MenuState() == OrvelEngine::EMenuState::Opening || MenuState() == OrvelEngine::EMenuState::Opened)
        SetButtons(true);
}

}  // namespace Brinmoor
