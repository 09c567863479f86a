/*
 * Runs the offerwall's card: its visibility, its bonus badge with a countdown, its fade-in and its
 * tap. Init must come after Construct and before the other calls, since it caches the rect and the
 * canvas group that the animation moves. SetActive and the countdown's callback both lead to
 * SetBonus, which reads the window afresh from the remote settings and the server's clock.
 */
#include "game/shop/ui/COfferwallShopItem.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/shop/model/CPlayerDataOfferwall.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "platform/base/NumberFormat.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ERemoteConfigKey;

DEFINE_COMPONENT(COfferwallShopItem)

void COfferwallShopItem::Construct(CPlayerDataOfferwallManager& offerwall, const ServerData::ITimeProvider& clock,
                                   const CRemoteConfigQuenta* remoteConfigQuenta) {
    offerwallManager = &offerwall;
    serverTime = &clock;
    remoteConfig = remoteConfigQuenta;
}

void COfferwallShopItem::Init() {
    rectTransform = &RectTransform::Of(Owner());
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    // The countdown writes its time in two parts and gets SetBonus as a callback, which works out
    // the whole badge again instead of trusting the old target time.
    bonusCountdown->Init(
        [](int64_t left) {
            return OrvelEngine::SOrvelTimeSpan(left, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime();
        },
        {}, {this, &COfferwallShopItem::SetBonus});
    button->Clicked.Add(this, &COfferwallShopItem::OnButton);
}

void COfferwallShopItem::SetActive(bool state) {
    isActive = state;
    // Availability alone decides whether the node is on; the tab's state governs the countdown and
    // the animation.
    Owner().SetActive(offerwallManager->IsAvailable());
    if (state) {
        SetBonus();
        return;
    }
    bonusCountdown->SetEnabled(false);
    // Completing the fade runs its end callback, which puts the card back at its rest position and
    // makes it visible, so the next opening does not start from a half-moved card.
    if (fadeInTween.IsActive())
        fadeInTween.Complete();
}

// The fallback serves both a missing configuration and a missing key.
int COfferwallShopItem::RemoteInt(int key, int fallback) const {
    if (!remoteConfig)
        return fallback;
    const std::optional<CRemoteConfigValue> value = remoteConfig->GetValue(ERemoteConfigKey(key));
    return value ? value->IntValue : fallback;
}

int64_t COfferwallShopItem::BonusTimeLeft() const {
    const int64_t start = RemoteInt(int(ERemoteConfigKey::OfferwallStartdate), 0);
    // The product is taken in 64 bits, as days times 86400 seconds can pass the range of an int.
    // With a start of 1000 and 2 days the end is 173800, so at 173000 there are 800 seconds left.
    // Without settings both ends are 0, and any later time gives -1.
    const int64_t end = start + int64_t(RemoteInt(int(ERemoteConfigKey::OfferwallDurationDays), 0)) * 86400;
    const int64_t now = serverTime->GetTime();
    if (now < start || now > end)
        return -1;
    return end - now;
}

std::string COfferwallShopItem::FormatMultiplier(int multiplierTimes100) {
    // The setting is in hundredths and the pattern keeps at most one decimal: 200 gives "2x".
    return FormatNumber(double(multiplierTimes100) / 100.0, "0.#") + "x";
}

void COfferwallShopItem::SetBonus() {
    // The countdown stops before the window is judged, so it does not run on when the badge gets
    // hidden.
    bonusCountdown->SetEnabled(false);
    const int64_t left = BonusTimeLeft();
    // This covers -1 outside the window and also 0, which BonusTimeLeft returns in the very last
    // second.
    if (left < 1) {
        SetEnableCanvas(*bonusCG, false);
        return;
    }
    SetEnableCanvas(*bonusCG, true);
    bonusMultiplier->SetText(FormatMultiplier(RemoteInt(int(ERemoteConfigKey::OfferwallMultiplier), 100)));
    bonusCountdown->SetTargetTime(serverTime->GetTime() + left);
    bonusCountdown->SetEnabled(true);
}

float COfferwallShopItem::GetWidth() const {
    return RectTransform::Of(Owner()).Size().x;
}

// Cards start one after another by index: the card at index 4 waits 0.1 seconds. A call with show
// set leaves a running fade alone, while one without it jumps to the end.
void COfferwallShopItem::AnimateFadeIn(int index, bool show) {
    if (fadeInTween.IsActive()) {
        if (!show) {
            fadeInTween.Complete();
            fadeInTween = {};
        }
        return;
    }
    if (!show || !Owner().IsActive())
        return;
    // The rest position is read while no fade runs; read in the middle of one, it would take a
    // shifted place as the card's home.
    restPosition = rectTransform->AnchoredPosition();
    SetEnableCanvas(*canvasGroup, false);
    fadeInTween = Sequence(Owner())
                      .AppendInterval(float(index) * 0.025f)
                      .AppendCallback({this,
                                       [this] {
                                           rectTransform->SetAnchoredPosition(restPosition + Vec2(0, 100));
                                           canvasGroup->SetAlpha(0);
                                       }})
                      .Append(Tweens::MoveAnchored(*rectTransform, restPosition, 0.2f))
                      .Join(Tweens::FadeTo(*canvasGroup, 1, 0.2f));
    fadeInTween.OnComplete({this, [this] {
                                rectTransform->SetAnchoredPosition(restPosition);
                                // This gives the card back the state that was switched off before
                                // the delay; the alpha tween by itself covers just the alpha.
                                SetEnableCanvas(*canvasGroup, true);
                                fadeInTween = {};
                            }});
}

void COfferwallShopItem::OnButton() {
    // The platform's service is asked at the moment of the tap, as the wall may have become
    // unavailable since the card was shown.
    const std::shared_ptr<OfferwallService>& wall = Services::Current().offerwall;
    if (wall && wall->IsAvailable())
        wall->Show();
    else
        CUiSimpleTooltip::ShowMain("Shop.Offerwall.NotAvailableTooltip");
}

}  // namespace Brinmoor
