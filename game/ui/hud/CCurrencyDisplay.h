/// The counter of one currency on the HUD. It counts down smoothly after a spend, jumps when the server forces
/// values, and opens the shop when tapped. Until its HUD group has slid in the first time it counts as hidden, and a
/// gain is shown at once.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Currencies.h"

namespace Platform {
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CCurrencyDisplay : public Platform::Component, public CMainMenuButtonsLayout::IHidableMenuButton {
public:
    virtual void Init(CPlayerDataCurrencyManager& currencyManager);

    ServerData::ECurrency Type() const { return type; }
    int CurrentValue() const { return currentValue; }
    virtual void SetValue(int value);
    /// The listener of the currency's change: `difference` has already reached the player data.
    void UpdateValue(int difference, CParticleSource particleStart);
    /// Shows or hides its canvas group, when it has one.
    void SetVisible(bool state);

    // TODO(ui): while its group is out, the currencies' sidebar shows this currency's gains.
    void OnHidden() override { isHidden = true; }
    void OnUnhidden() override { isHidden = false; }
    bool IsHidden() const { return isHidden; }
    virtual void OnButtonClick();

protected:
    void OnDestroy() override;
    int TargetValue() const;

private:
    /// Writes the text only when it changes.
    void Show(int value);
    Platform::Routine AnimateSubtract();

    ServerData::ECurrency type = ServerData::ECurrency::SoftCurrency;
    Platform::Ref<Platform::Text> text;
    float updateDuration = 1;
    int updateDurationUpperCap = 50;
    COMPONENT(CCurrencyDisplay, Component, type, text, updateDuration, updateDurationUpperCap)

    CPlayerDataCurrencyManager* currencies = nullptr;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    int currentValue = 0;
    bool isHidden = true;
    float targetAnimationTime = 0;
    Platform::RoutineHandle countDown;
};

}  // namespace Brinmoor
