/// The counter of one currency on the HUD. A gain flies in as pictures from where it came from, and the number counts
/// up as they arrive; it counts down smoothly after a spend, jumps when the server forces values, and opens the shop
/// when tapped. Until its HUD group has slid in the first time it counts as hidden, and a gain is shown at once.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Currencies.h"

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CUiSheetParticleModule;
struct SParticleModuleData;
}  // namespace OrvelEngine

namespace Brinmoor {

class CAudioController;
class CCurrenciesSidebar;
class CMenuManagerGlobal;
class CParticlesManager;

class CCurrencyDisplay : public Platform::Component, public CMainMenuButtonsLayout::IHidableMenuButton {
public:
    /// Without the audio controller the arrivals are silent; without the global menus a tap opens nothing.
    void Construct(CAudioController* audioController, CMenuManagerGlobal* menuManagerGlobal) {
        audio = audioController;
        menus = menuManagerGlobal;
    }
    /// Without the particles, gains are shown at once; without the side bar, nothing else shows them while the
    /// counter's group is out.
    virtual void Init(CPlayerDataCurrencyManager& currencyManager, CParticlesManager* particlesManager = nullptr,
                      CCurrenciesSidebar* currenciesSidebar = nullptr);

    ServerData::ECurrency Type() const { return type; }
    int CurrentValue() const { return currentValue; }
    virtual void SetValue(int value);
    /// The listener of the currency's change: `difference` has already reached the player data.
    virtual void UpdateValue(int difference, CParticleSource particleStart);
    /// Shows or hides its canvas group, when it has one.
    void SetVisible(bool state);
    /// Where the pictures fly to; none for the icon.
    void SetParticlesTarget(Platform::Ref<Platform::Node> target);
    void EnableParticles(bool state);
    int ParticlesLeft() const { return particlesLeft; }

    /// While its group is out, the side bar shows this currency's gains.
    void OnHidden() override;
    void OnUnhidden() override;
    bool IsHidden() const { return isHidden; }
    virtual void OnButtonClick();

protected:
    void OnDestroy() override;
    int TargetValue() const;
    /// For a counter whose owner chooses its currency: the amounts are read from `currencyManager` and the counter
    /// stands for `currency`, without the start-up of `Init`. The owner subscribes the counter itself.
    void Follow(CPlayerDataCurrencyManager& currencyManager, ServerData::ECurrency currency) {
        currencies = &currencyManager;
        type = currency;
    }

    /// For a counter whose owner names its currency before `Init`: the currency and the particles of its gains.
    void SetCurrency(ServerData::ECurrency currency, EParticleModule particles) {
        type = currency;
        particlesType = particles;
    }

    /// For a counter that shows its value its own way: keeps the value without writing the text.
    void KeepValue(int value) { currentValue = value; }
    Platform::Text& ValueText() const { return *text; }
    OrvelEngine::CUiSheetParticleModule* ParticleModule() const;
    CParticlesManager* Particles() const { return particles; }
    /// The counter's own icon, whatever `SetParticlesTarget` aims the gains at.
    Platform::Node& Icon() const { return icon ? *icon : Owner(); }

private:
    /// Writes the text only when it changes.
    void Show(int value);
    Platform::Routine AnimateSubtract();
    void OnParticleFinish(const OrvelEngine::SParticleModuleData& particle);
    void Listen(bool state);

    ServerData::ECurrency type = ServerData::ECurrency::SoftCurrency;
    EParticleModule particlesType = EParticleModule::None;
    Platform::Ref<Platform::Text> text;
    /// The way to the shop; none for a counter that only shows.
    Platform::OptionalRef<Platform::Button> shopButton;
    float updateDuration = 1;
    int updateDurationUpperCap = 50;
    Platform::OptionalRef<Platform::Node> icon;
    bool useParticles = true;
    COMPONENT(CCurrencyDisplay, Component, type, particlesType, text, shopButton, updateDuration,
              updateDurationUpperCap, icon, useParticles)

    CParticlesManager* particles = nullptr;
    CCurrenciesSidebar* sidebar = nullptr;
    CAudioController* audio = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    Platform::Ref<Platform::Node> particleTarget;
    int particlesLeft = 0;
    Platform::Tween pulseTween;

    CPlayerDataCurrencyManager* currencies = nullptr;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    int currentValue = 0;
    bool isHidden = true;
    float targetAnimationTime = 0;
    Platform::RoutineHandle countDown;
};

/// The hard currency's counter: a spend from a place on screen also bursts into pictures there.
class CHardCurrencyDisplay final : public CCurrencyDisplay {
public:
    void UpdateValue(int difference, CParticleSource particleStart) override;

private:
    EParticleModule splashParticlesType = EParticleModule::HardCurrencySplash;
    COMPONENT(CHardCurrencyDisplay, CCurrencyDisplay, splashParticlesType)
};

}  // namespace Brinmoor
