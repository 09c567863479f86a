/// The two pack menus of the server's pop-up offers. The starter pack (global menu `StarterPack`) is the base with its
/// confetti; the dispatchers' pack (global menu `SpecialDispatchersPack`) adds the offer's title, its two colours and
/// the picture that the offer names, once the picture cache holds it.
#pragma once

#include "game/shop/ui/CSpecialPackBase.h"

namespace Platform {
class Graphic;
class UiParticles;
}  // namespace Platform

namespace Brinmoor {

class CStarterPack final : public CSpecialPackBase {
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

class CSpecialDispatchersPack final : public CSpecialPackBase {
public:
    int GetMenuId() const override { return int(EGlobalMenuId::SpecialDispatchersPack); }
    bool IsWaitingForBackground() const { return waitingForBackgroundSprite; }

protected:
    void OnDestroy() override;
    void MenuCloseEnd() override;
    void SetAppearance(int newOffers) override;

private:
    void SetBackground(const CDataDynamicOffer& offer);
    void StopWaitingForBackground();

    std::vector<Platform::Ref<Platform::Text>> title;
    Platform::Ref<Platform::Text> subtitle;
    std::vector<Platform::Ref<Platform::Graphic>> coloredBackground1;
    std::vector<Platform::Ref<Platform::Graphic>> coloredBackground2;
    Platform::Ref<Platform::Image> spriteBackground;
    COMPONENT(CSpecialDispatchersPack, CSpecialPackBase, title, subtitle, coloredBackground1, coloredBackground2,
              spriteBackground)

    bool waitingForBackgroundSprite = false;
};

}  // namespace Brinmoor
