/// The player's contracts on the client: one item per held contract with its rewards and story context, the part of the
/// player data that holds them, the wrapper that the contracts manager hands to everybody else, the snapshot that goes
/// out with each change, and the interfaces through which the rest of the game hears of changes.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/protocol/dto/Contracts.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

struct CContractRewardsPrototype {
    int Xp = 0;
    std::vector<ServerData::SCurrency> RewardCurrency;
    std::vector<ServerData::SMaterial> RewardMaterials;
};

struct CContractStoryContextPrototype {
    ServerData::EStoryContract Story{};
    int Task = 0;
};

/// A contract as it was at one moment; it never changes.
struct CContractDataPrototype {
    std::string Id;
    ServerData::EContractType Type{};
    ServerData::ECustomer Customer{};
    ServerData::ERarity Rarity{};
    ServerData::ERegion Region{};
    ServerData::EMaterialId MaterialToTransport{};
    bool SeenContract = false;
    bool SeenIntro = false;
    int InitialMaterialAmount = 0;
    int RemainingMaterialAmount = 0;
    int64_t TravelTime = 0;
    CContractRewardsPrototype Rewards;
    ServerData::EContractPosition ContractPosition{};
    CContractStoryContextPrototype ContractStoryContext;
    bool IsUnlocked = false;
    ServerData::ETutorialState WaitsForTutorialState{};
};

class CContractRewardsItem {
public:
    explicit CContractRewardsItem(const ServerData::CContractRewardsItemDto& dto)
        : xp(dto.Xp), leaguePoints(dto.LeaguePoints), rewardCurrency(dto.Rewards), rewardMaterials(dto.Materials) {
        if (rewardMaterials.empty())
            return;
        const ServerData::CConfigStaticMaterialItem* material =
            ServerData::CConfigStatic::Materials().GetMaterial(rewardMaterials.front().Id);
        materialRewardsType = material ? material->SpecialItemType : ServerData::ESpecialItemType::None;
    }

    int GetXp() const { return xp; }
    int GetLeaguePoints() const { return leaguePoints; }
    std::vector<ServerData::SCurrency> GetAllCurrencyRewards() const { return rewardCurrency; }
    std::vector<ServerData::SMaterial> GetMaterialRewards() const { return rewardMaterials; }
    ServerData::ESpecialItemType GetMaterialItemType() const { return materialRewardsType; }
    CContractRewardsPrototype GetPrototype() const { return {xp, rewardCurrency, rewardMaterials}; }
    /// The "Reward" of the discard's analytics.
    std::string ToString() const;

private:
    int xp;
    int leaguePoints;
    std::vector<ServerData::SCurrency> rewardCurrency;
    std::vector<ServerData::SMaterial> rewardMaterials;
    ServerData::ESpecialItemType materialRewardsType = ServerData::ESpecialItemType::None;
};

/// Every contract has one; a contract that is not a story contract names no story.
struct CContractStoryContextItem {
    explicit CContractStoryContextItem(const ServerData::CPlayerDataContractStoryContextItemDto& dto)
        : Story(dto.Story), Task(dto.ActualTask) {}

    CContractStoryContextPrototype GetPrototype() const { return {Story, Task}; }
    std::string ToString() const;

    ServerData::EStoryContract Story;
    /// From 1.
    int Task;
};

/// How the server generated a contract; only a debug label reads it.
struct CContractDebugInfo {
    int CasualContractLevel = 0;
    float CasualContractMaterialDifficultyMod = 0;
    float MaterialMultiplier = 0;
    ServerData::EGeneratedContractType CasualContractDifficultyType{};
};

class CContractItem : public IPlayerData {
public:
    explicit CContractItem(const ServerData::CContractItemDto& dto)
        : Id(dto.Id),
          Type(dto.Type),
          Customer(dto.Customer),
          Rarity(dto.Rarity),
          Region(dto.Region),
          MaterialToTransport(dto.MaterialToTransport),
          SeenContract(dto.SeenContract),
          SeenIntro(dto.SeenContractIntro),
          InitialMaterialAmount(dto.InitialMaterialAmount),
          RemainingMaterialAmount(dto.RemainingMaterialAmount),
          TravelTime(dto.TravelTime),
          UnlockTime(dto.UnlockTime),
          Rewards(dto.Rewards),
          ContractPosition(dto.ContractPosition),
          ContractStoryContext(dto.ContractStoryContext) {
        if (dto.DebugInfo)
            DebugInfo = CContractDebugInfo{
                dto.DebugInfo->CasualContractLevel, dto.DebugInfo->CasualContractMaterialDifficultyMod,
                dto.DebugInfo->MaterialMultiplier, dto.DebugInfo->CasualGeneratedContractType};
    }

    std::string ToString() const;
    bool IsConsistent(bool, bool) const {
        return SeenContract.IsConsistent() && SeenIntro.IsConsistent() && RemainingMaterialAmount.IsConsistent();
    }

    const std::string Id;
    const ServerData::EContractType Type;
    const ServerData::ECustomer Customer;
    const ServerData::ERarity Rarity;
    const ServerData::ERegion Region;
    const ServerData::EMaterialId MaterialToTransport;
    CDataBool SeenContract;
    CDataBool SeenIntro;
    const int InitialMaterialAmount;
    /// Not yet booked for delivery.
    CDataInt RemainingMaterialAmount;
    /// Of one delivery, in seconds.
    const int64_t TravelTime;
    /// Server-clock seconds before which the contract is not available.
    const int64_t UnlockTime;
    const CContractRewardsItem Rewards;
    const ServerData::EContractPosition ContractPosition;
    const CContractStoryContextItem ContractStoryContext;
    std::optional<CContractDebugInfo> DebugInfo;
};

struct CPlayerDataContracts : IPlayerData {
    /// In the order in which the contracts came.
    using Contracts = Platform::OrderedMap<std::string, std::shared_ptr<CContractItem>>;

    /// A contract id that the snapshot lists twice keeps its first item, and is counted once.
    CPlayerDataContracts(const ServerData::CContractsDto& contractsDto,
                         const ServerData::CPlayerDataStoryContractsDto* storyContractsDto)
        : AllContracts(static_cast<int>(contractsDto.Contracts.size()), {}),
          FinishedStoryContracts(storyContractsDto ? static_cast<int>(storyContractsDto->CompletedContracts.size()) : 0,
                                 storyContractsDto ? storyContractsDto->CompletedContracts
                                                   : std::vector<ServerData::EStoryContract>{}),
          TotalFinishedContractsCount(contractsDto.CompletedContractsCount),
          NextFreeDiscardTime(contractsDto.NextDiscardTime) {
        for (const ServerData::CContractItemDto& dto : contractsDto.Contracts)
            if (!AllContracts.Collection.Contains(dto.Id))
                AllContracts.Collection.Add(dto.Id, std::make_shared<CContractItem>(dto));
        AllContracts.ServerItemsCount = static_cast<int>(AllContracts.Collection.size());
    }

    bool IsStoryContractFinished(ServerData::EStoryContract story) const {
        return std::ranges::find(FinishedStoryContracts.Collection, story) != FinishedStoryContracts.Collection.end();
    }

    CDataCollectionCounted<Contracts> AllContracts;
    CDataCollectionCounted<std::vector<ServerData::EStoryContract>> FinishedStoryContracts;
    CDataInt TotalFinishedContractsCount;
    CDataLong NextFreeDiscardTime;
};

/// One held contract as everybody but the contracts manager sees it. Its flags only ever move one way.
class CPlayerDataContractDecorator {
public:
    CPlayerDataContractDecorator(std::shared_ptr<CContractItem> item, bool isStoryUnlocked)
        : Contract(std::move(item)),
          IsStoryUnlocked(isStoryUnlocked),
          IsAllMaterialDispatched(Contract->RemainingMaterialAmount.LocalValue == 0) {}

    bool IsAvailable() const { return true; }
    void SetStoryUnlocked() { IsStoryUnlocked = true; }
    void SetFullyTransported() { IsAllMaterialDispatched = true; }
    void SetContractFinished() { SuccessfullyFinished = true; }
    void SetIsWaitingForTutorialState(ServerData::ETutorialState state) { WaitsForTutorialState = state; }
    CContractDataPrototype GetPrototype() const;

    const std::string& Id() const { return Contract->Id; }

    const std::shared_ptr<CContractItem> Contract;
    bool IsStoryUnlocked;
    bool IsAllMaterialDispatched;
    /// Removed because it was collected.
    bool SuccessfullyFinished = false;
    /// 0 when made and `None` once released, both below every real state: the contract waits for nothing.
    ServerData::ETutorialState WaitsForTutorialState = static_cast<ServerData::ETutorialState>(0);
};

using CContractDecoratorPtr = std::shared_ptr<CPlayerDataContractDecorator>;

/// The observers of contracts implement any of the interfaces below.
class IContractsBase {
public:
    virtual ~IContractsBase() = default;
};

class IContractAdded : public virtual IContractsBase {
public:
    /// `replacedId` names the contract whose place it takes, or is empty.
    virtual void OnContractAdded(const std::string& contractId, const std::optional<std::string>& replacedId) = 0;
};

class IContractRemoved : public virtual IContractsBase {
public:
    virtual void OnContractRemoved(const CContractDecoratorPtr& decorator) = 0;
};

class IContractFinished : public virtual IContractsBase {
public:
    virtual void OnContractFinished(const CContractDecoratorPtr& decorator) = 0;
};

class IContractMaterialChanged : public virtual IContractsBase {
public:
    /// `materialCarried` is all that is booked so far.
    virtual void OnContractMaterialChanged(const std::string& contractId, int materialCarried) = 0;
};

class IContractFullyTransported : public virtual IContractsBase {
public:
    virtual void OnContractFullyTransported(const std::string& contractId) = 0;
};

class IContractUnlocked : public virtual IContractsBase {
public:
    virtual void OnContractUnlocked(const std::string& contractId) = 0;
};

class IContractSeen : public virtual IContractsBase {
public:
    virtual void OnContractSeen(const std::string& contractId) = 0;
};

class IContractIsAvailable : public virtual IContractsBase {
public:
    virtual void OnContractIsAvailable(const std::string& contractId) = 0;
};

class IContractAnything : public IContractAdded,
                          public IContractRemoved,
                          public IContractMaterialChanged,
                          public IContractFullyTransported,
                          public IContractUnlocked,
                          public IContractSeen,
                          public IContractIsAvailable {};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataContracts& part);

}  // namespace Brinmoor
