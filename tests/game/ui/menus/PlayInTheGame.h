/// Plays journey text in the real game against its own server, for the tests of menus in the started game.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Journey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Brinmoor::Testing {

/// The manager of the game that runs, as the base scene holds it.
template <class T>
T& Service() {
    Platform::Scene* const base = Platform::Stage::Current().Get<Platform::Scenes>().Find("base");
    return base->Services().Resolve<T>();
}

/// `text` as the driver would play it at `size`; with BRINMOOR_SHOTS set, its `shot NAME` steps save
/// NAME-WxH.png there, else they are left out.
inline bool PlayIn(Tools::Driver& driver, std::string text, Platform::Int2 size) {
    const char* const shots = std::getenv("BRINMOOR_SHOTS");
    std::string journey;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("shot ")) {
            if (!shots)
                continue;
            line = fmt::format("shot {}/{}-{}x{}.png", shots, line.substr(5), size.x, size.y);
        }
        journey += line + "\n";
    }
    return driver.Play(Tools::ReadJourney(journey));
}

/// Changes the one player stored in `folder`, while no game runs there, as play elsewhere would have.
inline void EditStoredPlayer(const std::filesystem::path& folder,
                             const std::function<void(ServerData::CTransportUserInfoDto&)>& edit) {
    LocalServer::CDatabase database(folder / LocalServer::CServer::databaseName);
    LocalServer::CStatement select(database, "SELECT player_id FROM player_states");
    ASSERT_TRUE(select.Step());
    const int64_t player = select.Int(0);
    LocalServer::CPlayerStates states(database);
    const auto state = states.Find(player);
    edit(*state);
    states.Save(player, *state);
}

/// Sets the stored player's level; the levels above `seenLevel` are reached but not seen (by default none is seen).
inline void ReachLevel(const std::filesystem::path& folder, int level, std::optional<int> seenLevel = {}) {
    EditStoredPlayer(folder, [level, seenLevel](ServerData::CTransportUserInfoDto& state) {
        state.Progress->Level = level;
        if (seenLevel)
            state.Progress->LastSeenLevel = *seenLevel;
    });
}

/// Gives the stored player the live event pass's premium and event tokens enough for every tier of it.
inline void OwnEveryEventPassTier(const std::filesystem::path& folder) {
    EditStoredPlayer(folder, [](ServerData::CTransportUserInfoDto& state) {
        ASSERT_TRUE(state.LiveEvents && state.LiveEvents->TransportPassData);
        state.LiveEvents->TransportPassData->PremiumEnabled = true;
        for (ServerData::SCurrency& currency : *state.Currencies)
            if (currency.Id == ServerData::ECurrency::EventToken)
                currency.Value = 1'000'000;
    });
}

}  // namespace Brinmoor::Testing
