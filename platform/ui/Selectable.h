/// The base of what a player presses: it knows whether it may be pressed, and shows being pressed by tinting its
/// target graphic and letting it sink, as a button does on its lower lip.
#pragma once

#include "platform/scene/Node.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;
    /// A subclass may show the change in its own way, and calls this.
    virtual void SetInteractable(bool state);
    bool IsPressed() const { return pressed && inside; }

    /// Tints and sinks the target as the state now is. Setters, and canvas groups above, call it.
    void ShowState();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    OptionalRef<Graphic> targetGraphic;
    Color normalTint = Color::white;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.6f};
    /// How far the target sinks while pressed, in canvas units.
    float sinkDepth = 6;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

    bool interactable = true;
    COMPONENT(Selectable, Component, interactable, targetGraphic, normalTint, pressedTint, disabledTint, sinkDepth)

private:
    bool pressed = false;
    bool inside = false;
    /// How far the target has been moved down.
    float sunk = 0;
};

}  // namespace Platform
