/*
 * Runs the shared behaviour of offer cards: the base handles placement, window tracking, canvas,
 * mask and overlay state, and the money card adds a price and a purchase flow. Init binds a card
 * to its parent menu, after which MovedInWindow turns scroll positions into enter and leave events
 * that go through SetVisible. A money card needs Construct before Init, because Init already reads
 * the store and the pricer. A purchase holds inputLock from the tap until it fails or the refresh
 * after validation has run.
 */
#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"

#include "engine/core/CExtension.h"
#include "engine/core/IMenuPart.h"
#include "engine/render/CScreen.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/model/CSpecialOfferPurchase.h"
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/widgets/CUiSafeArea.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/shop/CProductBase.h"

#include <climits>
#include <stdexcept>

namespace Brinmoor {

using namespace Platform;
using ServerData::EProductId;

DEFINE_COMPONENT(CShopMenuSpecialOfferItemBase)
DEFINE_COMPONENT(CShopMenuSpecialOfferForMoneyItem)

EProductId GuaranteedSpecialOffer() {
    // Without a debug config the answer is None, which IsGuaranteedSpecialOffer treats as no
    // guaranteed offer.
    const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
    return debug ? debug->GuaranteedSpecialOffer : EProductId::None;
}

bool IsGuaranteedSpecialOffer(EProductId id) {
    // The None test comes first because GuaranteedSpecialOffer also returns None when nothing is
    // forced; without it None would match None and count as guaranteed.
    return id != EProductId::None && id == GuaranteedSpecialOffer();
}

// --- card base

RectTransform& CShopMenuSpecialOfferItemBase::GetBuyButtonRectTransform(EProductId) {
    return RectTransform();
}

void CShopMenuSpecialOfferItemBase::Init(CShopMenuSpecialOffersContent& content) {
    canvasGroup = Owner().Get<CanvasGroup>();
    mask = Owner().GetInChildren<RectMask>(Search::IncludeInactive);
    // Set before the overlay and the menu parts are initialised, so Offer and StoreManager already
    // answer if GetId or a part reaches them.
    parentMenu = &content;
    if (overlay) {
        overlay->Init(GetId());
        // The lambda captures this, so OnDestroy has to remove the listener while the card still
        // exists.
        overlay->OnFadeOut.AddListener(this, [this] { OnOverlayFadeOut(); });
    }
    for (OrvelEngine::IMenuPartInit* part :
         Owner().GetAllInChildren<OrvelEngine::IMenuPartInit>(Search::IncludeInactive))
        part->InitMenuPart();
}

void CShopMenuSpecialOfferItemBase::OnDestroy() {
    if (overlay)
        overlay->OnFadeOut.RemoveListenersOf(*this);
    CShopMenuItemBase::OnDestroy();
}

CPlayerDataStoreManager* CShopMenuSpecialOfferItemBase::StoreManager() const {
    // Null until Init has set the menu. Offer then returns null before it asks for GetId, and
    // GetSortingOrder falls back to INT_MAX.
    return parentMenu ? &parentMenu->StoreManager() : nullptr;
}

const CDataSpecialOffer* CShopMenuSpecialOfferItemBase::Offer() const {
    const CPlayerDataStoreManager* store = StoreManager();
    return store ? store->GetSpecialOffer(GetId()) : nullptr;
}

bool CShopMenuSpecialOfferItemBase::ShouldBeInstantiated(const CShopMenuSpecialOffersContent&) const {
    return true;
}

float CShopMenuSpecialOfferItemBase::GetWidth() {
    return RectTransform().Size().x;
}

EProductId CShopMenuSpecialOfferItemBase::GetId() const {
    // A card that sells a product must override this. The base throws instead of returning None,
    // so a card without an id can't have an overlay either, since Init passes GetId to it.
    throw std::logic_error(fmt::format("The offer card '{}' names no product", Owner().name));
}

int CShopMenuSpecialOfferItemBase::GetSortingOrder() const {
    const CDataSpecialOffer* offer = Offer();
    return offer ? offer->SortingOrder : INT_MAX;
}

void CShopMenuSpecialOfferItemBase::EnableCanvas(bool state) {
    if (canvasGroup)
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
}

// Returns whether the card should be visible at all, not whether it is on screen: a card scrolled
// out of the window returns true while its canvas, mask and overlay are off. Both parameters are
// ignored here and are there for overrides.
bool CShopMenuSpecialOfferItemBase::SetVisible(bool, bool) {
    const bool visible = ShouldBeVisible();
    const bool shown = visible && isInWindow;
    // During the fade-in delay AnimateFadeIn keeps the canvas off, so a window or offer change in
    // that time must not switch it on.
    if (!isFadingIn)
        EnableCanvas(shown);
    if (mask)
        mask->SetEnabled(shown);
    if (overlay)
        overlay->SetActive(shown);
    return visible;
}

void CShopMenuSpecialOfferItemBase::SetActive(bool state) {
    if (mask)
        mask->SetEnabled(state && isInWindow);
    if (overlay)
        overlay->SetActive(state);
}

void CShopMenuSpecialOfferItemBase::OnEnteredWindow() {
    // The flag changes before SetVisible, which reads it to decide what is shown.
    isInWindow = true;
    SetVisible(false, false);
}

void CShopMenuSpecialOfferItemBase::OnLeftWindow() {
    isInWindow = false;
    SetVisible(false, false);
}

void CShopMenuSpecialOfferItemBase::SetPlacement(int index, float x, bool animate) {
    positionIndex = index;
    // A move still running would keep pulling the node towards its old target, even after a
    // placement without animation.
    moveTween.Kill();
    moveTween = {};
    Node& node = Owner();
    // x is the card's left edge, while the node sits at its pivot: with x 100, width 400 and pivot
    // 0.5 the target is 300.
    const Vec3 target(x + GetWidth() * RectTransform().Pivot().x, 0, 0);
    if (!animate) {
        node.SetLocalPosition(target);
        return;
    }
    moveTween = Sequence(node).AppendInterval(0.3f).Append(Tweens::MoveLocal(node, target, 0.3f));
    moveTween.OnComplete(Unowned([this] { moveTween = {}; }));
}

void CShopMenuSpecialOfferItemBase::AnimateFadeIn(int index) {
    if (!ShouldBeVisible() || !isInWindow || !canvasGroup)
        return;
    fadeInTween.Kill();
    // Until it has come to rest the card takes no taps: a tap on a card still falling in would buy what the player
    // has not seen yet.
    EnableCanvas(false);
    isFadingIn = true;
    SetVisible(false, false);
    Platform::RectTransform& rect = RectTransform();
    // Cards start one after another, 0.05 s apart by index, so the card at index 3 waits 0.15 s.
    fadeInTween = Sequence(Owner()).AppendInterval(float(index) * 0.05f).AppendCallback(Unowned([this, &rect] {
        // Cleared first so that SetVisible may update the canvas again. That call switches a
        // visible card on, so the canvas is turned off once more for the fade to start from
        // hidden.
        isFadingIn = false;
        SetVisible(false, false);
        EnableCanvas(false);
        // The resting position is read only now, after the delay, then the card is raised by 100
        // and falls back to it in 0.2 s.
        const Vec2 home = rect.AnchoredPosition();
        rect.SetAnchoredPosition(home + Vec2(0, 100));
        Tweens::MoveAnchored(rect, home, 0.2f);
        Tweens::FadeTo(*canvasGroup, 1, 0.2f).OnComplete(Unowned([this] {
            // A card that left the window or its offer while it fell in stays hidden.
            EnableCanvas(ShouldBeVisible() && isInWindow);
            fadeInTween = {};
        }));
    }));
}

void CShopMenuSpecialOfferItemBase::MovedInWindow(const Platform::RectTransform& window) {
    // Only a change of state raises an event, so repeated calls during a scroll don't refresh the
    // card each time.
    const bool inWindow = CalculateIsInWindow(window);
    if (inWindow && !isInWindow)
        OnEnteredWindow();
    else if (!inWindow && isInWindow)
        OnLeftWindow();
}

bool CShopMenuSpecialOfferItemBase::CalculateIsInWindow(const Platform::RectTransform& window) const {
    const Platform::RectTransform& card = Owner().Require<Platform::RectTransform>();
    const float scale = Owner().WorldScale().x;
    const float windowHalf = window.Size().x * scale / 2;
    const float windowX = window.Owner().ToWorld(Vec3(window.GetRect().Center(), 0)).x;
    const float cardHalf = card.Size().x * scale / 2;
    const float cardX = Owner().ToWorld(Vec3(card.GetRect().Center(), 0)).x;
    // The window is widened by the screen's unsafe margins when the menu has a safe area, so a
    // card showing beside it under a notch still counts as inside.
    float leftTolerance = 0;
    float rightTolerance = 0;
    if (parentMenu && parentMenu->SafeArea()) {
        const Rect safe = OrvelEngine::CScreen::SafeArea();
        leftTolerance = safe.position.x * scale;
        rightTolerance = (float(OrvelEngine::CScreen::width()) - (safe.position.x + safe.size.x)) * scale;
    }
    const float low = windowX - windowHalf - leftTolerance;
    const float high = windowX + windowHalf + rightTolerance;
    const float left = cardX - cardHalf;
    const float right = cardX + cardHalf;
    // One edge within the range is enough, limits included. With a range of -500 to 500, a 300
    // wide card centred at 600 spans 450 to 750 and is in; centred at 700 it spans 550 to 850 and
    // is out.
    return (left >= low && left <= high) || (right >= low && right <= high);
}

// --- card for real money

void CShopMenuSpecialOfferForMoneyItem::Construct(CPlayerDataStoreManager& store,
                                                  const ServerData::CInAppPricer& pricer, CBaseGame& game) {
    storeManager = &store;
    inAppPricer = &pricer;
    purchasing = &game.Purchasing();
}

void CShopMenuSpecialOfferForMoneyItem::Init(CShopMenuSpecialOffersContent& content) {
    CShopMenuSpecialOfferItemBase::Init(content);
    buyButton->Clicked.Add(this, [this] { OnBuyButton(); });
    SetPrice();
}

void CShopMenuSpecialOfferForMoneyItem::Dispose() {
    buyButton->Clicked.RemoveAllOf(*this);
}

RectTransform& CShopMenuSpecialOfferForMoneyItem::GetBuyButtonRectTransform(EProductId) {
    // The price label's rectangle stands for the buy button; the base card gives its whole
    // rectangle.
    return RectTransform::Of(price->Owner());
}

void CShopMenuSpecialOfferForMoneyItem::SetPrice() {
    std::string label;
    const EProductId id = GetId();
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(id);
    // A guaranteed offer shows its own product's price even if the player's offer carries an
    // override; otherwise the override decides the price.
    if (IsGuaranteedSpecialOffer(id) || !offer || !offer->OverrideProduct) {
        TryGetStoreProductPriceString(id, *inAppPricer, *purchasing, label);
    } else {
        const std::optional<std::string> storeId = inAppPricer->GetPrice(offer->OverrideProduct->ProductId);
        TryGetStoreProductPriceString(storeId.value_or(std::string()), *purchasing, label);
    }
    price->SetText(label);
}

std::pair<std::optional<CPurchasedProductKey>, ServerData::EInAppPrice>
CShopMenuSpecialOfferForMoneyItem::GetOverrideProduct() const {
    return SpecialOfferPrice(*storeManager, GetId());
}

ServerData::ERewardId CShopMenuSpecialOfferForMoneyItem::GetRewardId() const {
    return SpecialOfferRewardId(*storeManager, GetId());
}

void CShopMenuSpecialOfferForMoneyItem::OnBuyButton() {
    if (inputLock)
        return;
    const EProductId id = GetId();
    const auto* product = ServerData::CConfigStatic::StoreSortiment().GetProduct<ServerData::CProductStore>(id);
    const std::optional<std::string> storeId = product ? inAppPricer->GetPrice(product->priceId) : std::nullopt;
    // A product missing from the sortiment, one without a store id and one the store has no
    // metadata for all end here, before the lock is taken, so the player can tap again.
    if (!storeId || !purchasing->GetProductMetadata(*storeId)) {
        ShowFailedTooltip();
        return;
    }
    // Taken before the purchase starts, so a second tap does nothing and a failure reported at
    // once still finds a lock to release.
    inputLock = true;
    ExpectRewards();
    BuySpecialOffer(*purchasing, *inAppPricer, *storeManager,
                    {.productId = id,
                     .validated = {this,
                                   [this](const ServerData::CValidatePurchaseResponse& response) {
                                       ValidatePurchaseResponseCallback(response);
                                   }},
                     .failed = {this, [this](EPurchaseFailureReason) { inputLock = false; }}});
}

void CShopMenuSpecialOfferForMoneyItem::ValidatePurchaseResponseCallback(
    const ServerData::CValidatePurchaseResponse& response) {
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::ClaimChallenges);
    SettleSpecialOfferPurchase(*storeManager, GetId(), response);
    // An inactive card skips the delay and refreshes at once. Otherwise inputLock stays held
    // through refreshOnBuyDelay, so the card can't be bought again before the menu has refreshed.
    if (!Owner().IsActive()) {
        BuyDelayFinished();
        return;
    }
    buyDelay.Kill();
    buyDelay =
        Sequence(Owner()).AppendInterval(refreshOnBuyDelay).AppendCallback(Unowned([this] { BuyDelayFinished(); }));
}

void CShopMenuSpecialOfferForMoneyItem::BuyDelayFinished() {
    inputLock = false;
    buyDelay.Kill();
    buyDelay = {};
    if (parentMenu)
        parentMenu->SetActive(parentMenu->IsActive);
}

// Only a running delay is cut short. A purchase still awaiting its answer keeps inputLock, and its
// callback finishes without a delay if the card is still inactive.
void CShopMenuSpecialOfferForMoneyItem::OnDisable() {
    // A layout that waited for the card must not wait for its return.
    if (buyDelay.IsActive())
        BuyDelayFinished();
    CShopMenuSpecialOfferItemBase::OnDisable();
}

}  // namespace Brinmoor
