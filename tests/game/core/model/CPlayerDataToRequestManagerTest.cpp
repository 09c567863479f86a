/*
 * Checks the list of request ids that the server asks the client to send, using the refund request
 * as the id that can be sent. `SyncData` replaces the list and starts its first entry unless a
 * request is running; an entry leaves the list once its response has been handled with success,
 * and then the next one starts. A test can let either the server's answer or the refund handler
 * fail.
 */
#include "serverdata/protocol/messages/Purchases.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

// Calls exactly one of the two callbacks, and does so before returning. `fail` picks which.
struct CFakeRefunds final : IIapRefunds {
    void OnRefundResponse(const CHitGetIapsToRefundResponse&, Platform::Action onDone,
                          Platform::Callback<EErrorState> onFailed) override {
        ++handled;
        if (fail)
            onFailed(EErrorState::InternalServerError);
        else
            onDone();
    }
    int handled = 0;
    bool fail = false;
};

class DataToRequest : public Testing::PlayerDataTest {
protected:
    DataToRequest() {
        toRequest.Construct(hits, peers, &refunds);
        // `answerError` is read when the request is answered, so a test can change it between two
        // requests.
        answer = [this](const CAnyHit& request) {
            if (request.Id() != EHit::GetIpsToRefundRequest)
                return MakeHit(CHitResponseBase());
            CHitGetIapsToRefundResponse response;
            response.Error = answerError;
            return MakeHit(std::move(response));
        };
    }

    /// The server's thread reads this object's members: nothing may be in flight once they are gone.
    ~DataToRequest() override { Settle(); }

    int RefundRequests() const {
        return static_cast<int>(std::ranges::count(server.RequestIds(), EHit::GetIpsToRefundRequest));
    }

    CFakeRefunds refunds;
    EErrorState answerError = EErrorState::Ok;
    static constexpr EHit refund = EHit::GetIpsToRefundRequest;
};

// The same id twice means two requests: the list is not reduced to distinct ids.
TEST_F(DataToRequest, EachIdIsRequestedInTurn) {
    toRequest.SyncData(std::vector{refund, refund});
    ASSERT_TRUE(PumpUntil([&] { return refunds.handled == 2; }));
    EXPECT_EQ(RefundRequests(), 2);
    EXPECT_THAT(toRequest.HitsToRequest(), IsEmpty());
    EXPECT_FALSE(toRequest.RequestIsRunning());
}

TEST_F(DataToRequest, AnIdThatCannotBeRequestedIsLoggedAndHoldsUpNothing) {
    ::Testing::LogCapture log;
    toRequest.SyncData(std::vector{EHit::UserInfoRequest, refund});
    // The unusable id is gone at once, while the refund stays listed although its request has
    // already started.
    EXPECT_THAT(toRequest.HitsToRequest(), ElementsAre(refund));
    ASSERT_TRUE(PumpUntil([&] { return refunds.handled == 1; }));
    EXPECT_THAT(toRequest.HitsToRequest(), IsEmpty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::HasSubstr("UserInfoRequest"));
}

TEST_F(DataToRequest, ADeltaDuringARequestLeavesItsSuccessToRemoveOnlyItsOwnId) {
    struct Case {
        std::vector<EHit> meanwhile;
        std::vector<EHit> left;
        int requests;
    };
    // The second list replaces the first. With {UserInfoRequest, refund} the success removes the
    // one refund and nothing is left, so one request is enough. With {refund, refund} it removes
    // one of the two, and the other is sent as a second request.
    for (const Case& c :
         {Case{{}, {}, 1}, Case{{EHit::UserInfoRequest, refund}, {}, 1}, Case{{refund, refund}, {}, 2}}) {
        const int before = RefundRequests();
        refunds.handled = 0;
        ::Testing::LogCapture log;
        toRequest.SyncData(std::vector{refund});
        ASSERT_TRUE(toRequest.RequestIsRunning());
        toRequest.SyncData(c.meanwhile);  // starts nothing while the first one runs
        ASSERT_TRUE(PumpUntil([&] { return refunds.handled == c.requests && !toRequest.RequestIsRunning(); }));
        // Gives a surplus request time to reach the server before the count is compared.
        Settle();
        EXPECT_EQ(toRequest.HitsToRequest(), c.left);
        EXPECT_EQ(RefundRequests() - before, c.requests);
    }
}

TEST_F(DataToRequest, AFailureShowsItsErrorAndKeepsTheIdFirst) {
    answerError = EErrorState::InternalServerError;
    toRequest.SyncData(std::vector{refund});
    ASSERT_TRUE(PumpUntil([&] { return !toRequest.RequestIsRunning(); }));
    EXPECT_THAT(peers.errors, ElementsAre(EErrorState::InternalServerError));
    EXPECT_THAT(toRequest.HitsToRequest(), ElementsAre(refund));

    answerError = EErrorState::Ok;
    refunds.fail = true;
    toRequest.SyncData(std::vector{refund});
    // `handled` was not reset, so 1 also shows that the refused answer above never reached the
    // refund handler.
    ASSERT_TRUE(PumpUntil([&] { return refunds.handled == 1 && !toRequest.RequestIsRunning(); }));
    EXPECT_EQ(peers.errors.size(), 2u);
    EXPECT_THAT(toRequest.HitsToRequest(), ElementsAre(refund));
}

}  // namespace
}  // namespace Brinmoor
