/// The counter of one currency on the HUD. It counts down smoothly after a spend, jumps when the server forces
/// values, and opens the shop when tapped. Until its HUD group has slid in the first time it counts as hidden, and a
/// gain is shown at once.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Currencies.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataCurrencyManager;

class CCurrencyDisplay : public Platform::Component {
public:
    void Init(CPlayerDataCurrencyManager& currencyManager);

    ServerData::ECurrency Type() const { return type; }
    int CurrentValue() const { return currentValue; }
    void SetValue(int value);
    /// The listener of the currency's change: `difference` has already reached the player data.
    void UpdateValue(int difference, Platform::Ref<Platform::Tracked> particleStart);

    void OnHidden() { isHidden = true; }
    void OnUnhidden() { isHidden = false; }
    void OnButtonClick();

private:
    void OnDestroy() override;
    int TargetValue() const;
    /// Writes the text only when it changes.
    void Show(int value);
    Platform::Routine AnimateSubtract();

    ServerData::ECurrency type = ServerData::ECurrency::SoftCurrency;
    Platform::Ref<Platform::Text> text;
    float updateDuration = 1;
    int updateDurationUpperCap = 50;
    COMPONENT(CCurrencyDisplay, Component, type, text, updateDuration, updateDurationUpperCap)

    CPlayerDataCurrencyManager* currencies = nullptr;
    int currentValue = 0;
    bool isHidden = true;
    float targetAnimationTime = 0;
    Platform::RoutineHandle countDown;
};

}  // namespace Brinmoor
