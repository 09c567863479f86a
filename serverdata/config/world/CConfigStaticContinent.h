/// Which continent a region, a contract position or the source of a material lies on; `None` for an unknown one.
#pragma once

#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

namespace ServerData {

enum class EContractPosition : int32_t;

class CConfigStaticContinent {
public:
    static EContinent GetContinent(ERegion region);
    static EContinent GetContinent(EContractPosition position);
    /// By the world building that yields the material.
    static EContinent GetContinent(EMaterialId material);
};

}  // namespace ServerData
