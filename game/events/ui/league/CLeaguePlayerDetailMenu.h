/// The card of another company's profile (global menu `LeaguePlayerDetail`), opened from a row of the league's ranking
/// or results or of the live event's leaderboard once the server has sent the player's details: the avatar, the name,
/// whether the player is online, the platform, the country's flag, the level, the highest league reached, the first
/// places in leagues, the city's population and the counts of vehicles and dispatchers. The player's own card shows
/// the local values, and from level 28 a button that leads to the headquarters, where name and icon are changed.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Leagues.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace ServerData {
struct CCompetitionPlayerDetailDto;
}

namespace Brinmoor {

/// The details of a player of the league's ranking or of a season's results, by the player's public id; the live
/// event's board opens the same card through `SOpenLeaderboardPlayerDetail`.
struct SOpenLeaguePlayerDetail
    : SMenuOperation<CMenuManagerGlobal, void(const std::string&, const ServerData::CCompetitionPlayerDetailDto&)> {};

class CGoToController;
class CMultiImage;
class CPlayerDataCityManager;
class CPlayerDataDispatchersManager;
class CPlayerDataLeagueManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;

/// The company's icon in its frame, with the icon's region number.
class CLeaguePlayerDetailAvatar final : public Platform::Component {
public:
    void Construct(CPlayerDataProfileManager& profile) { profileManager = &profile; }
    /// Takes the mask's colour as the prefab gives it.
    void Init();
    /// A `None` icon or frame shows those that a new company starts with, as the boards' rows do.
    void Set(ServerData::ECompanyIcon icon, ServerData::ECompanyIconFrame frame);

private:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Image> mask;
    Platform::Ref<Platform::Image> frame;
    Platform::Ref<Platform::Text> regionNumber;
    COMPONENT(CLeaguePlayerDetailAvatar, Platform::Component, icon, mask, frame, regionNumber)

    CPlayerDataProfileManager* profileManager = nullptr;
    Platform::Color maskColor{1, 1, 1, 1};
};

/// One flag picture and the country codes that it stands for, separated by commas.
struct SCountryFlag {
    std::string code;
    OrvelEngine::SBundleLink sprite;
    FIELDS(code, sprite)
};

/// A country's flag. A code that the table lacks, or none, shows the flag of the code "???".
class CLeaguePlayerDetailFlag final : public Platform::Component {
public:
    static constexpr std::string_view unknownCode = "???";

    void Init();
    void Set(const std::string& countryCode);
    /// The pictures that this flag may load.
    std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;
    /// The lower-case code whose picture shows; empty when the table has not even the unknown one.
    const std::string& ShownCode() const { return shownCode; }

private:
    std::vector<SCountryFlag> flags;
    Platform::Ref<Platform::Image> image;
    COMPONENT(CLeaguePlayerDetailFlag, Platform::Component, flags, image)

    std::unordered_map<std::string, OrvelEngine::SBundleLink> map;
    std::string shownCode;
};

/// The emblem of the highest league reached, with its numeral, or a mark for a player who has reached none.
class CLeaguePlayerDetailLeagueStat final : public Platform::Component {
public:
    void Init();
    void Set(ServerData::ELeague league);

private:
    std::vector<Platform::Ref<OrvelEngine::CMultiImageBase>> multiImages;
    Platform::Ref<Platform::CanvasGroup> numberCenter;
    Platform::Ref<Platform::CanvasGroup> numberSides;
    Platform::Ref<Platform::CanvasGroup> number2;
    Platform::Ref<Platform::Node> actualLeague;
    Platform::Ref<Platform::Node> noLeague;
    COMPONENT(CLeaguePlayerDetailLeagueStat, Platform::Component, multiImages, numberCenter, numberSides, number2,
              actualLeague, noLeague)
};

/// "Online" or "Offline" in its colour, on a background fitted to the text.
class CLeaguePlayerDetailOnlineStatus final : public Platform::Component {
public:
    void Init() {}
    void Set(bool online);

private:
    Platform::Color onlineColor{0.18f, 0.57f, 0.29f, 1};
    Platform::Color offlineColor{0.36f, 0.42f, 0.49f, 1};
    Platform::Ref<Platform::Text> text;
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> resizer;
    COMPONENT(CLeaguePlayerDetailOnlineStatus, Platform::Component, onlineColor, offlineColor, text, resizer)
};

/// One number of the profile, in plain digits.
class CLeaguePlayerDetailStat final : public Platform::Component {
public:
    void Init() {}
    void Set(int value);

private:
    Platform::Ref<Platform::Text> number;
    COMPONENT(CLeaguePlayerDetailStat, Platform::Component, number)
};

/// Over the board that opened it, behind the veil.
class CLeaguePlayerDetailMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// The edit button shows on the own card above this level.
    static constexpr int editButtonAfterLevel = 27;
    /// The edit button stands this far to the right of the name's laid-out end.
    static constexpr float editButtonGap = 50;

    void Construct(CPlayerDataLeagueManager& league, CPlayerDataProfileManager& profile,
                   CPlayerDataProgressManager& progress, CPlayerDataCityManager& city,
                   CPlayerDataVehiclesManager& vehicles, CPlayerDataDispatchersManager& dispatchers,
                   CGoToController* goTo, CPlayerDataLiveEventsManager& liveEvents) {
        leagueManager = &league;
        profileManager = &profile;
        progressManager = &progress;
        cityManager = &city;
        vehiclesManager = &vehicles;
        dispatchersManager = &dispatchers;
        goToController = goTo;
        liveEventsManager = &liveEvents;
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;

    /// Fills the card for the player `uid` of the league's ranking (`isLeague`) or of the live event's board; the
    /// ranking's row takes the detail's online state at once.
    void Set(const std::string& uid, const ServerData::CCompetitionPlayerDetailDto& detail, bool isLeague);
    void SetLeague(const std::string& uid);
    void SetLeaderboard(const std::string& uid);
    void SetEditButton(bool state);
    void OnEditButton();

    const std::string& ShownUid() const { return shownUid; }
    bool IsEditButtonShown() const { return editShown; }

private:
    void OnDestroy() override;
    void SetCompany(ServerData::ECompanyIcon icon, ServerData::ECompanyIconFrame frame, const std::string& name);
    bool IsMe(const std::string& uid) const;

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<CLeaguePlayerDetailAvatar> avatar;
    Platform::Ref<CLeaguePlayerDetailOnlineStatus> onlineStatus;
    /// 0 for any platform, 1 for iOS.
    Platform::Ref<CMultiImage> platformIcon;
    Platform::Ref<CLeaguePlayerDetailFlag> flag;
    Platform::Ref<Platform::Text> playerName;
    Platform::Ref<Platform::Button> editButton;
    Platform::Ref<CLeaguePlayerDetailStat> level;
    Platform::Ref<CLeaguePlayerDetailLeagueStat> league;
    Platform::Ref<CLeaguePlayerDetailStat> firstInLeague;
    Platform::Ref<CLeaguePlayerDetailStat> population;
    Platform::Ref<CLeaguePlayerDetailStat> vehicles;
    Platform::Ref<CLeaguePlayerDetailStat> dispatchers;
    COMPONENT(CLeaguePlayerDetailMenu, CMenuQuentaBase, closeButton, avatar, onlineStatus, platformIcon, flag,
              playerName, editButton, level, league, firstInLeague, population, vehicles, dispatchers)

    CPlayerDataLeagueManager* leagueManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataVehiclesManager* vehiclesManager = nullptr;
    CPlayerDataDispatchersManager* dispatchersManager = nullptr;
    CGoToController* goToController = nullptr;
    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    Platform::CanvasGroup* editButtonCG = nullptr;
    std::string shownUid;
    bool editShown = false;
};

}  // namespace Brinmoor
