/// The story sites that span or pierce the land: a bridge or a dam across the water, a tunnel into a hillside. The
/// recipe of a site's model says which it is, and the layout must stand the site where that is, or the player sees a
/// bridge over a meadow and a tunnel into the flat.
#pragma once

#include "tools/content/layout/Ground.h"
#include "tools/content/models/Recipe.h"

namespace Tools {

ENUM(ECrossing, None = 0, Water = 1, Hill = 2);

/// What a site spans or pierces, and how long its work is across that.
struct SiteCrossing {
    ECrossing crosses{};
    /// Of a bridge or a dam, from abutment to abutment along its deck or wall (the model's x).
    float length = 0;
};

/// The crossings of the sites whose recipes in `recipes` (the entries of `sites.model.yaml`, by story contract) are a
/// bridge, a tunnel or a dam of the site library; the other sites are not listed. Lengths that a recipe leaves out
/// are the part's own.
OrderedMap<EStoryContract, SiteCrossing> CrossingsOf(const Value& recipes, const PartsLibrary& parts);

/// What is wrong with a site at `at`, turned to `facing`, for what it crosses; empty when it sits on its crossing.
/// A bridge or a dam has water under its middle and dry land under both ends; a tunnel's mouth opens out of a hillside
/// that rises behind it.
std::string CrossingFault(const Ground& ground, const SiteCrossing& crossing, Vec2 at, float facing);

/// How far `at` lies from the nearest water, 0 over water; `reach` when there is none within it.
float DistanceToWater(const Ground& ground, Vec2 at, float reach);

/// Fails at the layout's site, or at its place where the site stands there, when a site of `crossings` on this
/// continent is off its crossing. `description` is the layout's entry as written, for where to point.
void CheckCrossings(const Layout& layout, const Ground& ground,
                    const OrderedMap<EStoryContract, SiteCrossing>& crossings, const Value& description);

}  // namespace Tools
