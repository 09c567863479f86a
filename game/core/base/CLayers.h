/// The game's render and ray layers, and the masks made of them: every culling mask, tap ray and object moved to a
/// layer names these rather than a number.
///
/// The numbers are those of the layer table below; content gives a node's layer as that number.
#pragma once

#include "platform/render/View.h"

#include <string_view>

namespace Brinmoor {

/// The number of a layer by its name, or -1 for a name that the table lacks.
int LayerByName(std::string_view name);

struct CLayer {
    static const int Default;
    static const int TransparentFX;
    static const int IgnoreRaycast;
    static const int Water;
    static const int UI;
    static const int NameTag;
    static const int PlaceholderStructure;
    static const int Road;
    static const int Building;
    static const int NotBlockingPointer;
    static const int Terrain;
    static const int Skybox;
    static const int ActiveBuilding;
    static const int PlanarReflection;
    static const int Vehicle;
    static const int Clouds;
    static const int BlockSwipe;
};

/// The bit of a layer; as with every shift here, its count is taken modulo 32, so -1 gives bit 31.
constexpr Platform::LayerMask MaskOf(int layer) {
    return static_cast<Platform::LayerMask>(1u << (static_cast<unsigned>(layer) & 31u));
}

struct CLayerMask {
    static const Platform::LayerMask Interactable;
    static const Platform::LayerMask ActiveBuilding;
    static const Platform::LayerMask CityStructures;
    static const Platform::LayerMask PlaceholderStructure;
    static const Platform::LayerMask NotBlockingPointer;
    static const Platform::LayerMask Road;
    static const Platform::LayerMask Ui;
    static const Platform::LayerMask NameTags;
    static const Platform::LayerMask Terrain;
    static const Platform::LayerMask PlanarReflection;
    static const Platform::LayerMask Vehicle;
    static const Platform::LayerMask SkyBox;
    static const Platform::LayerMask Clouds;
    static const Platform::LayerMask BlockSwipe;
    /// What a cinematic view leaves out: the clouds.
    static const Platform::LayerMask NotInCinematic;
    static const Platform::LayerMask Building;
    static const Platform::LayerMask All;
};

}  // namespace Brinmoor
