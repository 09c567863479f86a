#include "game/city/scene/special/CCityBuildingWorkshop.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/special/CCityBuildingCityHall.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCityBuildingWorkshop)

bool CCityBuildingWorkshop::IsMergeRunning() const {
    return Manager() && Manager()->HasEvolutionManager() && Manager()->EvolutionManager().IsMergeRunning(BuildingUid());
}

bool CCityBuildingWorkshop::IsMovementAvailable() const {
    return UpgradeState() == ECityBuildingUpgradeState::None && !IsMergeRunning();
}

void CCityBuildingWorkshop::DisableNameTag() {
    CCityBuildingBase::DisableNameTag();
    ReleaseWorkshopTag();
}

void CCityBuildingWorkshop::UpdateNameTagInternal() {
    if (!Manager() || !Manager()->City() || !Manager()->City()->IsCityAvailable())
        return;
    CCityBuildingBase::UpdateNameTagInternal();
    CUiNameTagManagerCity* const tags = Manager()->NameTags();
    if (!tags || IsBuildingMode() || GetNameTagId()) {
        ReleaseWorkshopTag();
        return;
    }
    CNameTagDataWorkshop data;
    data.SetBuildingId(BuildingUid()).SetWorldPosition(NameTagPosition());
    const std::shared_ptr<CPlayerDataEvolutionMergeDecorator> merge =
        Manager()->HasEvolutionManager() ? Manager()->EvolutionManager().GetRunningMerge(BuildingUid()) : nullptr;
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
    if (workshopNameTagId)
        tags->UpdateNameTag(*workshopNameTagId, data);
    else
        workshopNameTagId = tags->SpawnNameTag(ENameTagType::Workshop, data);
}

void CCityBuildingWorkshop::ReleaseWorkshopTag() {
    if (workshopNameTagId && Manager() && Manager()->NameTags())
        Manager()->NameTags()->ReleaseNameTag(*workshopNameTagId);
    workshopNameTagId.reset();
}

void CCityBuildingWorkshop::OnPointerClick() {
    if (!IsConnectedToHighway()) {
        PlayCitySound(EAudioSound::Block);
        CUiSimpleTooltip::ShowMain("BuildingStateNameTag.Error");
    } else if (UpgradeState() == ECityBuildingUpgradeState::Approval) {
        if (Manager() && Manager()->City())
            Manager()->City()->ClaimBuildingUpgrade(BuildingUid());
    } else if (IsMergeRunning()) {
        Manager()->OpenWorkshopMenu(BuildingUid());
    } else if (Manager()) {
        Manager()->OpenBuildingUpgradeMenu(BuildingUid());
    }
}

}  // namespace Brinmoor
