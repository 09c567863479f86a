/*
 * Shows the workshop's own tag, which carries either the running merge or the upgrade hint, and
 * picks the menu that a tap opens. The evolution manager is asked for the merge by the building's
 * uid each time, so no merge state is kept here. The same question decides whether the building
 * may be moved.
 */
#include "game/city/scene/special/CCityBuildingWorkshop.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/special/CCityBuildingCityHall.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCityBuildingWorkshop)

bool CCityBuildingWorkshop::IsMergeRunning() const {
    // Answers false without a manager, so a true result also proves that Manager() can be used,
    // which OnPointerClick relies on.
    return Manager() && Manager()->HasEvolutionManager() && Manager()->EvolutionManager().IsMergeRunning(BuildingUid());
}

bool CCityBuildingWorkshop::IsMovementAvailable() const {
    return UpgradeState() == ECityBuildingUpgradeState::None && !IsMergeRunning();
}

void CCityBuildingWorkshop::DisableNameTag() {
    CCityBuildingBase::DisableNameTag();
    ReleaseNameTag(workshopNameTagId);
}

void CCityBuildingWorkshop::UpdateNameTagInternal() {
    if (!Manager() || !Manager()->City() || !Manager()->City()->IsCityAvailable())
        return;
    CCityBuildingBase::UpdateNameTagInternal();
    if (!Manager()->NameTags() || IsBuildingMode() || GetNameTagId()) {
        ReleaseNameTag(workshopNameTagId);
        return;
    }
    CNameTagDataWorkshop data;
    data.SetBuildingId(BuildingUid()).SetWorldPosition(NameTagPosition());
    const std::shared_ptr<CPlayerDataEvolutionMergeDecorator> merge =
        Manager()->HasEvolutionManager() ? Manager()->EvolutionManager().GetRunningMerge(BuildingUid()) : nullptr;
    // The merge gives its end but the start is worked out: a merge that lasts 10 minutes and ends
    // at 12:00 began at 11:50. The duration depends on the workshop and on the item's stars. The
    // upgrade hint is switched off meanwhile.
    if (merge) {
        const ServerData::EMaterialId item = merge->ItemToEvolve();
        const int stars = ServerData::CConfigStatic::Merging().GetStarsCount(item);
        data.SetMaterial(item)
            .SetCompletionTime(merge->CompletionTime())
            .SetStartTime(merge->CompletionTime() -
                          Manager()->EvolutionManager().GetMergingDuration(BuildingUid(), stars))
            .SetBuildingState(ENameTagBuildingState::None);
    } else {
        data.SetBuildingState(SpecialBuildingState(*this));
    }
    SpawnOrUpdateNameTag(workshopNameTagId, ENameTagType::Workshop, data);
}

void CCityBuildingWorkshop::OnPointerClick() {
    // Claiming a finished upgrade comes before the merge, so a tap can claim even while one runs.
    if (OnRoadErrorClick() || OnApprovalClick())
        return;
    if (IsMergeRunning())
        Manager()->OpenWorkshopMenu(BuildingUid());
    else if (Manager())
        Manager()->OpenBuildingUpgradeMenu(BuildingUid());
}

}  // namespace Brinmoor
