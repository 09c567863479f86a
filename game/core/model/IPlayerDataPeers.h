/// What the core managers ask of the managers of other features. Each is the least that a call needs; the feature's
/// manager implements it and the base installer binds it. A manager whose peer is not bound yet skips that call.
#pragma once

#include "platform/base/Callback.h"
#include "serverdata/config/ids/Challenges.h"
#include "serverdata/config/ids/StoryProgression.h"
#include "serverdata/protocol/EErrorState.h"
#include "serverdata/protocol/dto/ModifiedData.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <vector>

namespace Brinmoor {

/// Points towards the player's active challenges of one kind.
class IChallengesProgress {
public:
    virtual ~IChallengesProgress() = default;
    virtual void AddChallengeProgress(ServerData::EChallengeId challenge, int points) = 0;
};

/// Takes the active challenges that an answer lists beside its delta, as the server's.
class IActiveChallenges {
public:
    virtual ~IActiveChallenges() = default;
    virtual void SyncActiveChallenges(const std::vector<ServerData::CChallengeDto>& challenges) = 0;
};

/// Progress towards the story tasks that count one requirement.
class IStoryProgress {
public:
    virtual ~IStoryProgress() = default;
    virtual void AddRequirementProgress(ServerData::EStoryProgressionRequirement requirement, int amount) = 0;
};

/// The player's contracts as a whole.
class IContractsProgress {
public:
    virtual ~IContractsProgress() = default;
    virtual int FinishedContractsCount() const = 0;
};

/// Hands back purchases that the store refunded; calls exactly one of the two continuations.
class IIapRefunds {
public:
    virtual ~IIapRefunds() = default;
    virtual void OnRefundResponse(const ServerData::CHitGetIapsToRefundResponse& response, Platform::Action onDone,
                                  Platform::Callback<ServerData::EErrorState> onFailed) = 0;
};

/// One section of a delta, applied as server data by the feature that owns it. The modified-data handler calls these
/// in a fixed order, so that later sections see the state that earlier ones left.
class IModifiedDataSection {
public:
    virtual ~IModifiedDataSection() = default;
    virtual void SyncModifiedData(const ServerData::CModifiedDataDto& delta) = 0;
};

}  // namespace Brinmoor
