/*
 * Clones a node tree in stages: copy it while detached, redirect references within it, inject it,
 * and attach it last. The order matters because attaching is what activates the copy and runs its
 * hooks, which may rely on fields and services.
 */
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scenes.h"

namespace Platform {
namespace {

// The copy has neither parent nor scene, so it stays inactive and adding components to it runs no
// `OnCreate`.
std::unique_ptr<Node> CopyTree(const Node& original, Remapper& remapper) {
    auto copy = std::make_unique<Node>(original.name);
    remapper.Add(original, *copy);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(original.IsActiveSelf());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());

    for (const std::unique_ptr<Component>& component : original.Components()) {
        Component& twin = copy->Add(component->Type());
        component->Type().copy(twin, *component);
        remapper.Add(*component, twin);
    }
    for (const std::unique_ptr<Node>& child : original.Children())
        copy->Adopt(CopyTree(*child, remapper));
    return copy;
}

/// Returns the copy of `wanted`, which is `original` or one of its components.
SceneObject& Copy(const Node& original, const SceneObject& wanted, Node* parent, Container* container) {
    Remapper remapper;
    std::unique_ptr<Node> copy = CopyTree(original, remapper);
    // Waits for the whole tree, since a field may refer to a node that is copied later than its
    // own component.
    copy->VisitTree(Search::IncludeInactive, [&](const Node& node) {
        for (const std::unique_ptr<Component>& component : node.Components())
            component->Type().remap(*component, remapper);
    });
    // `Adopt` can run `OnCreate` at once, so injection has to come first.
    if (container)
        container->InjectTree(*copy);

    (parent ? *parent : Stage::Current().Get<Scenes>().Active().Top()).Adopt(std::move(copy));
    // Found through the original's lifetime, under which `CopyTree` registered the copy. A node
    // maps to a node and a component to a component, which is what the callers' casts rely on.
    return *remapper.CopyOf(wanted.Lifetime());
}

}  // namespace

Node& Instantiate(const Node& original, Node* parent, Container* container) {
    return static_cast<Node&>(Copy(original, original, parent, container));
}

Component& InstantiateComponent(const Component& original, Node* parent, Container* container) {
    return static_cast<Component&>(Copy(original.Owner(), original, parent, container));
}

}  // namespace Platform
