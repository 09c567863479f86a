/// A price beside its currency's icon, ringed in the warning colour while the player cannot afford it.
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
    /// How the template drew the text, which an affordable price keeps.
    struct SPlainLook {
        Platform::Color color;
        float outlineWidth = 0;
        Platform::Color outlineColor;
    };
    std::optional<SPlainLook> plain;
    static constexpr float shortOutlineWidth = 5;
    CPlayerDataCurrencyManager* playerDataCurrencyManager = nullptr;
    CResources* resources = nullptr;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
