/*
 * Shows one kind of building in the live view, with its figures taken from the last upgrade level
 * rather than from the level the player has reached. The opener either opens the menu and paints
 * it from a callback, or repaints the one that is already open or queued. Repaint hides the old
 * rows, fills the texts and picture, then adds a row for each reward that suits the building's
 * type. SetStatRow hands out slots through the shared counter statRowsNumber, which UnsetRows puts
 * back to zero, so rows must be cleared before they are set again.
 */
#include "game/city/ui/live/CBuildingLiveMenu.h"

#include "engine/ui/CTranslation.h"
#include "game/city/live/CBuildingLiveSceneController.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/CBuildingItemStatRow.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerBuildingLive.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ServerData::EBuildingReward;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;

DEFINE_COMPONENT(CBuildingLiveMenu)

namespace {

constexpr int menuId = int(EBuildingLiveMenuId::BuildingLive);

/// Opens the menu, or repaints it when it is open or on its way.
void OpenBuildingLive(CMenuManagerBuildingLive& menus, ECityBuildingId building) {
    // A menu that is open or queued gets the new building directly, so that it isn't opened a
    // second time. If the manager has no such menu object to give, the request is dropped.
    if (menus.IsMenuActiveOrInQueue(menuId)) {
        if (CBuildingLiveMenu* const menu = menus.GetMenu<CBuildingLiveMenu>(menuId))
            menu->Repaint(building);
        return;
    }
    menus.OpenMenu<CBuildingLiveMenu>(menuId, Unowned([building](CBuildingLiveMenu* opened) {
                                          if (opened)
                                              opened->Repaint(building);
                                      }),
                                      nullptr, true);
}

/// "{0}", the unit of a package's income: a day.
std::string IncomePerDay() {
    constexpr int hoursADay = 24;
    // A missing translation gives an empty unit, and the row is still shown with its number.
    return OrvelEngine::CTranslation::Instance()->GetText("BuildingDetail.Tab.IncomePerDay", hoursADay).value_or("");
}

}  // namespace

REGISTER_MENU_OPENER(SOpenBuildingLiveMenu, OpenBuildingLive)

OrvelEngine::CMenuBase& CBuildingLiveMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    buildingName.Init();
    buildingImage.Init();
    dimensions.Init();
    quantityLeft.Init();
    CButtonDebugger::OnClickAddListener(*goBackToCity, {this, &CBuildingLiveMenu::BackToPreviousScene});
    // The front row's position is read before any row is set, and each row receives it as the
    // start of the stack. With no rows the zero vector stands in and goes unused.
    const Vec3 firstSlot = rows.empty() ? Vec3{} : rows.front()->Owner().LocalPosition();
    for (const Ref<CBuildingItemStatRow>& row : rows) {
        row->Init(firstSlot);
        row->Unset();
    }
    return CMenuQuentaBase::Init(owner);
}

int CBuildingLiveMenu::GetMenuId() const {
    return menuId;
}

// The rows are hidden before the lookup, so an unknown building leaves no figures of the previous
// one; its name, picture and counts do stay as they were.
void CBuildingLiveMenu::Repaint(ECityBuildingId buildingId) {
    UnsetRows();
    const ServerData::CConfigStaticCityBuildingItem* const config =
        ServerData::CConfigStatic::CityBuildings().GetBuilding(buildingId);
    if (!config) {
        Log::Error("The building {} has no static configuration to show", EnumName(buildingId));
        return;
    }
    // The look comes from the client's resources and the figures from the static configuration. If
    // the look can't be found, the name and picture are left alone and the figures are still
    // filled in.
    if (const CResources* const resources = CResources::Instance())
        if (const std::shared_ptr<CConfigCityBuilding> look = resources->CityBuildings().GetConfig(buildingId)) {
            buildingName.SetValue(look->BuildingName().value_or(std::string()));
            buildingImage.SetSprite(CImageData::GetBestImage(look->BuildingImages(), EImageSize::L_or_Xl));
        }
    dimensions.SetValue(fmt::format("{0}x{1}", config->Size.x, config->Size.y));
    // The limit belongs to the player's current level: with 2 built and 5 allowed the text is
    // "2/5".
    const int allowed =
        ServerData::CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(buildingId, progressManager->Level());
    quantityLeft.SetValue(fmt::format("{0}/{1}", cityManager->GetBuildingBuiltCount(buildingId), allowed));

    const ServerData::CConfigStaticCityBuildingUpgradeItem* const top =
        config->GetUpgradeConfigForLevel(config->MaxLevel());
    // Without a configuration for the highest level there are no figures, so the menu keeps only
    // its name, picture, size and count.
    if (!top)
        return;
    // A reward counts as present only when the entry that comes back carries the id asked for, so
    // has must be tested before value is used.
    const auto has = [top](EBuildingReward reward) { return top->GetReward(reward).id == reward; };
    const auto value = [top](EBuildingReward reward) { return top->GetReward(reward).TotalValueOnLevel; };
    // Only the area's and the mail's rows, which come last when they come, go without the line under them.
    SetStatRow(EBuildingItemStatRow::UpgradeLevels, std::to_string(top->Level), {}, false);
    // The order of the calls is the order on screen. A support building that boosts population and
    // area but not mail gets the levels in slot 0, the population boost in slot 1 and the area in
    // slot 2, marked as last. Buildings of other types than these two show the levels row alone.
    if (config->Type == ECityBuildingType::Support) {
        if (has(EBuildingReward::BoostPopulation))
            SetStatRow(EBuildingItemStatRow::PopulationBoost,
                       fmt::format("{0}%", value(EBuildingReward::BoostPopulation)), {}, false);
        if (has(EBuildingReward::BoostPostalPackages))
            SetStatRow(EBuildingItemStatRow::MailBoost,
                       fmt::format("{0}%", value(EBuildingReward::BoostPostalPackages)), {}, false);
        if (has(EBuildingReward::BoostAreaRange)) {
            // One number gives both sides: a range of 7 reads "7x7".
            const int range = value(EBuildingReward::BoostAreaRange);
            SetStatRow(EBuildingItemStatRow::Area, fmt::format("{0}x{1}", range, range), {}, true);
        }
    } else if (config->Type == ECityBuildingType::Economy) {
        if (has(EBuildingReward::Population))
            SetStatRow(EBuildingItemStatRow::Population, std::to_string(value(EBuildingReward::Population)), {}, false);
        if (has(EBuildingReward::PostalPackage))
            SetStatRow(EBuildingItemStatRow::Mail, std::to_string(value(EBuildingReward::PostalPackage)),
                       IncomePerDay(), true);
    }
}

void CBuildingLiveMenu::SetStatRow(EBuildingItemStatRow id, const std::string& primary, const std::string& secondary,
                                   bool isLast) {
    for (const Ref<CBuildingItemStatRow>& row : rows)
        if (row->Id() == id) {
            // The slot is passed before the counter grows, so the first row gets 0. A kind without
            // a row never gets here and uses up no slot, which leaves no gap in the stack.
            row->Set(statRowsNumber++, isLast, primary, secondary);
            return;
        }
}

void CBuildingLiveMenu::UnsetRows() {
    for (const Ref<CBuildingItemStatRow>& row : rows)
        row->Unset();
    // The counter must go back together with the rows; otherwise the next building's rows would
    // start below the empty slots.
    statRowsNumber = 0;
}

void CBuildingLiveMenu::BackToPreviousScene() {
    sceneController->BackToPreviousScene();
}

// The rows go as soon as closing starts, and StatRowsNumber is 0 from then on.
void CBuildingLiveMenu::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    UnsetRows();
}

}  // namespace Brinmoor
