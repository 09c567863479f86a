/// Notices that the server's game day has ended, or that a weekend mini event starts or ends, and fetches the parts
/// of the player state that change with the day; a mini event's change is too large to patch, so the game restarts.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Lifetime.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"

#include <string_view>

namespace Brinmoor {

class CModifiedDataHandler;
class CServerHits;

/// What the refresh asks of the screens and of the features above the model.
class IDayRefreshScreens {
public:
    virtual ~IDayRefreshScreens() = default;
    /// An advert plays, crates are being opened, the lucky wheel or the city's building menu is open, or a loading
    /// screen is up: the day's data must wait.
    virtual bool IsRefreshBlocked() const = 0;
    /// A one-button dialog whose button restarts the game.
    virtual void ShowMiniEventDialog(std::string_view header, std::string_view content) = 0;
};

class IWeekendMiniEvent {
public:
    virtual ~IWeekendMiniEvent() = default;
    /// Present, not started, and its start time has come.
    virtual bool ShouldStart(int64_t serverTime) const = 0;
    /// Present, with an end time that has come.
    virtual bool HasEnded(int64_t serverTime) const = 0;
};

/// The city's menus, as far as the day's refresh must know them.
class ICityMenus {
public:
    virtual ~ICityMenus() = default;
    /// The menu that places a new building is open: the day's data waits until it closes.
    virtual bool IsBuildBuildingMenuOpen() const = 0;
};

/// One feature's share of the day's data, applied in a fixed order around the modified data.
class IDayDataSection {
public:
    virtual ~IDayDataSection() = default;
    virtual void SyncDayData(const ServerData::CTransportUserInfoComplement& data) = 0;
};

/// Every advert's uses start again at the day's maximum, in both copies.
class IAdsNewDay {
public:
    virtual ~IAdsNewDay() = default;
    virtual void NewDayStarted() = 0;
};

struct SDayDataSections {
    /// Before anything is asked for.
    IAdsNewDay* ads = nullptr;
    IDayDataSection* challenges = nullptr;
    IDayDataSection* dailyDeals = nullptr;
    IDayDataSection* store = nullptr;
    /// After the modified data.
    IDayDataSection* luckyWheel = nullptr;
    IDayDataSection* wasteDumps = nullptr;
    IDayDataSection* wasteContainers = nullptr;
    IDayDataSection* transportPass = nullptr;
    IDayDataSection* city = nullptr;
    IDayDataSection* league = nullptr;
};

class CPlayerDataRefreshUserManager final : public Platform::Tracked {
public:
    static constexpr int64_t secondsPerDay = 86400;
    /// How long an answer that came without the day's data, or with a delta that was refused, waits before it is
    /// asked for again.
    static constexpr int64_t emptyAnswerRetrySeconds = 60;

    void Construct(CServerHits& hits, CModifiedDataHandler& modifiedDataHandler, IDayRefreshScreens& screens,
                   IWeekendMiniEvent* weekendMiniEvent, SDayDataSections sections);

    /// Once a frame.
    void Tick();
    bool IsRefreshingData() const { return isRefreshingData; }
    void Dispose();
    /// The city's menu manager hands itself over when it starts, and takes itself back when its scene goes.
    void AddCityMenuManager(ICityMenus& menus) { menuManagerCity = &menus; }
    void RemoveCityMenuManager(const ICityMenus& menus);

    OrvelEngine::CEvent<> OnNewDataLoadStart;
    OrvelEngine::CEvent<> OnNewDataLoaded;

private:
    bool IsRefreshBlocked() const;
    void Refresh();
    void LoadNewData(const ServerData::CHitGetUserInfoComplementResponse& response);
    void AskAgainLater();
    void ShowMiniEventDialog(std::string_view header, std::string_view content);

    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IDayRefreshScreens* screens = nullptr;
    IWeekendMiniEvent* weekendMiniEvent = nullptr;
    SDayDataSections sections;
    ICityMenus* menuManagerCity = nullptr;
    bool isRefreshingData = false;
};

}  // namespace Brinmoor
