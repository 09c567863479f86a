/// The parts of the evolution panel below its stars: the two rows that preview a star's bonuses, the evolve button of
/// three looks, and the lock over the panel while evolution is not open for the vehicle.
#pragma once

#include "game/vehicles/ui/detail/CVehicleDetailUnlockGraphicsBase.h"
#include "game/vehicles/ui/evolution/CVehicleEvolutionPreview.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <functional>
#include <vector>

namespace Platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CMultiImage;
class CUiLockAnim;
class CVehicleDetailEvolution;

ENUM(ERowId, None = 0, Capacity = 1, DamagePerRide = 2);

/// One row: the value now and, beside it, what the previewed stars change; without a change the value stands alone
/// in the middle in a larger size.
class CVehicleDetailEvolutionRowTemplate final : public Platform::Component {
public:
    static constexpr float BonusSlide = 50;
    static constexpr float FadeSeconds = 0.5f;

    struct SValuesAnchoredPositions {
        Platform::Vec2 CurrentValAnchoredPos{};
        Platform::Vec2 CurrentValCenteredAnchoredPos{};
        Platform::Vec2 BonusValAnchoredPos{};
    };

    void Init();
    void Set(int actual, int bonus);
    void Set(double actualInPercent, double bonus);
    void OnHasBonus(bool hasBonus);
    /// The bonus slides out by the arrow's side and fades, the values change, and it fades in again.
    void DoFadeOutAndIn(bool leftButtonClicked, std::function<void()> onSetBonusValue);
    void SetPositions(bool doNotCenterActualValue);
    void SetTextSize(bool actualValueNotCentered);
    /// Ends a fade under way with the values it was to set.
    void CompleteFade();

    ERowId RowId() const { return rowId; }
    const std::string& ActualText() const;
    const std::string& BonusText() const;
    bool BonusShown() const;
    bool IsFading() const { return fadeOutSequence.IsActive(); }

private:
    void ShowValues(const std::string& actual, const std::string& bonus);

    ERowId rowId = ERowId::None;
    Platform::Ref<Platform::Text> actualValue;
    Platform::Ref<Platform::Text> bonusValue;
    float defaultActualValueFontSize = 40;
    float centeredActualValueFontSize = 48;
    COMPONENT(CVehicleDetailEvolutionRowTemplate, Platform::Component, rowId, actualValue, bonusValue,
              defaultActualValueFontSize, centeredActualValueFontSize)

    SValuesAnchoredPositions anchoredPositions;
    Platform::Sequence fadeOutSequence;
};

/// The rows of the previewed star, in the order they are laid out.
class CVehicleDetailEvolutionRows final : public Platform::Component {
public:
    void Init(CVehicleDetailEvolution& evolution);
    void InitRows();
    /// With `animateBonusValue` (an arrow) the bonuses fade out and in.
    void Set(bool animateBonusValue);
    const std::vector<Platform::Ref<CVehicleDetailEvolutionRowTemplate>>& Rows() const { return rows; }

private:
    std::vector<Platform::Ref<CVehicleDetailEvolutionRowTemplate>> rows;
    COMPONENT(CVehicleDetailEvolutionRows, Platform::Component, rows)

    CVehicleDetailEvolution* vehicleDetailEvolution = nullptr;
};

/// Evolve: greyed for a star that is not the next, half lit while something is missing or the vehicle waits for its
/// repair, lit and pulsing when the star can be paid now; hidden once there is nothing left to evolve.
class CVehicleDetailEvolutionButton final : public Platform::Component {
public:
    using EButtonState = EEvolutionButtonState;
    static constexpr Platform::Vec3 PulseScale{0.03f, 0.03f, 0};
    static constexpr float PulseSeconds = 0.4f;
    static constexpr int PulseCount = 2;

    void Init(CVehicleDetailEvolution& evolution);
    void RegisterButton();
    void UnregisterButton();
    void Set();
    void OpenEvolveMenu();
    void DoPulse();
    void OnDeactivate();
    EButtonState State() const { return currentState; }
    bool IsPulsing() const { return pulseSequence.IsActive(); }

private:
    void OnDestroy() override { UnregisterButton(); }

    Platform::Ref<Platform::Button> button;
    Platform::Ref<CMultiImage> buttonMi;
    Platform::OptionalRef<OrvelEngine::CTweener> buttonTweener;
    COMPONENT(CVehicleDetailEvolutionButton, Platform::Component, button, buttonMi, buttonTweener)

    CVehicleDetailEvolution* vehicleDetailEvolution = nullptr;
    EButtonState currentState = EButtonState::None;
    Platform::Sequence pulseSequence;
    bool registered = false;
};

/// The lock over the panel: a padlock that opens once evolution opens, the dimmed panel behind it, and the text of
/// what it waits for.
class CVehicleDetailEvolutionUnlock final : public CVehicleDetailUnlockGraphicsBase {
public:
    static constexpr float FadeSeconds = 0.5f;

    void Init(CVehicleDetailMenu& vehicleDetailMenu, std::vector<SLocalizationData> lockTexts) override;
    void Set(bool animate) override;
    void OnDeactivate() override;
    void EnableStaticLockImage(bool state);

protected:
    void SetLocked() override;
    void AnimateUnlock(Platform::Action onComplete) override;

private:
    void FadeOutLock(Platform::Action onComplete);

    Platform::OptionalRef<CUiLockAnim> lockAnim;
    Platform::OptionalRef<Platform::Image> bgOverlay;
    Platform::OptionalRef<Platform::Image> staticLock;
    Platform::OptionalRef<Platform::RectTransform> lockGraphics;
    COMPONENT(CVehicleDetailEvolutionUnlock, CVehicleDetailUnlockGraphicsBase, lockAnim, bgOverlay, staticLock,
              lockGraphics)

    Platform::Color bgOverlayColor{};
    Platform::Sequence lockAnimSequence;
};

}  // namespace Brinmoor
