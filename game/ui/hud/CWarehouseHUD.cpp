#include "game/ui/hud/CWarehouseHUD.h"

#include "engine/core/CExtension.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/NotBuiltYet.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CWarehouseHUD)

namespace {

/// The colour of what is short, as RGBA digits; the theme's alert where the presentation tables are not loaded.
std::string InsufficientColourCode() {
    if (CResources* const resources = CResources::Instance(); resources && resources->ConfigColors())
        return resources->ConfigColors()->InsufficientAmount().Code();
    return "D2493FFF";
}

}  // namespace

void CWarehouseHUD::Init() {
    materialAmount.Init();
    warehouseButton->Clicked.Add(this, &CWarehouseHUD::OpenWarehouse);
    materials->OnWarehouseUpgrade.AddListener(this, &CWarehouseHUD::OnWarehouseUpgrade);
    materials->OnMaterialChanged.AddListener(this, &CWarehouseHUD::UpdateWarehouseValue);
    // TODO(events): the league's change, which changes the room through its bonus, repaints it too.
    SetMainValue(materials->GetTotalMaterialsAmount());
    // TODO(ui): the upgrade marker under `upgradeMarkerHolder`, once the markers are in.
    HideShownMaterial();
}

void CWarehouseHUD::Dispose() {
    if (std::exchange(disposed, true) || !materials)
        return;
    if (warehouseButton)
        warehouseButton->Clicked.RemoveAllOf(*this);
    materials->OnWarehouseUpgrade.RemoveListenersOf(*this);
    materials->OnMaterialChanged.RemoveListenersOf(*this);
}

void CWarehouseHUD::OpenWarehouse() {
    NotBuiltYet("warehouse menu");
}

void CWarehouseHUD::SetMainValue(int value) {
    currentWarehouseValue = value;
    const int capacity = materials->WarehouseMaxCapacity();
    const std::string shown = CValueFormatter::FormatInt(value);
    const std::string total = CValueFormatter::FormatInt(capacity);
    // A full warehouse shows its amount in the colour of what is short.
    const std::string text = value < capacity
                                 ? shown + "/" + total
                                 : fmt::format("<color=#{}>{}</color>/{}", InsufficientColourCode(), shown, total);
    if (currentSlashTotalCapacity->GetText() != text)
        currentSlashTotalCapacity->SetText(text);
}

void CWarehouseHUD::OnWarehouseUpgrade() {
    SetMainValue(currentWarehouseValue);
}

void CWarehouseHUD::UpdateWarehouseValue(const CPlayerDataMaterialsManager::CMaterialChangeData& data) {
    if (data.Amount == 0) {
        SetMainValue(currentWarehouseValue);
        return;
    }
    // TODO(ui): the material's pictures fly from the gain's rectangle into the icon, once the particles are in.
    if (!counting.IsRunning() && currentWarehouseValue != materials->GetTotalMaterialsAmount() && Owner().IsActive())
        counting = Start(CountToTotal(data.Id));
}

Routine CWarehouseHUD::CountToTotal(ServerData::EMaterialId changed) {
    const int distance = std::abs(materials->GetTotalMaterialsAmount() - currentWarehouseValue);
    const bool upwards = currentWarehouseValue < materials->GetTotalMaterialsAmount();
    const double target = Time::Now() + static_cast<double>(std::min(updateDurationUpperCap, distance)) /
                                            static_cast<double>(updateDurationUpperCap) *
                                            static_cast<double>(updateDuration);
    targetAnimationTime = std::max(targetAnimationTime, target);
    const bool countsAlong = isSpecificMaterialShown && changed == materialShownInAddition;
    const auto onNearSide = [&] {
        const int total = materials->GetTotalMaterialsAmount();
        return upwards ? currentWarehouseValue < total : currentWarehouseValue > total;
    };
    while (onNearSide() && Time::Now() <= targetAnimationTime) {
        const auto step =
            static_cast<int>(increasePartialStep.Eased(materials->GetTotalMaterialsAmount() - currentWarehouseValue,
                                                       Time::Delta(), targetAnimationTime - Time::Now()));
        if (countsAlong) {
            currentMaterialValue += step;
            materialAmount.SetValue(currentMaterialValue);
        }
        SetMainValue(currentWarehouseValue + step);
        co_await NextFrame{};
    }
    if (countsAlong)
        UpdateAdditionalValue();
    increasePartialStep.Reset();
    SetMainValue(materials->GetTotalMaterialsAmount());
}

void CWarehouseHUD::UpdateShownMaterial(ServerData::EMaterialId material, bool goingForMaterial) {
    isGoingForMaterial = goingForMaterial;
    if (material != materialShownInAddition) {
        materialShownInAddition = material;
        const CResources* const resources = CResources::Instance();
        const auto config = resources ? resources->Materials().GetConfig(material) : nullptr;
        materialImage->SetSprite(config ? CImageData::GetImage(config->MaterialImage(), EImageSize::S_or_M) : nullptr);
    }
    UpdateAdditionalValue();
}

void CWarehouseHUD::UpdateAdditionalValue() {
    currentMaterialValue = materials->GetMaterial(materialShownInAddition).Amount.LocalValue;
    materialAmount.SetValue(currentMaterialValue);
    const bool enough = isGoingForMaterial || currentMaterialValue > 0;
    if (enough)
        materialAmount.SetColor(Color(1, 1, 1, 1));
    else if (CResources* const resources = CResources::Instance(); resources && resources->ConfigColors())
        materialAmount.SetColor(resources->ConfigColors()->InsufficientAmount().Color());
}

void CWarehouseHUD::ShowSpecificMaterial(ServerData::EMaterialId material, bool goingForMaterial) {
    UpdateShownMaterial(material, goingForMaterial);
    if (isSpecificMaterialShown)
        return;
    hideSpecificMaterialSequence.Kill();
    isSpecificMaterialShown = true;
    SetEnableCanvas(*holderCg, true);
    showSpecificMaterialSequence =
        Sequence(*holder)
            .Append(Tweens::To(
                *holder, [this] { return holder->LocalScale().x; },
                [this](float x) { holder->SetLocalScale(Vec3(x, 1, 1)); }, 1.0f, TweenDuration))
            .Append(Tweens::FadeTo(*materialImageCg, 1, TweenDuration));
}

void CWarehouseHUD::HideShownMaterial() {
    if (!isSpecificMaterialShown)
        return;
    isSpecificMaterialShown = false;
    showSpecificMaterialSequence.Kill();
    hideSpecificMaterialSequence =
        Sequence(*holder)
            .Append(Tweens::FadeTo(*materialImageCg, 0, TweenDuration))
            .Append(Tweens::To(
                *holder, [this] { return holder->LocalScale().x; },
                [this](float x) { holder->SetLocalScale(Vec3(x, 1, 1)); }, 0.0f, TweenDuration))
            .AppendCallback(Action(this, [this] {
                SetEnableCanvas(*holderCg, false);
                SetEnableCanvas(*materialImageCg, false);
            }));
}

}  // namespace Brinmoor
