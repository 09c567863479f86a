#include "platform/ui/CanvasGroup.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExactComponent.h"
#include "platform/ui/Selectable.h"

namespace Platform {

DEFINE_COMPONENT(CanvasGroup)

void CanvasGroup::SetAlpha(float value) {
    value = std::clamp(value, 0.f, 1.f);
    if (std::exchange(alpha, value) != value && IsActiveAndEnabled())
        Canvas::Repaint(Owner(), true);
}

void CanvasGroup::SetInteractable(bool state) {
    if (std::exchange(interactable, state) == state)
        return;
    // Walked in place: pooled rows switch their group on and off as they scroll into view, so no list is made.
    Owner().VisitTree(Search::IncludeInactive, [](Node& node) {
        for (const std::unique_ptr<Component>& component : node.Components())
            if (auto* const selectable = dynamic_cast<Selectable*>(component.get()))
                selectable->ShowState();
    });
}

void CanvasGroup::SetBlocksRaycasts(bool state) {
    blocksRaycasts = state;
}

CanvasGroup::Effect CanvasGroup::At(const Node& node) {
    Effect effect;
    for (const Node* place = &node; place; place = place->Parent()) {
        const CanvasGroup* const group = ExactOn<CanvasGroup>(*place);
        if (!group || !group->IsEnabled())
            continue;
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups)
            break;
    }
    return effect;
}

}  // namespace Platform
