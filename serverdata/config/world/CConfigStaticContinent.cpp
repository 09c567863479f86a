/*
 * Reduces each question to the region: the overloads for a contract position and for a material
 * look up a row in another config, take its region and pass it to the switch. The class keeps no
 * data of its own, so the two lookups need those configs to be filled first.
 */
#include "serverdata/config/world/CConfigStaticContinent.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

namespace ServerData {

EContinent CConfigStaticContinent::GetContinent(ERegion region) {
    switch (region) {
    case ERegion::Region1:
    case ERegion::Region2:
    case ERegion::Region3: return EContinent::Continent1_America;
    case ERegion::Region4:
    case ERegion::Region5:
    case ERegion::Region6: return EContinent::Continent2_Europe;
    case ERegion::Region7:
    case ERegion::Region8:
    case ERegion::Region9: return EContinent::Continent3_Asia;
    // Takes in every region without a case above. Because of it compilers usually do not warn
    // about an unhandled enumerator, so a new region yields None until it gets a case.
    default: return EContinent::None;
    }
}

EContinent CConfigStaticContinent::GetContinent(EContractPosition position) {
    // The lookup can give null for a position without a row, hence the test before the region is
    // read.
    const auto* row = CConfigStatic::ContractsPositions().GetContractPosition(position);
    return row ? GetContinent(row->Region) : EContinent::None;
}

EContinent CConfigStaticContinent::GetContinent(EMaterialId material) {
    // The continent is that of the building, not of any place where the material is used. A
    // material that no building yields ends as None.
    const auto* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
    return building ? GetContinent(building->Region) : EContinent::None;
}

}  // namespace ServerData
