/// A level sheet of water at its node's height. It finds its own shore line, wherever the land's meshes cut through it.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// It draws through the node's `MeshRenderer`, which gets the material "water" unless it has one.
class Water : public Component {
public:
    /// Happens by itself at the start. Call it again when the land or the water has changed or moved.
    void Rebuild();

    /// Along x and z, around the node.
    Vec2 size{1000};
    /// The active meshes at and below it make the shore.
    OptionalRef<Node> land;
    /// How far out the shallows reach.
    float shoreWidth = 5;

private:
    void OnStart() override { Rebuild(); }

    COMPONENT(Water, Component, size, land, shoreWidth)
};

}  // namespace Platform
