/// What the factory menu's cut-away shows in production: one ticket, by its id, and the material it makes.
#pragma once

#include "serverdata/config/ids/Materials.h"

#include <string>

namespace Brinmoor {

class CMenuFactoryMaterialInProduction {
public:
    CMenuFactoryMaterialInProduction(std::string materialGuid, ServerData::EMaterialId materialId)
        : MaterialGuid(std::move(materialGuid)), MaterialId(materialId) {}

    const std::string MaterialGuid;
    const ServerData::EMaterialId MaterialId;
};

}  // namespace Brinmoor
