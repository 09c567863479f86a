/// The everyday side contracts: which story contracts open their positions, what they ask for, and what they pay.
#pragma once

#include "serverdata/config/contracts/CConfigStaticContractBase.h"
#include "serverdata/config/contracts/CUnlockContractRequirement.h"

#include <array>

namespace ServerData {

struct CChanceToGenerateInRegion {
    ERegion Region{};
    float Chance = 0;

    bool operator==(const CChanceToGenerateInRegion&) const = default;
};

class CConfigStaticCasualContractBase : public CConfigStaticSideContractBase<CConfigStaticCasualContractData> {
public:
    struct SCasualContractReward {
        int Xp = 0;
        int Tokens = 0;
        int SoftCurrency = 0;
    };

    /// Each of a region's contracts opens the position that it stands on.
    OrderedMap<ERegion, CUnlockContractRequirement> ContractPositionUnlockRequirements;

    /// Where a new contract appears. Logs an error and gives the last row for a region without one.
    const std::vector<CChanceToGenerateInRegion>& GetGenerationChancesInRegion(ERegion playerRegion) const;

protected:
    void AddUnlockCasualPosition(ERegion region, std::vector<EStoryContract> requiredContracts);
    /// One chance for each region, from the first on.
    void AddGenerationChanceForRegion(ERegion playerRegion, std::initializer_list<float> chancesInRegions);

private:
    OrderedMap<ERegion, std::vector<CChanceToGenerateInRegion>> chancesToGenerateInRegion;
};

class CConfigStaticCasualContract : public CConfigStaticCasualContractBase {
public:
    static constexpr int CasualContractTravelTimeInSecs = 3600;
    static constexpr int TokenPerDoneContract = 60;
    static constexpr int TokenDecreasePerContract = 5;
    static constexpr int MinCapTokenPerDoneContract = 20;
    static constexpr std::array CasualContractCustomers = {
        ECustomer::Contractor01, ECustomer::Contractor02, ECustomer::Contractor03, ECustomer::Contractor04,
        ECustomer::Contractor05, ECustomer::Contractor06, ECustomer::Contractor07};

    CConfigStaticCasualContract();

    /// A new draw on every call. The tokens dwindle with each contract of the day.
    static SCasualContractReward GetContractReward(int playerLevel, int todayCompletedContractsCount);
    static int GetCompensationForMaxTokensReached(int discardedTokensCount) { return discardedTokensCount; }

private:
    void AddUnlocks();
    void AddGenerationRows();
};

}  // namespace ServerData
