#include "game/city/scene/special/CCityBuildingCityHall.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCityBuildingCityHall)

ENameTagBuildingState SpecialBuildingState(const CCityBuildingBase& building) {
    const CPlayerDataCityManager* const city = building.Manager() ? building.Manager()->City() : nullptr;
    if (!city || building.BuildingUid() == 0)
        return ENameTagBuildingState::None;
    if (city->CanUpgradeBuilding(building.BuildingUid(), false))
        return ENameTagBuildingState::UpgradeAvailable;
    if (!city->IsMaxBuilderLimitReached() && city->CanUpgradeBuildingOnLevel(building.BuildingUid()))
        return ENameTagBuildingState::ResourcesRequired;
    return ENameTagBuildingState::None;
}

void CCityBuildingCityHall::Init(CCityBuildingManager& pManager, Platform::Int3 pGridPosition,
                                 ServerData::ECityBuildingVariant buildingVariant, std::optional<int> uid,
                                 COnBuildingVariantLoaded onLoaded, Platform::Action onComplete, bool async) {
    CCityBuildingBase::Init(pManager, pGridPosition, buildingVariant, uid, std::move(onLoaded), std::move(onComplete),
                            async);
    Listen();
}

void CCityBuildingCityHall::Listen() {
    if (listening.IsOn() || !Manager() || !Manager()->City())
        return;
    listening.Add(Manager()->City()->OnPopulationChange, this, &CCityBuildingCityHall::OnCityPopulationChange);
    listening.Add(Manager()->City()->OnCityHallCoinStateChange, this, &CCityBuildingCityHall::OnCoinStateChange);
}

void CCityBuildingCityHall::Release() {
    CCityBuildingBase::Release();
    listening.Stop();
}

void CCityBuildingCityHall::DisableNameTag() {
    CCityBuildingBase::DisableNameTag();
    ReleaseCityHallTag();
    // Its id would otherwise be updated later while another tag holds it.
    ReleaseCoinTag();
}

void CCityBuildingCityHall::OnCityPopulationChange([[maybe_unused]] int population) {
    if (cityHallNameTagId)
        SpawnOrUpdateCityHallTag();
}

void CCityBuildingCityHall::OnCoinStateChange([[maybe_unused]] bool state) {
    if (cityHallNameTagId)
        SpawnOrUpdateCityHallTag();
    if (cityHallCoinNameTagId)
        SpawnOrUpdateCoinTag();
}

void CCityBuildingCityHall::UpdateNameTagInternal() {
    if (!Manager() || !Manager()->City() || !Manager()->City()->IsCityAvailable())
        return;
    Listen();
    CCityBuildingBase::UpdateNameTagInternal();
    if (IsBuildingMode()) {
        ReleaseCityHallTag();
        ReleaseCoinTag();
        return;
    }
    if (GetNameTagId())
        ReleaseCityHallTag();
    else
        SpawnOrUpdateCityHallTag();
    if (StateNameTagId() && IsConnectedToHighway())
        SpawnOrUpdateCoinTag();
    else
        ReleaseCoinTag();
}

void CCityBuildingCityHall::SpawnOrUpdateCityHallTag() {
    CUiNameTagManagerCity* const tags = Manager() ? Manager()->NameTags() : nullptr;
    if (!tags || !Manager()->City())
        return;
    const CPlayerDataCityManager& city = *Manager()->City();
    CNameTagDataCityHall data;
    data.SetBuildingUid(BuildingUid())
        .SetPopulation(city.Population())
        .SetCoinState(city.CityHallCoinState())
        .SetBuildingState(SpecialBuildingState(*this))
        .SetWorldPosition(NameTagPosition());
    if (cityHallNameTagId)
        tags->UpdateNameTag(*cityHallNameTagId, data);
    else
        cityHallNameTagId = tags->SpawnNameTag(ENameTagType::CityHall, data);
}

void CCityBuildingCityHall::SpawnOrUpdateCoinTag() {
    CUiNameTagManagerCity* const tags = Manager() ? Manager()->NameTags() : nullptr;
    if (!tags || !Manager()->City())
        return;
    CNameTagDataCoin data;
    data.SetCoinState(Manager()->City()->CityHallCoinState()).SetWorldPosition(NameTagPosition());
    if (cityHallCoinNameTagId)
        tags->UpdateNameTag(*cityHallCoinNameTagId, data);
    else
        cityHallCoinNameTagId = tags->SpawnNameTag(ENameTagType::Coin, data);
}

void CCityBuildingCityHall::ReleaseCityHallTag() {
    if (cityHallNameTagId && Manager() && Manager()->NameTags())
        Manager()->NameTags()->ReleaseNameTag(*cityHallNameTagId);
    cityHallNameTagId.reset();
}

void CCityBuildingCityHall::ReleaseCoinTag() {
    if (cityHallCoinNameTagId && Manager() && Manager()->NameTags())
        Manager()->NameTags()->ReleaseNameTag(*cityHallCoinNameTagId);
    cityHallCoinNameTagId.reset();
}

void CCityBuildingCityHall::OnPointerClick() {
    if (!IsConnectedToHighway()) {
        PlayCitySound(EAudioSound::Block);
        CUiSimpleTooltip::ShowMain("BuildingStateNameTag.Error");
    } else if (UpgradeState() == ECityBuildingUpgradeState::Approval) {
        if (Manager() && Manager()->City())
            Manager()->City()->ClaimBuildingUpgrade(BuildingUid());
    } else if (Manager() && Manager()->City() && Manager()->City()->CityHallCoinState()) {
        Manager()->OpenCityHallMenu();
    } else if (Manager()) {
        Manager()->OpenBuildingUpgradeMenu(BuildingUid());
    }
}

}  // namespace Brinmoor
