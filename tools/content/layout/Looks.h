/// What each region's look makes of its ground, its woods and its towns: the six looks of the open regions, and the
/// plain one of the regions under cloud.
#pragma once

#include "tools/content/layout/Layout.h"

namespace Tools {

struct RegionLook {
    /// Two greens (or browns) that the ground's triangles vary between, with sand at the shore, rock on the slopes and
    /// snow on the tops.
    Color field, meadow, rock, sand, snow;
    /// A share of the woods' trees that are pines, from 0 to 1.
    float pines = 0;
    Color leaves, needles;
    Color roofs, walls;
    /// Farmland's fields: patches of crops among the meadow.
    bool fields = false;
    Color crop;
    /// The sun's colour over the region: its light probe's, which the map's light moves towards near it.
    Color light;
};

/// Throws `std::out_of_range` for `None`.
const RegionLook& LookOf(ERegionLook look);

}  // namespace Tools
