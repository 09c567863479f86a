/*
 * Drives two canvases that are independent of each other: the vehicle's panel switches at once,
 * the black screen fades through a tween. The flag `isProcessing` is the gate for fades and is
 * also what the film reads to refuse a skip. It is set when a fade starts and cleared by its
 * completion or by ClearAtOnce.
 */
#include "game/crates/film/CUiCrateOpeningShowcase.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/base/CObjectList.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/crates/film/CCrateOpeningShowcaseManager.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CUiCrateOpeningShowcase)

SCENE_OBJECT(CrateOpening, CUiCrateOpeningShowcase);

void CUiCrateOpeningShowcase::Initialize() {
    vehicleName.Init();
    newVehicleLabel.Init();
    isProcessing = false;
    SetEnableCanvas(*vehicleCanvas, false);
    SetEnableCanvas(*blackScreenCanvas, false);
    buttonSkip->Clicked.Add(this, &CUiCrateOpeningShowcase::OnButtonSkipClick);
}

void CUiCrateOpeningShowcase::InitData(ServerData::EVehicleId vehicle) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
    vehicleName.SetValue(config ? config->VehicleName() : std::string());
    const auto* const row = ServerData::CConfigStatic::Vehicles().GetVehicle(vehicle);
    // Without a rarity the label keeps the colour it had; the name, by contrast, is emptied when
    // there is no config.
    if (const auto rarity = resources && row ? resources->Rarity().GetConfig(row->Rarity) : nullptr)
        newVehicleLabel.SetColor(rarity->RarityColor());
    SetEnableCanvas(*vehicleCanvas, true);
}

void CUiCrateOpeningShowcase::ReleaseVehicleCanvas() {
    SetEnableCanvas(*vehicleCanvas, false);
}

void CUiCrateOpeningShowcase::UpdateBlackScreen(bool enabled, float duration, Action onComplete) {
    if (isProcessing)
        return;
    // From here until the completion or ClearAtOnce, further fades are turned away, so a caller
    // that relies on its callback has to check IsProcessing first.
    isProcessing = true;
    // Shown from the start of a fade in, so that it takes the taps that would reach the menus under it.
    if (enabled)
        blackScreenCanvas->SetBlocksRaycasts(true);
    fade = Tweens::FadeTo(*blackScreenCanvas, enabled ? 1.0f : 0.0f, duration)
               .OnComplete({this, [this, enabled, onComplete = std::move(onComplete)] {
                                // The canvas gets its final state only at the end of the fade.
                                SetEnableCanvas(*blackScreenCanvas, enabled);
                                // Cleared before the callback runs, because the callback may ask
                                // for the next fade. The skip does so: its fade in ends by
                                // requesting the fade out, which would otherwise be dropped.
                                isProcessing = false;
                                fade = {};
                                if (onComplete)
                                    onComplete();
                            }});
}

void CUiCrateOpeningShowcase::ClearAtOnce() {
    fade.Kill();  // its completion would show the black screen again
    fade = {};
    // The killed tween can no longer clear the flag, and left set it would block every later fade.
    isProcessing = false;
    SetEnableCanvas(*blackScreenCanvas, false);
    SetEnableCanvas(*vehicleCanvas, false);
}

bool CUiCrateOpeningShowcase::IsVehicleShown() const {
    // Read from the canvas itself, so there is no separate flag to keep in step.
    return vehicleCanvas->Alpha() > 0;
}

// Passes every tap on; StopVehicleShowcase decides whether the film can be skipped at this moment.
void CUiCrateOpeningShowcase::OnButtonSkipClick() {
    if (showcaseManager)
        showcaseManager->StopVehicleShowcase();
}

}  // namespace Brinmoor
