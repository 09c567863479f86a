/// A crosshair whose parts spread apart with recoil and change colour and alpha smoothly. A controller holds several
/// crosshairs, one of which is shown at a time, and blockers that keep it hidden.
#pragma once

#include "engine/Namespace.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <map>
#include <vector>

namespace OrvelEngine {

/// One piece of a crosshair, which moves outwards along its right direction as the spread grows.
class CCrosshairPart : public Component {
public:
    void Init();
    void UpdateValues(float size, Color color, float alpha, float spread, float min);

    OptionalRef<CanvasGroup> canvasGroup;
    OptionalRef<Graphic> graphics;
    bool updatePos = true;
    bool updateScale = false;
    float scaleMod = 0;

private:
    Vec3 defaultPosition{};
    Vec3 rightDir{1, 0, 0};

    COMPONENT(CCrosshairPart, Component, canvasGroup, graphics, updatePos, updateScale, scaleMod)
};

class CCrosshairBase : public Component {
public:
    /// The key under which the controller knows it.
    virtual int GetCrosshairType() const = 0;
    virtual void SetActiveState(bool state) { Owner().SetActive(state); }

    /// Initialises the parts and hides itself.
    void Init();
    void UpdateValues(float size, Color color, float alpha);
    Color DefaultColor() const { return defaultColor; }
    /// The parts' distance from the centre at no spread, in fiftieths.
    void SetMinSpread(float value) { min = value * 50; }

    std::vector<Ref<CCrosshairPart>> parts;
    float visualSpreadModificator = 5;
    Color defaultColor = Color::white;

private:
    float min = 0;

    COMPONENT(CCrosshairBase, Component, parts, visualSpreadModificator, defaultColor)
};

class CCrosshairControllerBase : public Component {
public:
    /// Shows the crosshair of that type; an unknown type only hides the current one.
    void EnableCrosshair(int id);
    /// The recoil, limited to `maxRecoil`.
    void SetSpread(float spread);
    void SetColor(Color color) { targetColor = color; }
    void EnableSpecialGraphics(bool state) { targetAlpha = state ? 1.f : 0.f; }
    /// Only hiding goes through while a blocker is registered.
    virtual void SetCrossharActive(bool state);
    /// Removes the blocker when the crosshair may show again, adds it otherwise.
    void SetCanActivate(bool state, Node& blocker);

    CCrosshairBase* CurrentActive() const { return currentActive.Get(); }
    float TargetSize() const { return targetSize; }
    float CurrentSize() const { return currentSize; }

    std::vector<Ref<CCrosshairBase>> crosshairs;
    float lerpSpeed = 7;
    float maxRecoil = 25;
    float sizeModificator = 1;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Init();

    std::map<int, Ref<CCrosshairBase>> crosshairsDb;
    std::vector<Ref<Node>> crosshairBlockers;
    bool isInited = false;
    float targetSize = 0, currentSize = 0;
    Color targetColor = Color::white, currentColor = Color::clear;
    float targetAlpha = 0, currentAlpha = 0;
    Ref<CCrosshairBase> currentActive;

    COMPONENT(CCrosshairControllerBase, Component, crosshairs, lerpSpeed, maxRecoil, sizeModificator)
};

}  // namespace OrvelEngine
