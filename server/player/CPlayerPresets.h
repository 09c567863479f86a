/// Prepared players for development, which the server makes for an unknown device that asks for one by name. Each
/// has played as far as its level: the tutorials done, the story contracts that open below the level finished in the
/// order that they depend on each other, each level claimed with its reward, the vehicles of the regions reached,
/// the dispatchers and factories of the level, and the buildings that the level allows on free ground.
#pragma once

#include "server/CAccounts.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <memory>
#include <string>
#include <string_view>

namespace LocalServer {

struct SPlayerPreset {
    std::string_view name;
    /// The last level claimed.
    int level = 0;
    /// Levels that the experience has reached above `level`, whose level-up menus wait to be claimed.
    int unclaimed = 0;
    /// A held story contract carried to its end: at its last task, all of it delivered, its rewards to collect.
    EStoryContract delivered = EStoryContract::None;
    /// The story progression goal under way, every goal before it claimed; without one, the chain's first.
    EStoryProgressionTaskId goal = EStoryProgressionTaskId::None;
    /// The goal has reached its target and waits to be claimed.
    bool goalReached = false;
};

class CPlayerPresets {
public:
    /// The players of the second and the sixth region stand at the first story goal of their region that the game
    /// lets a player meet yet: the goals before it ask for what is still to come (vehicle boxes, the city, vehicle
    /// upgrades), for a dispatcher whom the level brings anyway or for a story contract that the level has finished.
    static constexpr SPlayerPreset Presets[] = {
        {"new", 1},
        {"level5", 5},
        {"level12", 12},
        {.name = "level30", .level = 30, .goal = EStoryProgressionTaskId::Region2_7},
        {"level100", 100},
        {.name = "level350", .level = 350, .goal = EStoryProgressionTaskId::Region6_3},
        {.name = "region2-ready", .level = 14, .unclaimed = 1},
        {.name = "crude-oil-ready", .level = 15, .delivered = EStoryContract::Region2_CrudeOilField},
        {.name = "new-horizons-ready", .level = 15, .goal = EStoryProgressionTaskId::Region1_100, .goalReached = true},
    };

    /// Whether a preset has that name.
    static bool Has(std::string_view name);
    /// Every preset's name, in the table's order, separated by commas.
    static std::string Names();
    /// Null for a name that no preset has.
    static std::shared_ptr<CTransportUserInfoDto> Make(std::string_view name, const SPlayer& player,
                                                       int64_t timeZoneOffset, int64_t now);
    /// A player who has played up to `level`; at the first level, a new player.
    static std::shared_ptr<CTransportUserInfoDto> AtLevel(int level, const SPlayer& player, int64_t timeZoneOffset,
                                                          int64_t now);

private:
    static std::shared_ptr<CTransportUserInfoDto> Play(const SPlayerPreset& preset, const SPlayer& player,
                                                       int64_t timeZoneOffset, int64_t now);
};

}  // namespace LocalServer
