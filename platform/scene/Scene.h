/// A set of root nodes that are loaded and unloaded together, with the container of their services.
#pragma once

#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Scene final : public Tracked {
public:
    /// Empty, and with nothing in it running until `Activate`.
    Scene(std::string name, Container* parentContainer);
    /// Disposes the container's members, destroys the nodes, and only then destroys the services.
    ~Scene();

    const std::string& Name() const { return top.name; }
    Container& Services() { return container; }

    const std::vector<std::unique_ptr<Node>>& Roots() const { return top.Children(); }
    /// The hidden node that holds the roots: search from here, or give it as a parent.
    Node& Top() { return top; }
    /// Switches all roots at once, and leaves their own flags as they are.
    void SetRootsActive(bool state) { top.SetActive(state); }

    /// Runs the installers, injects everything, creates and enables the components, and initialises the container's
    /// members. Throws when something that is needed is not bound; nothing has been created then.
    void Activate();
    /// What the destructor does, short of destroying the services.
    void Close();

private:
    Container container;
    Node top;
};

}  // namespace Platform
