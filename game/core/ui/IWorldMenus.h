/// What the world's announcements are told as they open, so that the world's menu manager opens them without linking
/// the menus themselves.
#pragma once

#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

namespace Brinmoor {

class INewRegionMenu {
public:
    virtual ~INewRegionMenu() = default;
    virtual void InitData(ServerData::ERegion region) = 0;
};

class INewMaterialMenu {
public:
    virtual ~INewMaterialMenu() = default;
    virtual void InitData(ServerData::EMaterialId material) = 0;
};

}  // namespace Brinmoor
