/// The overlay of a newly won vehicle's film: the black screen that hides each cut, the vehicle's name with its
/// "new" label in the rarity's colour, and the skip button. The film asks it to fade; a fade asked for while another
/// runs is dropped, callback and all.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "platform/base/Callback.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/ids/Vehicles.h"

namespace Brinmoor {

class CCrateOpeningShowcaseManager;

class CUiCrateOpeningShowcase final : public Platform::Component, public Platform::IInitializable {
public:
    void Construct(CCrateOpeningShowcaseManager& manager) { showcaseManager = &manager; }
    void Initialize() override;

    /// The vehicle's panel shows its name and label.
    void InitData(ServerData::EVehicleId vehicle);
    void ReleaseVehicleCanvas();
    /// Fades the black screen in (`enabled`) or out over `duration`; ignored, without `onComplete`, during a fade.
    void UpdateBlackScreen(bool enabled, float duration, Platform::Action onComplete);
    /// A black-screen fade is running.
    bool IsProcessing() const { return isProcessing; }
    bool IsVehicleShown() const;
    const std::string& VehicleName() const { return vehicleName.Text(); }
    /// Everything hidden at once, a running fade dropped: for a film that is cut off.
    void ClearAtOnce();

private:
    void OnButtonSkipClick();

    Platform::Ref<Platform::Button> buttonSkip;
    Platform::Ref<Platform::CanvasGroup> blackScreenCanvas;
    Platform::Ref<Platform::CanvasGroup> vehicleCanvas;
    OrvelEngine::CUiText vehicleName;
    OrvelEngine::CUiText newVehicleLabel;
    COMPONENT(CUiCrateOpeningShowcase, Platform::Component, buttonSkip, blackScreenCanvas, vehicleCanvas, vehicleName,
              newVehicleLabel)

    CCrateOpeningShowcaseManager* showcaseManager = nullptr;
    bool isProcessing = false;
    Platform::Tween fade;
};

}  // namespace Brinmoor
