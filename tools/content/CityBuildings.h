/// The models of the player's city's buildings, at one unit a cell, grown from the recipes of their pictures. A
/// `.citybuildings.yaml` file says where those recipes are and how large a cell is in them:
///
///     recipes: models/buildings.model.yaml
///     cellSize: 4          # units of a cell in the recipes
///     bundleId: 4          # the bundle that the links name: the file's own
///     layer: 11            # where the buildings take taps
///     farDistance: 85      # beyond which a model shows its simpler form
///     classes: {CityHall: CCityBuildingCityHall}   # the object's class for a kind that is no ordinary building
///
/// For every kind of building of the static tables it yields, with `Kind` its id's name:
///
///     mesh `Kind.A1` ...           the model of each design variant (A to the kind's last) in each visual stage (1 to
///     6) mesh `Kind.A1.Shadow`        the simple block that casts its shadow prefab `Kind.A1.model`       that model
///     as the building object shows it: its mesh, its shadow, its box that
///                                  takes taps and the anchor of its name tags
///     mesh, prefab `Kind.ImpostorN`  a plain block for stage N, shown while the model loads
///     prefab `Kind.Scaffolding`    the scaffolding around each stage before the last, below the ground until raised
///     prefab `Kind.building`       the pooled template, which links all of them
///
/// and for a vehicle building, which does not move and changes its whole model at every level, `Kind.LevelN` (mesh,
/// shadow and `.model`) for each of its levels. The recipes see `stage` and `variant` (and a vehicle building's
/// `level`), which the families of buildings.parts.yaml grow and colour by, `city`, 1, for which some parts leave
/// out what is too small to see, and `far`, 1 in the simpler form, for which they leave out more. A recipe that stands
/// as high at the first stage as at the last is raised by the stage instead.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Value.h"
#include "tools/content/models/Recipe.h"

#include <string>
#include <vector>

namespace Tools {

/// What the static tables say of one kind of building.
struct CityBuildingKind {
    std::string name;
    /// In cells, unturned; zero for a vehicle building.
    Int2 size{};
    /// How many design variants there are, from A.
    int variants = 1;
    int levels = 1;
    /// The visual stage of each level, from level 1; 0 where a level keeps the look of the one before.
    std::vector<int> visuals;
    bool vehicle = false;
};

/// Every kind of the static tables, by its id.
std::vector<CityBuildingKind> CityBuildingKinds();

/// The model of a recipe made for `stage` and `variant` (and `level`), brought from `cellSize` units a cell to one;
/// with `far`, its simpler form for the distance.
Model GrowCityModel(const Value& recipe, const PartsLibrary& library, float cellSize, int stage, int variant,
                    int level = 0, bool far = false);

/// The faces of the block that casts the shadow of these faces, leaving out the paving at their foot.
Solid ShadowBlockOf(const Solid& faces);

}  // namespace Tools
