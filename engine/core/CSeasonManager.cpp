/*
 * Works out the current season from the configured windows and publishes it on the stage, where
 * activators read it. `Init` publishes without touching the scene, so the activators have to be
 * collected and refreshed afterwards. Regaining focus works the season out again and refreshes
 * them if it changed.
 */
#include "engine/core/CSeasonManager.h"

#include "engine/core/CSeasonActivator.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scenes.h"

namespace OrvelEngine {
namespace {

struct SPublishedSeason {
    ESeason id = ESeason::None;
};

ESeason& Published() {
    return Stage::Current().Get<SPublishedSeason>().id;
}

bool IsLeapDay(CSeason::SDate date) {
    return date.Day == 29 && date.Month == 2;
}

}  // namespace

DEFINE_COMPONENT(CSeasonManager)

ESeason CSeasonManager::ActiveSeason() {
    return Published();
}

void CSeasonManager::Init(std::vector<CSeason> seasons) {
    allSeasons = std::move(seasons);
    Published() = GetActiveSeason();
}

ESeason CSeasonManager::GetActiveSeason() const {
    // The first active window in the list wins where windows overlap.
    const auto active = std::ranges::find_if(allSeasons, &CSeason::IsActive);
    return active == allSeasons.end() ? ESeason::None : active->Id;
}

bool CSeasonManager::AreSeasonsValid() const {
    for (const CSeason& season : allSeasons) {
        // Only 29 February is looked for here; a day such as 31 April is caught by `IsActive`. The
        // result is true or an exception, never false.
        if (!IsLeapDay(season.From) && !IsLeapDay(season.To))
            continue;
        Log::Error("Sezona {0} ma nastaveny zaciatok, alebo koniec na 29.2. Tento den neni kazdy rok!", season.Id);
        Log::Error("Sezona {0} ma v CConfigGame nastaveny nevalidny datum!", season.Id);
        throw std::out_of_range(fmt::format("The season {} begins or ends on 29 February", season.Id));
    }
    return true;
}

void CSeasonManager::FindAndRefreshAllSeasonalObjectsInScene() {
    const auto found = Stage::Current().Get<Scenes>().FindAll<CSeasonActivator>(Search::IncludeInactive);
    allSeasonActivators.assign(found.begin(), found.end());
    RefreshAllSeasonalObjects();
}

void CSeasonManager::RefreshAllSeasonalObjects() {
    // A copy, for scenery that wakes up may have the activators collected anew.
    for (const Ref<CSeasonActivator>& activator : std::vector(allSeasonActivators))
        if (activator)
            activator->TrySetActive();
}

void CSeasonManager::OnApplicationFocus(bool focused) {
    if (!focused)
        return;
    const ESeason current = GetActiveSeason();
    // The new season is published before the refresh, because each activator reads the published
    // value.
    if (std::exchange(Published(), current) != current)
        RefreshAllSeasonalObjects();
}

}  // namespace OrvelEngine
