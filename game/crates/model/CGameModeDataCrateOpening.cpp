/*
 * Builds and advances the state of one crate-opening visit. Each constructor settles the crate,
 * the region, whether the visit ends after the opening, and the type, which picks the wheel. The
 * setters then adjust a visit already built, for instance once the server has delivered a reward.
 * During the visit `ProcessRequest` moves the index through the row as openings start, and
 * `OnRewardClaim` then takes the next crate from that index. `Type` and `VariableRegion` are
 * stored results, so they go stale unless they are worked out again when the crate or reward
 * changes.
 */
#include "game/crates/model/CGameModeDataCrateOpening.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

namespace {

bool Contains(const auto& list, auto value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

const std::vector<EProductId> CGameModeDataCrateOpening::ProductsToSpin{EProductId::RegionPack1,
                                                                        EProductId::RegionPack2,
                                                                        EProductId::RegionPack3,
                                                                        EProductId::RegionPack4,
                                                                        EProductId::RegionPack5,
                                                                        EProductId::RegionPack6,
                                                                        EProductId::SpecialOffer_SmartGuyOffer,
                                                                        EProductId::SpecialOffer_VehicleCrateSmall,
                                                                        EProductId::SpecialOffer_VehicleCrateBig,
                                                                        EProductId::SpecialOffer_VehicleCrateMonster,
                                                                        EProductId::NullProductToSpin,
                                                                        EProductId::SpecialOffer_HalloweenPack,
                                                                        EProductId::SpecialOffer_ChristmasPack,
                                                                        EProductId::DynamicOffer,
                                                                        EProductId::SnowstormPack};

const std::vector<ERewardId> CGameModeDataCrateOpening::RewardsToSpin{ERewardId::ScrewBox, ERewardId::AdvancedScrewBox};

// `RewardId` is set in the initializer list because `ProcessRegion` and `GetCrateOpeningType` both
// read it.
CGameModeDataCrateOpening::CGameModeDataCrateOpening(ERewardId pRewardId, ERegion pRegion, SCurrency pPrice,
                                                     Platform::Callback<ERegion> pClaimAction, bool pShouldEnd,
                                                     bool pForAd)
    : RewardId(pRewardId) {
    ProcessRegion();
    Region = pRegion;
    ShouldEnd = pShouldEnd;
    requests = {std::make_shared<CCrateOpeningRequest>(pRewardId, pPrice, std::move(pClaimAction), pForAd)};
    Type = GetCrateOpeningType();
}

// An empty row is accepted: the crate is then `None` and `Request` returns null. With three
// requests the visit does not end yet and the label follows the caller's flag; with one,
// `ShouldEnd` is set and the label stays off.
CGameModeDataCrateOpening::CGameModeDataCrateOpening(ERegion pRegion, CRequests pRequest, bool pAvailableLabelEnabled)
    : requests(std::move(pRequest)) {
    RewardId = requests.empty() ? ERewardId::None : requests.front()->RewardId;
    ProcessRegion();
    Region = pRegion;
    ShouldEnd = requests.size() == 1;
    AvailableLabelEnabled = pAvailableLabelEnabled && requests.size() != 1;
    Type = GetCrateOpeningType();
}

// The reward must not be null, as it is read at once. No vehicle is drawn yet, so the type is set
// to `Vehicle` directly instead of being derived.
CGameModeDataCrateOpening::CGameModeDataCrateOpening(
    std::shared_ptr<CPlayerDataQueuedDynamicReward> pPlayerDataQueuedDynamicReward)
    : PlayerDataQueuedDynamicReward(std::move(pPlayerDataQueuedDynamicReward)) {
    const CPlayerDataQueuedDynamicReward& reward = *PlayerDataQueuedDynamicReward;
    RewardId = reward.SourceReward;
    ProcessRegion();
    Region = ERegion::Region1;
    ShouldEnd = true;
    // The later entry wins: with a product region and an override both set, the override stays. If
    // both are `None`, the region remains `Region1` and `VariableRegion` keeps what the config
    // says of the crate.
    for (const ERegion fixed : {ProductRegion(reward.SourceProduct), reward.OverrideRegion})
        if (fixed != ERegion::None) {
            Region = fixed;
            VariableRegion = false;
        }
    // This must follow the assignment of `RewardId`, which goes into the request made for the
    // wheel.
    if (Contains(ProductsToSpin, reward.SourceProduct))
        SpinOnTheWheel();
    Type = ECrateOpeningType::Vehicle;
}

CGameModeDataCrateOpening::CGameModeDataCrateOpening(std::shared_ptr<CPlayerQueuedReward> pPlayerQueuedReward,
                                                     ERegion pRegion, Platform::Action pClaimAction)
    : PlayerQueuedReward(std::move(pPlayerQueuedReward)) {
    const CPlayerQueuedReward& reward = *PlayerQueuedReward;
    RewardId = reward.SourceReward;
    // A reward without a source crate is shown as a vehicle of its own, so the vehicle and its
    // compensation are copied into the visit. For a reward from a crate `VehicleId` stays `None`,
    // which the wheel test below relies on.
    if (RewardId == ERewardId::None) {
        VehicleId = reward.Vehicle;
        CurrencyCompensation = GetCurrencyCompensation(VehicleId, pRegion);
    }
    ProcessRegion();
    RewardClaimAction = std::move(pClaimAction);
    Region = pRegion;
    ShouldEnd = true;
    // A region named by the store product takes precedence over the one passed by the caller.
    if (const ERegion fixed = ProductRegion(reward.SourceProduct); fixed != ERegion::None)
        Region = fixed;
    // A listed product spins only if no vehicle was copied above; a listed crate spins whatever
    // its product.
    if ((Contains(ProductsToSpin, reward.SourceProduct) && VehicleId == EVehicleId::None) ||
        Contains(RewardsToSpin, reward.SourceReward))
        SpinOnTheWheel();
    // This overrides the result of `ProcessRegion`: the content is already decided, so the region
    // may not vary.
    VariableRegion = false;
    Type = GetCrateOpeningType();
}

// There is no crate and no row here, so `RewardId` stays `None` and `Request` returns null. The
// compensation is looked up in advance, whether or not the player has the vehicle.
CGameModeDataCrateOpening::CGameModeDataCrateOpening(EVehicleId pVehicleId, ERegion pRegion,
                                                     Platform::Action pClaimAction, bool pBackButtonShowcaseEnabled)
    : Type(ECrateOpeningType::Vehicle),
      Region(pRegion),
      RewardClaimAction(std::move(pClaimAction)),
      ShouldEnd(true),
      BackButtonShowcaseEnabled(pBackButtonShowcaseEnabled),
      VehicleId(pVehicleId),
      CurrencyCompensation(GetCurrencyCompensation(pVehicleId, pRegion)) {}

// Reads `RewardId`, so it must run after that is set. Callers that fix a region overwrite the flag
// afterwards.
void CGameModeDataCrateOpening::ProcessRegion() {
    VariableRegion = CConfigStatic::Rewards().IsRewardWithVariableRegion(RewardId);
}

// `None` is not looked up, and a product that the store does not know counts as one without a
// region.
ERegion CGameModeDataCrateOpening::ProductRegion(EProductId product) {
    const CProductBase* found =
        product == EProductId::None ? nullptr : CConfigStatic::StoreSortiment().GetProduct(product);
    return found ? found->overrideRegion : ERegion::None;
}

// Replaces the whole row with one opening that has no price and no claim action, since the reward
// is in the queue already. The wheel's back button is turned off with it.
void CGameModeDataCrateOpening::SpinOnTheWheel() {
    requests = {std::make_shared<CCrateOpeningRequest>(RewardId, SCurrency(), nullptr, false)};
    BackButtonWheelEnabled = false;
}

// Returns the visit itself, so that calls can be chained onto a constructor.
CGameModeDataCrateOpening& CGameModeDataCrateOpening::SetShowcaseOnly(bool variableRegion) {
    ShowcaseOnly = true;
    VariableRegion = variableRegion;
    return *this;
}

CGameModeDataCrateOpening& CGameModeDataCrateOpening::SetVehicleForRealMoney(
    EProductId pProductId, Platform::Callback<const CValidatePurchaseResponse&> pValidatePurchaseResponseCallback) {
    VehicleProduct = pProductId;
    BackButtonShowcaseEnabled = true;
    ValidatePurchaseResponseCallback = std::move(pValidatePurchaseResponseCallback);
    return *this;
}

CGameModeDataCrateOpening&
CGameModeDataCrateOpening::SetHardCurrencyRequest(std::shared_ptr<CCrateOpeningRequestHardCurrency> pRequest) {
    RequestHardCurrency = std::move(pRequest);
    return *this;
}

// The reward must not be null. The type is worked out last because it depends on both the stored
// reward and its crate.
CGameModeDataCrateOpening&
CGameModeDataCrateOpening::SetQueuedReward(std::shared_ptr<CPlayerQueuedReward> pPlayerQueuedReward) {
    PlayerQueuedReward = std::move(pPlayerQueuedReward);
    RewardId = PlayerQueuedReward->SourceReward;
    // The server draws a crate's reward from the wheel of the reward's own region, which need not be the region that
    // the visit began with (a bundle of crates of another region, a crate kept from an earlier region): the wheel is
    // built for that region, so that it holds what it stops on.
    if (PlayerQueuedReward->Region != ERegion::None)
        Region = PlayerQueuedReward->Region;
    Type = GetCrateOpeningType();
    return *this;
}

// Without an override the current region is kept and may vary; with one, the region is fixed.
// `Type` is left as it was.
void CGameModeDataCrateOpening::SetQueuedDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> pReward) {
    PlayerDataQueuedDynamicReward = std::move(pReward);
    RewardId = PlayerDataQueuedDynamicReward->SourceReward;
    VariableRegion = PlayerDataQueuedDynamicReward->OverrideRegion == ERegion::None;
    if (!VariableRegion)
        Region = PlayerDataQueuedDynamicReward->OverrideRegion;
}

// With three requests the index goes 0, 1, 2 over two calls, and the third call sets `ShouldEnd`.
// The end is tested before the index moves, because the index still names the opening that has
// just started; testing afterwards would end the visit one opening early. A row of one is left to
// the constructors, and an empty row gives `last` as -1, so nothing moves.
void CGameModeDataCrateOpening::ProcessRequest() {
    PlayerDataQueuedDynamicReward = nullptr;
    const int last = int(requests.size()) - 1;
    if (requests.size() > 1 && requestIndex == last)
        ShouldEnd = true;
    if (requestIndex < last)
        ++requestIndex;
}

void CGameModeDataCrateOpening::OnRewardClaim() {
    if (RewardClaimAction) {
        // The action is moved out and the member cleared before the call, so an action that leads
        // back here does not run twice. The queued reward is dropped only afterwards and is still
        // there while the action runs.
        Platform::Action action = std::move(RewardClaimAction);
        RewardClaimAction = nullptr;
        action();
    }
    PlayerQueuedReward = nullptr;
    // `ProcessRequest` has already advanced the index when the opening started, so this is the
    // next crate, or the same one at the end of the row.
    if (!requests.empty())
        RewardId = Request()->RewardId;
}

std::vector<SCurrency> CGameModeDataCrateOpening::GetCurrencyCompensation(EVehicleId pVehicleId, ERegion pRegion) {
    return CConfigStatic::Rewards().GetVehicleCurrencyCompensation(pVehicleId, pRegion);
}

std::shared_ptr<CCrateOpeningRequest> CGameModeDataCrateOpening::Request() const {
    return size_t(requestIndex) < requests.size() ? requests[size_t(requestIndex)] : nullptr;
}

// Counts the current opening too: a row of three gives 3, 2, 1, and then 0 once `ShouldEnd` is
// set.
int CGameModeDataCrateOpening::AvailableRequests() const {
    return ShouldEnd ? 0 : int(requests.size()) - requestIndex;
}

// A known vehicle decides the type before the crate is looked at, so a reward holding a vehicle
// gets the vehicle wheel even from a crate that has no case below.
ECrateOpeningType CGameModeDataCrateOpening::GetCrateOpeningType() const {
    if ((PlayerQueuedReward && PlayerQueuedReward->Vehicle != EVehicleId::None) || VehicleId != EVehicleId::None)
        return ECrateOpeningType::Vehicle;
    switch (RewardId) {
    case ERewardId::VehicleBox:
    case ERewardId::AdvancedVehicleBox:
    case ERewardId::EpicVehicleBox:
    case ERewardId::LegendaryVehicleBox:
    case ERewardId::PremiumVehicleBox:
    case ERewardId::HalloweenBox:
    case ERewardId::ChristmasBox:
    case ERewardId::WinterBox:
    case ERewardId::SpecialOffer_VehicleCrates: return ECrateOpeningType::Vehicle;
    case ERewardId::ScrewBox:
    case ERewardId::AdvancedScrewBox: return ECrateOpeningType::Screw;
    case ERewardId::SpecialItemBox: return ECrateOpeningType::SpecialItem;
    default: return ECrateOpeningType::None;
    }
}

}  // namespace Brinmoor
