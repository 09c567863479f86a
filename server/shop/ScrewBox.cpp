// The free screw box: its products paid by its state, and the claim that tells the client where the box stands.

#include "server/shop/ScrewBox.h"

#include "server/CHitHandlers.h"
#include "server/services/AdAllowance.h"
#include "serverdata/protocol/dto/ModifiedData.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/rules/CCrateRules.h"

namespace LocalServer::ScrewBox {
namespace {

/// A player kept from before the box had a record starts with a free one, as a new player does.
CStoreScrewBoxDto& BoxOf(CTransportUserInfoDto& state) {
    if (!state.StoreSortiment)
        state.StoreSortiment = std::make_shared<CPlayerDataShopSortimentDto>();
    std::shared_ptr<CStoreScrewBoxDto>& box = state.StoreSortiment->ScrewBox;
    if (!box)
        box = std::make_shared<CStoreScrewBoxDto>(CStoreScrewBoxDto{.State = EScrewBoxState::Free});
    return *box;
}

/// The client sends it after the purchase that moved the box, and takes the answer's box and challenges as the
/// server's. The time that it reports is not needed: the box runs by the server's clock.
CClaimScrewBoxResponse Claim(CRequestContext& context, const CClaimScrewBoxRequest&) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CStoreScrewBoxDto& box = BoxOf(state);
    box.State = CScrewBoxRules::StateAt(box, session.Now());
    CClaimScrewBoxResponse response;
    response.ScrewBoxData = std::make_shared<CStoreScrewBoxDto>(box);
    response.ModifiedTasksComplement = std::make_shared<CModifiedTasksComplementDto>();
    if (state.Challenges)
        response.ModifiedTasksComplement->ActiveChallenges = state.Challenges->ActiveChallenges;
    response.ModifiedDataDto = session.Finish();
    return response;
}

void AddScrewBoxHandlers(CHitHandlers& handlers) {
    handlers.Add<CClaimScrewBoxRequest>(Claim);
}

}  // namespace

REGISTER_HANDLERS(AddScrewBoxHandlers);

bool IsScrewBoxProduct(EProductId product) {
    return product == EProductId::ScrewBox || product == EProductId::ScrewBox2;
}

bool Pay(CPlayerSession& session, EProductId product, int64_t at) {
    CStoreScrewBoxDto& box = BoxOf(session.State());
    const std::optional<CScrewBoxRules::EClaim> claim = CScrewBoxRules::ClaimFor(box, product, at);
    if (!claim || (*claim == CScrewBoxRules::EClaim::Advert && !UseAdvert(session, EAdType::CrateOpening, at)))
        return false;
    box = CScrewBoxRules::AfterClaim(box, *claim, at);
    return true;
}

}  // namespace LocalServer::ScrewBox
