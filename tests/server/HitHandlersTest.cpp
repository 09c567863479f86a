/// The server answers every request of the protocol that the client sends.
#include "server/CHitHandlers.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"

#include <gmock/gmock.h>

#include <set>

namespace LocalServer {
namespace {

TEST(HitHandlers, EveryRequestThatTheClientSendsHasAHandler) {
    // Requests of the protocol that the client does not send yet, so that no handler waits for them, and the one
    // that the server's own tests make to see a request without a handler.
    const std::set<EHit> notSent = {EHit::SetRateUsShownAtRequest, EHit::SignInRewardRequest, EHit(9005)};
    const CHitHandlers handlers = CHitHandlers::WithAllFeatures();
    std::vector<std::string> missing;
    int requests = 0;
    for (const EHit id : CConfigIncomingDataPreparer::RegisteredIds()) {
        const std::shared_ptr<CAnyHit> hit = CConfigIncomingDataPreparer::GetIncomingEmptyHit(id);
        if (!dynamic_cast<const CHitRequestBase*>(hit.get()))
            continue;
        ++requests;
        if (!handlers.Has(id) && !notSent.contains(id))
            missing.push_back(Platform::EnumName(id));
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    // The list is the whole protocol's, not a few requests that happen to be linked.
    EXPECT_GT(requests, 80);
    // Nothing is excused that has a handler after all.
    for (const EHit id : notSent)
        EXPECT_FALSE(handlers.Has(id)) << Platform::EnumName(id);
}

}  // namespace
}  // namespace LocalServer
