/*
 * Keeps one number on screen in step with one wallet entry. A new price, a new currency or a
 * change heard from the wallet ends in Refresh, which compares the wallet with the stored value
 * and lets the look restyle the text. Construct has to come first, since the comparison reads the
 * wallet pointer directly; listening starts with RegisterRefresh.
 */
#include "game/ui/widgets/CUiPriceDisplay.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CResources.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CUiPriceDisplay)

void CUiPriceDisplay::Construct(CPlayerDataCurrencyManager& currencies, CResources* presentation) {
    playerDataCurrencyManager = &currencies;
    resources = presentation;
}

void CUiPriceDisplay::SetPrice(ServerData::ECurrency currency, int price) {
    if (currency != currencyType && listening.IsOn()) {
        // The listener moves with the currency, or the old one would go on refreshing the new price.
        listening.Stop();
        // Set before Listen, which subscribes to whatever currencyType holds at that moment.
        currencyType = currency;
        Listen();
    }
    currencyType = currency;
    if (unitIcon && resources)
        if (const std::shared_ptr<CConfigCurrency> config = resources->Currencies().GetConfig(currency))
            if (std::shared_ptr<Platform::Sprite> sprite =
                    CImageData::GetImageFromBundleLink(config->UnitImages(), iconSize)) {
                unitIcon->SetSprite(std::move(sprite));
                unitIcon->SetNativeSize();
            }
    // Comes last, as its refresh compares against the new currency's amount.
    SetPrice(price);
}

void CUiPriceDisplay::SetPrice(int price) {
    value = price;
    // Plain digits: a price stands alone and is short.
    const std::string digits = std::to_string(price);
    text->SetText(includeX ? "x" + digits : digits);
    Refresh();
}

void CUiPriceDisplay::SetText(std::string_view shown) {
    // A zero price is covered by an amount of zero or more, which gives the plain look.
    value = 0;
    text->SetText(shown);
    Refresh();
}

// The exact amount is enough: 50 held covers a price of 50, while 49 does not.
bool CUiPriceDisplay::HasEnough() const {
    return playerDataCurrencyManager->GetCurrencyAmount(currencyType, EPlayerDataType::Local) >= value;
}

void CShortPriceLook::Show(Platform::Text& text, bool shortOf, const CResources* resources) {
    if (!plain)
        plain = SPlainLook{text.GetColor(), text.style.outlineWidth, text.style.outlineColor};
    const std::shared_ptr<CConfigColors> colors = resources ? resources->ConfigColors() : nullptr;
    // Widens the template's outline but does not thin it: a template width of 2 becomes 5 while
    // short and 2 again afterwards.
    const float width = shortOf ? std::max(plain->outlineWidth, shortOutlineWidth) : plain->outlineWidth;
    const Platform::Color outline = !shortOf ? plain->outlineColor
                                    : colors ? colors->InsufficientAmount().Color()
                                             : WarningColour();
    // Wallet changes that leave the outline as it is cost no rebuild of the vertices.
    if (text.style.outlineWidth != width || text.style.outlineColor != outline) {
        text.style.outlineWidth = width;
        text.style.outlineColor = outline;
        text.SetVerticesDirty();
    }
    text.SetColor(plain->color);
}

Platform::Color CShortPriceLook::WarningColour() {
    static const Platform::Color warning = Platform::Color::Parse("#D2493F").value_or(Platform::Color::white);
    return warning;
}

// False before the first Show, when there is no plain look to compare with.
bool CShortPriceLook::IsShort(const Platform::Text& text) const {
    return plain && text.style.outlineWidth > plain->outlineWidth;
}

void CUiPriceDisplay::Refresh() {
    look.Show(*text, !HasEnough(), resources);
}

bool CUiPriceDisplay::ShowsShort() const {
    return look.IsShort(*text);
}

void CUiPriceDisplay::RegisterRefresh() {
    // A repeated call adds no second subscription.
    if (listening.IsOn())
        return;
    Listen();
    // Catches up with changes made while nothing was listening.
    Refresh();
}

void CUiPriceDisplay::UnregisterRefresh() {
    listening.Stop();
}

void CUiPriceDisplay::Listen() {
    if (playerDataCurrencyManager)
        listening.Add(playerDataCurrencyManager->OnChangeSpecificOf(currencyType), this, [this] { Refresh(); });
}

}  // namespace Brinmoor
