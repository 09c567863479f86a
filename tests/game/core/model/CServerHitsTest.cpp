/// A request whose answer brings the player's changed state: the delta is found whatever its message calls it, and it
/// is applied before the rest of the success work, on behalf of its owner; when it cannot be applied, that work is not
/// done.
#include "game/core/model/CServerHits.h"

#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/protocol/messages/Shop.h"
#include "serverdata/protocol/messages/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

/// Not a message of the protocol: an answer that would be ambiguous.
struct CTwoDeltas : CResponse<EHit::BaseResponse> {
    // Both names are ones that real responses use for a delta, so it is their number alone that
    // rules this type out.
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::shared_ptr<CModifiedDataDto> NewData;
};

// Only a key of the delta's type counts, and exactly one of them.
static_assert(ICarriesModifiedData<CHitActivateHyperloopResponse>, "its Data is the hyperloop, not a delta");
static_assert(!ICarriesModifiedData<CHitHeadquartersSeenResponse>, "its NewData is the headquarters");
static_assert(!ICarriesModifiedData<CHitSetRateUsSeenResponse>);
static_assert(!ICarriesModifiedData<CTwoDeltas>);

// Fills one key and compares addresses, not contents: ModifiedDataOf has to return a reference to
// that very member, and another pointer to the same delta would not pass.
template <class TResponse>
bool FoundAt(std::shared_ptr<CModifiedDataDto> TResponse::* key) {
    TResponse response;
    response.*key = std::make_shared<CModifiedDataDto>();
    return &ModifiedDataOf(response) == &(response.*key);
}

TEST(ModifiedDataOf, FindsTheDeltaUnderEachNameTheProtocolGivesIt) {
    EXPECT_TRUE(FoundAt(&CUpgradeBuildingResponse::ModifiedData));
    EXPECT_TRUE(FoundAt(&CMoveBuildingResponse::ModifiedDataDto));
    EXPECT_TRUE(FoundAt(&CClaimChallengeResponse::NewData));
    EXPECT_TRUE(FoundAt(&CHitCityHallClaimResponse::Currencies));
    EXPECT_TRUE(FoundAt(&CHitSignInRewardResponse::Data));
    EXPECT_TRUE(FoundAt(&CHitActivateHyperloopResponse::ModifiedDataDto));
    // The response type is spelled out because the key is declared in a base: the member pointer
    // has the base's type, and deduction would test the base instead of CValidatePurchaseResponse.
    EXPECT_TRUE(FoundAt<CValidatePurchaseResponse>(&CValidatePurchaseResponse::ModifiedData)) << "a key of its base";
}

// The least that a callback can be bound to. The Tracked base is what lets a callback find out
// that its owner has been destroyed.
struct COwner final : Platform::Tracked {};

// Answers a currency exchange with an otherwise empty delta that sets the soft currency, and any
// other request with a plain response. A test may put its own function into answer before it sends
// a hit.
class SyncCallback : public Testing::PlayerDataTest {
protected:
    // Has to differ from the balance the fixture starts with, or an applied delta would look the
    // same as an ignored one.
    static constexpr int soft = 777;

    SyncCallback() {
        answer = [](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (!request.As<CHitCurrencyExchangeRequest>())
                return MakeHit(CHitResponseBase());
            CHitCurrencyExchangeResponse response;
            response.ModifiedData = Testing::EmptyDelta();
            response.ModifiedData->NewCurrencyVal = {{ECurrency::SoftCurrency, soft}};
            return MakeHit(std::move(response));
        };
    }

    // Reads the Remote amount, the one a delta from the server is expected to change.
    int ServerSoft() const { return currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Remote); }
};

TEST_F(SyncCallback, TheDeltaIsAppliedBeforeTheOtherSuccessWork) {
    ASSERT_NE(ServerSoft(), soft);
    COwner owner;
    // Holds the balance as it was when the success callback ran. A single 777 shows both that the
    // delta was already in place and that the callback ran once; reading the balance after the
    // pump would not show the order.
    std::vector<int> seen;
    hits.Hit(CHitCurrencyExchangeRequest{.Amount = 1}, false)
        .SyncCallback(&owner, modifiedData)
        .SuccessCallback({&owner, [&] { seen.push_back(ServerSoft()); }})
        .Go();
    ASSERT_TRUE(PumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector{soft});
}

TEST_F(SyncCallback, AnAnswerThatArrivesAfterItsOwnerIsGoneChangesNothing) {
    const int before = ServerSoft();
    auto owner = std::make_unique<COwner>();
    bool answered = false;
    hits.Hit(CHitCurrencyExchangeRequest{.Amount = 1}, false)
        .SyncCallback(owner.get(), modifiedData)
        .SuccessCallback({owner.get(), [&] { answered = true; }})
        .Go();
    // The hit is already under way, so both callbacks were registered with a living owner and find
    // it gone when the answer is handled.
    owner.reset();
    Settle();
    // A lost answer would also leave the flag and the balance untouched, so the empty queue is
    // what gives the next two checks their meaning.
    EXPECT_EQ(hits.ProcessingHits() + hits.HitsInQueue(), 0) << "the answer came";
    EXPECT_FALSE(answered);
    EXPECT_EQ(ServerSoft(), before);
}

TEST_F(SyncCallback, ARefusedDeltaIsLoggedAndNothingIsBuiltOnIt) {
    // Carries the same 777 as a good delta, so that a delta applied in part before the refusal
    // would show in the balance.
    const std::shared_ptr<CModifiedDataDto> withoutCityHall = Testing::EmptyDelta();
    withoutCityHall->NewCurrencyVal = {{ECurrency::SoftCurrency, soft}};
    withoutCityHall->CityHall = nullptr;
    const std::vector<std::pair<std::string, std::shared_ptr<CModifiedDataDto>>> refused = {
        {"no delta", nullptr},
        {"a delta without its city hall", withoutCityHall},
    };
    for (const auto& [name, delta] : refused) {
        // Replaces the fixture's answer for this round. The delta is captured by value, which
        // keeps it alive for as long as the function is.
        answer = [delta](const CAnyHit&) { return MakeHit(CHitCurrencyExchangeResponse{.ModifiedData = delta}); };
        ::Testing::LogCapture log;
        COwner owner;
        bool answered = false;
        hits.Hit(CHitCurrencyExchangeRequest{.Amount = 1}, false)
            .SyncCallback(&owner, modifiedData)
            .SuccessCallback({&owner, [&] { answered = true; }})
            .Go();
        Settle();
        EXPECT_EQ(hits.ProcessingHits() + hits.HitsInQueue(), 0) << name << ": the answer came";
        EXPECT_FALSE(answered) << name;
        EXPECT_NE(ServerSoft(), soft) << name;
        // One error for each refusal: neither a silent refusal nor one reported twice passes.
        EXPECT_EQ(log.Errors().size(), 1u) << name;
    }
}

}  // namespace
}  // namespace Brinmoor
