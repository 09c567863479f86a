/// The keys' counter of the HUD. Besides the count it shows a bubble that invites the player to open a vehicle box,
/// when the player holds enough keys, no menu with the veil is open, and the last reminder is long enough ago; how long
/// depends on how many vehicles of the top region the player has.
#pragma once

#include "game/ui/hud/CCurrencyDisplay.h"
#include "platform/motion/Tween.h"

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CBaseGame;
class CMenuUnderlay;
class CTextWave;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;
class CServerHits;

class CKeysCurrencyDisplay final : public CCurrencyDisplay {
public:
    /// Without the root object, as in a test, the time of the last reminder lasts only as long as the display.
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataVehiclesManager& vehiclesManager,
                   CServerHits& serverHits, CMenuUnderlay* underlay, CBaseGame* baseGame);
    void Init(CPlayerDataCurrencyManager& currencyManager, CParticlesManager* particlesManager = nullptr,
              CCurrenciesSidebar* currenciesSidebar = nullptr) override;
    void SetValue(int value) override;
    void Refresh() { SetValue(TargetValue()); }
    bool ShouldNotify() const;
    void OnButtonClick() override;
    bool NotificationActive() const { return notificationActive; }
    bool NotificationWaves() const;

private:
    void OnDestroy() override;
    void AnimateNotification(bool show);
    /// Its canvas group decides whether it shows and takes taps.
    void ShowBubble(bool state);
    void ShowText();
    int64_t& LastBoxNotificationTime();

    /// The counter's call for attention while the bubble is up.
    Platform::Ref<OrvelEngine::CTweener> graphicsHolderTweener;
    Platform::Ref<Platform::CanvasGroup> notificationHolder;
    Platform::Ref<Platform::Node> notificationBg;
    /// Its letters wave while the bubble is up.
    Platform::Ref<CTextWave> notificationText;
    COMPONENT(CKeysCurrencyDisplay, CCurrencyDisplay, graphicsHolderTweener, notificationHolder, notificationBg,
              notificationText)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    CServerHits* hits = nullptr;
    CMenuUnderlay* menuUnderlay = nullptr;
    CBaseGame* game = nullptr;
    bool notificationActive = false;
    Platform::Tween showTween;
    int64_t sessionLastBoxNotificationTime = 0;
};

}  // namespace Brinmoor
