/*
 * Fills the screw showcase with a rarity's picture, its upper-cased name and a plain count, and
 * registers the function that opens it. The opener passes the menu manager a set-up callback,
 * which gives the base the visit's data and then draws the screws.
 */
#include "game/crates/ui/CMenuShowcaseScrew.h"

#include "game/core/resources/CConfigVehicle.h"
#include "game/core/ui/CMenuIds.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace ServerData;

DEFINE_COMPONENT(CMenuShowcaseScrew)

int CMenuShowcaseScrew::RarityIndex(ERarity value) {
    // Uncommon to Legendary take pictures 1 to 4 and any other value takes 0, so the result stays
    // within a multi-image of five.
    switch (value) {
    case ERarity::Uncommon: return 1;
    case ERarity::Rare: return 2;
    case ERarity::Epic: return 3;
    case ERarity::Legendary: return 4;
    default: return 0;
    }
}

int CMenuShowcaseScrew::GetMenuId() const {
    return int(ECrateOpeningMenuId::ScrewShowcase);
}

OrvelEngine::CMenuBase& CMenuShowcaseScrew::Init(OrvelEngine::CMenuManagerBase& owner) {
    screwIcon->Init();
    screwCountText.Init();
    return CMenuShowcaseBase::Init(owner);
}

void CMenuShowcaseScrew::UpdateGraphics(ERarity screwRarity, int count) {
    const CConfigRarity* const config = GetRarityConfig(screwRarity);
    if (rarity)
        rarity->SetRarity(screwRarity, CUiRarityIconWithBg::EFlagType::Horizontal, false, config);
    // Without a config, or with one that has no name, the label is emptied and does not keep the
    // last rarity's name.
    rarityText.SetValue(config ? Platform::Unicode::ToUpper(config->RarityName().value_or("")) : std::string());
    screwIcon->SetImage(RarityIndex(screwRarity));
    screwCountText.SetValue(fmt::format("{}", count));
}

int CMenuShowcaseScrew::ShownImage() const {
    // -1 means that there is no picture widget to ask.
    return screwIcon ? screwIcon->ActiveIndex() : -1;
}

void OpenShowcaseScrew(CMenuManagerCrateOpening& menus, const std::shared_ptr<CGameModeDataCrateOpening>& data,
                       ERarity screwRarity, int count) {
    // The callback holds copies, so it can still run after this function has returned.
    const auto setUp = [data, screwRarity, count](CMenuShowcaseScrew* menu) {
        if (!menu)
            return;
        menu->InitData(data);
        menu->InitScrewData(screwRarity, count);
    };
    menus.OpenShowcase<CMenuShowcaseScrew>(ECrateOpeningMenuId::ScrewShowcase, setUp);
}
REGISTER_MENU_OPENER(SOpenShowcaseScrew, OpenShowcaseScrew)

}  // namespace Brinmoor
