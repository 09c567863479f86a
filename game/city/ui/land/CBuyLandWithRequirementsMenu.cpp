/*
 * Sells a plot of land through the shared requirements dialog. The plot is chosen with Set, while
 * the price depends only on how many plots are already owned, so SetAppearance rebuilds the rows
 * from that count each time the dialog opens or is given another plot. From the start of opening
 * to the end of closing it listens to the currencies; a change only marks the rows dirty, and they
 * are refreshed once the shop menu closes. Confirming goes through Buy, which closes the dialog
 * only if the purchase is accepted.
 */
#include "game/city/ui/land/CBuyLandWithRequirementsMenu.h"

#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/city/scene/land/CLandForSaleManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;

DEFINE_COMPONENT(CBuyLandWithRequirementsMenu)

namespace {

void OpenBuyLandDialog(CMenuManagerCity& menus, ServerData::ELandForSale id) {
    menus.OpenMenu<CBuyLandWithRequirementsMenu>(int(ECityMenuId::BuyLand),
                                                 Unowned([id](CBuyLandWithRequirementsMenu* menu) { menu->Set(id); }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenBuyLandDialog, OpenBuyLandDialog)

int CBuyLandWithRequirementsMenu::GetMenuId() const {
    return int(ECityMenuId::BuyLand);
}

// The id is kept even while the dialog is closed, because MenuOpenStart paints afterwards; only an
// active dialog has to be repainted at once.
void CBuyLandWithRequirementsMenu::Set(ServerData::ELandForSale id) {
    currentId = id;
    if (IsActive())
        SetAppearance();
}

std::string CBuyLandWithRequirementsMenu::AreaText() const {
    const Vec2 size = ServerData::CConfigStaticLandForSaleBase::LandSize;
    // The casts drop any fraction, so a size of 12.0 by 12.0 reads "12x12".
    return fmt::format("{0}x{1}", static_cast<int>(size.x), static_cast<int>(size.y));
}

void CBuyLandWithRequirementsMenu::MenuOpenStart() {
    CDialogWithRequirementsBase::MenuOpenStart();
    StartListening();
    SetAppearance();
}

void CBuyLandWithRequirementsMenu::SetAppearance() {
    area->SetText(AreaText());
    // The number of plots owned picks the price, not currentId: with 3 plots owned, whichever plot
    // is on offer costs GetPrice(3).
    const ServerData::CConfigStaticLandForSalePrice* price =
        CConfigStatic::LandForSale().GetPrice(ownedLand->LandsCount());
    // With no price for that count there is nothing to pay, so the rows are emptied and the button
    // is disabled to keep the plot from being confirmed.
    if (!price) {
        SetRequirements({});
        EnableButton(false);
        return;
    }
    std::vector<std::shared_ptr<const CDialogRequirementRowData>> requirements;
    requirements.push_back(std::make_shared<CDialogRequirementCurrencyData>(
        ServerData::SCurrency{ServerData::ECurrency::SoftCurrency, price->SoftCurrency}));
    for (const ServerData::SMaterial& needed : price->Materials)
        requirements.push_back(std::make_shared<CDialogRequirementMaterialData>(needed.Id, needed.Value));
    SetRequirements(requirements);
}

void CBuyLandWithRequirementsMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CDialogWithRequirementsBase::OnOtherMenuClosed(closedMenu);
    // Menu ids are plain ints, each from the enum of its own manager, so the id alone could match
    // a menu of another manager; the manager's type is checked as well.
    const bool shop = dynamic_cast<const CMenuManagerGlobal*>(closedMenu.Manager()) != nullptr &&
                      closedMenu.GetMenuId() == int(EGlobalMenuId::Shop);
    if (dirtyData && shop) {
        RefreshRequirements();
        dirtyData = false;
    }
}

void CBuyLandWithRequirementsMenu::MenuCloseEnd() {
    CDialogWithRequirementsBase::MenuCloseEnd();
    StopListening();
}

// Listening stops here too, since a dialog destroyed while open never reaches MenuCloseEnd, and
// the currencies would keep a listener that is gone. If it never opened, isListening is false and
// currencies is not touched.
void CBuyLandWithRequirementsMenu::OnDestroy() {
    StopListening();
    Dispose();
    CDialogWithRequirementsBase::OnDestroy();
}

// The flag keeps adding and removing in pairs: a second call adds no second listener.
void CBuyLandWithRequirementsMenu::StartListening() {
    if (isListening)
        return;
    isListening = true;
    currencies->OnChange.AddListener(this, &CBuyLandWithRequirementsMenu::OnCurrencyChange);
}

void CBuyLandWithRequirementsMenu::StopListening() {
    if (!isListening)
        return;
    isListening = false;
    currencies->OnChange.RemoveListener(this, &CBuyLandWithRequirementsMenu::OnCurrencyChange);
}

void CBuyLandWithRequirementsMenu::Confirm() {
    CDialogWithRequirementsBase::Confirm();
    Buy();
}

// A refused purchase leaves the dialog open and the plots' objects as they were.
void CBuyLandWithRequirementsMenu::Buy() {
    // The manager pays the price of the plots owned before this one, adds the plot, counts it for the story and
    // sends the purchase; it refuses a plot that is owned or not offered.
    if (!ownedLand->BuyLand(currentId, CParticleSource(ConfirmButton().Get())))
        return;
    if (landForSale)
        landForSale->SetFields(currentId);
    QueuCloseThisMenu();
}

void CBuyLandWithRequirementsMenu::ShowHintArrow(bool watchAd) {
    if (!hintArrows)
        return;
    if (watchAd)
        PointAtAdButtonsOfRowsWithMissingMaterial(*hintArrows);
    else
        hintArrows->ShowAt(ConfirmButton()->Owner(), EArrowDirection::Down, 0);
}

}  // namespace Brinmoor
