/*
 * Checks when the bonuses of a weekend event hold and when its start calls for a restart. The
 * moment at which a manager is created matters, because it tells a start that passes during play
 * from one already past at loading. Managers read the time from the shared `hits`, so moving that
 * clock affects those that already exist.
 */
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"

#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using enum EWeekendEventBonus;

class WeekendMiniEvent : public Testing::PlayerDataTest {
protected:
    static constexpr int64_t start = 5000;

    // Sets the clock first, since the manager judges at its creation whether the event has already
    // started.
    CPlayerDataWeekendMiniEventManager Manager(int64_t now) {
        hits.ServerTime().EpochTime = now;
        return CPlayerDataWeekendMiniEventManager(part, hits);
    }

    // FastTrack is listed twice on purpose, so the four entries must yield three bonuses.
    CWeekendMiniEventDto dto{.UnlockTime = start - 100,
                             .StartTime = start,
                             .EndTime = start + 100,
                             .ActiveBonuses = {BuildingPermitExemption, ManufacturingMania, FastTrack, FastTrack}};
    // Built from `dto`, which therefore has to be declared above it.
    CPlayerDataWeekendMiniEvents part{&dto};
};

TEST_F(WeekendMiniEvent, BonusesHoldFromTheStartSecondWithTheirConfiguredValues) {
    auto manager = Manager(start - 1);
    EXPECT_FALSE(manager.IsEventWithBoostActive(BuildingPermitExemption));
    EXPECT_EQ(manager.GetEventBonus<int>(BuildingPermitExemption), std::nullopt);
    EXPECT_EQ(manager.GetBonuses()->size(), 3u) << "repeats collapse";

    hits.ServerTime().EpochTime = start;
    // The type asked for must match the kind of the configured value; otherwise the result is
    // empty even while the bonus is active.
    EXPECT_EQ(manager.GetEventBonus<int>(BuildingPermitExemption), 1);
    EXPECT_EQ(manager.GetEventBonus<float>(BuildingPermitExemption), std::nullopt) << "a value of another kind";
    EXPECT_EQ(manager.GetEventBonus<float>(ManufacturingMania), 0.7f);
    EXPECT_TRUE(manager.IsEventWithBoostActive(FastTrack));
    EXPECT_EQ(manager.GetEventBonus<int>(FastTrack), std::nullopt) << "active, but without a value";
    EXPECT_FALSE(manager.IsEventWithBoostActive(TakeItApart));

    // The event ended at start + 100, yet the bonus remains, because the end time alone does not
    // switch it off.
    hits.ServerTime().EpochTime = start + 1000;
    EXPECT_EQ(manager.GetEventBonus<int>(BuildingPermitExemption), 1) << "until the data is replaced";
}

TEST_F(WeekendMiniEvent, AStartThatPassesWhilePlayingAsksForARestartOnce) {
    auto before = Manager(start - 1);
    EXPECT_FALSE(before.ShouldStartEvent());
    hits.ServerTime().EpochTime = start;
    EXPECT_TRUE(before.ShouldStartEvent());

    // Created at the start second itself, which already counts as started, so no restart is due.
    const auto loadedLater = Manager(start);
    EXPECT_FALSE(loadedLater.ShouldStartEvent()) << "started already when loaded";
    EXPECT_TRUE(loadedLater.HasEnded(start + 100));

    // A missing record is allowed, and every query then has to give a neutral answer.
    CPlayerDataWeekendMiniEvents none(nullptr);
    const CPlayerDataWeekendMiniEventManager nothing(none, hits);
    EXPECT_FALSE(nothing.IsAnyEventPresent());
    EXPECT_EQ(nothing.GetBonuses(), nullptr);
    EXPECT_EQ(nothing.ActiveVisual(), EWeekendMiniEventVisual::None);
    EXPECT_FALSE(nothing.ShouldStart(start));
}

}  // namespace
}  // namespace Brinmoor
