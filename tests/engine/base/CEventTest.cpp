/*
 * Checks the order, lifetime and removal of listeners on `CEvent`, and that `CListening` undoes
 * exactly what it added. The fixture's named listeners each append a letter, so one string shows
 * who was called and in which order. A pass runs from the last place to the first, and a freed
 * place is used again; the expected strings depend on both.
 */
#include "engine/base/CEvent.h"

#include "engine/base/CListening.h"

#include <gtest/gtest.h>

namespace OrvelEngine {
namespace {

struct CHearer : Tracked {
    void Hear(int amount) { total += amount; }
    int total = 0;
};

class CEventTest : public testing::Test {
protected:
    /// Notes its name, then does `more`.
    Action Named(char name, std::function<void()> more = [] {}) {
        return Unowned([this, name, more] {
            calls += name;
            more();
        });
    }

    std::string Raise() {
        event->Invoke();
        // Hands over the letters and empties the string, so the next pass starts from nothing.
        return std::exchange(calls, {});
    }

    std::unique_ptr<CEvent<>> event = std::make_unique<CEvent<>>();
    std::string calls;
    Action a = Named('A'), b = Named('B'), c = Named('C'), d = Named('D');
};

TEST_F(CEventTest, CallsFromTheLastPlaceAndReusesFreedOnes) {
    for (const Action& listener : {a, b, c, a})
        event->AddListener(listener);
    // The second `a` is ignored, so three places are called from the back.
    EXPECT_EQ(Raise(), "CBA");

    *event -= b;
    *event += d;
    EXPECT_EQ(Raise(), "CDA");

    for (const Action& listener : {a, d, c})
        event->RemoveListener(listener);
    for (const Action& listener : {a, Action(), b})
        event->AddListener(listener);
    // The empty action adds nothing, and `a` gets a lower place than `b` although all three were
    // free.
    EXPECT_EQ(Raise(), "BA");
}

TEST_F(CEventTest, APassKeepsToTheListenersItBeganWith) {
    *event += a;
    *event += Named('X', [&] {
        *event -= a;
        *event += b;
    });
    // `a` is still called although `X` has just removed it; `b` waits for the next pass, in the
    // place that `a` left.
    EXPECT_EQ(Raise(), "XA");
    EXPECT_EQ(Raise(), "XB");
}

TEST_F(CEventTest, AListenerMayRaiseOrDestroyTheEvent) {
    *event += a;
    *event += Named('X', [&] { calls.size() == 1 ? event->Invoke() : event.reset(); });
    // The outer `X` raises the event again and the inner one destroys it; both passes still go on
    // to `A`.
    EXPECT_EQ(Raise(), "XXAA");
}

TEST_F(CEventTest, AnExceptionEndsThePassOnly) {
    const Action thrower = Named('X', [] { throw std::runtime_error("failed"); });
    *event += a;
    *event += thrower;
    EXPECT_THROW(event->Invoke(), std::runtime_error);
    *event -= thrower;
    // The `X` is left over from the pass that threw, whose letters were not read; only `A` comes
    // from this one.
    EXPECT_EQ(Raise(), "XA");
}

TEST_F(CEventTest, OnlyTheFirstDisposeEmptiesIt) {
    *event += a;
    event->Dispose();
    *event += b;
    event->Dispose();
    EXPECT_EQ(Raise(), "B");
}

TEST_F(CEventTest, AnOwnerThatDiesInMidPassIsNotCalled) {
    auto owner = std::make_unique<CHearer>();
    // Added first, so its turn comes after `X`, by when its owner is gone.
    event->AddListener(owner.get(), [this] { calls += '!'; });
    *event += Named('X', [&] { owner.reset(); });
    EXPECT_EQ(Raise(), "X");
}

TEST_F(CEventTest, DeadListenersDoNotPileUp) {
    const auto captured = std::make_shared<int>();
    for (int i = 0; i < 100; ++i) {
        CHearer passing;
        event->AddListener(&passing, [captured] {});
    }
    EXPECT_FALSE(event->HasListeners());
    // One count is the test's own, the other the last dead listener's, as each addition cleared
    // the one before. The next pass drops that too.
    EXPECT_EQ(captured.use_count(), 2);
    Raise();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(CEvent, KnowsAMethodAgainAmongMany) {
    CEvent<int> event(10);
    std::vector<CHearer> hearers(100);
    for (CHearer& hearer : hearers)
        event.AddListener(&hearer, &CHearer::Hear);
    // In each group of four the first and third are removed, the second is added twice but heard
    // once, and the fourth is untouched.
    for (size_t i = 0; i < hearers.size(); i += 4) {
        event.RemoveListener(&hearers[i], &CHearer::Hear);
        event.AddListener(&hearers[i + 1], &CHearer::Hear);
        event.RemoveListenersOf(hearers[i + 2]);
    }
    event.Invoke(5);
    for (size_t i = 0; i < hearers.size(); ++i)
        EXPECT_EQ(hearers[i].total, i % 2 ? 5 : 0) << i;
}

/// A listening takes off all that it put on, on every event, and leaves the other owners' listeners; it can start
/// again.
TEST(CListening, StopsWhatItStartedAndNothingElse) {
    CEvent<int> amounts;
    CEvent<> pings;
    CHearer hearer, other;
    int pinged = 0, pingedOutside = 0;
    amounts.AddListener(&other, &CHearer::Hear);
    pings.AddListener(&hearer, [&pingedOutside] { ++pingedOutside; });
    CListening listening;
    EXPECT_FALSE(listening.IsOn());
    listening.Add(amounts, &hearer, &CHearer::Hear);
    listening.Add(pings, &hearer, [&pinged] { ++pinged; });
    EXPECT_TRUE(listening.IsOn());
    amounts.Invoke(2);
    pings.Invoke();
    EXPECT_EQ(hearer.total, 2);
    EXPECT_EQ(pinged, 1);

    listening.Stop();
    EXPECT_FALSE(listening.IsOn());
    amounts.Invoke(3);
    pings.Invoke();
    EXPECT_EQ(hearer.total, 2);
    EXPECT_EQ(pinged, 1);
    EXPECT_EQ(other.total, 5) << "another owner's listener stays";
    EXPECT_EQ(pingedOutside, 2) << "so does what the owner added itself";
    listening.Stop();

    listening.Add(amounts, &hearer, &CHearer::Hear);
    amounts.Invoke(1);
    EXPECT_EQ(hearer.total, 3);
}

/// A listening that stops and starts again, as a menu does at each opening, is heard in the same order each time,
/// although its event keeps other listeners and so reuses the places that it freed.
TEST(CListening, StartsAgainInTheOrderItHadBefore) {
    CEvent<> event;
    CHearer hearer, other;
    std::string calls;
    event.AddListener(&other, [&calls] { calls += 'O'; });
    CListening listening;
    // `A` must get the lower of the two freed places each time; otherwise the pass would read
    // `ABO`.
    for (int opening = 0; opening < 3; ++opening) {
        listening.Add(event, &hearer, [&calls] { calls += 'A'; });
        listening.Add(event, &hearer, [&calls] { calls += 'B'; });
        event.Invoke();
        EXPECT_EQ(std::exchange(calls, {}), "BAO") << "opening " << opening;
        listening.Stop();
    }
}

}  // namespace
}  // namespace OrvelEngine
