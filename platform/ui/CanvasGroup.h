/// Fades, locks or lets taps through a whole subtree of UI at once.
#pragma once

#include "platform/scene/Node.h"

namespace Platform {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool state);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool state);

    /// What the groups at and above `node` allow: the product of their alphas, and whether all are interactable and
    /// all block rays. A group with `ignoreParentGroups` hides those above it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect At(const Node& node);

    bool ignoreParentGroups = false;

private:
    void OnEnable() override { Owner().MarkChanged(); }
    void OnDisable() override { Owner().MarkChanged(); }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    COMPONENT(CanvasGroup, Component, alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

}  // namespace Platform
