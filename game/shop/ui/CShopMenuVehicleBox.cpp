/*
 * Drives one vehicle or item box of the shop, which can be paid for with keys or with the currency
 * of its `productIdHard`. A single big button serves both: `CanPayWithKeys` decides which price is
 * shown, which product a tap buys and whether the keys badge appears. Opening the box subscribes
 * it to currency changes and then works out visibility and lock from the player's level; closing
 * undoes the subscriptions. A tap does not buy directly but loads the crate opening, which
 * receives callbacks that send the purchase request.
 */
#include "game/shop/ui/CShopMenuVehicleBox.h"

#include "engine/core/CExtension.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CPityGatchaDisplay.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CShopMenuVehicleBox)

CShopMenuVehicleBox::SBoxLevels CShopMenuVehicleBox::LevelsOf(EProductId productIdHard) {
    // The level at which a box appears and the level at which it unlocks are separate: a player
    // who has reached the first but not the second sees the box with its padlock. Products not
    // listed get a default `SBoxLevels`.
    switch (productIdHard) {
        using Sortiment = CConfigStaticStoreSortiment;
    case EProductId::AdvancedVehicleBoxHard:
        return {4, Sortiment::ADVANCED_VEHICLE_BOX_UNLOCK_LEVEL, ECustomPlayerData::AdvancedVehicleBoxUnlockSeen};
    case EProductId::SpecialItemBoxHard:
        return {14, Sortiment::SPECIAL_ITEM_BOX_UNLOCK_LEVEL, ECustomPlayerData::SpecialItemsBoxUnlockSeen};
    case EProductId::PremiumVehicleBox:
        return {4, Sortiment::PREMIUM_VEHICLE_BOX_UNLOCK_LEVEL, ECustomPlayerData::None};
    default: return {};
    }
}

EProductId CShopMenuVehicleBox::HardProductFor(EProductId productIdKeys) {
    switch (productIdKeys) {
    case EProductId::VehicleBoxKeys: return EProductId::VehicleBoxHard;
    case EProductId::AdvancedVehicleBoxKeys: return EProductId::AdvancedVehicleBoxHard;
    case EProductId::SpecialItemBoxKeys: return EProductId::SpecialItemBoxHard;
    // `None` tells `Buy` that there is no second way to pay, which is also the answer for a
    // product that is itself a hard one.
    default: return EProductId::None;
    }
}

SCurrency CShopMenuVehicleBox::PriceOf(EProductId productId) const {
    const auto* product = productId == EProductId::None
                              ? nullptr
                              : CConfigStatic::StoreSortiment().GetProduct<CProductInternalStore>(productId);
    // A box without a keys product, or a product the store does not list, gets a default price
    // instead of a null access.
    return product ? product->price : SCurrency();
}

void CShopMenuVehicleBox::Init() {
    CShopMenuCrateBase::Init();
    if (lockAnim)
        lockAnim->Init();
    if (pityGatchaDisplay)
        pityGatchaDisplay->Init();
    bigButton->Clicked.Add(this, &CShopMenuVehicleBox::OnBigButton);
    SetAppearance();
}

void CShopMenuVehicleBox::SetAppearance() {
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(productIdHard);
    // The product's first reward is taken as the crate to draw; a missing product or an empty
    // reward list gives `None`.
    const ERewardId crate = product && !product->rewards.empty() ? product->rewards.front() : ERewardId::None;
    const bool noRegion =
        crate == ERewardId::SpecialItemBox || CConfigStatic::Rewards().IsRewardWithVariableRegion(crate);
    SetCrateVisual(crate, noRegion ? ERegion::None : HighestUnlockedRegion());
    if (pityGatchaDisplay)
        pityGatchaDisplay->Set(crate);
    moneyPrice->SetPrice(PriceOf(productIdHard));
    // Both are needed: a box may have no keys product, and its layout may have no keys label.
    if (productIdKeys != EProductId::None && keysPrice) {
        const SCurrency keys = PriceOf(productIdKeys);
        keysPrice->SetPrice(keys);
        if (alternativePrice) {
            const FormatArgument amount[] = {keys.Value};
            alternativePrice->SetText(TextOrEmpty("ShopMenu.Vehicles.VehicleBox.AlternativePrice", amount));
        }
    }
}

void CShopMenuVehicleBox::SetActive(bool state) {
    // Registering and subscribing happen only on a real change of state, so repeated calls with
    // the same value do not register the price displays twice.
    const bool was = active;
    CShopMenuCrateBase::SetActive(state);
    if (state && !was) {
        moneyPrice->RegisterRefresh();
        if (keysPrice)
            keysPrice->RegisterRefresh();
        listening.Add(currencies->OnChange, this, &CShopMenuVehicleBox::OnCurrencyChanged);
        // Changes made while the box was closed went unheard, so the buttons are brought up to
        // date by hand.
        OnCurrencyChanged();
        EvaluateVisibility();
        if (isVisible)
            EvaluateLock();
    } else if (!state && was) {
        moneyPrice->UnregisterRefresh();
        if (keysPrice)
            keysPrice->UnregisterRefresh();
        listening.Stop();
    }
    if (pityGatchaDisplay)
        pityGatchaDisplay->SetActive(state);
    // Runs on opening and closing alike, after the state has changed, because `KeysMarkerValue`
    // returns 0 for an inactive box.
    SetKeysMarker();
}

void CShopMenuVehicleBox::Dispose() {
    CShopMenuCrateBase::Dispose();
    bigButton->Clicked.RemoveAllOf(*this);
    OnBuy.RemoveAllListeners();
}

bool CShopMenuVehicleBox::CanPayWithKeys() const {
    if (productIdKeys == EProductId::None || !keysPrice)
        return false;
    const SCurrency keys = PriceOf(productIdKeys);
    // Having exactly the price is enough: at a price of 10 keys, 10 pay and 9 do not.
    return currencies->GetCurrencyAmount(keys.Id, EPlayerDataType::Local) >= keys.Value;
}

bool CShopMenuVehicleBox::IsLocked() const {
    // The unlock level itself is already open; only levels below it are locked.
    return progress->Level() < LevelsOf(productIdHard).unlockLevel;
}

void CShopMenuVehicleBox::OnCurrencyChanged() {
    const bool withKeys = CanPayWithKeys();
    if (keysButtonCG)
        SetEnableCanvas(*keysButtonCG, withKeys);
    // The money button is the exact opposite of the keys button, so the two never show together.
    // The alternative price joins the money button only where keys could have paid but are too
    // few.
    SetEnableCanvas(*moneyButtonCG, !withKeys);
    if (alternativePriceCG)
        SetEnableCanvas(*alternativePriceCG, !withKeys && productIdKeys != EProductId::None);
    // The big button's target graphic follows whichever price button is shown, with the money
    // button as fallback where the layout has no keys button.
    if (withKeys && keysButton)
        bigButton->targetGraphic = keysButton.Get();
    else
        bigButton->targetGraphic = moneyButton.Get();
    SetKeysMarker();
}

void CShopMenuVehicleBox::EvaluateVisibility() {
    isVisible = progress->Level() >= LevelsOf(productIdHard).showLevel;
    // This switches the whole node, not just a canvas. `isVisible` is kept for `SetActive` and
    // `PulseIfShown`, which skip a hidden box.
    Owner().SetActive(isVisible);
}

void CShopMenuVehicleBox::EvaluateLock() {
    const SBoxLevels levels = LevelsOf(productIdHard);
    // `lockedCG` is dereferenced and so must be assigned, whereas the text and the animation are
    // passed as pointers.
    SetLock(IsLocked(), levels.unlockLevel, levels.seenFlag, *lockedCG, lockedText.Get(), lockAnim.Get());
}

int CShopMenuVehicleBox::KeysMarkerValue() const {
    // A box behind its padlock shows no badge over the padlock.
    if (!active || markerHidden || IsLocked() || progress->TutorialState() <= ETutorialState::LevelClaimed)
        return 0;
    return CanPayWithKeys() ? 1 : 0;
}

void CShopMenuVehicleBox::SetKeysMarker() {
    // The premium box has no keys to pay with, so it has no keys badge either.
    if (!mainMenu || !keysMarkerHolder || productIdKeys == EProductId::None)
        return;
    // Hands over a function rather than a number, so the value is worked out from the box's state
    // when the marker asks for it.
    mainMenu->MarkerManager().SetMarker([this] { return KeysMarkerValue(); }, keysMarker, *keysMarkerHolder,
                                        EUiMarkerType::Info, EUiMarkerTextType::ExclamationMark, true);
}

// Keeps the badge away during the delay before the box fades in; `OnFadeInDelayEnd` must follow,
// or the badge stays hidden.
void CShopMenuVehicleBox::OnFadeInDelayStart() {
    markerHidden = true;
    SetKeysMarker();
}

void CShopMenuVehicleBox::OnFadeInDelayEnd() {
    markerHidden = false;
    SetKeysMarker();
}

bool CShopMenuVehicleBox::PulseIfShown() {
    // The return value tells the caller whether this box took the pulse and the arrow; a hidden or
    // locked box does neither.
    if (!isVisible || IsLocked())
        return false;
    DoPulse();
    ShowHintArrow();
    return true;
}

RectTransform& CShopMenuVehicleBox::KeysButtonTransform() {
    // Without a keys button the box's own rectangle stands in, so the caller always gets something
    // to point at.
    return keysButton ? RectTransform::Of(keysButton->Owner()) : RectTransform();
}

void CShopMenuVehicleBox::OnBigButton() {
    // A tap on a locked box ends at the tooltip and never reaches `Buy`, so `OnBuy` is not raised.
    if (IsLocked()) {
        ShowLockedTooltip(LevelsOf(productIdHard).unlockLevel);
        return;
    }
    ShopUi::PlayClick();
    // Asked afresh at the tap; keys go first whenever they cover the price.
    Buy(CanPayWithKeys() ? productIdKeys : productIdHard);
}

void CShopMenuVehicleBox::Buy(EProductId productId) {
    // Raised before the product is looked up, so listeners hear of the attempt even when the
    // method then returns without opening anything.
    OnBuy.Invoke();
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(productId);
    if (!product || product->rewards.empty())
        return;
    const ERewardId reward = product->rewards.front();
    const ERegion region = HighestUnlockedRegion();
    // `SpecialItemBoxKeys` is left out on purpose of this test, so opening that box does not move
    // the reminder's time.
    const bool softKeys = productId == EProductId::VehicleBoxKeys || productId == EProductId::AdvancedVehicleBoxKeys;
    auto data = std::make_shared<CGameModeDataCrateOpening>(
        reward, region, PriceOf(productId),
        Callback<ERegion>{this,
                          [this, productId, softKeys](ERegion chosen) {
                              // The box's reminder waits from the last box opened with silver keys.
                              if (softKeys && game)
                                  game->MiscLocalSave().LastBoxNotificationTime = store->ServerNow();
                              // The request goes out only when the crate opening calls back, with
                              // the region it passes in, which need not be the one given above.
                              RequestServerProduct(productId, chosen, false);
                          }},
        false, false);
    // A purchase with keys also carries a request at the matching hard price, such as
    // `VehicleBoxHard` for `VehicleBoxKeys`. A purchase that already uses the hard product maps to
    // `None` and gets no such request.
    if (const EProductId hard = HardProductFor(productId); hard != EProductId::None)
        data->SetHardCurrencyRequest(std::make_shared<CCrateOpeningRequestHardCurrency>(
            reward, region, PriceOf(hard),
            Callback<ERegion>{this, [this, hard](ERegion chosen) { RequestServerProduct(hard, chosen, false); }}));
    // `data` is moved away here, so everything it should carry has to be set before this call.
    LoadCrateOpening(std::move(data));
}

}  // namespace Brinmoor
