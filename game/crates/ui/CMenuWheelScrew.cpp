/*
 * Redraws what two wheel menus show in front of the turntable. The screw menu sets all its widgets
 * afresh on each UpdateScrew. The special-item menu passes items on to an info part found among
 * its children and also runs a gold panel: InitData notes whether the panel was showing,
 * ShowHardCurrencyPanel sets it for the new visit, and MenuOpenEnd compares the two to decide on a
 * tween. InitData therefore has to come before the menu has finished opening.
 */
#include "game/crates/ui/CMenuWheelScrew.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/crates/ui/CMenuWheelVehicle.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CMenuWheelScrew)
DEFINE_COMPONENT(CMenuWheelSpecialItem)

int CMenuWheelScrew::ScrewImageIndex(ERarity rarity) {
    // Common lands in the default, as does a rarity without a case here, so the index stays within
    // 0 to 4.
    switch (rarity) {
    case ERarity::Uncommon: return 1;
    case ERarity::Rare: return 2;
    case ERarity::Epic: return 3;
    case ERarity::Legendary: return 4;
    default: return 0;
    }
}

OrvelEngine::CMenuBase& CMenuWheelScrew::Init(OrvelEngine::CMenuManagerBase& owner) {
    screwIcon->Init();
    rarity->Init();
    return CMenuWheelBase::Init(owner);
}

void CMenuWheelScrew::UpdateScrew(int screwCount, ERarity screwRarity) {
    if (rewardName)
        rewardName->SetText(fmt::format("{}", screwCount));
    screwIcon->SetImage(ScrewImageIndex(screwRarity));
    const std::shared_ptr<CConfigRarity> config = GetRarityConfig(screwRarity);
    // A missing config or name gives an empty string, which clears the previous screw's rarity
    // text. The cast to unsigned char below matters for names with non-ASCII bytes: toupper is
    // undefined for negative values.
    std::string name = config ? config->RarityName().value_or(std::string()) : std::string();
    // Upper case for the Latin letters; other scripts have no case to change.
    std::ranges::transform(name, name.begin(),
                           [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    rarityText->SetText(name);
    rarity->SetRarity(screwRarity, CUiRarityIconWithBg::EFlagType::Horizontal, false);
}

OrvelEngine::CMenuBase& CMenuWheelSpecialItem::Init(OrvelEngine::CMenuManagerBase& owner) {
    infoManager = Owner().GetInChildren<ICrateOpeningSpecialItemInfo>(Search::IncludeInactive);
    if (infoManager) {
        infoManager->Init(*progressManager);
    } else if (buttonInfo) {
        // The info button belongs to the item's details; without them it would stand over nothing.
        buttonInfo->Owner().SetActive(false);
        buttonInfo = nullptr;
    }
    hardCurrencyDispay->Init(menuManagerGlobal, mainMenu, *currencyManager);
    return CMenuWheelBase::Init(owner);
}

void CMenuWheelSpecialItem::InitData(std::shared_ptr<CGameModeDataCrateOpening> data) {
    CMenuWheelBase::InitData(std::move(data));
    // `data` has been moved away by now, so the visit is read from the base's requestData.
    if (!requestData)
        return;
    // Has to be read before the next call changes the panel; read afterwards it would equal the
    // new state, and MenuOpenEnd would never tween.
    hardCurrencyState = HardCurrencyShown();
    ShowHardCurrencyPanel(*requestData, *currencyManager, *hardCurrencyCanvasGroup, *hardCurrencyDispay);
}

bool CMenuWheelSpecialItem::HardCurrencyShown() const {
    return hardCurrencyCanvasGroup->IsInteractable();
}

void CMenuWheelSpecialItem::UpdateSpecialItem(const CCrateOpeningItemBase& item) {
    if (infoManager)
        infoManager->UpdateItem(item);
}

void CMenuWheelSpecialItem::MenuOpenEnd() {
    CMenuWheelBase::MenuOpenEnd();
    // Hidden before this visit and shown now is the one case that tweens; a panel that was already
    // showing stays still.
    if (!hardCurrencyState && HardCurrencyShown() && hardCurrencyTweener)
        hardCurrencyTweener->Tween();
}

void CMenuWheelSpecialItem::MenuCloseEnd() {
    CMenuWheelBase::MenuCloseEnd();
    hardCurrencyDispay->Release();
}

void CMenuWheelSpecialItem::OnInfoButtonClick() {
    if (!isProcessing)
        menuManager->OpenDescription(EMenuDescriptionId::CityBuilding);
}

}  // namespace Brinmoor
