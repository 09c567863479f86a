/*
 * Opens the pop-up menu that sells a store product and fills in what the two pack menus add to
 * their shared base. A request arrives as a product, is turned into a menu id, and goes on only if
 * the store can name a price and an offer of the matching kind is on sale. The opened menu then
 * receives that offer's guid through Set. From there each menu wraps the base's steps: one starts
 * and stops its particles around them, the other paints the offer's texts, colours and picture
 * before the base's own look.
 */
#include "game/shop/ui/CSpecialPackMenus.h"

#include "game/core/model/CPersistentSpriteCache.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/services/model/CAnalytics.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/ui/CDynamicPopUpOfferReward.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/CSpecialPacksTrigger.h"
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
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/protocol/messages/Purchases.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CStarterPack)
DEFINE_COMPONENT(CSpecialDispatchersPack)

namespace {

/// The first pack of the menu's kind that is on sale.
std::optional<std::string> PackOnSale(const CPlayerDataStoreManager& store, ServerData::EDynamicOfferType kind) {
    // Only the first offer of a set is looked at, for its kind and for whether it is on sale. The
    // empty test has to come first, as front() on an empty list is undefined.
    for (const CDataDynamicOfferSet& set : store.DynamicOffers())
        if (!set.Offers.empty() && set.Offers.front().OfferType == kind &&
            store.IsDynamicPopUpOfferAvailable(set.Offers.front().OfferGuid))
            return set.Offers.front().OfferGuid;
    return std::nullopt;
}

template <class TPack>
void OpenPackOnSale(CMenuManagerGlobal& menus, int id, ServerData::EDynamicOfferType kind) {
    const CPlayerDataStoreManager* store =
        menus.DiContainer() ? menus.DiContainer()->Find<CPlayerDataStoreManager>() : nullptr;
    const std::optional<std::string> guid = store ? PackOnSale(*store, kind) : std::nullopt;
    if (!guid)
        return;
    // The callback owns a copy of the guid, so it does not lean on the locals of this function
    // when the menu is handed to it.
    menus.OpenMenu<TPack>(id, Unowned([shown = *guid](TPack* menu) {
                              if (menu)
                                  menu->Set(shown);
                          }),
                          nullptr, true);
}

void OpenSpecialPackMenu(CMenuManagerGlobal& menus, ServerData::EProductId product) {
    const int id = CSpecialPacksTrigger::ProductToMenu(product);
    // Zero is ProductToMenu's answer for a product without a pack menu; such a request ends
    // silently, without the tooltip below.
    if (id == 0)
        return;
    const ServerData::CInAppPricer* pricer =
        menus.DiContainer() ? menus.DiContainer()->Find<ServerData::CInAppPricer>() : nullptr;
    std::string price;
    // A product that no table holds is one that the store cannot sell, as much as one it has no price for.
    const bool sold = ServerData::CConfigStatic::StoreSortiment().Products.Find(product) != nullptr;
    // The order of the tests matters: IsNull guards each use of Instance(), and pricer is known to
    // be set before it is dereferenced. The price text itself is not used here, only whether it
    // could be made.
    if (!sold || CBaseGame::IsNull() || !pricer || !CBaseGame::Instance()->Purchasing().IsInitialized() ||
        !CShopMenuItemBase::TryGetStoreProductPriceString(product, *pricer, CBaseGame::Instance()->Purchasing(),
                                                          price)) {
        CShopMenuItemBase::ShowFailedTooltip();
        return;
    }
    // ProductToMenu yields just two ids besides 0, so the else branch can only mean the
    // dispatchers' pack. A third product mapped there needs its own branch here.
    if (id == int(EGlobalMenuId::StarterPack))
        OpenPackOnSale<CStarterPack>(menus, id, ServerData::EDynamicOfferType::StarterPack1);
    else
        OpenPackOnSale<CSpecialDispatchersPack>(menus, id, ServerData::EDynamicOfferType::DispatcherPack);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenSpecialPackMenu, OpenSpecialPackMenu)

// --- the starter pack

void CStarterPack::MenuOpenStart() {
    // OnClose leaves the particles' object inactive, so it is switched on again before they play.
    particles->Owner().SetActive(true);
    particles->Play();
    CSpecialPackBase::MenuOpenStart();
}

void CStarterPack::ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) {
    CAnalytics::BuyFirstStarterPack();
    CSpecialPackBase::ValidatePurchaseResponseCallback(response);
}

void CStarterPack::OnClose() {
    // While the menu is flying out, a close request is dropped whole: the particles keep running
    // and the base's close is not reached.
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
        // A title sent with the offer wins over the language key. With LocalizedTitle "Rush" the
        // menu shows "Rush" and LangKey is not looked up.
        const std::string titleText =
            !offer.LocalizedTitle.empty() ? offer.LocalizedTitle : TextOrEmpty(offer.LangKey, {});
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
    // The lambda looks up the shown offer afresh at each call and answers null when there is none,
    // instead of holding on to a reference that a change of the offers could leave dangling.
    background.Show(*spriteBackground, offer, [this]() -> const CDataDynamicOffer* {
        const CDataDynamicOfferSet* set = ShownSet();
        return set && !set->Offers.empty() ? &set->Offers.front() : nullptr;
    });
}

void CSpecialDispatchersPack::MenuCloseEnd() {
    background.Stop();
    CSpecialPackBase::MenuCloseEnd();
}

void CSpecialDispatchersPack::OnDestroy() {
    // Stopped here as well as in MenuCloseEnd, because the lambda given to the background holds
    // this menu's pointer and must not outlive it.
    background.Stop();
    CSpecialPackBase::OnDestroy();
}

}  // namespace Brinmoor
