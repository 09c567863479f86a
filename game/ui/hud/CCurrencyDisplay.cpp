#include "game/ui/hud/CCurrencyDisplay.h"

#include "engine/core/CExtension.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/ui/hud/CHudCounterStep.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CCurrencyDisplay)

using ServerData::ECurrency;

void CCurrencyDisplay::Init(CPlayerDataCurrencyManager& currencyManager) {
    currencies = &currencyManager;
    canvasGroup = Owner().Get<Platform::CanvasGroup>();
    currencies->OnChangeSpecificOf(type).AddListener(this, &CCurrencyDisplay::UpdateValue);
    // TODO(hud): the reward pictures that fly into the counter come with the pop-up icons.
    SetValue(TargetValue());
}

void CCurrencyDisplay::OnDestroy() {
    if (currencies != nullptr)
        currencies->OnChangeSpecificOf(type).RemoveListener(this, &CCurrencyDisplay::UpdateValue);
}

int CCurrencyDisplay::TargetValue() const {
    return currencies->GetCurrencyAmount(type, EPlayerDataType::Local);
}

void CCurrencyDisplay::SetValue(int value) {
    currentValue = value;
    Show(value);
}

void CCurrencyDisplay::Show(int value) {
    const std::string shown = CValueFormatter::FormatInt(value);
    if (text->GetText() != shown)
        text->SetText(shown);
}

void CCurrencyDisplay::SetVisible(bool state) {
    if (canvasGroup)
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
}

void CCurrencyDisplay::UpdateValue(int difference, CParticleSource particleStart) {
    if (countDown.IsRunning()) {
        countDown.Stop();
        SetValue(TargetValue() - difference);
    }
    [[maybe_unused]] const bool shownAtOnce =
        isHidden || !particleStart || !Owner().IsActive() || currencies->ForcingValues();
    if (difference > 0) {
        // TODO(hud): unless `shownAtOnce`, the gain flies in from `particleStart` once the pop-up icons are in.
        SetValue(TargetValue());
    } else if (difference < 0) {
        if (!Owner().IsActive() || currencies->ForcingValues())
            SetValue(TargetValue());
        else
            countDown = Start(AnimateSubtract());
    }
}

Platform::Routine CCurrencyDisplay::AnimateSubtract() {
    const int drop = std::min(updateDurationUpperCap, currentValue - TargetValue());
    targetAnimationTime =
        Platform::Time::Now() + updateDuration * static_cast<float>(drop) / static_cast<float>(updateDurationUpperCap);
    CHudCounterStep step;
    while (TargetValue() < currentValue && Platform::Time::Now() <= targetAnimationTime) {
        const double timeLeft = targetAnimationTime - Platform::Time::Now();
        currentValue += static_cast<int>(step.Eased(TargetValue() - currentValue, Platform::Time::Delta(), timeLeft));
        Show(std::max(currentValue, 0));
        co_await Platform::NextFrame{};
    }
    SetValue(TargetValue());
}

void CCurrencyDisplay::OnButtonClick() {
    switch (type) {
    case ECurrency::SoftKey:
    case ECurrency::HardKey:
    case ECurrency::HardCurrency:
    case ECurrency::SoftCurrency: NotBuiltYet("shop menu"); break;
    default: break;
    }
}

}  // namespace Brinmoor
