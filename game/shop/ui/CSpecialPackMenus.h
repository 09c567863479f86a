/// The two pack menus of the server's pop-up offers. The starter pack (global menu `StarterPack`) is the base with its
/// confetti; the dispatchers' pack (global menu `SpecialDispatchersPack`) adds the offer's title, its two colours and
/// the picture that the offer names, once the picture cache holds it.
#pragma once

#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/shop/ui/CDynamicOfferLooks.h"
#include "game/shop/ui/CSpecialPackBase.h"
#include "serverdata/config/ids/Products.h"

namespace Platform {
class Graphic;
class UiParticles;
}  // namespace Platform

namespace Brinmoor {

class CStarterPack final : public CSpecialPackBase, public CMenuUnderlay::IUnderlayMenu {
public:
    int GetMenuId() const override { return int(EGlobalMenuId::StarterPack); }
    void OnClose() override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;

protected:
    void MenuOpenStart() override;

private:
    Platform::Ref<Platform::UiParticles> particles;
    COMPONENT(CStarterPack, CSpecialPackBase, particles)
};

class CSpecialDispatchersPack final : public CSpecialPackBase, public CMenuUnderlay::IUnderlayMenu {
public:
    int GetMenuId() const override { return int(EGlobalMenuId::SpecialDispatchersPack); }

protected:
    void OnDestroy() override;
    void MenuCloseEnd() override;
    void SetAppearance(int newOffers) override;

private:
    void SetBackground(const CDataDynamicOffer& offer);

    std::vector<Platform::Ref<Platform::Text>> title;
    Platform::Ref<Platform::Text> subtitle;
    std::vector<Platform::Ref<Platform::Graphic>> coloredBackground1;
    std::vector<Platform::Ref<Platform::Graphic>> coloredBackground2;
    Platform::Ref<Platform::Image> spriteBackground;
    COMPONENT(CSpecialDispatchersPack, CSpecialPackBase, title, subtitle, coloredBackground1, coloredBackground2,
              spriteBackground)

    COfferBackground background;
};

/// The pack menu that sells the store product (the starter pack's or the dispatchers' pack's; any other product has
/// none and opens nothing), on the pack offer of that kind that is on sale. While the store cannot sell the product, a
/// tooltip says that it is not ready.
struct SOpenSpecialPackMenu : SMenuOperation<CMenuManagerGlobal, void(ServerData::EProductId)> {};
}  // namespace Brinmoor
