/*
 * Sets the layer numbers and the masks made of them once, while the program's statics are
 * initialised. Each layer looks up its number by name in a table that is a compile-time constant,
 * so the lookup works however early it runs; the masks then turn those numbers into bits. Static
 * initialisers in other source files may run before these and still read 0.
 */
#include "game/core/base/CLayers.h"

#include <array>
#include <utility>

namespace Brinmoor {

namespace {

/// The layer table. 0 to 7 are the platform's own places for what every project has; the game's begin at 8.
constexpr std::array<std::pair<std::string_view, int>, 17> layerTable{{
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", 5},
    {"NameTag", 8},
    {"PlaceholderStructure", 9},
    {"Road", 10},
    {"Building", 11},
    {"NotBlockingPointer", 12},
    {"Terrain", 13},
    {"Skybox", 14},
    {"ActiveBuilding", 15},
    {"PlanarReflection", 16},
    {"Vehicle", 17},
    {"Clouds", 18},
    {"BlockSwipe", 19},
}};

}  // namespace

// Names must match exactly, capitals and spaces included: "UI" gives 5, while "Ui" runs through
// the table and gives -1.
int LayerByName(std::string_view name) {
    for (const auto& [layerName, number] : layerTable)
        if (layerName == name)
            return number;
    return -1;
}

// A misspelt name in these lookups still builds: the layer becomes -1, and a mask made of it gets
// bit 31.
const int CLayer::Default = LayerByName("Default");
const int CLayer::TransparentFX = LayerByName("TransparentFX");
const int CLayer::IgnoreRaycast = LayerByName("Ignore Raycast");
const int CLayer::Water = LayerByName("Water");
const int CLayer::UI = LayerByName("UI");
const int CLayer::NameTag = LayerByName("NameTag");
const int CLayer::PlaceholderStructure = LayerByName("PlaceholderStructure");
const int CLayer::Road = LayerByName("Road");
const int CLayer::Building = LayerByName("Building");
const int CLayer::NotBlockingPointer = LayerByName("NotBlockingPointer");
const int CLayer::Terrain = LayerByName("Terrain");
const int CLayer::Skybox = LayerByName("Skybox");
const int CLayer::ActiveBuilding = LayerByName("ActiveBuilding");
const int CLayer::PlanarReflection = LayerByName("PlanarReflection");
const int CLayer::Vehicle = LayerByName("Vehicle");
const int CLayer::Clouds = LayerByName("Clouds");
const int CLayer::BlockSwipe = LayerByName("BlockSwipe");

// Defined in the same file as the layers and after them, so that they are filled first.
const Platform::LayerMask CLayerMask::Interactable = MaskOf(CLayer::Building) | MaskOf(CLayer::Vehicle);
// Layer 15 is separate from Building's 11, so an object on it is outside Interactable,
// CityStructures and Building.
const Platform::LayerMask CLayerMask::ActiveBuilding = MaskOf(CLayer::ActiveBuilding);
// Building is bit 11 and Road bit 10, so the mask is 2048 + 1024 = 3072.
const Platform::LayerMask CLayerMask::CityStructures = MaskOf(CLayer::Building) | MaskOf(CLayer::Road);
const Platform::LayerMask CLayerMask::PlaceholderStructure = MaskOf(CLayer::PlaceholderStructure);
const Platform::LayerMask CLayerMask::NotBlockingPointer = MaskOf(CLayer::NotBlockingPointer);
const Platform::LayerMask CLayerMask::Road = MaskOf(CLayer::Road);
const Platform::LayerMask CLayerMask::Ui = MaskOf(CLayer::UI);
const Platform::LayerMask CLayerMask::NameTags = MaskOf(CLayer::NameTag);
const Platform::LayerMask CLayerMask::Terrain = MaskOf(CLayer::Terrain);
const Platform::LayerMask CLayerMask::PlanarReflection = MaskOf(CLayer::PlanarReflection);
const Platform::LayerMask CLayerMask::Vehicle = MaskOf(CLayer::Vehicle);
const Platform::LayerMask CLayerMask::SkyBox = MaskOf(CLayer::Skybox);
const Platform::LayerMask CLayerMask::Clouds = MaskOf(CLayer::Clouds);
const Platform::LayerMask CLayerMask::BlockSwipe = MaskOf(CLayer::BlockSwipe);
// The same bit as Clouds under its own name, so a further layer can be added here without changing
// what Clouds selects.
const Platform::LayerMask CLayerMask::NotInCinematic = MaskOf(CLayer::Clouds);
const Platform::LayerMask CLayerMask::Building = MaskOf(CLayer::Building);
// Taken from the platform rather than joined from the layers above, so it does not depend on the
// table.
const Platform::LayerMask CLayerMask::All = Platform::allLayers;

}  // namespace Brinmoor
