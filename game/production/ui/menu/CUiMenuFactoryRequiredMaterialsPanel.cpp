/*
 * Shows what the selected recipe needs against what the player owns, in a window placed beside the
 * recipe's card. Repaint fills pooled rows, takes the card as the window's owner, opens the window
 * and positions it; Disable closes it and tells the card. Each row listens for material changes
 * and repaints itself while it is active. SetActive does the visible opening and closing for both
 * paths, but leaves the owner alone. A tap the window takes outside the card and the close button
 * closes it.
 */
#include "game/production/ui/menu/CUiMenuFactoryRequiredMaterialsPanel.h"

#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/ui/menu/CUiMenuFactoryMaterialsPanel.h"
#include "game/production/ui/menu/FactoryMenuTexts.h"
#include "game/services/model/CAnalytics.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::TextOrEmpty;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CUiMenuFactoryRequiredMaterial)
DEFINE_COMPONENT(CUiMenuFactoryRequiredMaterialsPanel)

namespace {

constexpr float ScaleSeconds = 0.1f;

// Repaint puts the '#' in front, so the code has to come without one. The fixed colour serves when
// the resources or their colours aren't loaded.
std::string InsufficientColourCode() {
    if (const CResources* resources = CResources::Instance(); resources && resources->ConfigColors())
        return resources->ConfigColors()->InsufficientAmount().Code();
    return "D2493FFF";
}

// Rounds each channel to the nearest byte: (1, 0.5, 0, 1) gives FF8000FF, as 0.5 * 255 + 0.5 is
// 128. Without the clamp, a channel of 1.2 would give 306 and print three digits.
std::string ColourCode(Color color) {
    const auto byte = [](float channel) { return int(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

/// Whether a point of `from`'s space lies within `rect`.
bool Within(const RectTransform& from, Vec2 localPoint, const RectTransform& rect) {
    // The two rects may hang under different parents, so the point goes through world space.
    const Vec3 world = from.Owner().ToWorld(Vec3(localPoint, 0));
    const Vec3 local = rect.Owner().ToLocal(world);
    return rect.Contains(Vec2(local));
}

}  // namespace

// --- a row

void CUiMenuFactoryRequiredMaterial::Enable() {
    Owner().SetActive(true);
}

void CUiMenuFactoryRequiredMaterial::Disable(Action onComplete) {
    Owner().SetActive(false);
    if (onComplete)
        onComplete();
}

// Run once per pooled row, since it adds listeners. They stay while the row is in the pool, hence
// the active check in OnMaterialsChanged.
void CUiMenuFactoryRequiredMaterial::Init(CPlayerDataMaterialsManager& materialsManager, CMenuManagerGlobal& menus) {
    playerDataMaterialsManager = &materialsManager;
    menuManagerGlobal = &menus;
    materialsManager.OnMaterialChanged.AddListener(this, &CUiMenuFactoryRequiredMaterial::OnMaterialsChanged);
    for (const auto& background : iconBackgroundImages)
        background->Init();
    buyMaterialButton->Clicked.Add(this, &CUiMenuFactoryRequiredMaterial::button_BuyMaterial);
}

void CUiMenuFactoryRequiredMaterial::SetData(const CRequiredMaterial& requiredMaterial) {
    currentMaterial = requiredMaterial;
    // Each row moves to the front, so requirements A, B, C end up as siblings in the order C, B,
    // A, ahead of unused rows.
    Owner().SetAsFirstSibling();
    Repaint();
}

void CUiMenuFactoryRequiredMaterial::OnMaterialsChanged(const CPlayerDataMaterialsManager::CMaterialChangeData&) {
    if (Owner().IsActive())
        Repaint();
}

// Owning exactly the required amount is enough.
bool CUiMenuFactoryRequiredMaterial::HaveMaterial() const {
    return playerDataMaterialsManager->GetMaterial(currentMaterial.Id).Amount.LocalValue >= currentMaterial.Amount;
}

void CUiMenuFactoryRequiredMaterial::Repaint() {
    if (const CResources* resources = CResources::Instance())
        if (const auto config = resources->Materials().GetConfig(currentMaterial.Id))
            icon->SetSprite(CImageData::GetBestImage(config->MaterialImage(), EImageSize::S_or_M));
    const bool enough = HaveMaterial();
    // Only the owned amount is wrapped in a colour; with enough in stock it gets the text's own
    // colour and so looks like the rest. Owning 3 of 5 shows 3/5 with the 3 in the warning colour.
    const std::string colour = enough ? ColourCode(amount->GetColor()) : InsufficientColourCode();
    amount->SetText(fmt::format("<color=#{}>{}</color>/{}", colour,
                                playerDataMaterialsManager->GetMaterial(currentMaterial.Id).Amount.LocalValue,
                                currentMaterial.Amount));
    for (const auto& background : iconBackgroundImages)
        background->SetImage(enough ? 1 : 0);
    RepaintPlusButton();
}

void CUiMenuFactoryRequiredMaterial::RepaintPlusButton() {
    const bool missing = !HaveMaterial();
    for (const auto& plus : plusButtons)
        plus->SetActive(missing);
    buyMaterialButton->SetInteractable(missing);
}

void CUiMenuFactoryRequiredMaterial::DoPulseIfDontMeetRequirements() {
    if (!HaveMaterial() && tweener)
        tweener->Tween();
}

void CUiMenuFactoryRequiredMaterial::button_BuyMaterial() {
    // Worked out at the tap, so the offer covers just the shortfall: with 3 of 5 owned, it opens
    // for 2. The click is counted even when nothing is missing any more.
    const int missing =
        currentMaterial.Amount - playerDataMaterialsManager->GetMaterial(currentMaterial.Id).Amount.LocalValue;
    if (missing > 0)
        menuManagerGlobal->OpenNeedMoreResources(currentMaterial.Id, missing, nullptr);
    CAnalytics::AbtestUximprovementClick();
}

// --- the window

void CUiMenuFactoryRequiredMaterialsPanel::Init(CPlayerDataMaterialsManager& materialsManager,
                                                CMenuManagerGlobal& menus) {
    materialsPool.emplace(*materialTemplate, 2);
    materialTemplate->Owner().SetActive(false);
    playerDataMaterialsManager = &materialsManager;
    menuManagerGlobal = &menus;
    // No card owns the window yet, so this only brings it to its closed state.
    Disable();
}

// The alpha stays above 0 until the closing tween ends, but the component is disabled at its
// start, so a closing window already counts as not shown.
bool CUiMenuFactoryRequiredMaterialsPanel::IsShown() const {
    return canvasGroup->Alpha() > 0 && IsEnabled();
}

void CUiMenuFactoryRequiredMaterialsPanel::Repaint(const std::vector<CRequiredMaterial>& requiredMaterials,
                                                   EMaterialId materialId, CUiMenuFactoryMaterial& parentMaterial) {
    materialsPool->ReturnAllRunningInstances();
    for (const CRequiredMaterial& required : requiredMaterials) {
        const auto [row, isNew] = materialsPool->Get();
        if (isNew)
            row->Init(*playerDataMaterialsManager, *menuManagerGlobal);
        row->SetData(required);
    }
    // The former owner isn't told that it lost the window; only Disable does that.
    parentMaterialButton = &parentMaterial;
    currentMaterial = materialId;
    // The rows must be in place by now, so that the rebuilt size fits them.
    if (contentSizeFitter)
        Layout::ForceRebuild(RectTransform::Of(contentSizeFitter->Owner()));
    // Has to precede RepaintMaterialInWarehouse, which does nothing while the alpha is 0.
    SetActive(true);
    RepaintMaterialInWarehouse();
    UpdatePosition();
}

void CUiMenuFactoryRequiredMaterialsPanel::Disable() {
    SetActive(false);
    // The pointer is cleared before the card is called, so a second Disable set off by that call
    // finds no card and can't loop.
    if (CUiMenuFactoryMaterial* card = std::exchange(parentMaterialButton, nullptr))
        card->OnMaterialsPanelClosed();
}

void CUiMenuFactoryRequiredMaterialsPanel::SetActive(bool state) {
    raycaster->SetEnabled(state);
    SetEnabled(state);
    Node& window = windowWrapper->Owner();
    // Stops an unfinished close, whose callback would otherwise hide a window that has just been
    // opened again.
    Tweens::Kill(window);
    if (state) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetBlocksRaycasts(true);
        for (const auto& component : componentsToDisableWhileMenuIsHidden)
            component->SetEnabled(true);
        // Opening grows from the current scale and blocks raycasts at once, but the window's
        // controls react only at full size.
        Tweens::Scale(window, Vec3(1), ScaleSeconds).OnComplete({this, [this] { canvasGroup->SetInteractable(true); }});
        return;
    }
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
    // Takes time in proportion to the scale left, so a window half open closes in 0.05 s. The
    // components stay enabled until the end, so that the shrinking can be seen.
    Tweens::Scale(window, Vec3(0), window.LocalScale().x * ScaleSeconds)
        .OnComplete({this, [this] {
                         for (const auto& component : componentsToDisableWhileMenuIsHidden)
                             component->SetEnabled(false);
                         canvasGroup->SetAlpha(0);
                     }});
}

void CUiMenuFactoryRequiredMaterialsPanel::DoPulseIfDontMeetRequirements() {
    const auto& rows = ShownRows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        (*row)->DoPulseIfDontMeetRequirements();
}

void CUiMenuFactoryRequiredMaterialsPanel::RepaintMaterialInWarehouse() {
    if (canvasGroup->Alpha() <= 0)
        return;
    const FormatArgument arguments[] = {playerDataMaterialsManager->GetMaterial(currentMaterial).Amount.LocalValue};
    inWarehouseText->SetText(TextOrEmpty("Generic.InWarehouse", arguments));
}

// The window follows the card's point but never goes below the lowest point: with that at 200, a
// card at 150 puts it at 200 and one at 350 at 350. The pin is held between its two limits, where
// the minimum must not lie above the maximum.
void CUiMenuFactoryRequiredMaterialsPanel::UpdatePosition() {
    if (!parentMaterialButton)
        return;
    const Vec3 point = parentMaterialButton->MaterialsPanelPoint().Owner().Position();
    const Vec3 pinMin = windowPinMin->Owner().Position();
    const Vec3 pinMax = windowPinMax->Owner().Position();
    windowPin->Owner().SetPosition(Vec3(pinMin.x, std::clamp(point.y, pinMin.y, pinMax.y), pinMin.z));
    const float lowest = windowPosMinPoint->Owner().Position().y;
    windowWrapper->Owner().SetPosition(Vec3(point.x, std::max(point.y, lowest), point.z));
}

void CUiMenuFactoryRequiredMaterialsPanel::OnMenuOpenStart() {
    // Switched off here directly, rather than at the end of the tween that SetActive starts.
    for (const auto& component : componentsToDisableWhileMenuIsHidden)
        component->SetEnabled(false);
    SetActive(false);
}

void CUiMenuFactoryRequiredMaterialsPanel::OnMenuCloseEnd() {
    Disable();
}

// Returning false lets the tap through to what lies beneath. The owner card is let through so that
// its make button works while the window is open; points accepted here lead to OnPointerClick,
// which closes the window.
bool CUiMenuFactoryRequiredMaterialsPanel::IsRaycastLocationValid(Vec2 localPoint) const {
    const RectTransform& own = RectTransform::Of(Owner());
    if (Within(own, localPoint, *closeMenuButton))
        return false;
    return !(parentMaterialButton && Within(own, localPoint, parentMaterialButton->ButtonRect()));
}

void CUiMenuFactoryRequiredMaterialsPanel::OnPointerClick(PointerEvent&) {
    Disable();
}

}  // namespace Brinmoor
