/*
 * Offers the player whatever holds up the next trip: a dispatcher to hire, more of the contract's
 * material, or a vehicle. Refresh tries these in that order, shows the first that applies and
 * otherwise hides the button. The choice stays in currentState, together with the missing material
 * or the list of dispatchers, and a click acts on those stored values rather than working them out
 * again. Init has to run before anything else, since the menu and the vehicle list it stores are
 * used without a null check.
 */
#include "game/dispatch/ui/CDispatchMenuAdButton.h"

#include "engine/core/tweens/CTweener.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/ContractsUiText.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/dispatch/ui/CDispatchMenuPoolHandler.h"
#include "game/dispatch/ui/DispatchUi.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::TextOrEmpty;
using ServerData::EDispatcher;

DEFINE_COMPONENT(CDispatchMenuAdButtonDispatchers)
DEFINE_COMPONENT(CDispatchMenuAdButtonVehicles)
DEFINE_COMPONENT(CDispatchMenuAdButton)

// --- the dispatcher look

bool CDispatchMenuAdButtonDispatchers::SetSingleDispatcher(EDispatcher dispatcher, Image* icon, Text* name) {
    // Without resources or a config the icon and the name keep what they showed before; the
    // affordability below is still worked out. The name is null when several dispatchers share the
    // look.
    if (const CResources* resources = CResources::Instance())
        if (const auto config = resources->Dispatchers().GetConfig(dispatcher)) {
            if (icon)
                icon->SetSprite(config->Sprite());
            if (name)
                name->SetText(TextOrEmpty(config->Name(), {}));
        }
    const bool canAfford = dispatchMenuAdButton->CanAfford(dispatcher);
    if (buttonAdIcon)
        buttonAdIcon->SetActive(dispatcher == EDispatcher::Jacob && canAfford);
    return canAfford;
}

// Expects at least one dispatcher, which Refresh makes sure of; an empty list would take the look
// for several and count as affordable. The list is kept for OnClick.
void CDispatchMenuAdButtonDispatchers::Repaint(const std::vector<EDispatcher>& dispatchers) {
    activeDispatchers = dispatchers;
    const bool single = dispatchers.size() == 1;
    if (single) {
        affordable = SetSingleDispatcher(dispatchers.front(), singleDispatcherIcon.Get(), singleDispatcherName.Get());
    } else {
        affordable = true;
        // The call stands before `&& affordable` so that each icon is still painted after one
        // dispatcher proved too expensive; the other way round, the short circuit would skip it.
        // One unaffordable dispatcher is enough to make the result false. Dispatchers beyond the
        // number of icons are not painted and do not count here, but OnClick still passes them on.
        for (size_t index = 0; index < dispatchers.size() && index < multipleDispatcherIcons.size(); ++index)
            affordable =
                SetSingleDispatcher(dispatchers[index], multipleDispatcherIcons[index].Get(), nullptr) && affordable;
    }
    if (singleDispatcherGraphics)
        singleDispatcherGraphics->SetActive(single);
    if (multipleDispatchersGraphics)
        multipleDispatchersGraphics->SetActive(!single);
    if (bgMi)
        bgMi->SetImage(single ? 0 : 1);
    // `single` is tested first, so front() is read only when the list holds exactly one
    // dispatcher.
    PlaceButton(single, single && affordable && dispatchers.front() == EDispatcher::Jacob);
    if (buttonMi)
        buttonMi->SetImage(affordable ? 1 : 0);
}

// Entry 0 of buttonPositions is for one dispatcher and entry 1 for several. When the entry or the
// button's transform is missing, the text is still aligned but the button keeps its place and
// size.
void CDispatchMenuAdButtonDispatchers::PlaceButton(bool single, bool advertIcon) {
    if (!buttonText)
        return;
    // With the advert icon the text keeps to the right of it; otherwise it stands in the middle.
    buttonText->style.horizontal = advertIcon ? HorizontalAlignment::Right : HorizontalAlignment::Center;
    buttonText->style.vertical = VerticalAlignment::Middle;
    buttonText->SetVerticesDirty();
    RectTransform& text = RectTransform::Of(buttonText->Owner());
    const float margin = advertIcon ? AdvertTextMargin : 0;
    // Only the left edge moves; the bottom offset is passed back unchanged.
    text.SetOffsetMin(Vec2(margin, text.OffsetMin().y));
    const size_t index = single ? 0 : 1;
    if (!buttonRectTransform || index >= buttonPositions.size())
        return;
    const SButtonPosition& place = buttonPositions[index];
    RectTransform& button = RectTransform::Of(*buttonRectTransform);
    button.SetAnchoredPosition(place.AnchoredPosition);
    // The button takes the text, the margin before it and the text's inset at the right end.
    const Vec2 preferred = buttonText->PreferredSize();
    // The right offset is negative when the text ends inside its parent: -12 gives an inset of 12,
    // while a text that reaches past the edge gives 0.
    const float rightInset = std::max(0.0f, -text.OffsetMax().x);
    // For example, a text 90 wide with a margin of 30 and an inset of 12 asks for 132, and a
    // MaxSize.x of 120 cuts that to 120. Each MinSize has to be no larger than its MaxSize, as
    // std::clamp requires.
    button.SetSize(Vec2(std::clamp(preferred.x + margin + rightInset, place.MinSize.x, place.MaxSize.x),
                        std::clamp(preferred.y, place.MinSize.y, place.MaxSize.y)));
}

// Uses the list of the last Repaint, so the shop opens on the dispatchers that the button was
// painted for. Without an IGoToActions in the container the click does nothing.
void CDispatchMenuAdButtonDispatchers::OnClick() {
    // The shop's dispatchers tab, with the dispatchers that this look offers.
    if (IGoToActions* goTo = dispatchMenuAdButton->ParentMenu()->DiContainer().Find<IGoToActions>())
        goTo->DoAction(std::make_shared<CGoToShop>(CGoToShop().SetGoToDispatchers(activeDispatchers)));
}

// --- the vehicle look

void CDispatchMenuAdButtonVehicles::SetActive(bool state) {
    if (wrapper)
        wrapper->SetActive(state);
    // Showing the look only notes that the tween may run and does not start it; hiding also stops
    // it at once.
    shouldTween = state;
    if (!state)
        SetTweenActive(false);
}

void CDispatchMenuAdButtonVehicles::SetTweenActive(bool active) {
    DispatchUi::SetAttention(buttonTweener.Get(), active);
}

// Leaves shouldTween as it was, unlike hiding the look.
void CDispatchMenuAdButtonVehicles::OnMenuCloseStart() {
    SetTweenActive(false);
}

// --- the button

void CDispatchMenuAdButton::Init(CDispatchMenuBaseBase& menu, CDispatchMenuPoolHandler& list) {
    parentMenu = &menu;
    poolHandler = &list;
    // Paired with RemoveAllOf in OnDestroy; a second Init without it would subscribe again.
    adButton->Clicked.Add(this, &CDispatchMenuAdButton::DoGoTo);
    if (dispatchersAdButton)
        dispatchersAdButton->Init(*this);
    // Stays hidden until the first Refresh has decided what to offer.
    EnableButton(false);
}

// Unsubscribes so that a button that outlives this component cannot call into it.
void CDispatchMenuAdButton::OnDestroy() {
    if (adButton)
        adButton->Clicked.RemoveAllOf(*this);
    Component::OnDestroy();
}

bool CDispatchMenuAdButton::CanAfford(EDispatcher dispatcher) const {
    return parentMenu->Dispatchers().CanAfford(dispatcher);
}

// Hides through the canvas group and leaves the object active. Alpha 0 alone would leave an
// invisible button that still takes clicks, so interaction and raycasts are switched along with
// it.
void CDispatchMenuAdButton::EnableButton(bool state) {
    isVisible = state;
    adButtonCg->SetAlpha(state ? 1.0f : 0.0f);
    adButtonCg->SetInteractable(state);
    adButtonCg->SetBlocksRaycasts(state);
}

void CDispatchMenuAdButton::ShowOnly(EAdButtonState state) {
    currentState = state;
    if (materialGraphics)
        materialGraphics->SetActive(state == EAdButtonState::Material);
    if (dispatchersAdButton)
        dispatchersAdButton->SetActive(state == EAdButtonState::Dispatcher);
    if (vehiclesAdButton)
        vehiclesAdButton->SetActive(state == EAdButtonState::Vehicle);
    // The order of tintButtonGraphics: 0 for material, 1 for vehicle, 2 for dispatcher. If the
    // list is too short, the button keeps its former target graphic.
    const size_t tint = state == EAdButtonState::Material ? 0 : state == EAdButtonState::Vehicle ? 1 : 2;
    if (tint < tintButtonGraphics.size()) {
        adButton->targetGraphic = tintButtonGraphics[tint];
        adButton->ShowState();
    }
}

void CDispatchMenuAdButton::Refresh(bool forceHideButton) {
    // Each path below that hides the button returns before ShowOnly, so a hidden button is left
    // with None, for which DoGoTo opens nothing.
    currentState = EAdButtonState::None;
    // Compares by the order of the tutorial states: the button stays hidden up to and including
    // LevelClaimed.
    if (int(parentMenu->Progress().TutorialState()) <= int(ServerData::ETutorialState::LevelClaimed) ||
        forceHideButton) {
        EnableButton(false);
        return;
    }
    CPlayerDataDispatchersManager& dispatchers = parentMenu->Dispatchers();
    // A new dispatcher is offered only when all are busy and there is still someone to hire. With
    // nobody left to hire, the checks for material and vehicles below get their turn.
    if (const std::vector<EDispatcher> next = dispatchers.GetNextDispatchers();
        dispatchers.IsEveryoneBusy() && !next.empty()) {
        ShowOnly(EAdButtonState::Dispatcher);
        EnableButton(true);
        if (dispatchersAdButton)
            dispatchersAdButton->Repaint(next);
        return;
    }
    // Only a list with no relevant vehicle and at least one unavailable one skips this block and
    // reaches the vehicle offer. An empty list comes in here, so it can lead to the material offer
    // or to a hidden button, but not to vehicles.
    if (poolHandler->IsAnyRelevantVehicleActive() || !poolHandler->IsAnyUnavailableVehicleActive()) {
        const std::string contractId = parentMenu->TargetContract();
        const CMenuManagerWorld* world = parentMenu->WorldMenus();
        // Missing material makes sense only for a contract. Without world menus the menu's own
        // kind decides; with them, the contract's dispatch menu also has to be active.
        const bool contractMenuOpen =
            parentMenu->IsContractMenu() && (!world || world->IsMenuActive(int(EWorldMenuId::DispatchForContract)));
        const CContractDecoratorPtr contract =
            contractMenuOpen ? parentMenu->Contracts().GetContract(contractId, true) : nullptr;
        if (!contract) {
            EnableButton(false);
            return;
        }
        const ServerData::EMaterialId material = contract->Contract->MaterialToTransport;
        const int have = parentMenu->Materials().GetMaterial(material).Amount.LocalValue;
        const int missing = parentMenu->Contracts().GetMaterialMissingForContract(contractId);
        // With 30 in stock and 50 missing the button offers the other 20; with 50 or more in stock
        // there is nothing to get and it hides.
        if (have >= missing) {
            EnableButton(false);
            return;
        }
        missingMaterial = material;
        missingMaterialAmount = missing - have;
        ShowOnly(EAdButtonState::Material);
        if (adText)
            adText->SetText(TextOrEmpty("Generic.GetMore", {}));
        if (adButtonInfoImage)
            if (const CResources* resources = CResources::Instance())
                if (const auto config = resources->Materials().GetConfig(material))
                    adButtonInfoImage->SetSprite(SpriteOf(config->MaterialImage(), EImageSize::S_or_M));
        PlaceInfoImage(EAdButtonState::Material);
        EnableButton(true);
        return;
    }
    ShowOnly(EAdButtonState::Vehicle);
    EnableButton(true);
}

// Takes the first entry for the state. Without one the image keeps its position and size, and the
// error is logged.
void CDispatchMenuAdButton::PlaceInfoImage(EAdButtonState state) {
    if (!adButtonInfoImage)
        return;
    const auto found = std::ranges::find(iconData, state, &CIconData::type);
    if (found == iconData.end()) {
        Log::Error("Missing icon data");
        return;
    }
    RectTransform& rect = RectTransform::Of(adButtonInfoImage->Owner());
    rect.SetAnchoredPosition(found->position);
    rect.SetSize(found->size);
}

void CDispatchMenuAdButton::DoPulse() {
    Tweens::PunchScale(Owner(), Vec3(0.1f, 0.1f, 0), 0.3f);
}

void CDispatchMenuAdButton::DoGoTo() {
    // Runs before the switch, so the click is reported whatever the state, even when nothing
    // opens.
    CAnalytics::AbtestUximprovementClick();
    switch (currentState) {
    case EAdButtonState::Dispatcher:
        if (dispatchersAdButton)
            dispatchersAdButton->OnClick();
        break;
    case EAdButtonState::Material: {
        CMenuManagerWorld* world = parentMenu->WorldMenus();
        // The callback captures the world pointer by value because it can run after this function
        // has returned, when a reference to the local variable would dangle. The null check covers
        // a menu without world menus.
        parentMenu->MenuManagerGlobal().OpenNeedMoreResources(missingMaterial, missingMaterialAmount, Unowned([world] {
                                                                  if (world)
                                                                      world->KillAllMenus();
                                                              }));
        break;
    }
    case EAdButtonState::Vehicle:
        if (IGoToActions* goTo = parentMenu->DiContainer().Find<IGoToActions>())
            goTo->DoAction(std::make_shared<CGoToShop>(
                CGoToShop().SetGoToSpecial(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::ShowAllVehicleBoxes)));
        break;
    default: break;
    }
}

}  // namespace Brinmoor
