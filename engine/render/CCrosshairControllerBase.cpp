/*
 * Eases spread, colour and alpha towards their targets and hands them through the shown crosshair
 * to its parts. The setters for these values only change targets; the late update does the visible
 * work. Blockers are kept apart from the choice of crosshair, as a list of nodes that must be
 * empty before `SetCrossharActive` shows anything.
 */
#include "engine/render/CCrosshairControllerBase.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CCrosshairPart)
DEFINE_COMPONENT(CCrosshairControllerBase)

void CCrosshairPart::Init() {
    defaultPosition = Owner().LocalPosition();
    rightDir = Owner().Rotation() * Vec3(1, 0, 0);
}

void CCrosshairPart::UpdateValues(float size, Color color, float alpha, float spread, float min) {
    // Counts from the stored rest place, so repeated calls don't add up: size 2, spread 5 and min
    // 50 put the part 60 out.
    if (updatePos)
        Owner().SetLocalPosition(defaultPosition + rightDir * (min + size * spread));
    if (updateScale)
        Owner().SetLocalScale(Vec3(scaleMod * size + 1));
    if (graphics)
        graphics->SetColor(color);
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
}

void CCrosshairBase::Init() {
    for (const Ref<CCrosshairPart>& part : parts)
        part->Init();
    SetActiveState(false);
}

void CCrosshairBase::UpdateValues(float size, Color color, float alpha) {
    for (const Ref<CCrosshairPart>& part : parts)
        part->UpdateValues(size, color, alpha, visualSpreadModificator, min);
}

void CCrosshairControllerBase::OnCreate() {
    if (crosshairs.empty())
        CDebug::LogError("Je nunté vyplnit alespon jeden crosshair - CCrosshairDefault");
    Init();
}

void CCrosshairControllerBase::Init() {
    // A second run would store places that are already spread as the rest places and hide the
    // shown crosshair.
    if (std::exchange(isInited, true))
        return;
    for (const Ref<CCrosshairBase>& crosshair : crosshairs) {
        crosshair->Init();
        // Of two crosshairs with the same type, the later one in the list is kept.
        crosshairsDb[crosshair->GetCrosshairType()] = crosshair;
    }
}

void CCrosshairControllerBase::EnableCrosshair(int id) {
    if (currentActive)
        currentActive->SetActiveState(false);
    const auto found = crosshairsDb.find(id);
    if (found == crosshairsDb.end())
        return;
    currentActive = found->second;
    currentActive->SetActiveState(true);
}

void CCrosshairControllerBase::SetSpread(float spread) {
    // With the default settings a spread of 40 gives 25, and a negative one gives 0.
    targetSize = std::clamp(sizeModificator * spread, 0.f, maxRecoil);
}

void CCrosshairControllerBase::SetCrossharActive(bool state) {
    // Drops references that have become null, so that a blocker which is gone can't keep the
    // crosshair hidden.
    std::erase(crosshairBlockers, nullptr);
    if (currentActive && (crosshairBlockers.empty() || !state))
        currentActive->SetActiveState(state);
}

void CCrosshairControllerBase::SetCanActivate(bool state, Node& blocker) {
    // Removed before it is added, so a node that blocks twice is held once and one release is
    // enough.
    std::erase(crosshairBlockers, &blocker);
    if (!state)
        crosshairBlockers.push_back(&blocker);
    SetCrossharActive(crosshairBlockers.empty());
}

void CCrosshairControllerBase::OnLateUpdate() {
    const float delta = Time::Delta();
    // Eased even with no crosshair shown, so one that is enabled later starts from the present
    // spread.
    currentSize = CMath::Lerp(currentSize, targetSize, delta * lerpSpeed);
    if (!currentActive)
        return;
    currentColor =
        Color::FromVector(glm::mix(currentColor.ToVector(), targetColor.ToVector(), CMath::Clamp01(delta * 5)));
    currentAlpha = CMath::Lerp(currentAlpha, targetAlpha, delta * 3);
    currentActive->UpdateValues(currentSize, currentColor, currentAlpha);
}

}  // namespace OrvelEngine
