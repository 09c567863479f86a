/// Short texts that jump out at the screen place of a world point: each flies off at a random upward angle, falls
/// back under a steady pull and fades by a curve. Parts are pooled by their type; subclasses give the types.
#pragma once

#include "engine/base/RangedFloat.h"
#include "platform/base/Curve.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <map>
#include <string>
#include <vector>

namespace OrvelEngine {

class CFloatingTextControllerBase;

struct CAnimDataSetup {
    /// Degrees from straight up.
    RangedFloat angle{-45, 45};
    RangedFloat acceleration{-10, -8};
    /// Seconds.
    RangedFloat animLenght{0.5f, 1};
    RangedFloat initialVelocityMod{1.8f, 3};
    RangedFloat animForce{100, 120};
    FIELDS(angle, acceleration, animLenght, initialVelocityMod, animForce)
};

struct SAnimData {
    Vec3 velocity{};
    float acceleration = 0;
    float animLenght = 0;
    float force = 0;
};

class CFloatingTextPartBase : public Component {
public:
    /// Scales the screen place.
    virtual float downsample() const { return 1; }
    /// The type of text, by which parts are pooled.
    virtual int Id() const = 0;
    /// Draws the part's motion, which it keeps for all its uses.
    virtual void Init(CFloatingTextControllerBase& owner);

    void Invoke(std::string label, Vec3 position, float now);
    bool IsRunning(float now) const { return now - startTime < currentAnimData.animLenght; }
    void SetActive(bool state) { Owner().SetActive(state); }
    void CustomLateUpdate(float now);

    const SAnimData& AnimData() const { return currentAnimData; }
    float StartTime() const { return startTime; }

    /// Alpha over the share of the part's life.
    Curve alphaAnimCurve = Curve::Constant(1);
    /// The label, which fades.
    Ref<Text> text;
    CAnimDataSetup animSetup;

private:
    CFloatingTextControllerBase* controller = nullptr;
    Vec3 targetPos{};
    SAnimData currentAnimData;
    float startTime = 0;

    COMPONENT(CFloatingTextPartBase, Component, alphaAnimCurve, text, animSetup)
};

class CFloatingTextControllerBase : public Component {
public:
    /// Time since the scene loaded.
    virtual float CurrentTime() const;
    /// Registers the templates and fills each type's pool with ten parts.
    virtual void Init();

    CFloatingTextPartBase& GetPart(int id);
    void ReturnPart(CFloatingTextPartBase& part);
    /// Shows `label` at the screen place of the world point.
    CFloatingTextPartBase& AddText(int id, std::string label, Vec3 position);
    void DiscardAll();

    Platform::Camera* GetCamera() const { return cam.Get(); }
    Canvas* GetCanvas() const { return canvas.Get(); }
    int RunningCount(int id) const;
    int FreeCount(int id) const;

    std::vector<Ref<CFloatingTextPartBase>> partTemplates;
    Ref<Platform::Camera> cam;

protected:
    void OnLateUpdate() override;

private:
    CFloatingTextPartBase& NewPart(int id);

    Ref<Canvas> canvas;
    std::map<int, std::vector<Ref<CFloatingTextPartBase>>> runningParts, freeParts;
    std::map<int, Ref<CFloatingTextPartBase>> templates;

    COMPONENT(CFloatingTextControllerBase, Component, partTemplates, cam)
};

}  // namespace OrvelEngine
