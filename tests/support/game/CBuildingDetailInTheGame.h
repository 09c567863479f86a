/// The building window in the real game against its own server, as the tests of its tabs start it: a player from a
/// preset in a folder of its own, played by journey text, restarted after the test changes what the server keeps,
/// and what the server keeps read while the game is closed. Header only: the tests that use it link the driver and
/// the city's menus.
#pragma once

#include "engine/ui/CTranslation.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Brinmoor::Testing {

/// The city's one menu manager.
inline CMenuManagerCity& CityMenus() {
    const auto managers = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerCity>();
    EXPECT_EQ(managers.size(), 1u);
    return *managers.front();
}

/// The building window, once it has been made.
inline CMenuBuildingDetail* DetailMenu() {
    return CityMenus().GetExistingMenu<CMenuBuildingDetail>(int(ECityMenuId::BuildingDetail));
}

inline int Coins(ServerData::ECurrency currency) {
    return Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(currency, EPlayerDataType::Local);
}

inline int Owned(ServerData::EMaterialId material) {
    return Service<CPlayerDataMaterialsManager>().GetAmount(material);
}

inline std::string Translated(std::string_view key) {
    return OrvelEngine::CTranslation::Instance()->GetText(key).value_or(std::string(key));
}

/// The main tooltip's text while it shows, else empty.
inline std::string Tooltip() {
    const CUiSimpleTooltip* tooltip = CBaseGame::Instance()->SimpleTooltip();
    return tooltip && tooltip->IsShowing() ? tooltip->ShownText() : std::string();
}

inline void SetAmount(ServerData::CTransportUserInfoDto& state, ServerData::EMaterialId material, int amount) {
    for (ServerData::CMaterialItemDto& held : *state.Materials)
        if (held.Id == material) {
            held.Amount = amount;
            return;
        }
    state.Materials->push_back({.Id = material, .Amount = amount});
}

inline int StoredAmount(const ServerData::CTransportUserInfoDto& state, ServerData::EMaterialId material) {
    for (const ServerData::CMaterialItemDto& held : *state.Materials)
        if (held.Id == material)
            return held.Amount;
    return 0;
}

class CBuildingDetailInTheGame : public ::testing::Test {
protected:
    void Start(std::string_view preset, Platform::Int2 screen = {1280, 720}) {
        size = screen;
        Tools::DriveOptions options{.dataFolder = folder->Path(), .size = size};
        if (startAt)
            options.startUnixSeconds = *startAt;
        driver.emplace(std::move(options));
        ASSERT_TRUE(Play(fmt::format("start {}\nsee Fountain\nwait 1\n", preset)));
    }
    /// Quits, lets the test change what the server keeps, and starts the same player again.
    void Restart(const std::function<void(ServerData::CTransportUserInfoDto&)>& edit = {}) {
        ASSERT_TRUE(Play("quit\n"));
        driver.reset();
        if (edit)
            EditStoredPlayer(folder->Path(), edit);
        Start("", size);
    }
    /// What the server keeps, read while the game is closed.
    ServerData::CTransportUserInfoDto Stored() {
        EXPECT_TRUE(Play("quit\n"));
        driver.reset();
        ServerData::CTransportUserInfoDto copy;
        EditStoredPlayer(folder->Path(), [&copy](ServerData::CTransportUserInfoDto& state) { copy = state; });
        return copy;
    }
    bool Play(std::string text) { return PlayIn(*driver, std::move(text), size); }

    /// A new one gives a new player.
    std::optional<::Testing::TemporaryFolder> folder{std::in_place};
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
    /// The time of every start, as `--at` gives it; the tests' fixed Monday unless set.
    std::optional<int64_t> startAt;
};

}  // namespace Brinmoor::Testing
