/*
 * Keeps a shown number in step with a currency's amount in the player data. `Init` stores the
 * managers and subscribes `UpdateValue` to the currency's changes. `UpdateValue` then sets the
 * number outright, sends out pictures or starts `AnimateSubtract`, and `OnParticleFinish` closes
 * the gap picture by picture. These paths share `currentValue`, the number reached so far, and
 * `particlesLeft`, the pictures still awaited, and they read the target afresh from the player
 * data.
 */
#include "game/ui/hud/CCurrencyDisplay.h"

#include "engine/core/CExtension.h"
#include "engine/render/CUiSheetParticleModule.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CHudCounterStep.h"
#include "game/ui/hud/HudParticleSource.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CCurrencyDisplay)
DEFINE_COMPONENT(CHardCurrencyDisplay)

using namespace Platform;
using ServerData::ECurrency;

namespace {

EAudioSound ArrivalSound(ECurrency currency) {
    switch (currency) {
    case ECurrency::CommonScrew:
    case ECurrency::UncommonScrew:
    case ECurrency::RareScrew:
    case ECurrency::EpicScrew:
    case ECurrency::LegendaryScrew: return EAudioSound::Screws;
    case ECurrency::SoftKey:
    case ECurrency::HardKey: return EAudioSound::Keys;
    case ECurrency::TransportToken: return EAudioSound::Token;
    default: return EAudioSound::None;
    }
}

}  // namespace

void CCurrencyDisplay::Init(CPlayerDataCurrencyManager& currencyManager, CParticlesManager* particlesManager,
                            CCurrenciesSidebar* currenciesSidebar) {
    canvasGroup = Owner().Get<CanvasGroup>();
    sidebar = currenciesSidebar;
    currencies = &currencyManager;
    particles = particlesManager;
    particleTarget = icon ? icon : Ref<Node>(Owner());
    currencies->OnChangeSpecificOf(type).AddListener(this, &CCurrencyDisplay::UpdateValue);
    if (useParticles)
        Listen(true);
    // `SetValue` is virtual, so a derived counter's version already runs here; whatever it uses
    // must be ready before this `Init` is called.
    SetValue(TargetValue());
    if (shopButton)
        CButtonDebugger::OnClickAddListener(*shopButton, {this, &CCurrencyDisplay::OnButtonClick});
}

void CCurrencyDisplay::OnHidden() {
    isHidden = true;
    if (sidebar)
        sidebar->EnableCurrency(type);
}

void CCurrencyDisplay::OnUnhidden() {
    isHidden = false;
    if (sidebar)
        sidebar->DisableCurrency(type);
}

void CCurrencyDisplay::OnDestroy() {
    // Null when neither `Init` nor `Follow` has run.
    if (currencies != nullptr)
        currencies->OnChangeSpecificOf(type).RemoveListener(this, &CCurrencyDisplay::UpdateValue);
    Listen(false);
    if (shopButton)
        CButtonDebugger::OnClickRemoveListener(*shopButton, {this, &CCurrencyDisplay::OnButtonClick});
}

OrvelEngine::CUiSheetParticleModule* CCurrencyDisplay::ParticleModule() const {
    // Null without a particles manager or with the module type `None`; callers take null as the
    // sign to do without pictures.
    return particles && particlesType != EParticleModule::None ? (*particles)[particlesType] : nullptr;
}

void CCurrencyDisplay::Listen(bool state) {
    OrvelEngine::CUiSheetParticleModule* const module = ParticleModule();
    if (!module)
        return;
    // Removing first keeps a single subscription even when `true` is passed twice in a row; a
    // second one would count each picture twice.
    module->OnParticleFinished.RemoveListenersOf(*this);
    if (state)
        module->OnParticleFinished.AddListener(this, &CCurrencyDisplay::OnParticleFinish);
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

void CCurrencyDisplay::SetParticlesTarget(Ref<Node> target) {
    particleTarget = target ? target : (icon ? icon : Ref<Node>(Owner()));
}

// Switching off with pictures still in the air leaves the listener in place, so they can bring the
// number to its target; `OnParticleFinish` removes it after the last.
void CCurrencyDisplay::EnableParticles(bool state) {
    if (state && !useParticles)
        Listen(true);
    else if (!state && useParticles && particlesLeft == 0)
        Listen(false);
    useParticles = state;
}

void CCurrencyDisplay::UpdateValue(int difference, CParticleSource particleStart) {
    // Earlier gains still in flight, or a count-down, are shown complete at once.
    if (countDown.IsRunning()) {
        // Stopped first, so the routine can't write `currentValue` again. The target already holds
        // this change, so taking the difference off gives the amount before it: counting down from
        // 100 to 60 when 25 come in, the target is 85 and the number goes to 60.
        countDown.Stop();
        SetValue(TargetValue() - difference);
    } else if (particlesLeft > 0) {
        SetValue(TargetValue() - difference);
    }
    auto* const source = SourceRect(particleStart);
    OrvelEngine::CUiSheetParticleModule* const module = ParticleModule();
    if (difference > 0) {
        // Flying pictures need a starting place, a module and an active counter that isn't hidden;
        // if one is missing, or values are being forced, the number jumps instead.
        if (!source || !useParticles || !module || isHidden || !Owner().IsActive() || currencies->ForcingValues()) {
            SetValue(TargetValue());
            return;
        }
        const int count = CParticleAmounts::Convert(difference, particlesType);
        // Added to the pictures already on their way, so both bursts share the remaining distance.
        particlesLeft += count;
        module->Emit(count, 0, source->Owner().Position(), particleTarget);
        particles->ShowPopNumber("+" + CValueFormatter::FormatInt(difference), *source);
    } else if (difference < 0) {
        // The count-down starts from the old number, which `currentValue` still holds here.
        if (!Owner().IsActive() || currencies->ForcingValues())
            SetValue(TargetValue());
        else
            countDown = Start(AnimateSubtract());
    }
}

void CCurrencyDisplay::OnParticleFinish([[maybe_unused]] const OrvelEngine::SParticleModuleData& particle) {
    OrvelEngine::CUiSheetParticleModule* const module = ParticleModule();
    // A forced blend-out drops only the sound and the pulse; the picture is still counted below.
    if (module && !module->BlendOutForced()) {
        if (const EAudioSound sound = ArrivalSound(type); sound != EAudioSound::None)
            if (audio)
                audio->PlayClip(sound);
        // Pictures landing close together share one pulse.
        if (!pulseTween.IsActive())
            pulseTween = Tweens::PunchScale(Owner(), Vec3(0.2f, 0.2f, 0), 0.2f);
    }
    // The check also keeps the divisor above zero. Going from 100 to 110 with three pictures, the
    // number shows 103, 106 and 110: 10 / 3 gives 3, 7 / 2 gives 3 and 4 / 1 gives 4.
    if (particlesLeft > 0) {
        // Each arrival brings its share of what is still to come; the last brings the rest.
        SetValue(currentValue + (TargetValue() - currentValue) / particlesLeft);
        --particlesLeft;
    }
    if (!useParticles && particlesLeft == 0)
        Listen(false);
}

Routine CCurrencyDisplay::AnimateSubtract() {
    // The time grows with the drop up to the cap. With a duration of 1 and a cap of 50, a drop of
    // 10 takes 0.2 seconds, and a drop of 50 or 500 takes one second.
    const int drop = std::min(updateDurationUpperCap, currentValue - TargetValue());
    targetAnimationTime =
        Time::Now() + updateDuration * static_cast<float>(drop) / static_cast<float>(updateDurationUpperCap);
    CHudCounterStep step;
    while (TargetValue() < currentValue && Time::Now() <= targetAnimationTime) {
        const double timeLeft = targetAnimationTime - Time::Now();
        // Written directly rather than through `SetValue`, so a derived `SetValue` doesn't run on
        // these steps but only once the loop is over.
        currentValue += static_cast<int>(step.Eased(TargetValue() - currentValue, Time::Delta(), timeLeft));
        Show(std::max(currentValue, 0));
        co_await NextFrame{};
    }
    // The deadline can pass between two frames with some distance left, and the target can rise
    // meanwhile; this lands on the exact amount either way.
    SetValue(TargetValue());
}

void CHardCurrencyDisplay::UpdateValue(int difference, CParticleSource particleStart) {
    CCurrencyDisplay::UpdateValue(difference, particleStart);
    auto* const source = SourceRect(particleStart);
    OrvelEngine::CUiSheetParticleModule* const splash = Particles() ? (*Particles())[splashParticlesType] : nullptr;
    // The spend is negated to give a positive amount to convert. These pictures aren't added to
    // `particlesLeft`, and they are sent even when the number has jumped.
    if (difference < 0 && source && splash)
        splash->Emit(CParticleAmounts::Convert(-difference, splashParticlesType), 0, source->Owner().Position(),
                     Icon());
}

void CCurrencyDisplay::OnButtonClick() {
    switch (type) {
    case ECurrency::SoftKey:
    case ECurrency::HardKey:
        if (menus)
            menus->Open<SOpenShopForKeys>(type);
        break;
    case ECurrency::HardCurrency:
    case ECurrency::SoftCurrency:
        if (menus)
            menus->Open<SOpenShopForCurrency>(type);
        break;
    default: break;
    }
}

}  // namespace Brinmoor
