/*
 * Builds the two screw box cards and sends their claims. For the free box, store, advert, level
 * and scene events all lead to SetAppearance, which reads the store's state and redraws the card
 * whole, so no listener has to know what changed. A click takes the same state to choose a
 * tooltip, an advert claim or a free claim. A claim only loads the crate opening; the product is
 * requested in the callback that brings back the chosen region, and the store's state moves on
 * there too. The big box is simpler: its crate and price come from the static product, and it is
 * redrawn on activation and on a change of the seen level.
 */
#include "game/shop/ui/CShopMenuScrewBoxes.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/IGameScenes.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CShopMenuScrewBox)
DEFINE_COMPONENT(CShopMenuScrewBoxBig)

namespace {

// Added to the preferred width of the words: words 130 wide give a button 200 wide.
constexpr float buttonPadding = 70;

/// The crate of a screw box's claim for an advert, by the remote variant.
ERewardId AdvertCrate(bool bigVariant) {
    return bigVariant ? ERewardId::AdvancedScrewBox : ERewardId::ScrewBox;
}

// Has to stay paired with AdvertCrate: both take the same flag, so the crate that is opened
// matches the product that is requested.
EProductId AdvertProduct(bool bigVariant) {
    return bigVariant ? EProductId::ScrewBox2 : EProductId::ScrewBox;
}

}  // namespace

// --- the free screw box

void CShopMenuScrewBox::Construct(CPlayerDataAdsManager& adsDataManager, const ITimeProvider& clock,
                                  CAdsManagerFacade* adsManager, ISceneLoader* sceneLoader) {
    // The objects are not owned and have to outlive the card. The adverts facade and the scene
    // loader may be null; SetActive then leaves out their listeners.
    adsData = &adsDataManager;
    serverTime = &clock;
    ads = adsManager;
    scenes = sceneLoader;
}

void CShopMenuScrewBox::Init() {
    CShopMenuCrateBase::Init();
    if (lockAnim)
        lockAnim->Init();
    // The first callback turns the seconds left into a two-part time. The last one moves the store
    // on from the cooldown and redraws the card.
    countdown->Init(
        [](int64_t secondsLeft) {
            return OrvelEngine::SOrvelTimeSpan(secondsLeft, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts)
                .GetTime();
        },
        {}, {this, [this] {
                 store->RefreshScrewBoxCooldown();
                 SetAppearance();
             }});
    btn->Clicked.Add(this, &CShopMenuScrewBox::OnButton);
}

void CShopMenuScrewBox::Dispose() {
    // The click goes first, then SetActive(false) stops the listeners, countdown, marker and
    // pulse, and the base is disposed of after that. For a card that was already inactive
    // SetActive does none of this, so the tween is killed once more at the end.
    btn->Clicked.RemoveAllOf(*this);
    SetActive(false);
    CShopMenuCrateBase::Dispose();
    btnTween.Kill();
}

// Level 4 is locked, level 5 is open.
bool CShopMenuScrewBox::IsLocked() const {
    return progress->Level() < unlockLevel;
}

bool CShopMenuScrewBox::IsBigBoxVariant() const {
    return store->IsBigScrewBoxVariant();
}

// No record for the crate opening's adverts counts as none left. Usability is judged by the
// server's clock, not the device's.
bool CShopMenuScrewBox::IsAdUsable() const {
    const CRemainingAds* record = adsData->Get(EAdType::CrateOpening);
    return record && record->IsUsable(serverTime->GetTime());
}

void CShopMenuScrewBox::SetActive(bool state) {
    // Read before the base call changes the flag. The comparison makes a repeated SetActive(true)
    // harmless: without it the listeners would be added twice and the card redrawn twice for one
    // event.
    const bool was = active;
    CShopMenuCrateBase::SetActive(state);
    if (state && !was) {
        const auto rebuild = [this] { SetAppearance(); };
        listening.Add(store->OnScrewBoxStateChanged, this, rebuild);
        if (ads)
            listening.Add(ads->OnAdReady, this, [this](const auto&) { SetAppearance(); });
        listening.Add(adsData->OnAdsChange, this, rebuild);
        listening.Add(progress->OnSeenLevelChanged, this, [this](int) { SetAppearance(); });
        if (scenes)
            listening.Add(scenes->OnLoadingDone(), this,
                          [this](EGameMode mode, ServerData::EContinent) { OnLoadingDone(mode); });
        SetAppearance();
    } else if (!state && was) {
        // SetMarker comes after the flag has dropped, so MarkerValue gives 0 and the marker goes
        // out with the card.
        listening.Stop();
        countdown->SetEnabled(false);
        SetMarker();
        SetIdle(false);
    }
}

// Makes up for a redraw that SetAppearance put off while the card's node was inactive. The vehicle
// and crate opening modes are passed over and the flag stays set, so the redraw waits for the next
// mode that finishes loading.
void CShopMenuScrewBox::OnLoadingDone(EGameMode mode) {
    if (refreshScheduled && active && mode != EGameMode::VehicleLive && mode != EGameMode::CrateOpening) {
        refreshScheduled = false;
        SetAppearance();
    }
}

// Grey means that a click can't claim now: the cooldown runs, or it is the advert's turn with no
// usable advert. The free state is not grey, and the level lock is shown by the padlock instead.
bool CShopMenuScrewBox::IsGrey(EScrewBoxState state) const {
    return state == EScrewBoxState::OnCooldown || (state == EScrewBoxState::ForAd && !IsAdUsable());
}

void CShopMenuScrewBox::SetAppearance() {
    // Comes before the early returns, so the store's cooldown is brought up to date even when the
    // card itself is not redrawn.
    store->RefreshScrewBoxCooldown();
    if (!active)
        return;
    // The card can be active in the shop while its node is switched off. The redraw is then only
    // noted, and OnLoadingDone carries it out.
    if (!Owner().IsActive()) {
        refreshScheduled = true;
        return;
    }
    const EScrewBoxState state = store->ScrewBoxState().LocalValue;
    // The big variant belongs to the advert's turn alone. In the free and cooldown states the
    // title and crate stay those of the plain box, whatever the variant says.
    const bool big = state == EScrewBoxState::ForAd && IsBigBoxVariant();
    title->SetText(TextOrEmpty(big ? "ShopMenu.Vehicles.BigScrewBox" : "ShopMenu.Vehicles.ScrewBox", {}));
    SetEnableCanvas(*freeCG, state == EScrewBoxState::Free);
    SetEnableCanvas(*adCG, state == EScrewBoxState::ForAd);
    SetEnableCanvas(*countdownCG, state == EScrewBoxState::OnCooldown);

    if (state == EScrewBoxState::OnCooldown) {
        countdown->SetTargetTime(store->NextAvailableScrewBoxTime().LocalValue);
        countdown->SetEnabled(true);
    } else {
        countdown->SetEnabled(false);
    }
    // The button fits the words of its state; with no state known it keeps its width.
    const Text* words = state == EScrewBoxState::Free         ? freeText.Get()
                        : state == EScrewBoxState::ForAd      ? forAdText.Get()
                        : state == EScrewBoxState::OnCooldown ? getFreeText.Get()
                                                              : nullptr;
    if (words) {
        Platform::RectTransform& button = RectTransform::Of(btn->Owner());
        // Only the width follows the words; the height is written back as it was.
        button.SetSizeDelta(Vec2(words->PreferredSize().x + buttonPadding, button.SizeDelta().y));
    }
    const bool grey = IsGrey(state);
    // The whole button greys, its lip and icon with its face.
    for (Image* image : btn->Owner().GetAllInChildren<Image>(Search::IncludeInactive))
        image->SetMaterial(grey ? UiMaterials::Grey() : nullptr);
    // Set separately from the button's children, so the face greys wherever it lies in the tree. A
    // null material gives the image its normal look back.
    btnImage->SetMaterial(grey ? UiMaterials::Grey() : nullptr);
    // The pulse rests during the fade-in, and OnFadeInDelayEnd starts it afterwards.
    SetIdle(!grey && !IsFadingIn());

    SetCrateVisual(big ? ERewardId::AdvancedScrewBox : ERewardId::ScrewBox, ERegion::None);
    SetLock(IsLocked(), unlockLevel, ECustomPlayerData::ScrewBoxUnlockSeen, *lockedCG, lockedText.Get(),
            lockAnim.Get());
    SetMarker();
}

void CShopMenuScrewBox::SetIdle(bool state) {
    // The tween itself is the state. SetAppearance calls this on each redraw, and without the
    // check the pulse would start again from the beginning every time.
    if (state == btnTween.IsActive())
        return;
    Node& image = btnImage->Owner();
    if (!state) {
        btnTween.Kill();
        // Killing the tween leaves the scale wherever it was, say 1.03, so it is put back to 1 by
        // hand.
        image.SetLocalScale(Vec3(1));
        return;
    }
    btnTween = Tweens::Scale(image, Vec3(1.05f, 1.05f, 1), 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, Loop::YoYo);
}

// Gives 1 or 0. A free crate gives 1; the advert's turn gives 1 only if the store wants a badge
// for adverts; the cooldown gives 0. An inactive or locked card, or one waiting to fade in, gives
// 0 before the store is asked.
int CShopMenuScrewBox::MarkerValue() const {
    if (!active || markerHidden || IsLocked())
        return 0;
    const EScrewBoxState state = store->ScrewBoxState().LocalValue;
    return state == EScrewBoxState::Free || (state == EScrewBoxState::ForAd && store->ScrewBoxBadgeForAd()) ? 1 : 0;
}

void CShopMenuScrewBox::SetMarker() {
    // Without a main menu or a holder there is nowhere to put a marker and the call does nothing.
    // The value goes in as a function, so MarkerValue remains the one place that decides it.
    if (mainMenu && markerHolder)
        mainMenu->MarkerManager().SetMarker([this] { return MarkerValue(); }, marker, *markerHolder,
                                            EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark, true);
}

void CShopMenuScrewBox::OnFadeInDelayStart() {
    // The flag has to be set before SetMarker, which reads it through MarkerValue.
    markerHidden = true;
    SetMarker();
    SetIdle(false);
}

void CShopMenuScrewBox::OnFadeInDelayEnd() {
    markerHidden = false;
    SetMarker();
    SetIdle(active && !IsGrey(store->ScrewBoxState().LocalValue));
}

void CShopMenuScrewBox::OnButton() {
    // The lock comes before the state: a locked box explains its level even while a crate is free
    // or the cooldown runs.
    if (IsLocked()) {
        ShowLockedTooltip(unlockLevel);
        return;
    }
    switch (store->ScrewBoxState().LocalValue) {
    case EScrewBoxState::OnCooldown:
        CUiSimpleTooltip::ShowMain("ShopMenu.Vehicles.ScrewBox.NotReady");
        ShopUi::PlayFailedClick();
        break;
    case EScrewBoxState::ForAd: ClaimForAd(); break;
    case EScrewBoxState::Free: ClaimFree(); break;
    default: break;
    }
}

// Makes neither the level check nor the state check of OnButton, so the caller has to pick the
// turn that is due.
void CShopMenuScrewBox::Claim(bool forAd) {
    if (forAd)
        ClaimForAd();
    else
        ClaimFree();
}

void CShopMenuScrewBox::ClaimForAd() {
    if (!IsAdUsable()) {
        CUiSimpleTooltip::ShowMain("Ads.Depleted");
        return;
    }
    ShopUi::PlayClick();
    // Read once and captured, so the crate on show and the product requested later agree even if
    // the variant changes during the opening.
    const bool big = IsBigBoxVariant();
    LoadCrateOpening(std::make_shared<CGameModeDataCrateOpening>(
        AdvertCrate(big), HighestUnlockedRegion(), SCurrency(),
        Callback<ERegion>{this, [this, big](ERegion region) { RequestAdvertCrate(big, region); }}, true, true));
}

// Both advert paths end here, the advert's own claim and the second half of the free claim. The
// region is the one handed back by the opening.
void CShopMenuScrewBox::RequestAdvertCrate(bool big, ERegion region) {
    // The advert has paid out: the purchase for it counts the advert's use, as the server does.
    RequestServerProduct(AdvertProduct(big), region, true);
    store->UpdateServerScrewBox(true);
}

void CShopMenuScrewBox::ClaimFree() {
    ShopUi::PlayClick();
    const bool big = IsBigBoxVariant();
    const ERegion region = HighestUnlockedRegion();
    // Two requests in playing order, each with its own callback, so each sends its own product and
    // moves the store on by itself. The free one is the plain box in both variants; `big` affects
    // the advert's crate alone.
    CGameModeDataCrateOpening::CRequests requests{
        std::make_shared<CCrateOpeningRequest>(ERewardId::ScrewBox, SCurrency(),
                                               Callback<ERegion>{this,
                                                                 [this](ERegion chosen) {
                                                                     RequestServerProduct(EProductId::ScrewBox, chosen,
                                                                                          false);
                                                                     store->UpdateServerScrewBox(false);
                                                                 }},
                                               false),
        // The advert box follows the free one at once.
        std::make_shared<CCrateOpeningRequest>(
            AdvertCrate(big), SCurrency(),
            Callback<ERegion>{this, [this, big](ERegion chosen) { RequestAdvertCrate(big, chosen); }}, true)};
    LoadCrateOpening(std::make_shared<CGameModeDataCrateOpening>(region, std::move(requests), false));
}

// --- the big screw box

void CShopMenuScrewBoxBig::Init() {
    CShopMenuCrateBase::Init();
    if (lockAnim)
        lockAnim->Init();
    moneyButton->Clicked.Add(this, &CShopMenuScrewBoxBig::OnMoneyButton);
}

void CShopMenuScrewBoxBig::Dispose() {
    // The same order as for the free box: no more clicks, then deactivation, then the base.
    moneyButton->Clicked.RemoveAllOf(*this);
    SetActive(false);
    CShopMenuCrateBase::Dispose();
}

bool CShopMenuScrewBoxBig::IsLocked() const {
    return progress->Level() < unlockLevel;
}

void CShopMenuScrewBoxBig::SetActive(bool state) {
    const bool was = active;
    CShopMenuCrateBase::SetActive(state);
    if (state && !was) {
        listening.Add(progress->OnSeenLevelChanged, this, [this](int) { SetAppearance(); });
        // Registered on activation and unregistered on deactivation. The comparison with `was`
        // keeps the two calls in pairs.
        moneyPrice->RegisterRefresh();
        SetAppearance();
    } else if (!state && was) {
        listening.Stop();
        moneyPrice->UnregisterRefresh();
    }
}

void CShopMenuScrewBoxBig::SetAppearance() {
    if (!active)
        return;
    const auto* product =
        CConfigStatic::StoreSortiment().GetProduct<CProductInternalStore>(EProductId::AdvancedScrewBox);
    // The product's first reward names the crate, and the advanced box stands in when the product
    // is missing or has no rewards. Without a product the price keeps what it showed before.
    SetCrateVisual(product && !product->rewards.empty() ? product->rewards.front() : ERewardId::AdvancedScrewBox,
                   ERegion::None);
    if (product)
        moneyPrice->SetPrice(product->price);
    SetLock(IsLocked(), unlockLevel, ECustomPlayerData::ScrewBoxUnlockSeen, *lockedCG, lockedText.Get(),
            lockAnim.Get());
}

void CShopMenuScrewBoxBig::OnMoneyButton() {
    if (IsLocked()) {
        ShowLockedTooltip(unlockLevel);
        return;
    }
    const auto* product =
        CConfigStatic::StoreSortiment().GetProduct<CProductInternalStore>(EProductId::AdvancedScrewBox);
    // With no product or no reward there is nothing to open, so the click ends without sound or
    // scene.
    if (!product || product->rewards.empty())
        return;
    ShopUi::PlayClick();
    // The opening gets the price and the crate. The product is requested only once the region
    // comes back, so leaving before the callback requests nothing from here.
    LoadCrateOpening(std::make_shared<CGameModeDataCrateOpening>(
        product->rewards.front(), HighestUnlockedRegion(), product->price,
        Callback<ERegion>{
            this, [this](ERegion region) { RequestServerProduct(EProductId::AdvancedScrewBox, region, false); }},
        false, false));
}

}  // namespace Brinmoor
