/// A small picture that flies across the UI in three phases: it pops out from its start to a random place nearby,
/// hovers there, and then flies to a target, which may itself move. Curves picked at random for each flight shape the
/// phases; the picture may wobble by Perlin noise, turn along its path and play a sheet of frames.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Curve.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

#include <vector>

namespace OrvelEngine {

class CUiSheetParticle : public Component {
public:
    struct SMinMax {
        float Min = 0;
        float Max = 0;
        /// Uniform in [Min, Max].
        float Value() const;
        FIELDS(Min, Max)
    };

    /// Once; later calls do nothing.
    void Init();
    /// Starts a flight from `start` to `target`. `scaleFactor` is the root canvas's scale.
    void Refresh(float startTime, Vec3 start, Ref<Node> target, float scaleFactor);
    /// False once the flight, or a forced fade, has ended; the particle is then inactive.
    bool UpdateParticle(float currentTime, float deltaTime);
    /// Fades it out over `duration` from `startTime`, whatever its phase.
    void SetForceBlendOutTime(float duration, float startTime);
    void SetSprite(std::shared_ptr<Sprite> sprite, bool setNativeSize);
    /// Scales the durations of flights that start later.
    void SetMoveSpeedMod(float mod) { moveSpeedMod = mod; }
    /// The picture's geometry has changed; the canvas draws it anew.
    void MarkMeshDirty();

    bool usePerlin = false;
    SMinMax initialRotationMinMax;
    SMinMax popDurationMinMax{0.3f, 0.5f};
    SMinMax popTargetRotationMinMax;
    std::vector<Curve> popAlphaCurves, popScaleCurves, popMoveSpeedCurves;
    SMinMax stayDistanceMinMax{40, 80};
    std::vector<Curve> popPerlinCurves;
    float popPerlinMagnitude = 0, popPerlinSpeed = 0;
    SMinMax stayTimeMinMax{0.1f, 0.3f};
    std::vector<Curve> stayPerlinCurves;
    float stayPerlinMagnitude = 0, stayPerlinSpeed = 0;
    SMinMax moveDurationMinMax{0.5f, 0.8f};
    std::vector<Curve> moveSpeedCurves, moveScaleCurves, movePerlinCurves;
    float movePerlinMagnitude = 0, movePerlinSpeed = 0;
    /// The sheet's grid.
    int columns = 1, rows = 1;
    /// Counted from 1.
    int rowToDisplay = 1;
    float fps = 30;
    /// Turns the picture along its motion.
    bool useLookat = false;
    float lerpSpeed = 0.01f;
    bool updateUvs = true;
    /// Shows the sprite's own part of its atlas, rather than a cell of the grid.
    bool useAtlas = false;

private:
    /// One of the curves, or a constant 1 when there are none.
    static const Curve& Pick(const std::vector<Curve>& curves);
    void UpdateUvs(float time);
    void Wobble(float elapsed, float curveValue, float speed, float magnitude);
    void SetAlpha(float alpha);
    void MoveTo(Vec3 position);

    Ref<RectTransform> rectTrans;
    Ref<Image> image;
    Vec3 currentPos{}, start{}, stayPos{}, lastKnownTargetPos{};
    Ref<Node> targetObject;
    float worldSpaceZ = 0;
    float startTime = 0;
    float popDuration = 0, stayDuration = 0, moveDuration = 0, popTargetRotation = 0, initialRotation = 0;
    const Curve *popCurve = nullptr, *popAlphaCurve = nullptr, *moveCurve = nullptr, *moveScaleCurve = nullptr,
                *popScaleCurve = nullptr, *popPerlinCurve = nullptr, *stayPerlinCurve = nullptr,
                *movePerlinCurve = nullptr;
    float currentAlpha = 1;
    float randomPerlinStart = 0;
    Vec2 perlinStartValue{};
    Vec3 currentMoveDir{0, 1, 0}, targetMoveDir{0, 1, 0};
    std::shared_ptr<Mesh> quadMesh;
    MeshData quad;
    int currentColum = -1;
    int randomOffset = 0;
    bool isInited = false;
    float forcedBlendOutTimeDuration = -1, forcedBlendOutStartTime = 0;
    float moveSpeedMod = 1;

    COMPONENT(CUiSheetParticle, Component, usePerlin, initialRotationMinMax, popDurationMinMax, popTargetRotationMinMax,
              popAlphaCurves, popScaleCurves, popMoveSpeedCurves, stayDistanceMinMax, popPerlinCurves,
              popPerlinMagnitude, popPerlinSpeed, stayTimeMinMax, stayPerlinCurves, stayPerlinMagnitude,
              stayPerlinSpeed, moveDurationMinMax, moveSpeedCurves, moveScaleCurves, movePerlinCurves,
              movePerlinMagnitude, movePerlinSpeed, columns, rows, rowToDisplay, fps, useLookat, lerpSpeed, updateUvs,
              useAtlas)
};

}  // namespace OrvelEngine
