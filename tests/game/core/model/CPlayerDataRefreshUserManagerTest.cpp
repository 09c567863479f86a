/*
 * Drives the day-refresh manager by hand, tick by tick, against a test server, and checks when it
 * asks for the new day's data, what it loads and when it asks again. A due time in the past lets
 * the next `Tick` send a request; the fixture's `answer` builds the response, and `PumpUntil` runs
 * until the manager reports that it has finished. The fakes write into one shared list,
 * `day.calls`, so comparing that list checks both which parts were told and in which order.
 */
#include "game/core/model/CPlayerDataRefreshUserManager.h"

#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays the blocking screens, the weekend event and the ads listener at once, so a test steers
// them through plain flags. As the ads listener it writes "ads" into the same list the sections
// write to.
struct CFakeDay final : IDayRefreshScreens, IWeekendMiniEvent, IAdsNewDay {
    bool IsRefreshBlocked() const override { return blocked; }
    void ShowMiniEventDialog(std::string_view header, std::string_view) override { dialogs.emplace_back(header); }
    bool ShouldStart(int64_t) const override { return miniEventStarts; }
    bool HasEnded(int64_t) const override { return miniEventEnded; }
    void NewDayStarted() override { calls.push_back("ads"); }

    bool blocked = false;
    bool miniEventStarts = false;
    bool miniEventEnded = false;
    std::vector<std::string> dialogs;
    std::vector<std::string> calls;
};

struct CFakeCityMenus final : ICityMenus {
    bool IsBuildBuildingMenuOpen() const override { return buildMenuOpen; }
    bool buildMenuOpen = false;
};

struct CRecordingDaySection final : IDayDataSection {
    CRecordingDaySection(std::vector<std::string>& calls, std::string name) : calls(&calls), name(std::move(name)) {}
    void SyncDayData(const CTransportUserInfoComplement&) override { calls->push_back(name); }
    std::vector<std::string>* calls;
    std::string name;
};

class DayRefresh : public Testing::PlayerDataTest {
protected:
    DayRefresh() {
        for (const char* name :
             {"challenges", "deals", "store", "wheel", "dumps", "containers", "pass", "city", "league"})
            sections.emplace_back(day.calls, name);
        // The manager gets the addresses of the vector's elements, so `sections` must be complete
        // by now and must not grow later: a reallocation would leave these pointers dangling.
        refresh.Construct(hits, modifiedData, day, &day,
                          {&day, &sections[0], &sections[1], &sections[2], &sections[3], &sections[4], &sections[5],
                           &sections[6], &sections[7], &sections[8]});
        // Builds a new response for each request and reads `nextDay` at that moment. Requests of
        // other kinds get a bare response without any day's data.
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (request.Id() != EHit::GetUserInfoComplementRequest)
                return MakeHit(CHitResponseBase());
            CHitGetUserInfoComplementResponse response;
            response.Data = std::make_shared<CTransportUserInfoComplement>();
            response.Data->DayRefreshTime = nextDay;
            response.Data->ModifiedData = Testing::EmptyDelta();
            return MakeHit(std::move(response));
        };
        // Five seconds overdue, so the first `Tick` of a test already finds the day ended.
        hits.ServerTime().DayRefreshTime = hits.ServerTime().EpochTime - 5;
    }
    ~DayRefresh() override { Settle(); }

    int Refreshes() const {
        return static_cast<int>(std::ranges::count(server.RequestIds(), EHit::GetUserInfoComplementRequest));
    }

    CFakeDay day;
    std::vector<CRecordingDaySection> sections;
    CPlayerDataRefreshUserManager refresh;
    int64_t nextDay = 2'000'000'000;
};

TEST_F(DayRefresh, TheEndOfTheDayWaitsForCratesAndTheBuildMenuAndThenFetchesTheDaysDataOnce) {
    const int64_t due = hits.ServerTime().DayRefreshTime;
    day.blocked = true;
    refresh.Tick();
    EXPECT_FALSE(refresh.IsRefreshingData());

    day.blocked = false;
    CFakeCityMenus city;
    city.buildMenuOpen = true;
    refresh.AddCityMenuManager(city);
    refresh.Tick();
    EXPECT_FALSE(refresh.IsRefreshingData());
    // The city's scene has gone: its menus hold nothing back any more.
    refresh.RemoveCityMenuManager(city);
    refresh.Tick();
    // This tick comes while the request is still unanswered and must not send a second one.
    refresh.Tick();
    EXPECT_TRUE(refresh.IsRefreshingData());
    // The due time moves on by a day as soon as the request leaves. The answer's own
    // `DayRefreshTime` replaces it later.
    EXPECT_EQ(hits.ServerTime().DayRefreshTime, due + CPlayerDataRefreshUserManager::secondsPerDay);
    ASSERT_TRUE(PumpUntil([&] { return !refresh.IsRefreshingData(); }));

    EXPECT_EQ(Refreshes(), 1);
    EXPECT_EQ(hits.ServerTime().DayRefreshTime, nextDay);
    EXPECT_THAT(day.calls, ElementsAre("ads", "challenges", "deals", "store", "wheel", "dumps", "containers", "pass",
                                       "city", "league"));
}

TEST_F(DayRefresh, AnAnswerWithoutTheDaysDataOrWithARefusedDeltaIsAskedForAgainAMinuteLater) {
    // A copy, because `answer` is replaced below. The second case calls it through a reference, so
    // it has to outlive `cases`.
    const auto withData = answer;
    struct SCase {
        std::string name;
        std::function<std::shared_ptr<CAnyHit>(const CAnyHit&)> answer;
        std::string error;
        /// What was loaded before the answer was found wanting.
        std::vector<std::string> loaded;
    };
    // The two answers fail at different depths. The empty one stops after the ads were told; the
    // bad delta is met later, when "store" is already loaded but "wheel" and the sections behind
    // it are not.
    const std::vector<SCase> cases = {
        {"no day's data",
         [](const CAnyHit&) { return MakeHit(CHitGetUserInfoComplementResponse()); },
         "came empty",
         {"ads"}},
        {"a delta without its city hall",
         [&withData](const CAnyHit& request) {
             std::shared_ptr<CAnyHit> response = withData(request);
             response->As<CHitGetUserInfoComplementResponse>()->Data->ModifiedData->CityHall = nullptr;
             return response;
         },
         "city hall",
         {"ads", "challenges", "deals", "store"}},
    };
    const CServerTime& time = hits.ServerTime();
    for (const SCase& refused : cases) {
        day.calls.clear();
        hits.ServerTime().DayRefreshTime = time.EpochTime - 5;
        const int before = Refreshes();
        answer = refused.answer;
        {
            ::Testing::LogCapture log;
            refresh.Tick();
            ASSERT_TRUE(PumpUntil([&] { return !refresh.IsRefreshingData(); })) << refused.name;
            EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr(refused.error))) << refused.name;
        }
        // The retry is counted from the current time and replaces the one-day step made when the
        // request was sent.
        EXPECT_EQ(time.DayRefreshTime, time.EpochTime + CPlayerDataRefreshUserManager::emptyAnswerRetrySeconds)
            << refused.name;
        EXPECT_EQ(day.calls, refused.loaded) << refused.name;

        answer = withData;
        hits.ServerTime().DayRefreshTime = time.EpochTime;  // the minute has passed
        refresh.Tick();
        ASSERT_TRUE(PumpUntil([&] { return !refresh.IsRefreshingData(); })) << refused.name;
        // One refused request and one good one.
        EXPECT_EQ(Refreshes(), before + 2) << refused.name;
        EXPECT_EQ(time.DayRefreshTime, nextDay) << refused.name;
        EXPECT_EQ(day.calls.back(), "league") << refused.name;
    }
}

TEST_F(DayRefresh, AWeekendMiniEventRestartsTheGameWhenItStartsOrEnds) {
    // The day's end is 1000 seconds away, so the mini event alone can act here. Two ticks must
    // still show one dialog.
    hits.ServerTime().DayRefreshTime = hits.ServerTime().EpochTime + 1000;
    day.miniEventStarts = true;
    refresh.Tick();
    refresh.Tick();
    EXPECT_THAT(day.dialogs, ElementsAre("Dialog.WeekendMiniEventStart.Header"));

    // A fresh manager, since `refresh` has already shown a dialog. It gets no sections, as no data
    // is loaded in this test.
    CPlayerDataRefreshUserManager ending;
    ending.Construct(hits, modifiedData, day, &day, {});
    day.miniEventStarts = false;
    day.miniEventEnded = true;
    // The day is overdue as well, yet the ended event comes first: its dialog appears and no
    // request for the day's data goes out.
    hits.ServerTime().DayRefreshTime = hits.ServerTime().EpochTime - 5;
    ending.Tick();
    EXPECT_THAT(day.dialogs, ElementsAre("Dialog.WeekendMiniEventStart.Header", "Dialog.WeekendMiniEventEnd.Header"));
    Settle();
    EXPECT_EQ(Refreshes(), 0);
}

}  // namespace
}  // namespace Brinmoor
