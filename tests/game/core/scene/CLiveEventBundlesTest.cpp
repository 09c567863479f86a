#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/city/scene/land/CLandForSaleField.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "platform/render/Material.h"
#include "platform/render/Rendering.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/dto/City.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/dto/Vehicles.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalGame.h"

#include <chrono>
#include <cstdlib>
#include <set>

namespace Brinmoor::Testing {
namespace {

using namespace std::chrono;
using ServerData::CConfigStatic;
using ServerData::ELiveEvent;

using LiveEventBundles = GameRun;

/// Noon of that day.
Platform::UtcTime Noon(year_month_day day) {
    return Platform::UtcTime(sys_days(day) + hours(12));
}

/// With BRINMOOR_SHOTS set, saves the frame there.
void Shot(ELiveEvent event) {
    if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
        Platform::Rendering::Current().Screenshot().SavePng(fmt::format("{}/EventToken-{}.png", folder, event));
}

int BundleOf(ELiveEvent event) {
    return int(CConfigStatic::LiveEvents().GetEventConfig(event)->Bundle);
}

/// The players from level 20 on take part in the holidays: at each start in an event's days its bundle comes with the
/// load, the tokens that the event pays fly in a picture of its own, from that bundle, and the HUD's button shows its
/// banner; once it has started, the map wears its props. Nothing is logged.
TEST_F(LiveEventBundles, EachHolidayBringsItsBundleAndItsOwnToken) {
    struct SCase {
        ELiveEvent event;
        year_month_day day;
        std::string_view bundle, token;
    };
    const SCase cases[] = {
        {ELiveEvent::Halloween, 2027y / October / 21, "eventsq4", "HalloweenToken"},
        {ELiveEvent::Christmas, 2027y / December / 28, "eventsq4", "ChristmasToken"},
        {ELiveEvent::Winter, 2028y / February / 2, "eventsq1", "WinterToken"},
        {ELiveEvent::StPatricksDay, 2028y / March / 26, "eventsq1", "StPatricksDayToken"},
        {ELiveEvent::Easter, 2028y / April / 14, "eventsq2", "EasterToken"},
    };
    const ::Testing::LogCapture log;
    // A Monday before the first holiday: on a weekend's day, the weekend's menu would come over the way to the map.
    clock.SetUtc(Noon(2027y / October / 4));
    ASSERT_TRUE(StartReadyGame("level30"));
    for (const int bundle : {11, 12, 14})
        EXPECT_FALSE(CBaseGame::Instance()->BundleManager().IsBundleLoaded(bundle)) << "no event runs yet";
    std::set<std::shared_ptr<Platform::Sprite>> tokens;
    int mapsSeen = 0;
    for (const SCase& test : cases) {
        SCOPED_TRACE(fmt::format("{}", test.event));
        clock.SetUtc(Noon(test.day));
        CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
        ASSERT_TRUE(RunUntil(IsGameReady));
        EXPECT_TRUE(CBaseGame::Instance()->BundleManager().IsBundleLoaded(BundleOf(test.event)));

        CCurrenciesSidebar& sidebar = *FindFirst<CCurrenciesSidebar>();
        sidebar.Run(ESidebarCurrencyType::EventToken, 5,
                    CParticleSource(&Platform::RectTransform::Of(sidebar.Owner())));
        RunSeconds(0.5);
        const auto item = std::ranges::find(sidebar.Pool(), ESidebarCurrencyType::EventToken,
                                            [](const auto& each) { return each->CurrentType; });
        ASSERT_NE(item, sidebar.Pool().end());
        const Platform::Image& icon = (*item)->Owner().Find("Icon")->Require<Platform::Image>();
        Platform::Bundle* const from = Platform::Assets::Current().FindBundle(test.bundle);
        ASSERT_NE(from, nullptr);
        EXPECT_EQ(icon.GetSprite(), from->FindAsset(Platform::Sprite::kind, std::string(test.token)));
        EXPECT_EQ(icon.GetColor().a, 1);
        tokens.insert(icon.GetSprite());
        Shot(test.event);

        // The HUD's button flies the event's own banner, and once the event has started the map's contract places
        // wear its prop.
        Platform::Node* const banner = FindFirst<CMainMenu>()->Owner().Find("Right/LiveEvent/Face/Icon");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->Require<Platform::Image>().GetSprite(),
                  from->FindAsset(Platform::Sprite::kind, fmt::format("{}Banner", test.event)));
        const CPlayerDataLiveEvents& running = CBaseGame::Instance()->GetPlayerDataInternal()->LiveEvents();
        const int64_t now = duration_cast<seconds>(Noon(test.day).time_since_epoch()).count();
        if (now < running.EventUnlockTime.LocalValue)
            continue;
        CGameModeManager* const modes = FindFirst<CGameModeManager>();
        modes->LoadGameMode(EGameMode::World, std::make_shared<CGameModeDataWorld>());
        ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::World && IsGameReady(); }));
        // The map's regions come in after the mode is ready.
        const auto dressedPlaces = [&] {
            return std::ranges::count_if(
                Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CLiveEventBasedGraphicsSpawnObject>(
                    Platform::Search::IncludeInactive),
                [&](const CLiveEventBasedGraphicsSpawnObject* props) {
                    return props->BundleLink().Object.FileName() == fmt::format("{}Place", test.event);
                });
        };
        EXPECT_TRUE(RunUntil([&] { return dressedPlaces() > 0; }, 10));
        ++mapsSeen;
    }
    EXPECT_EQ(tokens.size(), std::size(cases)) << "a token of its own for each event";
    EXPECT_GE(mapsSeen, 3) << "the days of the three events that have started";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

/// A player who owns an event's vehicle or building needs the event's bundle on any day, and the start on a day
/// without events loads it as well.
TEST_F(LiveEventBundles, AnOwnerOfAnEventsVehicleOrBuildingGetsItsBundleOnAnyDay) {
    struct SCase {
        std::string name;
        std::function<void(ServerData::CTransportUserInfoDto&)> own;
        ELiveEvent event;
    };
    const std::vector<SCase> cases{
        {"a vehicle of Halloween",
         [](ServerData::CTransportUserInfoDto& state) {
             state.Vehicles->Vehicles.push_back({.Id = ServerData::EVehicleId::PumpkinWizard,
                                                 .CurrentCapacity = 4,
                                                 .IsOwned = true,
                                                 .Reliability = 1});
         },
         ELiveEvent::Halloween},
        {"a building of Easter, in the stash",
         [](ServerData::CTransportUserInfoDto& state) {
             state.City->Buildings.push_back({.CityBuildingId = ServerData::ECityBuildingId::EasterResidence,
                                              .BuildingId = 9001,
                                              .Level = 1,
                                              .IsInStash = true});
         },
         ELiveEvent::Easter},
    };
    const ::Testing::LogCapture log;
    clock.SetUtc(Noon(2027y / July / 15));
    ASSERT_TRUE(StartReadyGame("level30"));
    for (const SCase& test : cases) {
        CLocalGame::EditStoredState(Platform::DataFolder::Current().Path(), test.own);
        CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
        ASSERT_TRUE(RunUntil(IsGameReady)) << test.name;
        EXPECT_TRUE(CBaseGame::Instance()->BundleManager().IsBundleLoaded(BundleOf(test.event))) << test.name;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

/// Every vehicle and building that belongs to an event, owned: such a player needs every event's bundle on every day.
void OwnEveryEventsVehicleAndBuilding(ServerData::CTransportUserInfoDto& state) {
    int buildingId = 9000;
    for (const auto* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems())
        if (vehicle->LiveEvent != ELiveEvent::None)
            state.Vehicles->Vehicles.push_back(
                {.Id = vehicle->VehicleId, .CurrentCapacity = 4, .IsOwned = true, .Reliability = 1});
    for (const auto* building : CConfigStatic::CityBuildings().GetAllBuildings())
        if (building->LiveEvent != ELiveEvent::None)
            state.City->Buildings.push_back(
                {.CityBuildingId = building->Id, .BuildingId = ++buildingId, .Level = 1, .IsInStash = true});
}

/// Every themed graphic of the loaded scenes, active or not, with the links that it may ask of the bundles.
struct SThemedLinks {
    std::vector<OrvelEngine::SBundleLink> sprites, materials, props;
};
Platform::Scenes& scenes() {
    return Platform::Stage::Current().Get<Platform::Scenes>();
}

SThemedLinks ThemedLinks() {
    SThemedLinks links;
    const auto append = [](std::vector<OrvelEngine::SBundleLink>& to, std::vector<OrvelEngine::SBundleLink> from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    for (const CLiveEventSpriteSwapper* swapper :
         scenes().FindAll<CLiveEventSpriteSwapper>(Platform::Search::IncludeInactive))
        append(links.sprites, swapper->GetBundleLinks());
    for (const CLiveEventBasedGraphicsChangeMaterial* looks :
         scenes().FindAll<CLiveEventBasedGraphicsChangeMaterial>(Platform::Search::IncludeInactive))
        append(links.materials, looks->GetBundleLinks());
    for (const CLiveEventBasedGraphicsSpawnObject* props :
         scenes().FindAll<CLiveEventBasedGraphicsSpawnObject>(Platform::Search::IncludeInactive))
        append(links.props, props->GetBundleLinks());
    return links;
}

/// Every day of a year, and each second at which an event unlocks, locks and ends, starts clean for a player who owns
/// every event's vehicles and buildings: each day's events name a bundle that the game knows and the build holds, each
/// start brings those bundles with the load, every themed graphic finds what it links in them, and an unlocked event
/// has dressed the city's plots and the HUD's token flights. Nothing is logged.
TEST_F(LiveEventBundles, EveryDayOfAYearStartsCleanForAnOwnerOfEveryEventsVehiclesAndBuildings) {
    const ::Testing::LogCapture log;
    const auto at = [](int64_t seconds) { return Platform::UtcTime(std::chrono::seconds(seconds)); };
    const int64_t first = duration_cast<seconds>(sys_days(2027y / July / 1).time_since_epoch()).count() + 43200;
    clock.SetUtc(at(first));
    ASSERT_TRUE(StartReadyGame("level30"));
    CLocalGame::EditStoredState(Platform::DataFolder::Current().Path(), OwnEveryEventsVehicleAndBuilding);

    // The year's days and every event's turning seconds, by the tables alone.
    const ServerData::CConfigStaticLiveEvents& events = CConfigStatic::LiveEvents();
    std::vector<ServerData::EVehicleId> vehicles;
    for (const auto* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems())
        vehicles.push_back(vehicle->VehicleId);
    std::vector<ServerData::ECityBuildingId> buildings;
    for (const auto* building : CConfigStatic::CityBuildings().GetAllBuildings())
        buildings.push_back(building->Id);
    std::vector<int64_t> turns;
    std::set<ELiveEvent> seen;
    for (int64_t day = first; day < first + 365 * 86400; day += 86400) {
        const ELiveEvent active = events.GetActiveEvent(day);
        const auto needed =
            CBaseGame::Instance()->SceneManager().GetLiveEventsNeededForPlayer(vehicles, buildings, active);
        EXPECT_TRUE(active == ELiveEvent::None || std::ranges::find(needed, active) != needed.end());
        for (const ELiveEvent event : needed) {
            const auto* config = events.GetEventConfig(event);
            ASSERT_NE(config, nullptr);
            const std::vector<int> known = CBaseGame::Instance()->BundleManager().GetAllBundleIds();
            EXPECT_NE(std::ranges::find(known, int(config->Bundle)), known.end())
                << fmt::format("{} on day {}", event, day);
        }
        if (active == ELiveEvent::None || !seen.insert(active).second)
            continue;
        const auto& range = events.GetEventConfig(active)->DateRange;
        for (const int64_t turn : {range.GetUnlockTime(day, 0), range.GetLockTime(day, 0), range.GetEndTime(day, 0)})
            turns.push_back(turn);
    }
    EXPECT_EQ(seen.size(), 5u) << "a year holds every event";

    // A start at each turning second, and a second after it.
    std::set<std::shared_ptr<Platform::Sprite>> tokens;
    for (const int64_t turn : turns) {
        for (const int64_t moment : {turn, turn + 1}) {
            SCOPED_TRACE(fmt::format("a start at {}", moment));
            clock.SetUtc(at(moment));
            CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
            ASSERT_TRUE(RunUntil(IsGameReady));
            for (const int bundle : {11, 12, 14})
                EXPECT_TRUE(CBaseGame::Instance()->BundleManager().IsBundleLoaded(bundle)) << bundle;

            const SThemedLinks links = ThemedLinks();
            EXPECT_FALSE(links.sprites.empty());
            EXPECT_FALSE(links.props.empty());
            auto& bundles = CBaseGame::Instance()->BundleManager();
            for (const auto& link : links.sprites)
                EXPECT_NE(bundles.LoadItem<Platform::Sprite>(link), nullptr) << link.Object.FileName();
            for (const auto& link : links.materials)
                EXPECT_NE(bundles.LoadItem<Platform::Material>(link), nullptr) << link.Object.FileName();
            for (const auto& link : links.props)
                EXPECT_NE(bundles.LoadItem<Platform::Node>(link), nullptr) << link.Object.FileName();

            // Well inside the event's days its looks are on: the plots for sale wear its props, and its token flies.
            const CPlayerDataLiveEvents& running = CBaseGame::Instance()->GetPlayerDataInternal()->LiveEvents();
            const ELiveEvent active = running.ActiveLiveEvent.LocalValue;
            if (active == ELiveEvent::None || moment <= running.EventUnlockTime.LocalValue + 1 ||
                moment >= running.EventEndTime.LocalValue)
                continue;
            int dressed = 0;
            for (CLandForSaleField* plot : scenes().FindAll<CLandForSaleField>(Platform::Search::IncludeInactive)) {
                if (plot->IsOwned())
                    continue;
                for (const auto* props : plot->Owner().GetAllInChildren<CLiveEventBasedGraphicsSpawnObject>(
                         Platform::Search::IncludeInactive)) {
                    EXPECT_EQ(props->CurrentLiveEvent(), active);
                    dressed += props->BundleLink().Object.IsAssigned();
                }
            }
            EXPECT_GT(dressed, 0) << "the plots for sale wear the event's props";
            const std::shared_ptr<Platform::Sprite> token = bundles.LoadItem<Platform::Sprite>(
                *EventLink(active, {.Object = {fmt::format("{}Token", Platform::EnumName(active))}}));
            ASSERT_NE(token, nullptr);
            tokens.insert(token);
            bool flies = false;
            for (const CLiveEventSpriteSwapper* swapper :
                 scenes().FindAll<CLiveEventSpriteSwapper>(Platform::Search::IncludeInactive)) {
                const auto& image = swapper->Owner().Require<Platform::Image>();
                flies = flies || (image.GetSprite() == token && image.GetColor().a == 1);
            }
            EXPECT_TRUE(flies) << "the HUD's flights wear the event's token";
        }
    }
    EXPECT_EQ(tokens.size(), 5u);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Brinmoor::Testing
