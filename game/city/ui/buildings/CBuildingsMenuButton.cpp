/*
 * Hides the HUD's way into the buildings menu below the unlock level and keeps its two badges up
 * to date. Init subscribes to level, game mode, stash, building and currency events, and each of
 * them ends in RefreshMarker, directly or through OnLevelChange. The badges are handed callbacks
 * rather than numbers, so MarkerValue and SpecialMarkerValue work their counts out from the
 * player's data when called. Dispose drops the subscriptions.
 */
#include "game/city/ui/buildings/CBuildingsMenuButton.h"

#include "game/city/model/CBuildingsMenuRules.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CBuildingsMenuButton)

void CBuildingsMenuButton::Init() {
    CButtonDebugger::OnClickAddListener(*btn, {this, &CBuildingsMenuButton::OnClick});
    UIElement = Owner().Get<CVariableUIElement>();
    // Dropping the old subscriptions first keeps a second Init from handling each event twice.
    listening.Stop();
    listening.Add(progress->OnSeenLevelChanged, this, [this](int level) { OnLevelChange(level); });
    // The mode matters to the badge, as MarkerValue passes VisibleInMode on, so a mode change
    // takes the same path as a level change.
    listening.Add(gameModeManager->OnGameModeChange, this, [this](EGameMode) { OnLevelChange(progress->Level()); });
    listening.Add(cityManager->OnBuildingStashChange, this, [this](CPlayerDataBuildingDecorator&) { RefreshMarker(); });
    OnLevelChange(progress->Level());
    RefreshMarker();
    listening.Add(cityManager->OnBuildingAdded, this, [this](CPlayerDataBuildingDecorator&) { RefreshMarker(); });
    listening.Add(cityManager->OnBuildingUpgradeStateChange, this,
                  [this](CPlayerDataBuildingDecorator&) { RefreshMarker(); });
    listening.Add(currencyManager->OnChange, this, [this] { RefreshMarker(); });
    listening.Add(cityManager->OnUnseenStashChanged, this, [this] { RefreshMarker(); });
}

void CBuildingsMenuButton::Dispose() {
    listening.Stop();
}

void CBuildingsMenuButton::OnLevelChange(int level) {
    if (UIElement) {
        // The flag lets OverrideHide run only when the state turns: level 11 hides the button
        // once, level 12 shows it once, and level 13 changes nothing.
        if (level < UnlockLevel && !hidden) {
            UIElement->OverrideHide(true);
            hidden = true;
        } else if (level >= UnlockLevel && hidden) {
            UIElement->OverrideHide(false);
            hidden = false;
        }
    }
    RefreshMarker();
}

void CBuildingsMenuButton::OnClick() {
    if (CMenuManagerCity* city = mainMenu->MenuManagerCity())
        city->Open<SOpenBuildingsMenu>(EBuildingsMenuTab::None);
}

bool CBuildingsMenuButton::VisibleInMode() const {
    // Without a variable UI element the button counts as visible in every mode.
    return !UIElement || UIElement->ShouldBeVisible(gameModeManager->ActiveGameMode());
}

int CBuildingsMenuButton::MarkerValue() const {
    const int stashed = static_cast<int>(BuildingsMenuRules::Stashed(*cityManager).size());
    return BuildingsMenuRules::HudCount(
        VisibleInMode(), progress->Level(), progress->LastSeenLevel(),
        [this](ECityBuildingId id) { return cityManager->GetBuildingBuiltCount(id); }, stashed);
}

int CBuildingsMenuButton::SpecialMarkerValue() const {
    return BuildingsMenuRules::HiddenOffers(cityManager->GetDailyBuildingOffers(), std::nullopt) +
           cityManager->UnseenStashedBuildings();
}

void CBuildingsMenuButton::RefreshMarker() {
    CUiMarkerManager& markers = mainMenu->MarkerManager();
    // The info badge takes the critical one's place while that shows nothing; a move makes it anew there.
    Node* const at = SpecialMarkerValue() != 0 ? markerHolder.Get() : specialMarkerHolder.Get();
    // The badge is recycled only when its holder changes. The pointer is nulled before the
    // recycling, so SetMarker below starts from an empty one and not from the badge just given
    // back.
    if (marker && markerAt != at)
        std::exchange(marker, nullptr)->Recycle();
    markerAt = at;
    markers.SetMarker([this] { return MarkerValue(); }, marker, *at, EUiMarkerType::Info, EUiMarkerTextType::Number);
    markers.SetMarker([this] { return SpecialMarkerValue(); }, specialMarker, *specialMarkerHolder,
                      EUiMarkerType::Critical, EUiMarkerTextType::Number);
}

}  // namespace Brinmoor
