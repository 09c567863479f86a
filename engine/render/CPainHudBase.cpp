/*
 * Keeps one arrow for each source of damage and one shared flash, both driven from OnLateUpdate.
 * HudDamageApply takes an arrow from the pool and enters it under the target's address; later
 * frames turn and fade it until its time is up or its target is gone or inactive, and
 * RemoveInflictor returns it to the pool. The flash lives in painColor's alpha, which damage
 * raises and UpdateFlash fades or pulses.
 */
#include "engine/render/CPainHudBase.h"

#include "engine/base/CMath.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {
namespace {

std::shared_ptr<CPainHudBase::CArrow> ArrowOf(RectTransform& rect) {
    Node& node = rect.Owner();
    Image* image = node.Get<Image>();
    // The search must reach inactive nodes, as copies are taken of a template that OnCreate has
    // switched off.
    if (!image)
        image = node.GetInChildren<Image>(Search::IncludeInactive);
    return std::make_shared<CPainHudBase::CArrow>(CPainHudBase::CArrow{&rect, image, std::nullopt, &node});
}

}  // namespace

void CPainHudBase::OnCreate() {
    if (!arrowTemplate)
        return;
    freeArrows.push_back(ArrowOf(*arrowTemplate));
    arrowTemplate->Owner().SetActive(false);
    // The pool holds the template and as many more as asked for.
    while (static_cast<int>(freeArrows.size()) < initialPoolSize) {
        Node& copy = Instantiate(arrowTemplate->Owner(), arrowHolder.Get());
        freeArrows.push_back(ArrowOf(RectTransform::Of(copy)));
    }
}

void CPainHudBase::HudDamageApply(Node* target, float damage, bool useBloodEffect) {
    if (useBloodEffect)
        DoBloodEffect(damage);
    // A second hit from the same target does not extend the time of its arrow.
    if (!target || inflictors.contains(target))
        return;
    inflictors[target] = {target, GetArrow(true), Time::Now()};
}

void CPainHudBase::DoBloodEffect(float damage) {
    // Hits add up: at alpha 0.1 and intensity 0.2, damage 2 gives 0.5.
    painColor.a = damage == 0 ? 0 : painColor.a + painIntensity * damage;
}

void CPainHudBase::HudDamageStop() {
    painColor.a = 0;
    arrowColor.a = 0;
    for (const auto& [id, inflictor] : inflictors)
        if (inflictor.Arrow->img)
            inflictor.Arrow->img->SetColor(arrowColor);
    while (!inflictors.empty())
        RemoveInflictor(inflictors.begin()->first);
}

std::shared_ptr<CPainHudBase::CArrow> CPainHudBase::GetArrow(bool active) {
    std::shared_ptr<CArrow> arrow;
    if (!freeArrows.empty()) {
        arrow = freeArrows.front();
        freeArrows.erase(freeArrows.begin());
        arrow->angle.reset();
    } else {
        // An arrow made here joins the pool when it is released, so the pool can outgrow
        // initialPoolSize.
        arrow = ArrowOf(RectTransform::Of(Instantiate(arrowTemplate->Owner(), arrowHolder.Get())));
    }
    if (active)
        arrow->gObject->SetActive(true);
    return arrow;
}

void CPainHudBase::RemoveInflictor(const Node* id) {
    const auto found = inflictors.find(id);
    if (found == inflictors.end())
        return;
    const std::shared_ptr<CArrow> arrow = found->second.Arrow;
    arrow->angle.reset();
    freeArrows.push_back(arrow);
    if (arrow->gObject)
        arrow->gObject->SetActive(false);
    inflictors.erase(found);
}

void CPainHudBase::OnLateUpdate() {
    const float now = Time::Now(), delta = Time::Delta();
    Node* const camera = GetActiveCamera();
    // Removal waits until the loop is over, since erasing the current entry would invalidate the
    // loop's iterator.
    arrowsToRemove.Clear();
    for (const auto& [id, inflictor] : inflictors) {
        const bool shown = inflictor.Transform && inflictor.Transform->IsActive() &&
                           now <= inflictor.DamageTime + arrowVisibleDuration;
        // Without a camera a live arrow stays as it is, but its time still runs.
        if (shown && camera)
            UpdateArrow(inflictor, now, delta, *camera);
        else if (!shown)
            arrowsToRemove.Add({inflictor, id}, true);
    }
    for (const SInflictorInfo& info : arrowsToRemove)
        RemoveInflictor(info.Id);
    UpdateFlash(delta);
}

void CPainHudBase::UpdateArrow(const SInflictor& inflictor, float now, float delta, Node& camera) {
    CArrow& arrow = *inflictor.Arrow;
    const float elapsed = now - inflictor.DamageTime;
    const float alpha = (arrowVisibleDuration - elapsed) / arrowVisibleDuration;
    const Vec3 seen = camera.ToLocal(inflictor.Transform->Position());
    // The angle is 0 along the camera's +z and 90 along +x. The sign is turned below, so a target
    // at +x gives -90 and one at -x gives -270.
    float angle = glm::degrees(std::atan2(seen.x, seen.z));
    if (angle < 0)
        angle += 360;
    angle = -angle;
    // The first angle is taken at once; later ones are eased towards, with a share of 0.1 for a
    // frame of 0.02 s.
    arrow.angle = arrow.angle ? CMath::LerpAngle(*arrow.angle, angle, delta * 5) : angle;
    // With 0.125 s the scale is 2 at the hit, 1.5 after 0.0625 s and 1 from 0.125 s on. The
    // duration is a divisor and must be above zero.
    const float pop = 1 + CMath::Clamp01((arrowShakeDuration - elapsed) / arrowShakeDuration);
    if (arrow.img)
        arrow.img->Owner().SetLocalScale({pop, pop, 1});
    arrow.gObject->SetEuler({0, 0, *arrow.angle});
    if (arrow.img)
        arrow.img->SetColor(arrowColor.WithAlpha(alpha));
}

void CPainHudBase::UpdateFlash(float delta) {
    if (!painImage)
        return;
    // Mixing comes ever nearer to zero without a clear end, so the fade is cut off here.
    if (painColor.a < 0.01f) {
        painColor.a = 0;
        // A flash that was stopped, or cleared by no damage, must not stay on the screen at its last strength.
        if (painImage->GetColor().a != 0)
            painImage->SetColor(painColor);
        return;
    }
    const Color target = doLowHealthPulseLoop
                             ? painColor.WithAlpha(CMath::PingPong(Time::Now(), 1) * lowHealthPushIntensityModificator)
                             : flashInvisibleColor;
    painColor = Color::FromVector(glm::mix(painColor.ToVector(), target.ToVector(), CMath::Clamp01(delta * painSpeed)));
    painImage->SetColor(painColor);
}

}  // namespace OrvelEngine
