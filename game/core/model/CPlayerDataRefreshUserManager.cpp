/*
 * Once a frame compares the server's clock with the mini event's start and the end of the game
 * day, and asks for the day's data when the day is over and no screen blocks it. One flag stands
 * both for a request in flight and for an open mini event dialog, and Tick does nothing while it
 * is set. The answer goes to the sections in two groups with the modified data between them; an
 * empty or refused answer moves the refresh time a little ahead, so that Tick asks again.
 */
#include "game/core/model/CPlayerDataRefreshUserManager.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CServerHits.h"
#include "platform/base/Log.h"

namespace Brinmoor {

namespace {

void Apply(IDayDataSection* section, const ServerData::CTransportUserInfoComplement& data) {
    if (section)
        section->SyncDayData(data);
}

}  // namespace

void CPlayerDataRefreshUserManager::Construct(CServerHits& serverHits, CModifiedDataHandler& handler,
                                              IDayRefreshScreens& refreshScreens, IWeekendMiniEvent* miniEvent,
                                              SDayDataSections daySections) {
    hits = &serverHits;
    modifiedDataHandler = &handler;
    screens = &refreshScreens;
    weekendMiniEvent = miniEvent;
    sections = daySections;
}

void CPlayerDataRefreshUserManager::Tick() {
    if (isRefreshingData)
        return;
    const CServerTime& time = hits->ServerTime();
    // A start that is blocked falls through to the day check, which is blocked by the same
    // screens, so both wait for a later frame.
    if (weekendMiniEvent && weekendMiniEvent->ShouldStart(time.EpochTime) && !IsRefreshBlocked()) {
        ShowMiniEventDialog("Dialog.WeekendMiniEventStart.Header", "Dialog.WeekendMiniEventStart.Content");
        return;
    }
    if (time.EpochTime >= time.DayRefreshTime && !IsRefreshBlocked())
        Refresh();
}

bool CPlayerDataRefreshUserManager::IsRefreshBlocked() const {
    return screens->IsRefreshBlocked() || (menuManagerCity && menuManagerCity->IsBuildBuildingMenuOpen());
}

void CPlayerDataRefreshUserManager::RemoveCityMenuManager(const ICityMenus& menus) {
    // Compared by address: a menu manager that goes after its successor has registered must not
    // clear the new one.
    if (menuManagerCity == &menus)
        menuManagerCity = nullptr;
}

void CPlayerDataRefreshUserManager::Refresh() {
    if (weekendMiniEvent && weekendMiniEvent->HasEnded(hits->ServerTime().EpochTime)) {
        ShowMiniEventDialog("Dialog.WeekendMiniEventEnd.Header", "Dialog.WeekendMiniEventEnd.Content");
        return;
    }
    if (sections.ads)
        sections.ads->NewDayStarted();
    OnNewDataLoadStart.Invoke();
    isRefreshingData = true;
    // Provisional: a time of 86400 becomes 172800 until the answer brings the server's own.
    hits->ServerTime().DayRefreshTime += secondsPerDay;  // so that the check does not fire again meanwhile
    hits->Hit(ServerData::CHitGetUserInfoComplementRequest(), true)
        .SuccessCallback({this, &CPlayerDataRefreshUserManager::LoadNewData})
        .Go();
}

void CPlayerDataRefreshUserManager::LoadNewData(const ServerData::CHitGetUserInfoComplementResponse& response) {
    if (!response.Data) {
        Platform::Log::Error("The day's data came empty");
        AskAgainLater();
        return;
    }
    const ServerData::CTransportUserInfoComplement& data = *response.Data;
    hits->ServerTime().DayRefreshTime = data.DayRefreshTime;
    Apply(sections.challenges, data);
    Apply(sections.dailyDeals, data);
    Apply(sections.store, data);
    // On a refusal the three sections above have already taken their data and will take the next
    // answer's again; the six below are left untouched.
    if (!modifiedDataHandler->SyncData(data.ModifiedData)) {
        AskAgainLater();  // the rest of the day's data comes with the next answer
        return;
    }
    Apply(sections.luckyWheel, data);
    Apply(sections.wasteDumps, data);
    Apply(sections.wasteContainers, data);
    Apply(sections.transportPass, data);
    Apply(sections.city, data);
    Apply(sections.league, data);
    // Cleared before the event, so that its listeners find IsRefreshingData() false.
    isRefreshingData = false;
    OnNewDataLoaded.Invoke();
}

// With the clock at 5000, Tick asks again from 5060. After a refused delta this overwrites the
// refresh time which that same answer has just set.
void CPlayerDataRefreshUserManager::AskAgainLater() {
    // No error dialog to restart from: rather than stop the day's refresh for the rest of the run.
    hits->ServerTime().DayRefreshTime = hits->ServerTime().EpochTime + emptyAnswerRetrySeconds;
    isRefreshingData = false;
}

void CPlayerDataRefreshUserManager::ShowMiniEventDialog(std::string_view header, std::string_view content) {
    isRefreshingData = true;  // parked until the restart
    screens->ShowMiniEventDialog(header, content);
}

void CPlayerDataRefreshUserManager::Dispose() {
    OnNewDataLoadStart.Dispose();
    OnNewDataLoaded.Dispose();
}

}  // namespace Brinmoor
