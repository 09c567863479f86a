/*
 * Flies one UI picture through pop, stay and move phases. Init builds the quad once and must run
 * before anything else; Refresh then draws the random values and curves of one flight, and
 * UpdateParticle, called each frame, works out the phase from the time elapsed since Refresh. The
 * node itself carries the flight, while the image below it carries the wobble and the look-at
 * rotation. After a flight ends, the same particle can be sent off again with Refresh.
 */
#include "engine/render/CUiSheetParticle.h"

#include "engine/base/CMath.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"

namespace OrvelEngine {
DEFINE_COMPONENT(CUiSheetParticle)

float CUiSheetParticle::SMinMax::Value() const {
    return VisualRandom::Range(Min, Max);
}

void CUiSheetParticle::Init() {
    if (std::exchange(isInited, true))
        return;
    rectTrans = &RectTransform::Of(Owner());
    image = Owner().GetInChildren<Image>(Search::IncludeInactive);
    worldSpaceZ = Owner().Position().z;
    const Vec2 half = rectTrans->Size() / 2.f;
    // The corners run bottom left, bottom right, top left, top right. UpdateUvs fills its UVs in
    // the same order, so the two must change together.
    quad.vertices = {
        {.position = {-half.x, -half.y, 0}, .normal = {0, 0, -1}},
        {.position = {half.x, -half.y, 0}, .normal = {0, 0, -1}},
        {.position = {-half.x, half.y, 0}, .normal = {0, 0, -1}},
        {.position = {half.x, half.y, 0}, .normal = {0, 0, -1}},
    };
    quad.indices = {0, 2, 1, 2, 3, 1};
    quadMesh = std::make_shared<Mesh>(quad);
    if (image)
        image->customMesh = quadMesh;
    UpdateUvs(0);
}

// The caller keeps a pointer to the result for the whole flight, so the curve lists must not be
// changed while the particle flies. The constant is static for the same reason: it has to outlive
// the call.
const Curve& CUiSheetParticle::Pick(const std::vector<Curve>& curves) {
    static const Curve one = Curve::Constant(1);
    return curves.empty() ? one : curves[VisualRandom::Range(0, static_cast<int>(curves.size()))];
}

void CUiSheetParticle::Refresh(float now, Vec3 from, Ref<Node> target, float scaleFactor) {
    rectTrans->Owner().SetLocalPosition({});
    startTime = now;
    start = {from.x, from.y, worldSpaceZ};
    // Clears a forced fade left over from the previous flight, which would otherwise end this one
    // at once.
    forcedBlendOutTimeDuration = -1;
    currentAlpha = -1;  // so that the next alpha is written
    SetAlpha(0);
    Owner().SetActive(true);  // before it moves, since a rectangle that becomes active takes its place again
    MoveTo(start);
    targetObject = std::move(target);
    if (targetObject)
        lastKnownTargetPos = {Vec2(targetObject->Position()), worldSpaceZ};

    // The modifier stretches time rather than speed: with 2, a pop of 0.4 s lasts 0.8 s.
    popDuration = popDurationMinMax.Value() * moveSpeedMod;
    stayDuration = stayTimeMinMax.Value() * moveSpeedMod;
    moveDuration = moveDurationMinMax.Value() * moveSpeedMod;
    Vec2 direction = VisualRandom::InsideUnitCircle();
    // Normalizing leaves the distance to stayDistanceMinMax alone. A draw of exactly zero has no
    // direction and would normalize to NaN, so it becomes straight up.
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : Vec2(0, 1);
    // A distance of 60 at a canvas scale of 1.5 puts the hovering place 90 world units from the
    // start.
    stayPos = Vec3(Vec2(start) + direction * (stayDistanceMinMax.Value() * scaleFactor), worldSpaceZ);

    popCurve = &Pick(popMoveSpeedCurves);
    moveCurve = &Pick(moveSpeedCurves);
    popTargetRotation = popTargetRotationMinMax.Value();
    initialRotation = initialRotationMinMax.Value();
    popAlphaCurve = &Pick(popAlphaCurves);
    moveScaleCurve = &Pick(moveScaleCurves);
    popScaleCurve = &Pick(popScaleCurves);
    popPerlinCurve = &Pick(popPerlinCurves);
    stayPerlinCurve = &Pick(stayPerlinCurves);
    movePerlinCurve = &Pick(movePerlinCurves);

    randomPerlinStart = VisualRandom::Range(-1000.f, 1000.f);
    perlinStartValue = {2 * CMath::PerlinNoise(randomPerlinStart, 0) - 1,
                        2 * CMath::PerlinNoise(0, randomPerlinStart) - 1};
    if (image)
        image->Owner().SetRotation(noRotation);
    // Shifts the sheet's starting column, so that particles launched together need not show the
    // same frame.
    randomOffset = VisualRandom::Range(0, std::max(columns, 1));
}

// The phases follow one another on the elapsed time. With pop 0.4, stay 0.2 and move 0.6, an
// elapsed 0.5 is in the stay, 0.9 is halfway through the move (q = 0.3 / 0.6), and from 1.2 on the
// node is deactivated and the result is false.
bool CUiSheetParticle::UpdateParticle(float now, float deltaTime) {
    const float elapsed = now - startTime;
    if (useLookat && image) {
        // Closes only part of the gap to the wanted direction each frame, so the picture turns
        // gradually. The wanted direction is set further down, so this uses the one from the
        // previous update.
        currentMoveDir = glm::mix(currentMoveDir, targetMoveDir, CMath::Clamp01(lerpSpeed * deltaTime));
        // The picture is taken to point up at angle 0: a direction of (0, 1) gives 0 degrees and
        // (1, 0) gives -90, a clockwise quarter turn.
        const float angle = glm::degrees(std::atan2(-currentMoveDir.x, currentMoveDir.y));
        image->Owner().SetRotation(FromEuler({0, 0, angle}));
    }
    if (updateUvs)
        UpdateUvs(now);

    const float pop = popDuration, stay = stayDuration, move = moveDuration;
    if (elapsed < pop) {
        const float p = CMath::Clamp01(elapsed / pop);
        // Equal points would give a zero vector, and normalizing that yields NaN; the last
        // direction stays instead.
        if (stayPos != start)
            targetMoveDir = glm::normalize(stayPos - start);
        currentPos = start + (stayPos - start) * CMath::Clamp01(popCurve->Evaluate(p));
        Owner().SetLocalScale(Vec3(CMath::Clamp01(popScaleCurve->Evaluate(p))));
        SetAlpha(CMath::Clamp01(popAlphaCurve->Evaluate(p)));
        MoveTo(currentPos);
        Owner().SetLocalEuler({0, 0, initialRotation + (popTargetRotation - initialRotation) * p});
        Wobble(elapsed, popPerlinCurve->Evaluate(p), popPerlinSpeed, popPerlinMagnitude);
    } else if (elapsed < pop + stay) {
        SetAlpha(1);
        Wobble(elapsed, stayPerlinCurve->Evaluate((elapsed - pop) / move), stayPerlinSpeed, stayPerlinMagnitude);
    } else if (elapsed < pop + stay + move) {
        const float q = CMath::Clamp01((elapsed - pop - stay) / move);
        // The target is followed while it exists. If it goes away in mid-flight, the particle
        // heads for the last place it was seen.
        if (targetObject)
            lastKnownTargetPos = {Vec2(targetObject->Position()), worldSpaceZ};
        if (lastKnownTargetPos != stayPos)
            targetMoveDir = glm::normalize(lastKnownTargetPos - stayPos);
        Owner().SetLocalScale(Vec3(CMath::Clamp01(moveScaleCurve->Evaluate(q))));
        currentPos = stayPos + (lastKnownTargetPos - stayPos) * CMath::Clamp01(moveCurve->Evaluate(q));
        MoveTo(currentPos);
        SetAlpha(1);
        Wobble(elapsed, movePerlinCurve->Evaluate(q), movePerlinSpeed, movePerlinMagnitude);
    } else {
        Owner().SetActive(false);
        return false;
    }

    // Runs after the phases so that its alpha replaces theirs. For a fade of 0.3 s begun at 5.0,
    // the alpha at 5.1 is 0.2 / 0.3 = 0.67. A duration of zero or less means no fade.
    if (forcedBlendOutTimeDuration > 0) {
        const float end = forcedBlendOutStartTime + forcedBlendOutTimeDuration;
        if (now >= end) {
            Owner().SetActive(false);
            return false;
        }
        SetAlpha((end - now) / forcedBlendOutTimeDuration);
    }
    return true;
}

void CUiSheetParticle::SetForceBlendOutTime(float duration, float blendStart) {
    forcedBlendOutTimeDuration = duration;
    forcedBlendOutStartTime = blendStart;
}

// Needs Init to have run, since the UVs are written to the mesh made there, and an image on the
// node or below it.
void CUiSheetParticle::SetSprite(std::shared_ptr<Sprite> sprite, bool setNativeSize) {
    if (!image)
        image = Owner().GetInChildren<Image>(Search::IncludeInactive);
    image->SetSprite(std::move(sprite));
    if (setNativeSize)
        image->SetNativeSize();
    // Forgets the shown column, as UpdateUvs would otherwise return early when the column comes
    // out the same.
    currentColum = -1;
    UpdateUvs(0);
}

void CUiSheetParticle::MarkMeshDirty() {
    if (image)
        image->SetVerticesDirty();
}

void CUiSheetParticle::UpdateUvs(float time) {
    std::array<Vec2, 4> uvs;
    if (useAtlas) {
        // The image maps these onto its sprite's own part of the atlas.
        uvs = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)};
    } else {
        // As the fraction of the second is used, the sheet starts over at each whole second.
        const int frame = static_cast<int>(std::ceil((time - std::trunc(time)) * fps)) + randomOffset;
        const int column = frame % std::max(columns, 1);
        if (column == currentColum)
            return;
        currentColum = column;
        const float w = 1.f / static_cast<float>(columns), h = 1.f / static_cast<float>(rows);
        // With 4 columns, 2 rows and rowToDisplay 1, column 2 covers u from 0.5 to 0.75 and v from
        // 0 to 0.5. Row 1 is thus the one at the bottom of the texture's v range.
        const float left = w * static_cast<float>(column);
        const float low = h * static_cast<float>(rowToDisplay - 1), high = h * static_cast<float>(rowToDisplay);
        uvs = {Vec2(left, low), Vec2(left + w, low), Vec2(left, high), Vec2(left + w, high)};
    }
    for (size_t corner = 0; corner < 4; ++corner)
        quad.vertices[corner].uv = uvs[corner];
    quadMesh->Set(quad);
    MarkMeshDirty();
}

void CUiSheetParticle::Wobble(float elapsed, float curveValue, float speed, float magnitude) {
    // Only a picture below the particle wobbles; one on the particle itself would be taken off its flight.
    if (!image || &image->Owner() == &Owner())
        return;
    // Puts the picture back on the particle's own position, in case something moved it.
    if (!usePerlin)
        return image->Owner().SetLocalPosition({});
    const float x = elapsed * speed + randomPerlinStart;
    const float amount = curveValue * magnitude;
    image->Owner().SetLocalPosition({amount * (CMath::PerlinNoise(x, 0) - perlinStartValue.x),
                                     amount * (CMath::PerlinNoise(0, x) - perlinStartValue.y), 0});
}

void CUiSheetParticle::SetAlpha(float alpha) {
    // Skips changes too small to see, to spare the image an update: going from 0.995 to 1 writes
    // nothing.
    if (std::abs(alpha - currentAlpha) < 0.01f || !image)
        return;
    currentAlpha = alpha;
    image->SetAlpha(alpha);
}

void CUiSheetParticle::MoveTo(Vec3 position) {
    Owner().SetPosition(position);
}

}  // namespace OrvelEngine
