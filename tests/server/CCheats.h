/// What the tables of cheats share: each cheat is a request that a fair client never sends, which must be refused
/// with the stored player as it was before, byte for byte.
#pragma once

#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace LocalServer::Testing {

struct SCheat {
    std::string_view what;
    std::function<EErrorState()> send;
};

constexpr int mostInt = std::numeric_limits<int>::max();
constexpr int leastInt = std::numeric_limits<int>::min();

/// Sends each cheat in turn: each is refused, and the stored player is what it was before the first.
inline void ExpectEachRefused(CStoredPlayer& store, const std::vector<SCheat>& cheats) {
    const std::string before = store.Stored();
    for (const SCheat& cheat : cheats) {
        SCOPED_TRACE(cheat.what);
        EXPECT_NE(cheat.send(), EErrorState::Ok);
        // Compared whole, but not printed: a stored player runs to tens of kilobytes.
        EXPECT_TRUE(store.Stored() == before) << "the stored player changed";
    }
}

/// The error of `send`, with the stored player changed by `change` for it and put back as it was after: for a cheat
/// that needs a state that the fixture's fair forms do not.
inline EErrorState WhileStored(CStoredPlayer& store, const std::function<void(CTransportUserInfoDto&)>& change,
                               const std::function<EErrorState()>& send) {
    const CTransportUserInfoDto kept = *store.State();
    store.Edit(change);
    const EErrorState error = send();
    store.Edit([&](CTransportUserInfoDto& state) { state = kept; });
    return error;
}

/// A table's fixture: one stored player at the server's clock `now` (changed by `setUp` before it is first stored),
/// and the errors of the requests sent for it.
class CCheatTable : public testing::Test {
protected:
    explicit CCheatTable(int64_t now, const std::function<void(CTransportUserInfoDto&)>& setUp = {})
        : store(now, setUp) {}

    EErrorState Send(auto request) { return store.Send(std::move(request)).Error; }
    /// The error of `request`, sent at the client time `time`: a clock late, early or ahead of the server's.
    EErrorState Send(auto request, int64_t time) { return store.ErrorAt(std::move(request), time); }
    /// The error of `request`, sent while the stored player is changed by `change`, and put back after.
    EErrorState While(const std::function<void(CTransportUserInfoDto&)>& change, auto request) {
        return WhileStored(store, change, [&] { return Send(request); });
    }

    CStoredPlayer store;
};

}  // namespace LocalServer::Testing
