#include "serverdata/rules/CVehicleRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

namespace ServerData {

int64_t CVehicleRules::MergingDuration(int stars, int workshopLevel) {
    const double multiplier = CConfigStaticMergingBase::GetMergingSpeedMultiplier(workshopLevel);
    return int64_t(double(CConfigStatic::Merging().GetMergingDuration(stars)) / multiplier);
}

}  // namespace ServerData
