/*
 * Works out and paints the rows that make up the city hall's income. The base class does the
 * shared work: UpdateData asks the subclass for its percent through UpdateBonus, turns it into
 * coins at the current population and colours both texts. The subclasses supply the percent and
 * the text behind the info button. The tab calls Init, then UpdateData, and then adds up
 * GetBonusValue and GetCoinsValue, which read what UpdateData stored.
 */
#include "game/city/ui/cityhall/CCityHallElements.h"

#include "engine/base/CMath.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/cityhall/CCityHallMenu.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CUiTooltipWithGoto.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityHall.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <array>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CMath::Round;
using ServerData::CConfigStaticCityHall;

DEFINE_COMPONENT(CCityHallElementCorporation)
DEFINE_COMPONENT(CCityHallElementLeagueTaxRate)
DEFINE_COMPONENT(CCityHallElementPollution)
DEFINE_COMPONENT(CCityHallElementRegion)
DEFINE_COMPONENT(CCityHallElementTaxRate)
DEFINE_COMPONENT(CCityHallElementTransportPass)
DEFINE_COMPONENT(CCityHallElementVehicle)

namespace {

/// A share as the elements write it: "2.4" or "-3", and "%" after it. Each share has at most one decimal; rounding
/// here also drops the float noise of a share that was kept as a float ("2.4", not "2.4000000953674316").
std::string Percent(double value) {
    // Plus nought turns a negative zero into zero, which has no sign.
    return fmt::format("{0}%", Round(value, 1) + 0.0);
}

}  // namespace

void CCityHallElementBase::Init(CCityHallMenu& menu) {
    cityHallMenu = &menu;
    // The texts' own colours are read before UpdateData first paints them, so that a share back at
    // 0 or above can return to them.
    colorBonus = bonusText->GetColor();
    colorCoins = coinsText->GetColor();
    // A further Init must not hook the button again, or one click would ask for the tooltip twice.
    if (!isInited)
        CButtonDebugger::OnClickAddListener(*infoButton, {this, &CCityHallElementBase::OnInfoButtonClick});
    isInited = true;
}

// Does nothing before Init, since several UpdateBonus overrides use the tab without a check.
void CCityHallElementBase::UpdateData() {
    if (!cityHallMenu)
        return;
    elementBonus = UpdateBonus();
    const double population = cityHallMenu->GetCurrentCityPopulation();
    // Rounded down, also below 0, so a loss rounds away from zero. At a population of 150, a share
    // of 2.5 gives 3.75 and so 3 coins, while -2.5 gives -3.75 and so -4.
    elementCoins = static_cast<int>(std::floor(elementBonus * (population / 100)));
    bonusText->SetText(Percent(elementBonus));
    coinsText->SetText(fmt::format("{0}", elementCoins));
    // A pollution of 0 arrives as negative zero, which still passes this test and keeps the usual
    // colour.
    const bool positive = elementBonus >= 0;
    bonusText->SetColor(positive ? colorBonus : colorRed);
    coinsText->SetColor(positive ? colorCoins : colorRed);
    if (invalidBonusCanvasGroup) {
        // The veil lies over the share instead of replacing it, and it lets clicks through in
        // either state.
        invalidBonusCanvasGroup->SetAlpha(isBonusValid() ? 0.f : 1.f);
        invalidBonusCanvasGroup->SetBlocksRaycasts(false);
    }
}

// The seven elements

void CCityHallElementCorporation::OnInfoButtonClick() {
    CUiSimpleTooltip::ShowMain("CityHallMenu.Info.Corporation");
}

double CCityHallElementLeagueTaxRate::UpdateBonus() const {
    // The share is kept as a float: rounded again as a double, it adds and reads as the one decimal it has.
    return Round(double(ServerData::CConfigStaticCityHallBase::LeaguePercent(
                     CityHallMenu()->CityManager().IncomeInputs().League)),
                 1);
}

void CCityHallElementLeagueTaxRate::OnInfoButtonClick() {
    CUiSimpleTooltip::ShowMain("CityHallMenu.Info.LeagueTaxRate");
}

double CCityHallElementPollution::UpdateBonus() const {
    return -Round(CityHallMenu()->CityManager().Pollution(), 1);
}

void CCityHallElementPollution::OnInfoButtonClick() {
    const std::array arguments{FormatArgument(Percent(0.5))};
    // Until Construct has given the HUD there is no go-to tooltip to use, so the same text shows
    // in the plain one.
    if (!mainMenu) {
        CUiSimpleTooltip::ShowMain("CityHallMenu.Info.Pollution", arguments);
        return;
    }
    auto request = std::make_shared<CGoToBuilding>();
    request->SetGoToSpecial(CGoToBuilding::EBuildingFlag::AnyRecyclationCenter);
    mainMenu->TooltipWithGoTo().ShowLocalized(std::move(request), "CityHallMenu.Info.Pollution", arguments);
}

double CCityHallElementRegion::UpdateBonus() const {
    const int regions = ServerData::CConfigStatic::Regions().GetAvailableRegionCount(
        CityHallMenu()->CityManager().CurrentPlayerLevel());
    // At 3 percent a region, four open regions give 12.
    return Round(regions * CConfigStaticCityHall::BonusPerRegion, 1);
}

void CCityHallElementRegion::OnInfoButtonClick() {
    CUiSimpleTooltip::ShowMain("CityHallMenu.Info.Region",
                               std::array{FormatArgument(Percent(CConfigStaticCityHall::BonusPerRegion))});
}

double CCityHallElementTaxRate::UpdateBonus() const {
    // Not rounded here: the coins and the tab's sum use the rate as the manager gives it, and
    // Percent rounds it for the text.
    return CityHallMenu()->CityManager().GetTaxRate();
}

void CCityHallElementTaxRate::OnInfoButtonClick() {
    CUiSimpleTooltip::ShowMain("CityHallMenu.Info.TaxRate", std::array{FormatArgument(Percent(5))});
}

bool CCityHallElementTransportPass::isBonusValid() const {
    // GetBonusValue can be asked before Init, when there is no tab; the pass then counts as
    // missing.
    return CityHallMenu() && CityHallMenu()->CityManager().IncomeInputs().PremiumTransportPass;
}

// Given whether or not the pass runs, so that the veiled row still shows what it would add.
// isBonusValid keeps it out of the sums.
double CCityHallElementTransportPass::UpdateBonus() const {
    return CConfigStaticCityHall::BonusPerActiveTransportPass;
}

void CCityHallElementTransportPass::OnInfoButtonClick() {
    const std::array arguments{FormatArgument(Percent(CConfigStaticCityHall::BonusPerActiveTransportPass))};
    if (!mainMenu) {
        CUiSimpleTooltip::ShowMain("CityHallMenu.Info.TransportPass", arguments);
        return;
    }
    auto request = std::make_shared<CGoToTransportPass>();
    request->SetBuyPremium();
    mainMenu->TooltipWithGoTo().ShowLocalized(std::move(request), "CityHallMenu.Info.TransportPass", arguments);
}

double CCityHallElementVehicle::UpdateBonus() const {
    // The rounding clears the noise of the product: at 0.2 a vehicle, three vehicles make
    // 0.6000000000000001, which becomes 0.6.
    return Round(CityHallMenu()->CityManager().IncomeInputs().VehicleCount * CConfigStaticCityHall::BonusPerVehicle, 1);
}

void CCityHallElementVehicle::OnInfoButtonClick() {
    CUiSimpleTooltip::ShowMain("CityHallMenu.Info.Vehicles",
                               std::array{FormatArgument(Percent(CConfigStaticCityHall::BonusPerVehicle))});
}

}  // namespace Brinmoor
