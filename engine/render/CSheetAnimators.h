/// Two small sprite animators: a one-row sheet of frames shown on an image, and a sequence of sprites with a time of
/// their own for each frame.
#pragma once

#include "engine/Namespace.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Image.h"

#include <map>
#include <vector>

namespace OrvelEngine {

/// Shows one column of its image's picture at a time, `fps` columns a second, over and over.
class CSimpleSheetAnimation : public Component {
public:
    Ref<Image> image;
    int columns = 1;
    float fps = 30;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void ShowColumn(int column);

    int currentColumn = -1;
    MeshData quad;
    std::shared_ptr<Mesh> mesh;

    COMPONENT(CSimpleSheetAnimation, Component, image, columns, fps)
};

class CImageFramesAnimator : public Component {
public:
    struct SFrameTime {
        int frameId = 0;
        /// Seconds, in scaled time.
        float frameTime = 0;
        FIELDS(frameId, frameTime)
    };

    void StartAnimate();
    bool IsRunning() const { return isRunning; }
    int CurrentFrame() const { return currentFrame; }

    Ref<Image> image;
    std::vector<std::shared_ptr<Sprite>> frames;
    /// Frames that are not listed last `frameDefaultTime`.
    std::vector<SFrameTime> frameInfo;
    float frameDefaultTime = 0.1f;
    bool animateOnStart = true;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { isRunning = false; }
    Routine Animate();

    std::map<int, float> framesTime;
    bool isRunning = false;
    bool afterFirstStart = false;
    int frameCount = 0;
    int currentFrame = 0;

    COMPONENT(CImageFramesAnimator, Component, image, frames, frameInfo, frameDefaultTime, animateOnStart)
};

}  // namespace OrvelEngine
