/// Challenges: small tasks with a target and a currency reward, daily, for the pass season, or for the live event.
/// The server creates them and owns their real progress; the client predicts progress when the player does something
/// that counts, claims completed ones, discards event ones, and takes the server's copies from the deltas. Every
/// other manager raises progress through `IChallengesProgress`.
#pragma once

#include "engine/base/CEvent.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/events/model/CChallengesUnlockSeenCache.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/protocol/dto/Challenges.h"
#include "serverdata/protocol/messages/Challenges.h"

#include <memory>
#include <set>
#include <span>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;
class CPlayerDataTransportPassManager;
class CServerHits;
class CServerTime;

/// The phase of the running live event and its discard cooldown, as the challenges need them. The live events'
/// manager answers it.
class ILiveEventChallenges {
public:
    virtual ~ILiveEventChallenges() = default;
    virtual bool IsPremiumEnabled() const = 0;
    /// An event is active, unlocked, and not yet locked.
    virtual bool IsEventRunningAndUnlocked() const = 0;
    /// The active event's lock time has passed, or there is none.
    virtual bool IsLocked() const = 0;
    virtual int64_t NextAvailableChallengeDiscardTime() const = 0;
    /// Starts the free discard's cooldown locally.
    virtual void EventChallengeDiscarted() = 0;
    virtual void SyncNextDiscardTime(int64_t time) = 0;
};

/// The story progression's counters that a finished contract moves beyond its plain requirements. The story
/// progression's manager answers it.
class IContractStoryGoals {
public:
    virtual ~IContractStoryGoals() = default;
    virtual void AddCasualContractInRegion(ServerData::ERegion region) = 0;
    /// The task that the story progression gives the whole story contract.
    virtual void CompleteStoryContractTask(ServerData::EStoryContract story) = 0;
};

/// What the challenges need to know of a contract that has been finished, not discarded.
struct SFinishedContract {
    ServerData::EContractType Type{};
    ServerData::ERegion Region{};
    ServerData::EStoryContract Story{};
    /// Of a story contract: the task that was finished.
    int StoryTask = 0;
};

/// The records of the challenges' part are defined here, as the player data's root builds them.
struct CChallengeData : IPlayerIsConsistent {
    explicit CChallengeData(const ServerData::CChallengeDto& dto)
        : Id(dto.Id),
          Type(dto.Type),
          IsPremiumChallenge(dto.IsPremiumOnly),
          Guid(dto.Guid),
          ProgressPoints(dto.ProgressPoints),
          TargetProgressPoints(dto.TargetProgressPoints),
          UnlockTime(dto.UnlockTime),
          IsClaimed(dto.IsClaimed),
          CanBeDoubledForAd(dto.CanBeDoubledForAd),
          Rewards(dto.Rewards),
          Difficulty(dto.Difficulty) {}
    bool IsConsistent(bool, bool) const override { return ProgressPoints.IsConsistent() && IsClaimed.IsConsistent(); }

    bool ReadyToClaim() const { return ProgressPoints.LocalValue >= TargetProgressPoints && !IsClaimed.LocalValue; }
    bool IsComplete() const { return ProgressPoints.LocalValue >= TargetProgressPoints; }
    /// Of the first reward in that currency; 0 without one.
    int GetRewardValue(ServerData::ECurrency currency) const;
    /// Locally, never beyond the target.
    void AddProgressPoints(int points);
    void UpdateData(const ServerData::CChallengeDto& dto, EPlayerDataType dataType);
    std::string ToString() const;

    ServerData::EChallengeId Id{};
    ServerData::EChallengeType Type{};
    bool IsPremiumChallenge = false;
    std::string Guid;
    CDataInt ProgressPoints;
    int TargetProgressPoints = 0;
    int64_t UnlockTime = 0;
    CDataBool IsClaimed;
    bool CanBeDoubledForAd = false;
    std::vector<ServerData::SCurrency> Rewards;
    ServerData::EChallengeDifficulty Difficulty{};
};

struct CPlayerDataChallenges : IPlayerData {
    explicit CPlayerDataChallenges(const ServerData::CChallengesDto& dto)
        : InitialChallengesDesignInfo(dto.DesignInfo) {
        Rebuild(dto);
    }
    void Rebuild(const ServerData::CChallengesDto& dto) {
        ActiveChallenges.Collection.Clear();
        for (const ServerData::CChallengeDto& challenge : dto.ActiveChallenges)
            if (!Add(challenge))
                Platform::Log::Error("The challenge {0} is listed twice", challenge.Guid);
    }

    /// By guid, in the order of the server's list.
    CDataCollection<Platform::OrderedMap<std::string, std::shared_ptr<CChallengeData>>> ActiveChallenges;
    ServerData::CChallengeDesignInfo InitialChallengesDesignInfo;
    /// Claimed or discarded since the data was built: an update that still lists one never brings it back.
    std::set<std::string> completedChallengesInCurrentSession;

    /// The new challenge, or null for one that is there already.
    std::shared_ptr<CChallengeData> Add(const ServerData::CChallengeDto& dto) {
        if (ActiveChallenges.Collection.Contains(dto.Guid))
            return nullptr;
        return ActiveChallenges.Collection.Add(dto.Guid, std::make_shared<CChallengeData>(dto));
    }
};

bool Walk(const CWalk& walk, const CPlayerDataChallenges& part);

/// What the menus hold of one challenge.
class CChallengeDataDecorator {
public:
    CChallengeDataDecorator(std::shared_ptr<CChallengeData> data, std::shared_ptr<CChallengesUnlockSeenCache> cache)
        : Data(std::move(data)), cache(std::move(cache)) {}

    bool IsChallengeSeen() const;
    void SetChallengeSeen();
    bool IsSpecialDailyChallenge() const;

    const std::shared_ptr<CChallengeData> Data;

private:
    std::shared_ptr<CChallengesUnlockSeenCache> cache;
};

using CChallengeDecorators = std::vector<std::shared_ptr<CChallengeDataDecorator>>;

class CPlayerDataChallengesManager final : public CPlayerDataManagerBase<CPlayerDataChallenges>,
                                           public IChallengesProgress,
                                           public IActiveChallenges,
                                           public IModifiedDataSection,
                                           public IDayDataSection,
                                           public IContractFinished {
public:
    static constexpr int discardPrice = 10;

    explicit CPlayerDataChallengesManager(CPlayerDataChallenges& data);

    void Construct(CServerHits& hits, CPlayerDataTransportPassManager& transportPass,
                   CPlayerDataProgressManager& progress, CModifiedDataHandler& modifiedDataHandler,
                   IStoryProgress* storyProgression, IContractStoryGoals* storyGoals,
                   CPlayerDataCurrencyManager& currencies, CPlayerDataRefreshUserManager& refreshUser,
                   ILiveEventChallenges* liveEvents, CPlayerDataContractsManager* contracts = nullptr);
    void Initialize() override;
    void Dispose();

    int TransportPassSeasonId() const;
    const ServerData::CChallengeDesignInfo& LastChallengesDesignInfo() const { return lastDesignInfo; }

    /// The day's challenges replace all of them.
    void SyncNewData(const ServerData::CChallengesDto& newData, int transportPassSeasonId);
    void SyncDayData(const ServerData::CTransportUserInfoComplement& day) override;
    void Update(std::span<const ServerData::CChallengeDto> modifiedChallenges, EPlayerDataType dataType);
    void SyncActiveChallenges(const std::vector<ServerData::CChallengeDto>& challenges) override {
        Update(challenges, EPlayerDataType::Remote);
    }
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override;

    void IncreaseChallengeProgress(ServerData::EChallengeId challengeId, int progressPoints);
    void AddChallengeProgress(ServerData::EChallengeId challenge, int points) override {
        IncreaseChallengeProgress(challenge, points);
    }
    /// Raises the contract goals of challenges and story progression.
    void OnContractFinished(const SFinishedContract& contract);
    /// The contracts' manager tells of each contract that it finishes.
    void OnContractFinished(const CContractDecoratorPtr& finishedContract) override;

    std::shared_ptr<CChallengeDataDecorator> GetChallenge(const std::string& guid) const;
    void GetChallengesByType(ServerData::EChallengeType type, CChallengeDecorators& output) const;
    void GetChallengesBy(ServerData::EChallengeId id, CChallengeDecorators& output) const;
    /// Earliest first; equal times keep their order.
    static void SortChallengesByUnlockTime(CChallengeDecorators& collection);

    int ActiveChallenges(ServerData::EChallengeType type) const;
    int ActiveNotClaimedChallenges(ServerData::EChallengeType type) const;
    /// `None` counts every kind.
    int ChallengesToClaim(ServerData::EChallengeType type) const;
    bool HasChallengesToClaim(ServerData::EChallengeType type) const { return ChallengesToClaim(type) > 0; }
    bool AreAllChallengesCompleted(ServerData::EChallengeType type) const;

    /// `sheetParticlePoints` gives each reward where its particles start; the last serves the rest.
    void ClaimChallenge(const std::string& challengeGuid, bool isDoubleReward,
                        std::span<const CParticleSource> sheetParticlePoints = {});
    void DiscardChallenge(const std::string& challengeGuid, bool useAd, bool useHardCurrency,
                          CParticleSource currencyChangePosition = {});

    /// Something changed; counts must be read again.
    OrvelEngine::CEvent<> OnChallengeUpdated;
    /// This one changed, was added or was removed.
    OrvelEngine::CEvent<std::shared_ptr<CChallengeDataDecorator>> OnChallengeChanged;
    OrvelEngine::CEvent<> OnChallengeUnlockSeen;

private:
    int64_t Now() const;
    bool Counts(const CChallengeData& challenge, int64_t now) const;
    void BuildDecorators();
    std::shared_ptr<CChallengeDataDecorator> Decorate(const std::shared_ptr<CChallengeData>& challenge);
    /// Takes it out of the data and the decorators, and says so.
    void Drop(const std::shared_ptr<CChallengeDataDecorator>& decorator);
    void OnClaimed(const ServerData::CClaimChallengeResponse& response);
    void OnDiscarded(const ServerData::CHitDiscardChallengeResponse& response);
    template <class Predicate>
    int CountDecorators(Predicate predicate) const;

    ServerData::CChallengeDesignInfo lastDesignInfo;
    CChallengeDecorators tempChallenges;
    std::shared_ptr<CChallengesUnlockSeenCache> seenChallengesCache;
    Platform::OrderedMap<std::string, std::shared_ptr<CChallengeDataDecorator>> challengesDb;

    CServerHits* hits = nullptr;
    CPlayerDataTransportPassManager* transportPass = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IStoryProgress* storyProgression = nullptr;
    IContractStoryGoals* storyGoals = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataRefreshUserManager* refreshUser = nullptr;
    ILiveEventChallenges* liveEvents = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
};

}  // namespace Brinmoor
