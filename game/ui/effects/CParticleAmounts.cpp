#include "game/ui/effects/CParticleAmounts.h"

#include "engine/base/CDebug.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace Brinmoor {

namespace {

struct CParticleAmountLevels {
    /// Thresholds in ascending order, each with its count.
    std::vector<std::pair<int, int>> levels;
    int divider = 1;
};

using M = EParticleModule;

const std::map<EParticleModule, CParticleAmountLevels>& Amounts() {
    static const std::map<EParticleModule, CParticleAmountLevels> amounts = [] {
        const CParticleAmountLevels plain{{{1, 4}, {999, 10}, {3999, 18}, {24999, 35}, {50000, 50}}, 10};
        const CParticleAmountLevels keys{{{1, 4}, {19, 10}, {99, 20}, {500, 30}, {50000, 40}}, 10};
        const CParticleAmountLevels tens{{{10, 10}}, 1};
        const CParticleAmountLevels league{{{1, 3}, {5, 5}, {10, 7}, {15, 10}, {100, 13}}, 1};
        return std::map<EParticleModule, CParticleAmountLevels>{
            {M::None, plain},
            {M::SoftCurrency, {{{1, 6}, {999, 14}, {3999, 22}, {24999, 39}, {50000, 52}}, 10}},
            {M::HardCurrency, {{{1, 4}, {79, 10}, {499, 15}, {1000, 20}, {2300, 30}, {5000, 42}, {12000, 60}}, 10}},
            {M::HardCurrencySplash, {{{1, 25}}, 1}},
            {M::SilverKeys, keys},
            {M::GoldKeys, keys},
            {M::TransportTokens, keys},
            {M::Dispatchers, tens},
            {M::Materials, tens},
            {M::Frames, tens},
            {M::Exp, {{{1, 3}, {5, 5}, {10, 7}, {15, 9}, {100, 11}}, 1}},
            {M::CommonScrew, plain},
            {M::LeaguePoints, league},
            {M::LeagueCoins, league},
        };
    }();
    return amounts;
}

}  // namespace

bool CParticleAmounts::IsScrew(EParticleModule module) {
    return module >= M::CommonScrew && module <= M::LegendaryScrew;
}

int CParticleAmounts::Convert(int value, EParticleModule module) {
    const std::map<EParticleModule, CParticleAmountLevels>& amounts = Amounts();
    const EParticleModule key = IsScrew(module) ? M::CommonScrew : amounts.contains(module) ? module : M::None;
    const CParticleAmountLevels& row = amounts.at(key);
    for (auto level = row.levels.rbegin(); level != row.levels.rend(); ++level)
        if (level->first <= value)
            return level->second;
    return static_cast<int>(std::ceil(static_cast<double>(value) / static_cast<double>(row.divider)));
}

EParticleModule CParticleAmounts::CurrencyToParticles(ServerData::ECurrency currency) {
    using C = ServerData::ECurrency;
    switch (currency) {
    case C::HardCurrency: return M::HardCurrency;
    case C::SoftCurrency: return M::SoftCurrency;
    case C::CommonScrew: return M::CommonScrew;
    case C::UncommonScrew: return M::UncommonScrew;
    case C::RareScrew: return M::RareScrew;
    case C::EpicScrew: return M::EpicScrew;
    case C::LegendaryScrew: return M::LegendaryScrew;
    case C::SoftKey: return M::SilverKeys;
    case C::HardKey: return M::GoldKeys;
    case C::TransportToken: return M::TransportTokens;
    case C::LeagueCoin: return M::LeagueCoins;
    case C::EventToken: return M::EventTokens;
    default:
        OrvelEngine::CDebug::LogError(fmt::format("Wrong currency type: {0}", Platform::EnumName(currency)));
        return M::None;
    }
}

}  // namespace Brinmoor
