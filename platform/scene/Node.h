/// One object of a scene: a name, a pose, components and children.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Container;
class Scene;

/// Which pose a node keeps when it gets a new parent.
enum class Keep { LocalPose, WorldPose };

/// Which nodes a search of the children looks at.
enum class Search { ActiveOnly, IncludeInactive };

class Node final : public SceneObject {
public:
    /// An empty, active node below `parent`, or at the top of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A node outside every scene. Nothing in it runs: it serves as a template, or is on its way into a scene.
    explicit Node(std::string name);
    ~Node() override;

    /// Disables and destroys the node and all below it, at once. A second call does nothing.
    void Destroy();
    void DestroyChildren();

    std::string name;
    std::string tag;
    /// From 0 to 31. Cameras and rays choose layers by mask.
    int layer = 0;

    /// "Canvas/ShopMenu/Close".
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it is in a scene, and it and all above it are active.
    bool IsActive() const { return active; }
    void SetActive(bool state);

    // The tree

    /// Null for a node at the top of its scene.
    Node* Parent() const { return parent && !parent->scene ? parent : nullptr; }
    Node& Root();
    /// Null for a template.
    Scene* GetScene() const;
    /// Null moves the node to the top of its scene. It becomes the last of its new siblings.
    void SetParent(Node* newParent, Keep keep = Keep::LocalPose);
    /// Moves the node out of its scene, so that no load or unload destroys it.
    void KeepAcrossLoads();
    /// Adds a node that was built outside every scene, and activates it.
    Node& Adopt(std::unique_ptr<Node> child);
    bool IsAtOrBelow(const Node& other) const;

    /// Do not add, move or destroy children while walking this list.
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    /// Follows a path of names from here, such as "Header/Title" or "../Icon". Null when it leads nowhere.
    Node* Find(std::string_view path);

    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// Calls `visit(Node&)` for this node and all below it, in tree order. It must leave the tree as it is.
    template <class Visitor>
    void VisitTree(Search search, Visitor&& visit) {
        visit(*this);
        for (const std::unique_ptr<Node>& child : children)
            if (search == Search::IncludeInactive || child->activeSelf)
                child->VisitTree(search, visit);
    }

    // Components. `T` may be a class, a base class or an interface.

    /// On an active node the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentTypeOf<T>()));
    }
    Component& Add(const ComponentType& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const std::unique_ptr<Component>& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// Throws when the node has none.
    template <class T>
    T& Require() const {
        T* const found = Get<T>();
        if (!found)
            ThrowMissing(TypeName<T>());
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* const found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendAll(found);
        return found;
    }

    /// The first on this node or below it, in tree order.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            if (search == Search::IncludeInactive || children[i]->activeSelf)
                found = children[i]->GetInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        VisitTree(search, [&](const Node& node) { node.AppendAll(found); });
        return found;
    }

    /// The nearest on this node or above it.
    template <class T>
    T* GetInParents() const {
        T* const found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // The pose. Angles are in degrees.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact only while nothing above is both turned and unevenly scaled.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = {0, 1, 0}) { SetRotation(LookRotation(target - Position(), up)); }

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// Along an axis of scale 0 the result is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // For whoever caches something about nodes.

    /// Changes whenever `WorldMatrix` may have.
    uint32_t PoseRevision() const;
    /// Changes whenever this node or one below it is moved, switched, added, removed or marked.
    uint32_t TreeRevision() const { return treeRevision; }
    void MarkChanged();

private:
    friend class Component;
    friend class Scene;

    class Batch;

    template <class T>
    void AppendAll(std::vector<T*>& found) const {
        for (const std::unique_ptr<Component>& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }

    [[noreturn]] void ThrowMissing(std::string_view typeName) const;
    void ThrowIfDestroyed() const;
    void Attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void Release(Component& component);
    void RefreshActivity();
    void SpreadActivity(Batch& changed);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void InvalidatePose();

    Node* parent = nullptr;
    /// Set only on the hidden node that holds a scene's roots.
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable uint32_t poseRevision = 0;
    uint32_t treeRevision = 0;
    mutable bool poseIsStale = true;
    bool activeSelf = true;
    bool active = false;
};

/// A deep copy of a template or of a live subtree, below `parent` or at the top of the active scene, with the
/// original's local pose. References into the original point into the copy; those that lead out of it are kept.
/// With a container, every component of the copy is injected before any is created.
Node& Instantiate(const Node& original, Node* parent = nullptr, Container* container = nullptr);

Component& InstantiateComponent(const Component& original, Node* parent, Container* container);

/// Copies the component's node, and returns the component's own copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node* parent = nullptr, Container* container = nullptr) {
    return static_cast<T&>(InstantiateComponent(original, parent, container));
}

}  // namespace Platform
