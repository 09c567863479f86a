#include "server/pass/PassDay.h"

#include "engine/base/CRandom.h"
#include "server/core/CDayRefresh.h"
#include "server/pass/CServerTransportPass.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"

#include <algorithm>

namespace LocalServer {
namespace {

/// The salt of the wheel's day seed.
constexpr int32_t passDaySalt = 200;

int32_t WheelSeed(int32_t daySeed) {
    return OrvelEngine::CRandom(daySeed).Next(2147483647);
}

void RenewPassDay(CTransportUserInfoDto& state, int64_t now) {
    RefreshPassDay(state, CDayRefresh::DaySeed(state, now, passDaySalt));
}
REGISTER_DAY_REFRESH(RenewPassDay);

}  // namespace

void StartPassSections(CTransportUserInfoDto& state, int32_t daySeed) {
    state.DailyRewards = std::make_shared<CDailyRewardsDto>(CDailyRewardsDto{.ClaimedDay = -1});
    state.LuckyWheel = std::make_shared<CLuckyWheelDataDto>(
        CLuckyWheelDataDto{.Seed = WheelSeed(daySeed), .PerfectSpins = CConfigStaticLuckyWheel::FirstPerfectSpinCount});
}

void RefreshPassDay(CTransportUserInfoDto& state, int32_t daySeed) {
    if (!state.LuckyWheel)
        state.LuckyWheel = std::make_shared<CLuckyWheelDataDto>();
    CLuckyWheelDataDto& wheel = *state.LuckyWheel;
    // A day's wheel is made once, with the perfect spins left at its start; those that its spins used go now.
    wheel.PerfectSpins = std::max(0, wheel.PerfectSpins - wheel.ExecutedSpins);
    wheel.ExecutedSpins = 0;
    wheel.Seed = WheelSeed(daySeed);
}

}  // namespace LocalServer
