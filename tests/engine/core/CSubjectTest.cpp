/*
 * Exercises a subject that refreshes its observers, including changes, exceptions and deaths
 * around a refresh. Observers find the board by its tag while they are being made, and add their
 * letter to a shared string when refreshed, so the string shows both order and number of calls.
 */
#include "engine/core/CSubject.h"

#include "engine/core/CObserver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

using testing::ElementsAre;

class CBoard : public CSubject {};

class CWatcher : public CObserver {
public:
    // Calling an empty function would throw, so Watch assigns onRefresh before any refresh can
    // happen.
    void Refresh() override { onRefresh(); }

    std::function<void()> onRefresh;

private:
    void InitSubject() override { LoadSubjectByTag("board"); }
};

class CSubjectTest : public Testing::StageTest {
protected:
    // The board is a member and exists by now. The tag must be set before the first Watch, which
    // looks for it.
    CSubjectTest() { board.Owner().tag = "board"; }

    /// Notes its name at every refresh, and does `once` at the first.
    CWatcher& Watch(char name, std::function<void()> once = nullptr) {
        auto& watcher = Make<CWatcher>();
        // The lambda changes its own copy of once, hence mutable. It empties that copy before the
        // call, so a nested refresh or an exception cannot make it run twice.
        watcher.onRefresh = [this, name, once]() mutable {
            calls += name;
            if (once)
                std::exchange(once, nullptr)();
        };
        return watcher;
    }

    std::string Refresh() {
        board.RefreshAll();
        return std::exchange(calls, {});
    }

    const Testing::LogCapture log;
    CBoard& board = Make<CBoard>();
    std::string calls;
};

TEST_F(CSubjectTest, ChangesDuringARefreshWaitForItsEnd) {
    CWatcher& first = Watch('a');
    Watch('b', [&] {
        board.Attach(first);
        board.Detach(first);
        Watch('c');
        board.RefreshAll();
    });
    // The nested refresh waits and becomes a second pass over the same two observers, giving ab
    // and ab. Then removals apply before additions: a leaves and returns behind b, followed by c,
    // so the next refresh gives bac.
    EXPECT_EQ(Refresh(), "abab");
    EXPECT_EQ(Refresh(), "bac");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CSubjectTest, SurvivesObserversThatFailOrDie) {
    Watch('a', [] { throw std::runtime_error("failed"); });
    CWatcher& mortal = Watch('!');
    EXPECT_THROW(board.RefreshAll(), std::runtime_error);

    mortal.Destroy();
    RunFrames();
    Watch('b');
    // The first a is left over from the failed refresh, which ended before reaching the second
    // watcher. The new refresh adds ab.
    EXPECT_EQ(Refresh(), "aab");
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(CSubjectTest, AnObserverSaysWhyItHasNoSubject) {
    board.Owner().tag.clear();
    Watch('a');
    // The tag now leads to a node without a subject, which gives a different first message but the
    // same second one.
    Node::Create("Empty").tag = "board";
    Watch('b');
    EXPECT_THAT(log.Errors(), ElementsAre("Zadany nazev stitku(board) nenalezen", "Subject neni definovany.",
                                          "Nebyl nalezen subject na zadanem objektu.", "Subject neni definovany."));
}

}  // namespace
}  // namespace OrvelEngine
