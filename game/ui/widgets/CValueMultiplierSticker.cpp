/*
 * Turns a product's relative worth into a percentage and shows or hides it through a canvas group.
 * Setting by product id looks up the worth and passes it to the overload that writes the text and
 * shows the sticker; an id that the store config lacks hides it instead. Init has to run first,
 * because SetVisible changes nothing on screen until the canvas group has been found.
 */
#include "game/ui/widgets/CValueMultiplierSticker.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/core/CExtension.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brinmoor {

DEFINE_COMPONENT(CValueMultiplierSticker)

void CValueMultiplierSticker::Init() {
    canvasGroup = Owner().Get<Platform::CanvasGroup>();
}

void CValueMultiplierSticker::Set(ServerData::EProductId productId) {
    const auto* product = ServerData::CConfigStatic::StoreSortiment().GetProduct<ServerData::CProductStore>(productId);
    if (!product) {
        // A row of the shop must not end the game over a product that has no worth to show: it shows none.
        OrvelEngine::CDebug::LogError(fmt::format("Store product {0} not found", Platform::EnumName(productId)));
        SetVisible(false);
        return;
    }
    float value = product->relativeValue;
    // The config's worth stands when there is no store manager, no special offer, or an offer
    // without an override.
    if (storeManager)
        if (const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId); offer && offer->OverrideProduct)
            value = offer->OverrideProduct->RelativeValue;
    Set(value);
}

void CValueMultiplierSticker::Set(float value) {
    // A worth of 1.5 is scaled to 150 and reads "150%".
    valueText->SetText(fmt::format("{0}%", OrvelEngine::CMath::RoundToInt(value * 100)));
    SetVisible(true);
}

void CValueMultiplierSticker::SetVisible(bool state) {
    if (!canvasGroup) {
        if (!state)
            OrvelEngine::CDebug::LogError("Value sticker not initialized, or has no canvas group attached");
        return;
    }
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
}

}  // namespace Brinmoor
