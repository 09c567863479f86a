/*
 * Puts a tag with the company's name over the headquarters once the player's level is high enough.
 * UseCustomUpgradeNametag holds the level rule, and UpdateNameTagInternal uses it after the base
 * class has updated its own tags. The own tag is released whenever it may not show, so the two
 * kinds do not stand together.
 */
#include "game/city/scene/special/CCityBuildingHeadquarters.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/special/CCityBuildingCityHall.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCityBuildingHeadquarters)

bool CCityBuildingHeadquarters::UseCustomUpgradeNametag() const {
    // Strictly above the limit: level 27 still gets the ordinary tags, level 28 the named one.
    // Without a manager or a city the ordinary tags apply.
    return Manager() && Manager()->City() && Manager()->City()->CurrentPlayerLevel() > OrdinaryTagsLevel;
}

void CCityBuildingHeadquarters::DisableNameTag() {
    ReleaseNameTag(headquartersNameTagId);
    CCityBuildingBase::DisableNameTag();
}

void CCityBuildingHeadquarters::UpdateNameTagInternal() {
    if (!Manager() || !Manager()->City() || !Manager()->City()->IsCityAvailable())
        return;
    CCityBuildingBase::UpdateNameTagInternal();
    // GetNameTagId is read after the base update on purpose, as a tag that the base class has just
    // shown takes precedence.
    if (!Manager()->NameTags() || IsBuildingMode() || !UseCustomUpgradeNametag() || GetNameTagId()) {
        ReleaseNameTag(headquartersNameTagId);
        return;
    }
    // A company not named yet goes by the building's own name, so that the plate is never blank.
    std::string name = Manager()->HasProfileManager() ? Manager()->ProfileManager().CompanyName().value_or("") : "";
    if (name.empty())
        name = CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CityBuildingName, BuildingId())
                   .value_or(std::string());
    CNameTagDataHeadquarters data;
    data.SetName(std::move(name))
        .SetBuildingUid(BuildingUid())
        .SetBuildingState(SpecialBuildingState(*this))
        .SetWorldPosition(NameTagPosition());
    SpawnOrUpdateNameTag(headquartersNameTagId, ENameTagType::Headquarters, data);
}

}  // namespace Brinmoor
