/// Two small pieces that the cards of the best-offer tab and the pack menus share: one reward line of a card (an icon
/// and an amount on a background that fits the amount), and the cover over an offer that the player has not revealed
/// yet, whose tap pays a small view reward and tells the server.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/resources/CImageData.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Products.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CMainMenu;
class CPlayerDataStoreManager;
class CUiMarker;

/// One reward line of an offer card, for a currency or a material. The values are stored even while the line is
/// hidden, so that a card that reads them back (to credit what it showed) sees what it set.
class CSpecialOfferRewardVisual final : public Platform::Component {
public:
    /// Finds the line's canvas group.
    void Init();
    /// Logs an error, and changes nothing, without a canvas group.
    void SetVisible(bool state);
    /// Only stores the values while the line is hidden. `unit` takes the currency's single-unit pictures.
    void Set(ServerData::ECurrency type, int amount, EImageSize imageSize, bool unit);
    void Set(ServerData::EMaterialId item, int amount);

    ServerData::ECurrency CurrencyType() const { return currencyType; }
    ServerData::EMaterialId MaterialId() const { return materialId; }
    int Amount() const { return amountValue; }
    bool IsVisible() const { return isVisible; }
    Platform::RectTransform& RectTransform();

private:
    void SetAmountText(int value);
    void Resize();

    Platform::Ref<Platform::Text> amount;
    Platform::Ref<Platform::RectTransform> amountBg;
    Platform::OptionalRef<Platform::Image> icon;
    Platform::Vec2 padding{0, 0};
    bool useMinSize = false;
    Platform::Vec2 minSize{0, 0};
    /// "x1 500" rather than "1 500".
    bool showX = false;
    bool setIconNativeSize = false;
    COMPONENT(CSpecialOfferRewardVisual, Platform::Component, amount, amountBg, icon, padding, useMinSize, minSize,
              showX, setIconNativeSize)

    Platform::CanvasGroup* canvasGroup = nullptr;
    ServerData::ECurrency currencyType = ServerData::ECurrency::None;
    ServerData::EMaterialId materialId = ServerData::EMaterialId::None;
    int amountValue = 0;
    bool isVisible = false;
};

/// The cover over an offer that the player has not revealed yet. Its text pulses while the tab shows; a tap pays the
/// view reward from where the player tapped, marks the offer seen, tells the server and fades the cover out for good.
class CSpecialOfferOverlay final : public Platform::Component, public Platform::IPointerUpHandler {
public:
    /// The reveal itself (reward, seen mark, request) is the store's; the cover only starts it. Its badge needs the
    /// HUD.
    void Construct(CPlayerDataStoreManager& storeManager, CMainMenu* mainMenu) {
        store = &storeManager;
        hud = mainMenu;
    }

    /// The first call finds the cover's parts and listens to its tap; every call re-targets it and refreshes.
    void Init(ServerData::EProductId offerId);
    /// The card's own active state.
    void SetActive(bool state);
    /// Nothing before `Init` or while the cover fades out.
    void Refresh();
    void OnPointerUp(Platform::PointerEvent& event) override;
    void Dispose();

    /// The offer is still hidden.
    bool IsAvailable() const;
    bool IsFadingOut() const { return fadeOutTween.IsActive(); }
    Platform::RectTransform& ButtonRectTransform() const;
    ServerData::EProductId ProductId() const { return productId; }
    /// What a tap does; the tap itself and the driver call it.
    void OnButtonClick();

    /// Raised as the reveal starts, so that the card starts its own animation.
    OrvelEngine::CEvent<> OnFadeOut;

private:
    void OnDestroy() override;
    void FadeOut();
    void RunTextPulseTween(bool state);
    void SetMarker(bool state);

    Platform::Ref<Platform::RectTransform> textTransform;
    Platform::Ref<Platform::RectTransform> particleStart;
    Platform::OptionalRef<Platform::CanvasGroup> obscuredCG;
    Platform::Ref<Platform::RectTransform> markerHolder;
    COMPONENT(CSpecialOfferOverlay, Platform::Component, textTransform, particleStart, obscuredCG, markerHolder)

    CPlayerDataStoreManager* store = nullptr;
    CMainMenu* hud = nullptr;
    ServerData::EProductId productId = ServerData::EProductId::None;
    bool isActive = false;
    bool inited = false;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Button* button = nullptr;
    CUiMarker* marker = nullptr;
    Platform::Tween fadeOutTween;
    Platform::Sequence textPulse;
};

}  // namespace Brinmoor
