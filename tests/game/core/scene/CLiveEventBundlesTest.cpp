#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CSceneManager.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "platform/render/Rendering.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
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
/// load, and the tokens that the event pays fly in a picture of its own, from that bundle. Nothing is logged.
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
    clock.SetUtc(Noon(2027y / October / 1));
    ASSERT_TRUE(StartReadyGame("level30"));
    for (const int bundle : {11, 12, 14})
        EXPECT_FALSE(CBaseGame::Instance()->BundleManager().IsBundleLoaded(bundle)) << "no event runs yet";
    std::set<std::shared_ptr<Platform::Sprite>> tokens;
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
    }
    EXPECT_EQ(tokens.size(), std::size(cases)) << "a token of its own for each event";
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

}  // namespace
}  // namespace Brinmoor::Testing
