// One special item given for the advert that offers it.

#include "server/CHitHandlers.h"
#include "server/player/CPlayerSession.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/protocol/messages/Rewards.h"

namespace LocalServer {
namespace {

// The conditions form one chain whose order matters. UseAdvert uses the advert up, so it stands
// after the tests that change nothing, and AddMaterial comes last, so that no unit is given
// without an advert spent.
CHitBuySpecialItemForAdResponse BuySpecialItemForAd(CRequestContext& context,
                                                    const CHitBuySpecialItemForAdRequest& request) {
    CPlayerSession session(context);
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    // Null for an unknown id, which the chain tests first because it reads SpecialItemType through
    // this pointer. None is refused by itself, so the comparison of the two adverts cannot pass
    // with None on both sides.
    const CConfigStaticMaterialItem* material = materials.GetMaterial(request.MaterialId);
    // Only the advert of the item's own kind, and only while that advert is left today.
    if (!material || !materials.IsMaterialSpecialItem(request.MaterialId) || request.AdType == EAdType::None ||
        request.AdType != CConfigStatic::Ads().GetAdForSpecialItem(material->SpecialItemType) ||
        !UseAdvert(session, request.AdType) ||
        !session.AddMaterial({request.MaterialId, 1}, CConfigStaticMaterials::GetMaterialSpendSource(request.AdType)))
        return session.Refuse(EErrorState::InternalHitError);
    CHitBuySpecialItemForAdResponse response;
    response.ModifiedData = session.Finish();
    return response;
}

void AddSpecialItemHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitBuySpecialItemForAdRequest>(BuySpecialItemForAd);
}

}  // namespace

REGISTER_HANDLERS(AddSpecialItemHandlers);

}  // namespace LocalServer
