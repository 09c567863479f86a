/// What all messages ("hits") have in common. A message is an aggregate, so that it is built by naming its keys, as in
/// `CHitFakeAddXpRequest{.Amount = 5}`:
///
///     struct CHitFakeAddXpResponse : CResponse<EHit::FakeAddXpResponse> {
///         std::shared_ptr<CPlayerDataProgressDto> ProgressData;
///         HIT_FIELDS(ProgressData)
///     };
///
///     struct CHitFakeAddXpRequest : CRequest<EHit::FakeAddXpRequest, CHitFakeAddXpResponse> {
///         int Amount = 0;
///         HIT_FIELDS(Amount)
///     };
///
/// The .cpp file of its topic registers it (HitRegistration.h). `CAnyHit` holds a message of any class.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Services.h"
#include "serverdata/protocol/EErrorState.h"
#include "serverdata/protocol/EHit.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A message's own keys, which follow those of its base. A message without any needs no list.
#define HIT_FIELDS(...)                                                                                                \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitor) {                                                                               \
        this->VisitBaseFields(visitor);                                                                                \
        visitor(#__VA_ARGS__, __VA_ARGS__);                                                                            \
    }

namespace ServerData {

struct CModifiedDataDto;
struct CPityGachaDto;
struct CPlayerQueuedRewardsDto;

struct CErrorMessage {
    std::string ToString() const;

    std::string Error;
    /// Unix seconds.
    int64_t ClientTime = 0;
    FIELDS(Error, ClientTime)
};

/// The part of the client's log that rides along with a request.
struct CErrorMessages {
    /// How many distinct entries were recorded, which can be more than are sent.
    int ErrorsCount = 0;
    std::optional<std::vector<CErrorMessage>> Errors;
    std::optional<std::vector<CErrorMessage>> Warnings;
    FIELDS(ErrorsCount, Errors, Warnings)
};

struct CHitBase {
    explicit CHitBase(EHit hit) : Hit(hit) {}

    EHit Hit;
    FIELDS(Hit)
};

/// Its keys are empty until `CBaseRequestData::Stamp` fills them.
struct CHitRequestBase : CHitBase {
    /// Whether the local and the server's copy of the player may be compared while this request is unanswered. A
    /// request for which they may not declares the constant again, as false.
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = true;

    using CHitBase::CHitBase;

    std::string GameVersion;
    EPlatform Platform = EPlatform::None;
    /// Unix seconds by the server's clock, as the client knows it.
    int64_t ClientTime = 0;
    /// Unix seconds by the device's clock.
    int64_t ClientLocalTime = 0;
    std::optional<CErrorMessages> Errors;
    DERIVED_FIELDS(CHitRequestBase, CHitBase, GameVersion, Platform, ClientTime, ClientLocalTime, Errors)
};

struct CHitRequestTokenBased : CHitRequestBase {
    using CHitRequestBase::CHitRequestBase;

    /// The transport calls this as the exchange starts, so a request that waited through a refresh has the new token.
    void LoadToken();

    std::string CommunicationToken;
    DERIVED_FIELDS(CHitRequestTokenBased, CHitRequestBase, CommunicationToken)
};

struct CHitPurchaseRequestBase : CHitRequestTokenBased {
    explicit CHitPurchaseRequestBase(EHit hit = EHit::PurchaseRequestBase) : CHitRequestTokenBased(hit) {}

    ERegion OverrideRegion{};
    DERIVED_FIELDS(CHitPurchaseRequestBase, CHitRequestTokenBased, OverrideRegion)
};

/// Also a message in its own right: an answer that is nothing but a result.
struct CHitResponseBase : CHitBase {
    static constexpr EHit hitId = EHit::BaseResponse;

    explicit CHitResponseBase(EErrorState error = EErrorState::None) : CHitBase(hitId), Error(error) {}
    explicit CHitResponseBase(EHit hit, EErrorState error = EErrorState::Ok) : CHitBase(hit), Error(error) {}

    EErrorState Error;
    DERIVED_FIELDS(CHitResponseBase, CHitBase, Error)
};

struct CHitPurchaseResponseBase : CHitResponseBase {
    explicit CHitPurchaseResponseBase(EHit hit = EHit::PurchaseResponseBase) : CHitResponseBase(hit) {}

    std::shared_ptr<CPlayerQueuedRewardsDto> QueuedRewards;
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::shared_ptr<CPityGachaDto> PityGachaInfo;
    DERIVED_FIELDS(CHitPurchaseResponseBase, CHitResponseBase, QueuedRewards, ModifiedData, PityGachaInfo)
};

/// Gives one of the bases above the id of a message class.
template <EHit id, class Base>
struct CIdentifiedHit : Base {
    static constexpr EHit hitId = id;

    CIdentifiedHit() : Base(id) {}

protected:
    template <class Visitor>
    void VisitBaseFields(Visitor& visitor) {
        Base::VisitFields(visitor);
    }
};

template <EHit id, std::derived_from<CHitResponseBase> Base = CHitResponseBase>
using CResponse = CIdentifiedHit<id, Base>;

template <EHit id, class Answer, std::derived_from<CHitRequestBase> Base = CHitRequestTokenBased>
struct CRequest : CIdentifiedHit<id, Base> {
    using Response = Answer;
};

/// A request that is held back for `MultiHitDelay` seconds, one of its keys, so that later ones can be folded into it.
template <class Request>
concept IMultiHit = requires(Request& pending, const Request& later) {
    { later.MultiHitDelay } -> std::convertible_to<int>;
    pending.MergeHits(later);
};

}  // namespace ServerData
