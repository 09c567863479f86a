#include "game/shop/ui/CSpecialPackMenus.h"

#include "game/core/model/CPersistentSpriteCache.h"
#include "game/core/scene/CBaseGame.h"
#include "game/services/model/CAnalytics.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CDynamicPopUpOfferReward.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/particles/UiParticles.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/messages/Purchases.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CStarterPack)
DEFINE_COMPONENT(CSpecialDispatchersPack)

// --- the starter pack

void CStarterPack::MenuOpenStart() {
    particles->Owner().SetActive(true);
    particles->Play();
    CSpecialPackBase::MenuOpenStart();
}

void CStarterPack::ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) {
    CAnalytics::BuyFirstStarterPack();
    CSpecialPackBase::ValidatePurchaseResponseCallback(response);
}

void CStarterPack::OnClose() {
    if (IsFlyingOut())
        return;
    particles->Stop(StopBehavior::StopEmittingAndClear);
    particles->Owner().SetActive(false);
    CSpecialPackBase::OnClose();
}

// --- the dispatchers' pack

void CSpecialDispatchersPack::SetAppearance(int newOffers) {
    if (const CDataDynamicOfferSet* set = ShownSet()) {
        const CDataDynamicOffer& offer = set->Offers.front();
        const std::string titleText =
            !offer.LocalizedTitle.empty() ? offer.LocalizedTitle : ShopUi::Translate(offer.LangKey);
        for (const Ref<Text>& text : title)
            text->SetText(titleText);
        subtitle->SetText(offer.LocalizedSubtitle);
        PaintOfferColor(coloredBackground1, offer.Color1);
        PaintOfferColor(coloredBackground2, offer.Color2);
        SetBackground(offer);
    }
    CSpecialPackBase::SetAppearance(newOffers);
}

void CSpecialDispatchersPack::SetBackground(const CDataDynamicOffer& offer) {
    StopWaitingForBackground();
    spriteBackground->SetColor(Color::clear);
    const CPersistentSpriteCache* cache =
        CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->PersistentSpriteCache();
    if (offer.ImageUrl.empty() || !cache || cache->IsUrlBad(offer.ImageUrl))
        return;
    const std::optional<std::string> name = CPersistentSpriteCache::NameOf(offer.ImageUrl);
    if (!name)
        return;
    if (const std::shared_ptr<const CSprite> picture = cache->GetSprite(*name)) {
        spriteBackground->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(picture->pixels)));
        spriteBackground->SetColor(Color::white);
        return;
    }
    // The picture is still on its way: shown as soon as the cache has it.
    waitingForBackgroundSprite = true;
    CBaseGame::Instance()->PersistentSpriteCache().OnSpriteLoaded.AddListener(
        this, [this](const std::shared_ptr<const CSprite>&) {
            StopWaitingForBackground();
            if (const CDataDynamicOfferSet* set = ShownSet())
                SetBackground(set->Offers.front());
        });
}

void CSpecialDispatchersPack::StopWaitingForBackground() {
    if (!std::exchange(waitingForBackgroundSprite, false))
        return;
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->PersistentSpriteCache().OnSpriteLoaded.RemoveListenersOf(*this);
}

void CSpecialDispatchersPack::MenuCloseEnd() {
    StopWaitingForBackground();
    CSpecialPackBase::MenuCloseEnd();
}

void CSpecialDispatchersPack::OnDestroy() {
    StopWaitingForBackground();
    CSpecialPackBase::OnDestroy();
}

}  // namespace Brinmoor
