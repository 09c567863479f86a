/*
 * Exercises references, callbacks and signals when their targets die or change during a call. Refs
 * and callbacks bound to a Tracked object notice its death and turn null or do nothing. A signal
 * builds on callbacks and has to finish a round although its listeners throw, come, go or destroy
 * it.
 */
#include "platform/base/Signal.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

// Bump and Peek take no argument and Peek returns a value, yet both fit a Callback<int>, which
// drops what does not match.
struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    int Peek() const { return total; }
    int total = 0;
};

TEST(Ref, ReadsAsNullOnceTheTargetIsDead) {
    std::optional<Counter> counter(std::in_place);
    const Ref<Counter> first = *counter;
    EXPECT_EQ(first, &*counter);

    counter.emplace();  // another object at the same address
    EXPECT_EQ(first, nullptr);
    // Equality goes by the object's life, not just its address.
    EXPECT_NE(first, Ref<Counter>(*counter));
    EXPECT_THROW(first->Bump(), std::logic_error);
}

TEST(Callback, IsTheSameForTheSameMethodOfTheSameObject) {
    Counter a, b;
    EXPECT_EQ(Callback<int>(&a, &Counter::Add), Callback<int>(&a, &Counter::Add));
    EXPECT_NE(Callback<int>(&a, &Counter::Add), Callback<int>(&b, &Counter::Add));
    EXPECT_NE(Callback<int>(&a, &Counter::Bump), Callback<int>(&a, &Counter::Peek));
}

TEST(Callback, DoesNothingOnceItsOwnerIsDead) {
    auto owner = std::make_unique<Counter>();
    int calls = 0;
    const Callback<int> method(owner.get(), &Counter::Add);
    const Callback<int> lambda(owner.get(), [&] { ++calls; });
    method(5);
    lambda(5);
    EXPECT_EQ(owner->total, 5);

    owner.reset();
    method(5);
    lambda(5);
    // The one call came before the owner's death.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(lambda);
}

TEST(Callback, MayOverwriteItselfWhileRunning) {
    Action action;
    std::string seen;
    // The running lambda reads its captured text after the assignment, so the callback must keep
    // it alive until it returns. 100 characters go beyond a string's inline buffer.
    action = Unowned([&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    });
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Signal, SurvivesWhatItsListenersDoToIt) {
    const Testing::LogCapture log;
    auto signal = std::make_unique<Signal<int>>();
    Counter removed, added, last;
    signal->Add(Unowned([] { throw std::runtime_error("broken listener"); }));
    signal->Add(Unowned([&](int pass) {
        signal->Remove(&removed, &Counter::Bump);
        signal->Add(&added, &Counter::Bump);
        if (pass == 3)
            signal.reset();
    }));
    signal->Add(&removed, &Counter::Bump);
    signal->Add(&last, &Counter::Bump);

    for (const int pass : {1, 2, 3})
        signal->Raise(pass);

    // A removed listener is skipped at once, and an added one waits for the next pass. Added thus
    // runs in pass 2 only, and last in passes 1 and 2, since pass 3 destroys the signal before its
    // turn.
    EXPECT_THAT((std::array{removed.total, added.total, last.total}), ElementsAre(0, 1, 2));
    EXPECT_THAT(log.Errors(), ElementsAre("broken listener", "broken listener", "broken listener"));
}

}  // namespace
}  // namespace Platform
