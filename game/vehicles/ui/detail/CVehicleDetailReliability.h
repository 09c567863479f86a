/// The reliability panel of the vehicle detail card: the bar and its percentage, what a trip takes off, a repair
/// button of three looks (cannot repair, can repair, locked) with a warning mark on a broken vehicle, and a lock until
/// the player reaches the level at which vehicles start to wear.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/vehicles/ui/detail/CVehicleDetailUnlockGraphicsBase.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Regions.h"

#include <string>

namespace Platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CHintButton;
class CMultiImage;
class CPlayerDataVehicleDecorator;
class CUiMarker;
class CVehicleDetailMenu;

/// Locked below the level at which vehicles wear.
class CVehicleDetailReliabilityUnlock final : public CVehicleDetailUnlockGraphicsBase {
protected:
    void SetLocked() override;

private:
    COMPONENT(CVehicleDetailReliabilityUnlock, CVehicleDetailUnlockGraphicsBase)
};

class CVehicleDetailReliability final : public Platform::Component, public OrvelEngine::IMenuPartOpenStart {
public:
    /// The repair button's looks.
    static constexpr int LookCannotRepair = 0;
    static constexpr int LookCanRepair = 1;
    static constexpr int LookLocked = 2;
    static constexpr float FillSeconds = 3;

    void Init(CVehicleDetailMenu& vehicleDetailMenu);
    void Set(CPlayerDataVehicleDecorator* vehicle, bool animate);
    void SetProgressBar(bool animate);
    void SetDamagePerRide();
    void SetButton();
    void SetButtonMarker();
    void OnMenuOpenStart() override { SetTitle(); }
    void OnMenuCloseStart();
    void OnOtherMenuClosed();
    void OpenRepairDialog();
    void OpenVehicleRepairDescription();
    /// Lets go of the repair and info buttons.
    void OnDestroy() override;

    /// "Damage per trip: 3.5%": the loss in hundredths, to three decimals.
    static std::string DamagePerRideText(std::string_view caption, double amount);
    /// What a trip of the vehicle takes off where the player is; without the vehicle, what one of its region's does.
    double DamagePerRide() const;

    int ButtonLook() const { return buttonLook; }
    bool IsPulsing() const;
    bool IsLocked() const;
    std::string ValueText() const;
    float BarFill() const;
    std::string DamageText() const;

private:
    void SetTitle();

    Platform::Ref<Platform::Text> reliabilityValueText;
    Platform::OptionalRef<Platform::Text> reliabilityNameText;
    Platform::Ref<Platform::Text> damagePerRideText;
    Platform::Ref<CMultiImage> repairButtonMI;
    Platform::Ref<Platform::Image> progressBarGradient;
    Platform::OptionalRef<Platform::Node> markerHolder;
    Platform::OptionalRef<Platform::Text> titleText;
    Platform::Ref<CVehicleDetailReliabilityUnlock> unlock;
    Platform::Ref<Platform::Button> repairButton;
    Platform::OptionalRef<OrvelEngine::CTweener> repairButtonTweener;
    Platform::OptionalRef<CHintButton> infoButton;
    COMPONENT(CVehicleDetailReliability, Platform::Component, reliabilityValueText, reliabilityNameText,
              damagePerRideText, repairButtonMI, progressBarGradient, markerHolder, titleText, unlock, repairButton,
              repairButtonTweener, infoButton)

    CVehicleDetailMenu* vehicleDetailMenu = nullptr;
    CPlayerDataVehicleDecorator* activeVehicle = nullptr;
    Platform::Tween progressBarSequence;
    CUiMarker* marker = nullptr;
    int buttonLook = LookCannotRepair;
};

}  // namespace Brinmoor
