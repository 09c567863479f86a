/*
 * Draws a reward line whose background stretches to fit its amount, and runs the cover that hides
 * an offer until it is tapped. A reward line needs `Init` and then `SetVisible(true)` before a
 * currency `Set` draws anything, because a hidden line only records its values. The cover works
 * out its look in `Refresh`, from the store's revealed state and the card's active flag. A tap
 * asks the store for the reveal and starts `FadeOut`; `Refresh` then does nothing until the fade
 * has ended and calls it once more to settle the final state.
 */
#include "game/shop/ui/CSpecialOfferWidgets.h"

#include "engine/base/CDebug.h"
#include "engine/core/CExtension.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CResources.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::ECurrency;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CSpecialOfferRewardVisual)
DEFINE_COMPONENT(CSpecialOfferOverlay)

// --- reward line

void CSpecialOfferRewardVisual::Init() {
    canvasGroup = Owner().Get<CanvasGroup>();
}

RectTransform& CSpecialOfferRewardVisual::RectTransform() {
    return RectTransform::Of(Owner());
}

void CSpecialOfferRewardVisual::SetVisible(bool state) {
    if (!canvasGroup) {
        const Node* root = &Owner();
        while (root->Parent())
            root = root->Parent();
        OrvelEngine::CDebug::LogError(
            fmt::format("The reward visual '{}' under '{}' has no canvas group", Owner().name, root->name),
            OrvelEngine::ELogCategory::None);
        return;
    }
    isVisible = state;
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
}

// Storing a currency clears the material, and the other overload does the reverse, so a reader
// never finds both kinds set on one line.
void CSpecialOfferRewardVisual::Set(ECurrency type, int value, EImageSize imageSize, bool unit) {
    currencyType = type;
    materialId = EMaterialId::None;
    amountValue = value;
    // Showing the line later does not draw the stored values, since `SetVisible` touches only the
    // canvas group. Callers show the line first and call `Set` after that.
    if (!isVisible)
        return;
    SetAmountText(value);
    if (!icon)
        return;
    CResources* resources = CResources::Instance();
    const std::shared_ptr<CConfigCurrency> config = resources ? resources->Currencies().GetConfig(type) : nullptr;
    // A missing config puts in a null sprite, so a reused line does not keep the picture of its
    // previous reward.
    icon->SetSprite(config
                        ? CImageData::GetImageFromBundleLink(unit ? config->UnitImages() : config->Images(), imageSize)
                        : nullptr);
    if (setIconNativeSize)
        icon->SetNativeSize();
}

void CSpecialOfferRewardVisual::Set(EMaterialId item, int value) {
    currencyType = ECurrency::None;
    materialId = item;
    amountValue = value;
    SetAmountText(value);
    if (!icon)
        return;
    CResources* resources = CResources::Instance();
    const std::shared_ptr<CConfigMaterial> config =
        resources && item != EMaterialId::None ? resources->Materials().GetConfig(item) : nullptr;
    icon->SetSprite(config ? CImageData::GetBestImage(config->MaterialImage(), EImageSize::L_or_Xl) : nullptr);
}

void CSpecialOfferRewardVisual::SetAmountText(int value) {
    amount->SetText((showX ? "x" : "") + CValueFormatter::FormatInt(value));
    Resize();
}

void CSpecialOfferRewardVisual::Resize() {
    float width = amount->PreferredSize().x;
    // The minimum applies to the text before the padding is added: a text 40 wide with a minimum
    // of 60 and a padding of 10 gives a background of 70.
    if (useMinSize)
        width = std::max(width, minSize.x);
    amountBg->SetSize(0, width + padding.x);
}

// --- reveal cover

void CSpecialOfferOverlay::Init(ServerData::EProductId offerId) {
    // Only the first call subscribes to the button. A card that is re-targeted to another offer
    // would otherwise handle one tap several times.
    if (!std::exchange(inited, true)) {
        canvasGroup = &Owner().Require<CanvasGroup>();
        button = &Owner().Require<Button>();
        button->Clicked.Add(this, &CSpecialOfferOverlay::OnButtonClick);
    }
    productId = offerId;
    Refresh();
}

void CSpecialOfferOverlay::SetActive(bool state) {
    isActive = state;
    Refresh();
}

bool CSpecialOfferOverlay::IsAvailable() const {
    // A missing store counts as not available, so code past this check can use `store` without a
    // test of its own.
    return store && productId != ServerData::EProductId::None && !store->IsSpecialOfferRevealed(productId);
}

RectTransform& CSpecialOfferOverlay::ButtonRectTransform() const {
    return RectTransform::Of(button ? button->Owner() : Owner());
}

void CSpecialOfferOverlay::Refresh() {
    // Before `Init` there is no canvas group to switch. During the fade the offer already counts
    // as revealed, and switching the cover here would cut the animation short.
    if (!inited || IsFadingOut())
        return;
    const bool available = IsAvailable();
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, available);
    if (obscuredCG)
        OrvelEngine::CExtension::SetEnableCanvas(*obscuredCG, !available);
    RunTextPulseTween(isActive && available);
    SetMarker(isActive && available);
}

void CSpecialOfferOverlay::SetMarker(bool state) {
    // Without a marker there is nothing to take down, so switching off is passed on only once one
    // exists.
    if (!hud || (!state && !marker))
        return;
    hud->MarkerManager().SetMarker([state] { return state ? 1 : 0; }, marker, markerHolder->Owner(),
                                   EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark, true);
}

void CSpecialOfferOverlay::OnPointerUp(PointerEvent& event) {
    // The reward flies from where the player let go, also at the very edge of the card.
    particleStart->Owner().SetPosition(event.worldPosition);
}

void CSpecialOfferOverlay::OnButtonClick() {
    if (!IsAvailable() || IsFadingOut())
        return;
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::ClaimChallenges);
    store->RevealSpecialOffer(productId, Ref<Tracked>(particleStart.Get()));
    FadeOut();
}

void CSpecialOfferOverlay::FadeOut() {
    OnFadeOut.Invoke();
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    // The offer's content is switched on at the start of the fade, so that it shows through while
    // the cover grows transparent.
    if (obscuredCG)
        OrvelEngine::CExtension::SetEnableCanvas(*obscuredCG, true);
    RunTextPulseTween(false);
    SetMarker(false);
    fadeOutTween = Tweens::FadeTo(*canvasGroup, 0, 0.2f).OnComplete(Unowned([this] {
        // The handle is cleared first because `Refresh` returns early while `IsFadingOut` holds.
        fadeOutTween = {};
        Refresh();
    }));
}

void CSpecialOfferOverlay::RunTextPulseTween(bool state) {
    Node& text = textTransform->Owner();
    // `Refresh` can ask for the pulse repeatedly; a running one is left alone instead of being
    // restarted or doubled.
    if (state && textPulse.IsDone()) {
        const Punch still{.vibrato = 0, .elasticity = 0};
        // One round takes two seconds: two punches of half a second each, then a pause of one
        // second.
        textPulse = Sequence(text)
                        .Append(Tweens::PunchScale(text, Vec3(0.1f, 0.1f, 0), 0.5f, still))
                        .Append(Tweens::PunchScale(text, Vec3(0.1f, 0.1f, 0), 0.5f, still))
                        .AppendInterval(1);
        textPulse.SetLoops(forever);
    } else if (!state && textPulse.IsActive()) {
        textPulse.Complete();
        textPulse.Kill();
        textPulse = {};
        // The pulse can be stopped in the middle of a punch, so the scale is put back by hand.
        text.SetLocalScale(Vec3(1));
    }
}

void CSpecialOfferOverlay::Dispose() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
    OnFadeOut.RemoveAllListeners();
}

void CSpecialOfferOverlay::OnDestroy() {
    Dispose();
    if (marker)
        marker->Recycle();
    marker = nullptr;
}

}  // namespace Brinmoor
