/*
 * Plays frames on a UI image in two ways. One animator gives the image a quad of its own and moves
 * the quad's UVs along a one-row sheet as time passes; the other runs a routine that swaps whole
 * sprites and waits between them.
 */
#include "engine/render/CSheetAnimators.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CSimpleSheetAnimation)
DEFINE_COMPONENT(CImageFramesAnimator)

void CSimpleSheetAnimation::OnEnable() {
    if (!image)
        return;
    // The corners in the image's order: bottom left, top left, top right, bottom right.
    quad.vertices = {
        {.position = {0, 0, 0}}, {.position = {0, 1, 0}}, {.position = {1, 1, 0}}, {.position = {1, 0, 0}}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    mesh = std::make_shared<Mesh>(quad);
    image->customMesh = mesh;
    // No column is numbered -1, so the update that follows writes the UVs, which the new quad
    // still lacks.
    currentColumn = -1;
    OnLateUpdate();
}

void CSimpleSheetAnimation::OnDisable() {
    // Another owner may have put its own mesh on the image since; that one is left in place.
    if (image && image->customMesh == mesh) {
        image->customMesh = nullptr;
        image->SetVerticesDirty();
    }
}

void CSimpleSheetAnimation::OnLateUpdate() {
    const float time = Time::SinceSceneLoad();
    // The count starts over with each whole second. At 2.05 s with 30 fps and 4 columns, 0.05 * 30
    // = 1.5 rounds up to 2, so column 2 shows.
    const int column = static_cast<int>(std::ceil((time - std::trunc(time)) * fps)) % std::max(columns, 1);
    if (column != currentColumn && image)
        ShowColumn(column);
}

void CSimpleSheetAnimation::ShowColumn(int column) {
    currentColumn = column;
    const float width = 1.f / static_cast<float>(std::max(columns, 1));
    const float left = width * static_cast<float>(column);
    const std::array<Vec2, 4> uvs{Vec2(left, 0), Vec2(left, 1), Vec2(left + width, 1), Vec2(left + width, 0)};
    for (size_t corner = 0; corner < 4; ++corner)
        quad.vertices[corner].uv = uvs[corner];
    mesh->Set(quad);
    image->SetVerticesDirty();
}

void CImageFramesAnimator::OnStart() {
    frameCount = static_cast<int>(frames.size());
    // If a frame is listed twice, the later entry wins.
    for (const SFrameTime& frame : frameInfo)
        framesTime[frame.frameId] = frame.frameTime;
    afterFirstStart = true;
    if (animateOnStart)
        StartAnimate();
}

void CImageFramesAnimator::OnEnable() {
    // The first enabling comes before OnStart has counted the frames, so OnStart makes the first
    // start. Later enablings restart from frame 0, whatever animateOnStart says.
    if (!afterFirstStart)
        return;
    currentFrame = 0;
    StartAnimate();
}

void CImageFramesAnimator::StartAnimate() {
    if (isRunning || frameCount == 0)
        return;
    currentFrame = 0;
    isRunning = true;
    Start(Animate());
}

Routine CImageFramesAnimator::Animate() {
    while (isRunning) {
        image->SetSprite(frames[currentFrame]);
        const auto listed = framesTime.find(currentFrame);
        co_await WaitSeconds(listed != framesTime.end() ? listed->second : frameDefaultTime);
        currentFrame = (currentFrame + 1) % frameCount;
    }
}

}  // namespace OrvelEngine
