/*
 * Adds two tags to those of the base building, a city hall tag and a coin tag, and keeps their ids
 * here. UpdateNameTagInternal decides which of them show, after the base class has settled its own
 * tags. The city's population and coin events only refresh tags that already show, through the
 * same two spawn methods. Listening starts in Init or at the next tag update, and stops in
 * Release.
 */
#include "game/city/scene/special/CCityBuildingCityHall.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCityBuildingCityHall)

ENameTagBuildingState SpecialBuildingState(const CCityBuildingBase& building) {
    const CPlayerDataCityManager* const city = building.Manager() ? building.Manager()->City() : nullptr;
    if (!city || building.BuildingUid() == 0)
        return ENameTagBuildingState::None;
    // The order matters: an upgrade that can start now wins over the hint to gather materials.
    // That hint also needs a free builder and a fitting level, so with all builders busy the
    // result is None even if only materials are short.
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
    // Called from Init and from each tag update, so the check for a running subscription keeps the
    // handlers from being added twice.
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
    ReleaseNameTag(cityHallNameTagId);
    // Its id would otherwise be updated later while another tag holds it.
    ReleaseNameTag(cityHallCoinNameTagId);
}

void CCityBuildingCityHall::OnCityPopulationChange([[maybe_unused]] int population) {
    // An event never brings up a tag by itself; whether one may show is decided in
    // UpdateNameTagInternal.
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
    // The base class goes first because the choices below read the tag ids it leaves behind.
    CCityBuildingBase::UpdateNameTagInternal();
    if (IsBuildingMode()) {
        ReleaseNameTag(cityHallNameTagId);
        ReleaseNameTag(cityHallCoinNameTagId);
        return;
    }
    // The large tag gives way while the base class shows a tag of its own. The coin tag works the
    // other way round: it needs a state tag to stand beside, and a road to the highway.
    if (GetNameTagId())
        ReleaseNameTag(cityHallNameTagId);
    else
        SpawnOrUpdateCityHallTag();
    if (StateNameTagId() && IsConnectedToHighway())
        SpawnOrUpdateCoinTag();
    else
        ReleaseNameTag(cityHallCoinNameTagId);
}

void CCityBuildingCityHall::SpawnOrUpdateCityHallTag() {
    if (!Manager() || !Manager()->City())
        return;
    const CPlayerDataCityManager& city = *Manager()->City();
    CNameTagDataCityHall data;
    data.SetBuildingUid(BuildingUid())
        .SetPopulation(city.Population())
        .SetCoinState(city.CityHallCoinState())
        .SetBuildingState(SpecialBuildingState(*this))
        .SetWorldPosition(NameTagPosition());
    SpawnOrUpdateNameTag(cityHallNameTagId, ENameTagType::CityHall, data);
}

void CCityBuildingCityHall::SpawnOrUpdateCoinTag() {
    if (!Manager() || !Manager()->City())
        return;
    CNameTagDataCoin data;
    data.SetCoinState(Manager()->City()->CityHallCoinState()).SetWorldPosition(NameTagPosition());
    SpawnOrUpdateNameTag(cityHallCoinNameTagId, ENameTagType::Coin, data);
}

void CCityBuildingCityHall::OnPointerClick() {
    // The first handler that takes the tap ends it: a road error, then an upgrade to claim, then
    // waiting coins, and the upgrade menu last.
    if (OnRoadErrorClick() || OnApprovalClick())
        return;
    if (Manager() && Manager()->City() && Manager()->City()->CityHallCoinState())
        Manager()->OpenCityHallMenu();
    else if (Manager())
        Manager()->OpenBuildingUpgradeMenu(BuildingUid());
}

}  // namespace Brinmoor
