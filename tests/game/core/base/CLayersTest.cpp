/*
 * Checks the layer constants against the table of names and the masks built from them, including
 * what a name outside the table yields.
 */
#include "game/core/base/CLayers.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

TEST(CLayersTest, MasksAreTheBitsOfTheNamedLayers) {
    EXPECT_EQ(CLayer::IgnoreRaycast, LayerByName("Ignore Raycast"));
    EXPECT_EQ(CLayerMask::Interactable, MaskOf(CLayer::Building) | MaskOf(CLayer::Vehicle));
    EXPECT_EQ(CLayerMask::NotInCinematic, CLayerMask::Clouds);
    // All bits set reads as -1 in a signed int.
    EXPECT_EQ(CLayerMask::All, -1);
    // Every name is in the table, each with a layer of its own.
    const int layers[] = {CLayer::Default,
                          CLayer::TransparentFX,
                          CLayer::IgnoreRaycast,
                          CLayer::Water,
                          CLayer::UI,
                          CLayer::NameTag,
                          CLayer::PlaceholderStructure,
                          CLayer::Road,
                          CLayer::Building,
                          CLayer::NotBlockingPointer,
                          CLayer::Terrain,
                          CLayer::Skybox,
                          CLayer::ActiveBuilding,
                          CLayer::PlanarReflection,
                          CLayer::Vehicle,
                          CLayer::Clouds,
                          CLayer::BlockSwipe};
    for (const int layer : layers) {
        // A name that is not found gives -1, so zero or more proves that the lookup succeeded.
        EXPECT_GE(layer, 0);
        // The layer counts itself, so 1 means that no other name shares it.
        EXPECT_EQ(std::ranges::count(layers, layer), 1) << layer;
    }
}

TEST(CLayersTest, AnUnknownLayerIsMinusOneAndItsMaskTheTopBit) {
    EXPECT_EQ(LayerByName("Nowhere"), -1);
    // Only the low five bits of the layer count: -1 & 31 is 31. The cast compares the bits without
    // the sign.
    EXPECT_EQ(static_cast<uint32_t>(MaskOf(-1)), 1u << 31);
}

}  // namespace
}  // namespace Brinmoor
