/// The transport pass's button on the HUD, from the pass's level on: the season's number and time left, the tokens
/// gathered towards the next tier and that tier's number, a "collect" look while rewards or challenges wait, a
/// completed look once every reward is claimed, and a badge. A tap opens the pass on the tab that waits.
#pragma once

#include "engine/base/CListening.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
}

namespace Brinmoor {

class CGameModeManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataRefreshUserManager;
class CPlayerDataTransportPassManager;
class CTextWave;
class CUiCountdown;
class CUiMarker;
class CVariableUIElement;

/// Where the tokens stand within the current tier on the button's slider, as the button shows them.
struct STransportPassButtonSlider {
    int progress = 0;
    int step = 0;
    /// From 0 to 1.
    float value = 0;
    bool maxReached = false;
};
/// `tokens` of a track of `tiers` tiers, `normalStep` tokens a tier and `extraStep` an extra tier; full from the
/// fifth extra tier on.
STransportPassButtonSlider TransportPassButtonSlider(int tokens, int tiers, int normalStep, int extraStep,
                                                     int extraCount);
/// The 1-based number of the next tier.
int TransportPassNextTier(int tokens, int tiers, int normalStep);

class CTransportPassButton final : public Platform::Component, public IMainMenuButton {
public:
    void Construct(CMainMenu& hud, CPlayerDataCurrencyManager& currencies, CPlayerDataTransportPassManager& pass,
                   CPlayerDataChallengesManager& challenges, CPlayerDataProgressManager& progress,
                   CPlayerDataRefreshUserManager& refresh, CGameModeManager& modes);
    void Init() override;
    void Dispose() override;

    void Repaint();
    /// Pass rewards, or daily or seasonal challenges, to claim.
    bool HasRewardReady() const;
    bool IsLocked() const { return locked; }
    void OnClick();

private:
    void OnDestroy() override { Dispose(); }
    void OnLanguageChanged();
    bool VisibleInMode() const;
    void SetSlider(int tokens);
    void SetMarker(bool visible);
    int UnseenDailyChallenges() const;

    Platform::OptionalRef<Platform::Slider> slider;
    Platform::OptionalRef<Platform::Image> totalProgress;
    Platform::Ref<Platform::Text> seasonNumber;
    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<Platform::Text> tokenAmount;
    Platform::Ref<Platform::Text> nextTier;
    Platform::Ref<Platform::CanvasGroup> nextTierCG;
    Platform::Ref<Platform::CanvasGroup> keyCG;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> buttonBackground;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> iconBackground;
    Platform::Ref<Platform::CanvasGroup> notReadyCG;
    Platform::Ref<Platform::CanvasGroup> collectCG;
    Platform::Ref<Platform::CanvasGroup> completedCG;
    Platform::OptionalRef<CTextWave> collectText;
    Platform::OptionalRef<Platform::Image> glow;
    Platform::Color glowNotReady{1, 1, 1, 1};
    Platform::Color glowReady{1, 1, 1, 1};
    Platform::Ref<Platform::CanvasGroup> holderCG;
    Platform::Ref<Platform::Node> markerHolder;
    COMPONENT(CTransportPassButton, Platform::Component, slider, totalProgress, seasonNumber, countdown, tokenAmount,
              nextTier, nextTierCG, keyCG, buttonBackground, iconBackground, notReadyCG, collectCG, completedCG,
              collectText, glow, glowNotReady, glowReady, holderCG, markerHolder)

    CMainMenu* mainMenu = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataTransportPassManager* transportPass = nullptr;
    CPlayerDataChallengesManager* challengesManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataRefreshUserManager* refreshManager = nullptr;
    CGameModeManager* gameModes = nullptr;
    CVariableUIElement* uiElement = nullptr;
    Platform::Button* button = nullptr;
    CUiMarker* marker = nullptr;
    bool locked = false;
    /// The lock holds one hide on the mode switch, which shares the holder's group and would show the button again at
    /// the next change of mode.
    bool hiddenInModes = false;
    /// Filled anew at each count, without a list of its own each time.
    mutable CChallengeDecorators dailyChallenges;
    int shownNextTier = -1;
    std::string shownTokens;
    OrvelEngine::CListening listening;
};

/// A signal of two lights: green lets the train go, red holds it. What the scene binds to it decides when it switches.
class CTransportPassSemafor final : public Platform::Component {
public:
    void Construct(CPlayerDataTransportPassManager& pass, CPlayerDataCurrencyManager& currencyManager) {
        transportPass = &pass;
        currencies = &currencyManager;
    }
    /// Green lights the green lamp and darkens the red one; red does the reverse.
    void Set(bool green);

private:
    Platform::Ref<Platform::Image> greenLight;
    Platform::Ref<Platform::Image> redLight;
    COMPONENT(CTransportPassSemafor, Platform::Component, greenLight, redLight)

    CPlayerDataTransportPassManager* transportPass = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
};

}  // namespace Brinmoor
