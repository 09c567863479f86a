/*
 * Limits the dropdown to regions the player may choose, labels them from their configs and hands
 * each choice to the crate opening. Construct has to come before Init, because the rows are
 * checked while Init builds them and none passes without the progress manager.
 */
#include "game/ui/widgets/CDropdownRegion.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CResources.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CDropdownHeaderRegion)
DEFINE_COMPONENT(CDropdownElementRegion)
DEFINE_COMPONENT(CDropdownTableRegion)
DEFINE_COMPONENT(CDropdownMenuRegion)

namespace {

// Null both when there are no resources and when the region has no config, so callers treat the
// two alike.
std::shared_ptr<CConfigRegion> RegionConfig(ServerData::ERegion id, bool logMissing) {
    const CResources* resources = CResources::Instance();
    return resources ? resources->Regions().GetConfig(id, logMissing) : nullptr;
}

}  // namespace

// Without a config the labels keep what they showed before.
void CDropdownRegionLabels::Show(ServerData::ERegion id, bool logMissing) const {
    if (const std::shared_ptr<CConfigRegion> config = RegionConfig(id, logMissing)) {
        regionNumber->SetText(config->RegionNumber());
        regionName->SetText(config->LocalizedName().value_or(""));
    }
}

void CDropdownHeaderRegion::UpdateGraphics(ServerData::ERegion id) {
    CDropdownHeaderBase::UpdateGraphics(id);
    if (id != ServerData::ERegion::None)
        labels.Show(id, true);
}

bool CDropdownElementRegion::HasConfig(ServerData::ERegion id) const {
    return RegionConfig(id, false) != nullptr;
}

bool CDropdownMenuRegion::IsElementValid(ServerData::ERegion id) const {
    // Asked while the rows are built. With region 3 as the highest unlocked, region 4 gets no row
    // even if it has a config.
    return CDropdownMenuBase::IsElementValid(id) && progressManager && id <= progressManager->HighestUnlockedRegion();
}

void CDropdownMenuRegion::OnElementClick(ServerData::ERegion id) {
    // Enable also comes through here, so the wheel turns to the default region too.
    CDropdownMenuBase::OnElementClick(id);
    if (crateOpeningManager)
        crateOpeningManager->ChangeWheelRegion(id);
}

void CDropdownMenuRegion::FadeOut() {
    Platform::CanvasGroup& group = Owner().GetOrAdd<Platform::CanvasGroup>();
    // Switched off before the fade starts, so that no choice is made while it runs.
    group.SetInteractable(false);
    Platform::Tweens::FadeTo(group, 0, 0.2f).OnComplete({this, [&group] {
                                                             OrvelEngine::CExtension::SetEnableCanvas(group, false);
                                                         }});
}

}  // namespace Brinmoor
