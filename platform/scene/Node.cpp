/*
 * Holds the scene tree: ownership of children and components, activity, poses and change notices.
 * Structural changes first bring the tree into its new state and then call hooks on a batch
 * gathered beforehand, since a hook may alter the tree again. Activity spreads downwards from a
 * scene's top node, world matrices are rebuilt when read, and `treeRevision` counts changes
 * upwards through the ancestors. Removed nodes and components are handed to the stage, so that
 * pointers held by a running batch outlast the hooks.
 */
#include "platform/scene/Node.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace Platform {
namespace {

template <class T>
auto PlaceOf(const T& object, const std::vector<std::unique_ptr<T>>& owners) {
    return std::ranges::find(owners, &object, &std::unique_ptr<T>::get) - owners.begin();
}

// The object must be in the list, as there is no check for a miss.
template <class T>
std::unique_ptr<T> Take(const T& object, std::vector<std::unique_ptr<T>>& owners) {
    const auto place = owners.begin() + PlaceOf(object, owners);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

// A scale of zero on some axis cannot be undone, so that axis yields 0 instead of infinity or NaN.
Vec3 DivideOrZero(Vec3 a, Vec3 b) {
    return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y, b.z == 0 ? 0 : a.z / b.z};
}

}  // namespace

/// Components that are gathered first and called afterwards, because a hook may change the tree in any way. Batches
/// nest, so they share one stack and allocate nothing once it has grown.
class Node::Batch {
public:
    Batch() = default;
    Batch(const Batch&) = delete;
    // Cuts the stack back to where this batch began, so batches must end in the reverse order of
    // their creation, as locals do.
    ~Batch() { stack.resize(first); }

    void Add(const Node& node) {
        for (const std::unique_ptr<Component>& component : node.components)
            stack.push_back(component.get());
    }

    template <class Function>
    void ForEach(Function function) const {
        // A nested batch may grow the stack and move its storage, hence an index instead of
        // iterators. The end is fixed, and nested entries lie beyond it.
        for (size_t i = first, end = stack.size(); i < end; ++i)
            std::invoke(function, *stack[i]);
    }

    void Notify(void (Component::*hook)()) const {
        ForEach([&](Component& component) {
            // Checked right before each call, because an earlier hook in the batch may have
            // destroyed this component.
            if (component.created && !component.IsDestroyed())
                Log::Guard([&] { (component.*hook)(); });
        });
    }

private:
    static inline thread_local std::vector<Component*> stack;
    // If an outer batch holds 3 entries, a nested one starts at 3 and leaves those untouched.
    size_t first = stack.size();
};

Node& Node::Create(std::string name, Node* parent) {
    Node& home = parent ? *parent : Stage::Current().Get<Scenes>().Active().Top();
    return home.Adopt(std::make_unique<Node>(std::move(name)));
}

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

void Node::Destroy() {
    if (destroyed)
        return;
    if (!parent)
        throw std::logic_error(fmt::format("{} is a template and cannot be destroyed", name));

    // Each step covers the whole tree before the next begins. Everything is marked first, so no
    // hook can revive a part of it; then come all `OnDisable` calls, then all `OnDestroy` calls,
    // and lifetimes end after that, so the hooks can still reach their neighbours.
    Batch dying;
    VisitTree(Search::IncludeInactive, [&](Node& node) {
        node.destroyed = true;
        node.active = false;
        dying.Add(node);
    });
    dying.ForEach([](Component& component) { component.destroyed = true; });
    dying.ForEach(&Component::FollowActivity);
    dying.ForEach(&Component::FinishDestruction);
    dying.ForEach([](Component& component) { component.EndLife(); });
    VisitTree(Search::IncludeInactive, [](Node& node) { node.EndLife(); });

    // Kept because `Detach` clears `parent`.
    Node& formerParent = *parent;
    Stage::Current().FreeAfterFrame(Detach());
    formerParent.NotifyChildrenChanged();
}

void Node::DestroyChildren() {
    // Destroying a child removes it from `children`, so the loop runs over a copy.
    std::vector<Node*> doomed;
    for (const std::unique_ptr<Node>& child : children)
        doomed.push_back(child.get());
    for (Node* child : doomed)
        if (child->parent == this)
            child->Destroy();
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool state) {
    if (std::exchange(activeSelf, state) == state)
        return;
    MarkChanged();
    RefreshActivity();
}

Node& Node::Root() {
    return Parent() ? parent->Root() : *this;
}

Scene* Node::GetScene() const {
    // The walk ends at the topmost node, whose `scene` is null for a template.
    return parent ? parent->GetScene() : scene;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (destroyed)
        return;
    Scene* const home = GetScene();
    if (!parent || (!newParent && !home))
        throw std::logic_error(fmt::format("{} is a template and cannot be moved", name));
    Node& target = newParent ? *newParent : home->Top();
    if (&target == parent)
        return;
    target.ThrowIfDestroyed();
    // Such a move would make the subtree own itself and cut it off from the scene.
    if (target.IsAtOrBelow(*this))
        throw std::logic_error(fmt::format("{} cannot be moved below itself", Path()));

    // Done before the move, while the world pose still follows from the old parent. With no
    // rotation or scaling, a node at world x 5 that goes below a parent at 2 gets local x 3.
    if (keep == Keep::WorldPose) {
        localPosition = target.ToLocal(Position());
        localRotation = glm::inverse(target.Rotation()) * Rotation();
        localScale = DivideOrZero(WorldScale(), target.WorldScale());
    }
    Node& formerParent = *parent;
    target.Attach(Detach());
    // Hooks for activity come before the notices, so a component created by the move hears of its
    // new parent as well.
    RefreshActivity();
    NotifyParentChanged();
    formerParent.NotifyChildrenChanged();
    target.NotifyChildrenChanged();
}

void Node::KeepAcrossLoads() {
    SetParent(&Stage::Current().Get<Scenes>().Persistent().Top(), Keep::WorldPose);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    ThrowIfDestroyed();
    Node& adopted = *child;
    Attach(std::move(child));
    // Below an active node this creates and enables the child's components, so the child must be
    // fully set up before it is adopted.
    adopted.RefreshActivity();
    NotifyChildrenChanged();
    return adopted;
}

bool Node::IsAtOrBelow(const Node& other) const {
    return this == &other || (parent && parent->IsAtOrBelow(other));
}

// Resolves one step and recurses for the rest: "../shop/icon" goes to the parent, then to its
// child "shop", then to "icon". Among children of the same name the first wins, and a step that
// leads nowhere gives null.
Node* Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Node* next = step == "." ? this : step == ".." ? parent : nullptr;
    for (size_t i = 0; !next && i < children.size(); ++i)
        if (children[i]->name == step)
            next = children[i].get();
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

int Node::SiblingIndex() const {
    return parent ? static_cast<int>(PlaceOf(*this, parent->children)) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent)
        return;
    // The index counts places after the move. With A, B, C, D, moving A to 2 first leaves B, C, D
    // and then gives B, C, A, D.
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;
    std::unique_ptr<Node> self = Take(*this, parent->children);
    parent->children.insert(parent->children.begin() + index, std::move(self));
    parent->MarkChanged();
    parent->NotifyChildrenChanged();
}

Component& Node::Add(const ComponentType& type) {
    ThrowIfDestroyed();
    // The reference is to the component itself and not to its place in the vector, so it holds
    // even if a hook adds more components.
    Component& component = *components.emplace_back(type.create());
    component.node = this;
    component.type = &type;
    MarkChanged();
    // On an inactive node neither call runs a creation or enabling hook; `RefreshActivity` makes
    // up for it on activation.
    component.CreateIfDue();
    component.FollowActivity();
    return component;
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position)
        InvalidatePose();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation)
        InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        InvalidatePose();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

const Mat4& Node::WorldMatrix() const {
    // Building a matrix also refreshes those of the ancestors, so a fresh node never has a stale
    // one above it. `InvalidatePose` depends on this.
    if (std::exchange(poseIsStale, false)) {
        worldMatrix = Compose(localPosition, localRotation, localScale);
        if (parent)
            worldMatrix = parent->WorldMatrix() * worldMatrix;
        ++poseRevision;
    }
    return worldMatrix;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Undoes the ancestors first, then this node's position, rotation and scale. Below a root, an
    // unrotated node at x 10 with scale 2 turns world x 14 into 2. The conjugate equals the
    // inverse for unit quaternions, so the rotation must be normalised.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

uint32_t Node::PoseRevision() const {
    // Brings a stale pose up to date first, as the count rises on rebuilding. Two moves between
    // reads therefore raise it by one.
    WorldMatrix();
    return poseRevision;
}

void Node::MarkChanged() {
    // A change anywhere below a node shows in that node's own count, so comparing one number
    // covers its subtree.
    for (Node* node = this; node; node = node->parent)
        ++node->treeRevision;
}

void Node::ThrowMissing(std::string_view typeName) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), typeName));
}

void Node::ThrowIfDestroyed() const {
    if (destroyed)
        throw std::logic_error(fmt::format("{} is destroyed", Path()));
}

// Links the child and marks poses and revisions, but calls no hooks. The callers refresh activity
// and send the notices.
void Node::Attach(std::unique_ptr<Node> child) {
    child->parent = this;
    children.emplace_back(std::move(child))->InvalidatePose();
}

std::unique_ptr<Node> Node::Detach() {
    // Must come first, while the old ancestors can still be reached. The node needs a parent here.
    parent->MarkChanged();
    return Take(*this, std::exchange(parent, nullptr)->children);
}

void Node::Release(Component& component) {
    Stage::Current().FreeAfterFrame(Take(component, components));
    MarkChanged();
}

void Node::RefreshActivity() {
    Batch changed;
    SpreadActivity(changed);
    // Two passes, so that `OnCreate` has run throughout the batch before its first `OnEnable`.
    // Both methods check the flags again, which covers components that a hook has since disabled
    // or destroyed.
    changed.ForEach(&Component::CreateIfDue);
    changed.ForEach(&Component::FollowActivity);
}

void Node::SpreadActivity(Batch& changed) {
    // Without a parent, only a node that belongs to a scene can be active, so templates and
    // detached copies never are.
    const bool shouldBeActive = activeSelf && !destroyed && (parent ? parent->active : scene != nullptr);
    // If this node's state stays the same, nothing below it can change either, and the walk stops
    // here.
    if (std::exchange(active, shouldBeActive) == shouldBeActive)
        return;
    changed.Add(*this);
    for (const std::unique_ptr<Node>& child : children)
        child->SpreadActivity(changed);
}

void Node::NotifyChildrenChanged() {
    Batch own;
    own.Add(*this);
    own.Notify(&Component::OnChildrenChanged);
}

void Node::NotifyParentChanged() {
    Batch moved;
    // The whole subtree is told, as a new parent for this node is a new ancestor for those below.
    VisitTree(Search::IncludeInactive, [&](const Node& node) { moved.Add(node); });
    moved.Notify(&Component::OnParentChanged);
}

void Node::InvalidatePose() {
    // All below a stale node is stale too, so the walk ends there.
    constexpr auto makeStale = [](auto& self, Node& node) -> void {
        if (!std::exchange(node.poseIsStale, true))
            for (const std::unique_ptr<Node>& child : node.children)
                self(self, *child);
    };
    makeStale(makeStale, *this);
    // Called even if the pose was stale already, since the local values have changed again.
    MarkChanged();
}

}  // namespace Platform
