/// A price beside its currency's icon, ringed in the warning colour while the player cannot afford it, and the rule of
/// that look.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/resources/CImageData.h"
#include "platform/scene/Node.h"
#include "serverdata/config/values/Amounts.h"

#include <optional>
#include <string>

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CResources;

/// How a price on a button or a card shows that the player is short of it, one rule for every price of the game: it
/// keeps the colour that its template gave it (white on a button's face, ink on paper) and is ringed in the warning
/// colour. A price turned red would melt into a green or orange face.
class CShortPriceLook {
public:
    /// The ring takes the colours' table's warning colour, or the theme's where the table is missing.
    void Show(Platform::Text& text, bool shortOf, const CResources* resources);
    bool IsShort(const Platform::Text& text) const;
    static Platform::Color WarningColour();

private:
    /// How the template drew the text, taken at the first showing.
    struct SPlainLook {
        Platform::Color color;
        float outlineWidth = 0;
        Platform::Color outlineColor;
    };
    std::optional<SPlainLook> plain;
    static constexpr float shortOutlineWidth = 5;
};

class CUiPriceDisplay : public Platform::Component {
public:
    void Construct(CPlayerDataCurrencyManager& currencies, CResources* presentation);

    void SetPrice(const ServerData::SCurrency& price) { SetPrice(price.Id, price.Value); }
    /// A currency without its presentation config keeps the icon it had; the lookup logs it.
    void SetPrice(ServerData::ECurrency currency, int value);
    void SetPrice(int value);
    /// Any text in place of a price, in the plain colour.
    void SetText(std::string_view value);
    void Refresh();
    bool HasEnough() const;
    /// Whether it shows the player short of the price, as the last refresh found.
    bool ShowsShort() const;
    /// Follows the player's amount of the price's currency, also after `SetPrice` names another one.
    void RegisterRefresh();
    void UnregisterRefresh();

    int Value() const { return value; }
    ServerData::ECurrency CurrencyType() const { return currencyType; }

    Platform::Ref<Platform::Text> text;
    ServerData::ECurrency currencyType = ServerData::ECurrency::SoftCurrency;
    Platform::OptionalRef<Platform::Image> unitIcon;
    bool includeX = false;
    EImageSize iconSize = EImageSize::Xs;

private:
    void Listen();

    COMPONENT(CUiPriceDisplay, Platform::Component, text, currencyType, unitIcon, includeX, iconSize)

    int value = 0;
    CShortPriceLook look;
    CPlayerDataCurrencyManager* playerDataCurrencyManager = nullptr;
    CResources* resources = nullptr;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
