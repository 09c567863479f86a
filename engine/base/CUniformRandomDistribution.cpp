/*
 * Keeps a growing chance for each whole percent that has been asked for. A check turns the nominal
 * chance into a percent index, takes or creates the entry for it, and compares that with a random
 * draw. A miss adds the table's step to the entry, and a hit sets it back to one step. The count
 * of checks is shared by all the percents, while each grows by itself.
 */
#include "engine/base/CUniformRandomDistribution.h"

#include "engine/base/CMath.h"
#include "engine/base/CThreadSafeRandom.h"

#include <array>

namespace OrvelEngine {
namespace {

/// For each nominal chance in percent, what a miss adds to the chance of the next check.
// clang-format off
constexpr std::array<float, 101> chanceTable = {
    0.0f,          0.0001611328f, 0.0006103492f, 0.001390287f,  0.002450562f,
    0.003812454f,  0.00544064f,   0.007358261f,  0.009589888f,  0.01202478f,
    0.01469073f,   0.01783203f,   0.02094635f,   0.02451059f,   0.02819672f,
    0.03222107f,   0.03644421f,   0.04079834f,   0.04570862f,   0.05053855f,
    0.05546875f,   0.0610963f,    0.06668884f,   0.07258219f,   0.07850874f,
    0.08446875f,   0.09119834f,   0.09778266f,   0.1045927f,    0.111832f,
    0.1189695f,    0.1262213f,    0.1338988f,    0.1418493f,    0.1500781f,
    0.1580311f,    0.1662726f,    0.1752441f,    0.1833201f,    0.1924883f,
    0.2017426f,    0.2110553f,    0.220342f,     0.2302755f,    0.2397724f,
    0.2494584f,    0.2596484f,    0.27014f,      0.280897f,     0.29093f,
    0.3019776f,    0.3127797f,    0.322937f,     0.3341516f,    0.3480469f,
    0.360863f,     0.3735327f,    0.3854644f,    0.3983658f,    0.4104217f,
    0.4230034f,    0.4348656f,    0.4462058f,    0.4577338f,    0.4695821f,
    0.4809301f,    0.4931479f,    0.5079261f,    0.5298079f,    0.5507703f,
    0.5715531f,    0.5903955f,    0.611093f,     0.6303659f,    0.649352f,
    0.6665279f,    0.6846761f,    0.7016721f,    0.7180756f,    0.7338443f,
    0.7496008f,    0.7645162f,    0.7801579f,    0.7954523f,    0.8106738f,
    0.8250977f,    0.8370593f,    0.8508409f,    0.8628125f,    0.8759527f,
    0.8885157f,    0.9015872f,    0.9131664f,    0.9247211f,    0.9358692f,
    0.9473711f,    0.9582562f,    0.9691508f,    0.9795209f,    0.9899905f,
    1.0f,
};
// clang-format on

}  // namespace

// For a chance of 0.25 the step is 0.08446875: the first check succeeds below about 0.084, the
// second below 0.169, the third below 0.253, and at the twelfth the sum passes 1.
bool CUniformRandomDistribution::Check(double chance, int overrideMaxChecksCount, bool resetChecksCount) {
    // Stops at the largest int, since one more would overflow.
    if (ChecksCount < INT_MAX)
        ++ChecksCount;
    const int index = GetIndex(chance);
    float& accumulated = TryCreateAccumulatedIndex(index);
    if (CThreadSafeRandom::NextDouble() < accumulated || ChecksCount >= overrideMaxChecksCount) {
        ResetChance(index, resetChecksCount);
        return true;
    }
    accumulated += chanceTable[index];
    return false;
}

int CUniformRandomDistribution::GetIndex(double chance) {
    // The clamp keeps the index within the 101 entries of the table. Rounding makes 0.256 count as
    // 26, and 0.004 as 0, whose step is 0 and so never grows.
    return CMath::RoundToInt(CMath::Clamp01(chance) * 100);
}

void CUniformRandomDistribution::ResetChance(int index, bool resetChecksCount) {
    if (resetChecksCount)
        ResetChecksCount();
    accumulatedChances[index] = chanceTable.at(index);
}

float& CUniformRandomDistribution::TryCreateAccumulatedIndex(int index) {
    // An entry that exists is left alone, so earlier misses still count. The reference may be held
    // while other indices are added, because a map does not move its entries.
    return accumulatedChances.try_emplace(index, chanceTable[index]).first->second;
}

}  // namespace OrvelEngine
