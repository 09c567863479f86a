/*
 * Turns an offer's price into texts, colours and visible groups, and brings its background picture
 * from the game's sprite cache. Both price functions look at the store price id first and turn to
 * the in-game amount when that id is None, so an offer with both shows the store's.
 * COfferBackground paints at once or listens to the cache and runs Show again when a sprite
 * arrives. The cache is looked up at each use, since the game may be gone by then.
 */
#include "game/shop/ui/CDynamicOfferLooks.h"

#include "engine/core/CExtension.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPersistentSpriteCache.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/shop/CInAppPricer.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <utility>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

namespace {

// Null when there is no game, which Stop can meet when it runs from a destructor, so callers must
// test the result.
CPersistentSpriteCache* PictureCache() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->PersistentSpriteCache();
}

}  // namespace

bool ShopUi::TryStorePrice(EInAppPrice price, const CInAppPricer& pricer, std::string& label) {
    const std::optional<std::string> storeId = pricer.GetPrice(price);
    const CPurchasingBq* purchasing = CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->Purchasing();
    // The tests run left to right, so without a game or a store id the lookup is skipped and label
    // keeps the caller's text.
    return purchasing && storeId && CShopMenuItemBase::TryGetStoreProductPriceString(*storeId, *purchasing, label);
}

void ShopUi::ShowOfferPrice(const SClientDynamicOfferPrice& price, const CInAppPricer& pricer, Text& realPrice,
                            CanvasGroup& internalPriceGroup, CUiPriceDisplay& internalPrice) {
    if (price.PriceId != EInAppPrice::None) {
        std::string label;
        TryStorePrice(price.PriceId, pricer, label);
        realPrice.SetText(label);
        realPrice.SetColor(Color::white);
        SetEnableCanvas(internalPriceGroup, false);
    } else {
        // An amount written as 500 is laid out as +500+, two characters wider than the number.
        realPrice.SetText(fmt::format("+{0}+", CValueFormatter::FormatInt(price.InGameCurrencyPrice.Value)));
        realPrice.SetColor(Color::clear);
        SetEnableCanvas(internalPriceGroup, true);
        internalPrice.SetPrice(price.InGameCurrencyPrice);
    }
}

void ShopUi::ShowFakePrice(const SClientDynamicOfferPrice& price, const CInAppPricer& pricer, Text& fakePrice,
                           CanvasGroup& fakePriceGroup, Image& currencyIcon) {
    if (price.FakePriceId != EInAppPrice::None) {
        std::string label;
        const bool known = TryStorePrice(price.FakePriceId, pricer, label);
        fakePrice.SetText(label);
        SetEnableCanvas(fakePriceGroup, known);
        // The icon may still hold the sprite of an offer shown earlier, so it is made clear here
        // and turned white again in the branch below.
        currencyIcon.SetColor(Color::clear);
    } else if (price.FakeInGameCurrencyPrice.Id != ECurrency::None) {
        fakePrice.SetText(CValueFormatter::FormatInt(price.FakeInGameCurrencyPrice.Value));
        SetEnableCanvas(fakePriceGroup, true);
        const CResources* const resources = CResources::Instance();
        const auto config = resources ? resources->Currencies().GetConfig(price.FakeInGameCurrencyPrice.Id) : nullptr;
        // Without resources or a config for the currency the sprite is null, but the amount is
        // still shown.
        currencyIcon.SetSprite(config ? CImageData::GetImage(config->UnitImages(), EImageSize::S_or_M) : nullptr);
        currencyIcon.SetColor(Color::white);
    } else {
        SetEnableCanvas(fakePriceGroup, false);
    }
}

void COfferBackground::Show(Image& target, const CDataDynamicOffer& offer,
                            std::function<const CDataDynamicOffer*()> shownOffer) {
    // Ends a wait begun for an earlier offer, so that its listener cannot repaint the image later.
    Stop();
    image = &target;
    target.SetColor(Color::clear);
    CPersistentSpriteCache* const cache = PictureCache();
    if (offer.ImageUrl.empty() || !cache || cache->IsUrlBad(offer.ImageUrl))
        return;
    const std::optional<std::string> name = CPersistentSpriteCache::NameOf(offer.ImageUrl);
    if (!name)
        return;
    if (const std::shared_ptr<const CSprite> picture = cache->GetSprite(*name)) {
        target.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(picture->pixels)));
        target.SetColor(Color::white);
        return;
    }
    // The picture is still on its way: whatever arrives, the menu's offer of that moment is shown again.
    waiting = true;
    shown = std::move(shownOffer);
    cache->OnSpriteLoaded.AddListener(this, [this](const std::shared_ptr<const CSprite>&) {
        // Taken out before Stop, which empties shown. The local then names the current offer and
        // is handed to the next Show, which waits again if the sprite that came was for another
        // picture.
        const std::function<const CDataDynamicOffer*()> current = std::move(shown);
        Stop();
        const CDataDynamicOffer* offer = current ? current() : nullptr;
        if (offer && image)
            Show(*image, *offer, current);
    });
}

void COfferBackground::Stop() {
    // The exchange makes a second call do nothing, so Show, the menu and the destructor can call
    // this without keeping count.
    if (!std::exchange(waiting, false))
        return;
    shown = nullptr;
    if (CPersistentSpriteCache* const cache = PictureCache())
        cache->OnSpriteLoaded.RemoveListenersOf(*this);
}

}  // namespace Brinmoor
