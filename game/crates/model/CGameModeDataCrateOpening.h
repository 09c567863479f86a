/// What one visit of the crate-opening mode is to show: crates to buy or claim on a wheel, a queued reward whose
/// content the server has decided, a queued dynamic reward, or one vehicle on the podium without a wheel. The caller
/// builds it and the mode keeps it for the visit, moving through its row of openings as they start.
#pragma once

#include "game/core/model/CGameModeDataBase.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/crates/model/CCrateOpeningRewards.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <memory>
#include <vector>

namespace Brinmoor {

/// One opening of a visit: which crate, at what price, and the caller's code that buys or claims it for a region.
struct CCrateOpeningRequest {
    CCrateOpeningRequest(ServerData::ERewardId pRewardId, ServerData::SCurrency pPrice,
                         Platform::Callback<ServerData::ERegion> pClaimAction, bool pForAd)
        : RewardId(pRewardId), Price(pPrice), ClaimAction(std::move(pClaimAction)), ForAd(pForAd) {}
    virtual ~CCrateOpeningRequest() = default;

    ServerData::ERewardId RewardId;
    /// `None` as currency: free, or paid with an advert.
    ServerData::SCurrency Price;
    Platform::Callback<ServerData::ERegion> ClaimAction;
    bool ForAd;
};

/// The same crate in another currency, for a player short of the first.
struct CCrateOpeningRequestHardCurrency final : CCrateOpeningRequest {
    CCrateOpeningRequestHardCurrency(ServerData::ERewardId pRewardId, ServerData::ERegion pRegion,
                                     ServerData::SCurrency pPrice, Platform::Callback<ServerData::ERegion> pClaimAction)
        : CCrateOpeningRequest(pRewardId, pPrice, std::move(pClaimAction), false), Region(pRegion) {}

    ServerData::ERegion Region;
};

class CGameModeDataCrateOpening final : public CGameModeDataBase {
public:
    using CRequests = std::vector<std::shared_ptr<CCrateOpeningRequest>>;

    /// Queued rewards from these products, or of these crates, are opened on the wheel.
    static const std::vector<ServerData::EProductId> ProductsToSpin;
    static const std::vector<ServerData::ERewardId> RewardsToSpin;

    /// A crate with one opening.
    CGameModeDataCrateOpening(ServerData::ERewardId pRewardId, ServerData::ERegion pRegion,
                              ServerData::SCurrency pPrice, Platform::Callback<ServerData::ERegion> pClaimAction,
                              bool pShouldEnd, bool pForAd);
    /// A row of openings; a row of one ends with it, and shows no count.
    CGameModeDataCrateOpening(ServerData::ERegion pRegion, CRequests pRequest, bool pAvailableLabelEnabled);
    explicit CGameModeDataCrateOpening(std::shared_ptr<CPlayerDataQueuedDynamicReward> pPlayerDataQueuedDynamicReward);
    CGameModeDataCrateOpening(std::shared_ptr<CPlayerQueuedReward> pPlayerQueuedReward, ServerData::ERegion pRegion,
                              Platform::Action pClaimAction);
    /// One vehicle on the podium, or its compensation for a player who owns it.
    CGameModeDataCrateOpening(ServerData::EVehicleId pVehicleId, ServerData::ERegion pRegion,
                              Platform::Action pClaimAction, bool pBackButtonShowcaseEnabled);

    CGameModeDataCrateOpening& SetShowcaseOnly(bool variableRegion);
    CGameModeDataCrateOpening& SetVehicleForRealMoney(
        ServerData::EProductId pProductId,
        Platform::Callback<const ServerData::CValidatePurchaseResponse&> pValidatePurchaseResponseCallback);
    CGameModeDataCrateOpening& SetHardCurrencyRequest(std::shared_ptr<CCrateOpeningRequestHardCurrency> pRequest);
    CGameModeDataCrateOpening& SetQueuedReward(std::shared_ptr<CPlayerQueuedReward> pPlayerQueuedReward);
    void SetQueuedDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> pReward);
    void ChangeRegion(ServerData::ERegion pRegion) { Region = pRegion; }
    /// An opening has started: the row moves on, and its last one ends the visit.
    void ProcessRequest();
    /// A reward has been claimed: the caller's code runs once, and the next crate of the row is shown.
    void OnRewardClaim();
    static std::vector<ServerData::SCurrency> GetCurrencyCompensation(ServerData::EVehicleId pVehicleId,
                                                                      ServerData::ERegion pRegion);

    /// Null in a visit without a row.
    std::shared_ptr<CCrateOpeningRequest> Request() const;
    int AvailableRequests() const;
    ECrateOpeningType GetCrateOpeningType() const;

    ECrateOpeningType Type = ECrateOpeningType::None;
    /// `None` stands for the highest region open, which the mode puts in on entry.
    ServerData::ERegion Region = ServerData::ERegion::None;
    ServerData::ERewardId RewardId = ServerData::ERewardId::None;
    std::shared_ptr<CPlayerQueuedReward> PlayerQueuedReward;
    std::shared_ptr<CPlayerDataQueuedDynamicReward> PlayerDataQueuedDynamicReward;
    Platform::Action RewardClaimAction;
    bool ShouldEnd = false;
    bool ShowcaseOnly = false;
    bool VariableRegion = false;
    bool BackButtonShowcaseEnabled = false;
    bool BackButtonWheelEnabled = true;
    bool AvailableLabelEnabled = false;
    ServerData::EVehicleId VehicleId = ServerData::EVehicleId::None;
    std::vector<ServerData::SCurrency> CurrencyCompensation;
    ServerData::EProductId VehicleProduct = ServerData::EProductId::None;
    Platform::Callback<const ServerData::CValidatePurchaseResponse&> ValidatePurchaseResponseCallback;
    std::shared_ptr<CCrateOpeningRequestHardCurrency> RequestHardCurrency;

private:
    void ProcessRegion();
    /// The region of a store product that names one, else `None`.
    static ServerData::ERegion ProductRegion(ServerData::EProductId product);
    void SpinOnTheWheel();

    CRequests requests;
    int requestIndex = 0;
};

}  // namespace Brinmoor
