/*
 * Asks the player to confirm a purchase in hard currency, with a price that is read again each
 * frame. The opener turns away an offer that is already too late, then opens the menu and hands it
 * the callbacks through SetLocalized, which ends in SetPlainText. From there OnUpdate keeps the
 * price current and closes the menu once the offer lapses, and the callbacks are dropped when the
 * menu has closed or is destroyed.
 */
#include "game/ui/menus/CConfirmHardCurrencyMenu.h"

#include "engine/ui/CTranslation.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;

namespace {

// A missing translation and a missing translation service both give an empty string, which
// SetPlainText answers with the default text.
std::string Translated(std::string_view key) {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    return translation ? translation->GetText(key).value_or(std::string()) : std::string();
}

void TryOpenHardCurrencyConfirmMenu(CMenuManagerGlobal& menus, Action onConfirm, std::function<int32_t()> getPrice,
                                    std::function<bool()> isSpeedupAvailable, std::string_view localizationKey) {
    // An empty `isSpeedupAvailable` means that the offer has no time limit.
    if (isSpeedupAvailable && !isSpeedupAvailable()) {
        CUiSimpleTooltip::ShowMain("ConfirmHardCurrency.SpeedupTooLate");
        return;
    }
    // The callback owns a string copy of the key, so it does not depend on how long the caller's
    // view stays valid.
    menus.OpenMenu<CConfirmHardCurrencyMenu>(
        int(EGlobalMenuId::ConfirmHardCurrency),
        Unowned([onConfirm = std::move(onConfirm), getPrice = std::move(getPrice),
                 isSpeedupAvailable = std::move(isSpeedupAvailable),
                 key = std::string(localizationKey)](CConfirmHardCurrencyMenu* menu) {
            if (menu)
                menu->SetLocalized(onConfirm, getPrice, isSpeedupAvailable, key);
        }));
}

}  // namespace

REGISTER_MENU_OPENER(STryOpenHardCurrencyConfirmMenu, TryOpenHardCurrencyConfirmMenu)

OrvelEngine::CMenuBase& CConfirmHardCurrencyMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CMenuQuentaBase::Init(owner);
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*confirmButton, {this, &CConfirmHardCurrencyMenu::Confirm});
    textContent.Init();
    price.Init();
    return *this;
}

void CConfirmHardCurrencyMenu::SetLocalized(Action confirm, PriceFunction priceOf, AvailableFunction available,
                                            std::string_view localizationKey) {
    const std::string text = localizationKey.empty() ? std::string() : Translated(localizationKey);
    SetPlainText(std::move(confirm), std::move(priceOf), std::move(available), text);
}

void CConfirmHardCurrencyMenu::SetPlainText(Action confirm, PriceFunction priceOf, AvailableFunction available,
                                            std::string_view text) {
    getPrice = std::move(priceOf);
    isSpeedupAvailable = std::move(available);
    textContent.SetValue(text.empty() ? Translated("ConfirmHardCurrency.DefaultContent") : std::string(text));
    RefreshPrice();
    onConfirm = std::move(confirm);
}

void CConfirmHardCurrencyMenu::Confirm() {
    // Taking the callback out before calling it makes a second tap, while the close is still
    // queued, confirm nothing.
    if (Action confirm = std::exchange(onConfirm, nullptr))
        confirm();
    QueuCloseThisMenu();
}

void CConfirmHardCurrencyMenu::RefreshPrice() {
    if (getPrice)
        price.SetValue(getPrice());
    else
        price.Clear();
}

void CConfirmHardCurrencyMenu::OnUpdate() {
    RefreshPrice();
    // The price may change while the menu is open, but the close is queued only in the Opened
    // state, not while the menu is still opening or already closing.
    if (isSpeedupAvailable && !isSpeedupAvailable() && MenuState() == OrvelEngine::EMenuState::Opened)
        QueuCloseThisMenu();
}

// Releases whatever the callbacks captured. An update after this still works: the price is cleared
// and the availability check is skipped.
void CConfirmHardCurrencyMenu::Forget() {
    onConfirm = nullptr;
    getPrice = nullptr;
    isSpeedupAvailable = nullptr;
}

void CConfirmHardCurrencyMenu::MenuCloseEnd() {
    Forget();
    CMenuQuentaBase::MenuCloseEnd();
}

void CConfirmHardCurrencyMenu::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    // Covers a menu destroyed without having gone through MenuCloseEnd; forgetting twice does no
    // harm.
    Forget();
}

DEFINE_COMPONENT(CConfirmHardCurrencyMenu)

}  // namespace Brinmoor
