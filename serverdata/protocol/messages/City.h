/// Building, moving, stashing and upgrading city buildings, changing roads, buying land, claiming the city hall's
/// coins, the daily building offers, and the markers of what the player has seen.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/City.h"

namespace ServerData {

// The id is a template parameter so that the claim of a daily building can inherit the same fields
// and still answer under its own id.
template <EHit id>
struct CBuildBuildingResponseOf : CResponse<id> {
    // Null until it is filled, so code that reads an answer has to allow for a missing value
    // before it dereferences this.
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    /// The buildings that the server now counts.
    int NewBuildingsCount = 0;
    // Supplies the `VisitFields` that `CHitClaimDailyBuildingResponse` calls on this base.
    HIT_FIELDS(ModifiedData, NewBuildingsCount)
};

/// Places a new building with a new instance id.
template <EHit id, class Answer>
struct CBuildBuildingRequestOf : CRequest<id, Answer> {
    SInt2 Position;
    // The braces give the enum its zero value; without them a fresh request would hold an
    // indeterminate one. The other enum fields of these messages are started the same way.
    EBuildingRotation Rotation{};
    // The type of building, not the single building: two buildings of one type share this value
    // and differ in `Guid`.
    ECityBuildingId Id{};
    ECityBuildingVariant Variant{};
    /// The new instance id.
    int Guid = 0;
    HIT_FIELDS(Position, Rotation, Id, Variant, Guid)
};

using CBuildBuildingResponse = CBuildBuildingResponseOf<EHit::BuildBuildingResponse>;
using CBuildBuildingRequest = CBuildBuildingRequestOf<EHit::BuildBuildingRequest, CBuildBuildingResponse>;

// Adds the changed offer to the ordinary build answer.
struct CHitClaimDailyBuildingResponse : CBuildBuildingResponseOf<EHit::ClaimDailyBuildingResponse> {
    std::shared_ptr<CDailyBuildingDto> ModifiedBuilding;

    // Hides the `VisitFields` of the base, so a caller that holds this type reaches only this one.
    // A field added to this struct needs a line here, whereas one added to the base comes along by
    // itself.
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        // Without this call `ModifiedData` and `NewBuildingsCount` would drop out of the visit.
        // The same visitor is passed on, so the fields of base and derived struct end up side by
        // side in one message and not nested.
        CBuildBuildingResponseOf::VisitFields(visitor);
        visitor("ModifiedBuilding", ModifiedBuilding);
    }
};

/// Places a building of a daily offer.
struct CHitClaimDailyBuildingRequest
    : CBuildBuildingRequestOf<EHit::ClaimDailyBuildingRequest, CHitClaimDailyBuildingResponse> {
    // Tells which offer is used, as in `CHitRevealDailyBuildingRequest`. It is unrelated to the
    // inherited `Guid`, the integer id of the building to be placed.
    std::string DealGuid;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        // The visit covers six fields: `Position`, `Rotation`, `Id`, `Variant` and `Guid` through
        // the base, then `DealGuid`.
        CBuildBuildingRequestOf::VisitFields(visitor);
        visitor("DealGuid", DealGuid);
    }
};

struct CMoveBuildingResponse : CResponse<EHit::MoveBuildingResponse> {
    // Other answers call the same kind of data `ModifiedData`. The member name is also the key on
    // the wire, so the two spellings cannot be unified on one side alone.
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    HIT_FIELDS(ModifiedDataDto)
};

// Position and rotation travel together, so a building that is only turned still needs its
// position filled in.
struct CMoveBuildingRequest : CRequest<EHit::MoveBuildingRequest, CMoveBuildingResponse> {
    /// The instance id.
    int BuildingId = 0;
    SInt2 Position;
    EBuildingRotation Rotation{};
    HIT_FIELDS(BuildingId, Position, Rotation)
};

struct CUpgradeBuildingResponse : CResponse<EHit::UpgradeBuildingResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

// Upgrading, speeding up and claiming are three separate requests, and all of them name the
// building by its `BuildingGuid`.
struct CUpgradeBuildingRequest : CRequest<EHit::UpgradeBuildingRequest, CUpgradeBuildingResponse> {
    int BuildingGuid = 0;
    /// Paid to be ready at once.
    bool IsQuickUpgrade = false;
    HIT_FIELDS(BuildingGuid, IsQuickUpgrade)
};

struct CHitClaimBuildingUpgradeResponse : CResponse<EHit::ClaimBuildingUpgradeResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    // Comes with the claim of an upgrade; the answer to `CUpgradeBuildingRequest` has no such
    // count.
    int AllBuildingUpgradesCount = 0;
    HIT_FIELDS(ModifiedDataDto, AllBuildingUpgradesCount)
};

struct CHitClaimBuildingUpgradeRequest : CRequest<EHit::ClaimBuildingUpgradeRequest, CHitClaimBuildingUpgradeResponse> {
    int BuildingGuid = 0;
    HIT_FIELDS(BuildingGuid)
};

struct CSpeedupUpgradeBuildingResponse : CResponse<EHit::SpeedupUpgradeBuildingResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

struct CSpeedupUpgradeBuildingRequest : CRequest<EHit::SpeedupUpgradeBuildingRequest, CSpeedupUpgradeBuildingResponse> {
    int BuildingGuid = 0;
    /// The server clock at the click, under a key that is spelt so.
    int64_t ClintTime = 0;
    // The member name doubles as the key, so respelling the member would change the message that
    // the server reads.
    HIT_FIELDS(BuildingGuid, ClintTime)
};

struct CMoveBuildingToStashResponse : CResponse<EHit::MoveBuildingToStashResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    HIT_FIELDS(ModifiedDataDto)
};

struct CMoveBuildingToStashRequest : CRequest<EHit::MoveBuildingToStashRequest, CMoveBuildingToStashResponse> {
    // A constant of the type here, but an ordinary member in requests such as
    // `CHitClaimStoryProgressionTaskRequest`. Code that handles both kinds has to read it through
    // an object. It is not listed in `HIT_FIELDS` and so is no part of the message.
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    int Guid = 0;
    HIT_FIELDS(Guid)
};

struct CMoveBuildingFromStashResponse : CResponse<EHit::MoveBuildingFromStashResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    HIT_FIELDS(ModifiedDataDto)
};

// Needs a position and rotation because the building returns to the map, while the way into the
// stash gets by with `Guid`.
struct CMoveBuildingFromStashRequest : CRequest<EHit::MoveBuildingFromStashRequest, CMoveBuildingFromStashResponse> {
    int Guid = 0;
    SInt2 Position;
    EBuildingRotation Rotation{};
    HIT_FIELDS(Guid, Position, Rotation)
};

/// The server's whole list.
struct CSetBuildingTypeSeenResponse : CResponse<EHit::SetBuildingTypeSeenResponse> {
    // Being the whole list, it replaces the one the client holds; appending it would repeat the
    // types already there.
    std::vector<ECityBuildingId> SeenBuildings;
    HIT_FIELDS(SeenBuildings)
};

struct CSetBuildingTypeSeenRequest : CRequest<EHit::SetBuildingTypeSeenRequest, CSetBuildingTypeSeenResponse> {
    /// A type.
    ECityBuildingId BuildingId{};
    HIT_FIELDS(BuildingId)
};

struct CHitCityRoadsChangeResponse : CResponse<EHit::CityRoadsChangeResponse> {
    /// The server's whole network.
    std::string Roads;
    // Travels beside the network, since `Roads` holds only the cells and not what else the change
    // has modified.
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(Roads, ModifiedData)
};

/// Both sets of cells as `WriteRoads` spells them.
struct CHitCityRoadsChangeRequest : CRequest<EHit::CityRoadsChangeRequest, CHitCityRoadsChangeResponse> {
    // The request holds differences and the answer the full network, so `Roads` cannot be compared
    // with either of these strings directly.
    std::string RoadsToRemove;
    std::string RoadsToBuild;
    HIT_FIELDS(RoadsToRemove, RoadsToBuild)
};

struct CHitBuyFreeLandResponse : CResponse<EHit::BuyFreeLandResponse> {
    /// All the modified data, not only currencies.
    std::shared_ptr<CModifiedDataDto> Currencies;
    HIT_FIELDS(Currencies)
};

struct CHitBuyFreeLandRequest : CRequest<EHit::BuyFreeLandRequest, CHitBuyFreeLandResponse> {
    ELandForSale LandId{};
    HIT_FIELDS(LandId)
};

struct CHitCityHallClaimResponse : CResponse<EHit::CityHallClaimResponse> {
    // The same type as the modified data of the other answers, so despite the key it can hold more
    // than currencies.
    std::shared_ptr<CModifiedDataDto> Currencies;
    std::shared_ptr<CCityHallDto> CityHallDto;
    HIT_FIELDS(Currencies, CityHallDto)
};

// Nothing in this struct derives `CoinReward` from the other fields; the sender has to fill all of
// them from one and the same claim.
struct CHitCityHallClaimRequest : CRequest<EHit::CityHallClaimRequest, CHitCityHallClaimResponse> {
    int Population = 0;
    /// What the client computed and paid.
    int CoinReward = 0;
    int64_t ClaimTime = 0;
    bool AdSeen = false;
    ECityHallVariant Variant{};
    HIT_FIELDS(Population, CoinReward, ClaimTime, AdSeen, Variant)
};

struct CHitHeadquartersSeenResponse : CResponse<EHit::HeadquartersSeenResponse> {
    std::shared_ptr<CHeadquartersDto> NewData;
    HIT_FIELDS(NewData)
};

/// The emblems whose new marker the player has now seen.
struct CHitHeadquartersSeenRequest : CRequest<EHit::HeadquartersSeenRequest, CHitHeadquartersSeenResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    // Icons and frames are separate types and so need separate lists; a list left empty simply
    // marks none of its kind.
    std::vector<ECompanyIcon> SeenIcons;
    std::vector<ECompanyIconFrame> SeenFrames;
    HIT_FIELDS(SeenIcons, SeenFrames)
};

struct CHitRevealDailyBuildingResponse : CResponse<EHit::RevealDailyBuildingResponse> {
    // Has the same type and key as in the answer to the claim, so both answers can be taken in
    // alike.
    std::shared_ptr<CDailyBuildingDto> ModifiedBuilding;
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    int AllClearedSpecialOffers = 0;
    HIT_FIELDS(ModifiedBuilding, ModifiedDataDto, AllClearedSpecialOffers)
};

struct CHitRevealDailyBuildingRequest : CRequest<EHit::RevealDailyBuildingRequest, CHitRevealDailyBuildingResponse> {
    // Enough on its own, because revealing places nothing; position, rotation and instance id
    // follow with `CHitClaimDailyBuildingRequest`.
    std::string DealGuid;
    HIT_FIELDS(DealGuid)
};

}  // namespace ServerData
