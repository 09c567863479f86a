/// The two screw crates of the shop's vehicles tab. The free screw box runs the cycle that the store keeps: a free
/// crate, then a crate for an advert, then three hours of cooldown by the server's clock. Its claim opens the crate
/// opening with the free crate followed at once by the advert's. The big screw box is an advanced screw crate for hard
/// currency. Both open at level 5 and share the padlock's seen flag.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/base/EGameMode.h"
#include "game/shop/ui/CShopMenuCrateBase.h"
#include "serverdata/protocol/dto/Rewards.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CAdsManagerFacade;
class CPlayerDataAdsManager;
class CUiCountdown;
class CUiMarker;
class CUiPriceDisplay;
class ISceneLoader;

class CShopMenuScrewBox final : public CShopMenuCrateBase {
public:
    static constexpr int unlockLevel = 5;

    void Construct(CPlayerDataAdsManager& adsDataManager, const ServerData::ITimeProvider& clock,
                   CAdsManagerFacade* adsManager, ISceneLoader* sceneLoader);
    void Init() override;
    void SetActive(bool state) override;
    void Dispose() override;

    /// The advert box's turn after the free one, or the advert box alone.
    void Claim(bool forAd);
    bool IsBigBoxVariant() const;
    bool IsLocked() const;
    int MarkerValue() const;
    /// The advert box can be claimed: an advert of the crate opening is left.
    bool IsAdUsable() const;
    void SetAppearance();

private:
    void OnFadeInDelayStart() override;
    void OnFadeInDelayEnd() override;
    void OnButton();
    void ClaimForAd();
    void ClaimFree();
    void RequestAdvertCrate(bool big, ServerData::ERegion region);
    void SetMarker();
    void SetIdle(bool state);
    bool IsGrey(ServerData::EScrewBoxState state) const;
    void OnLoadingDone(EGameMode mode);

    Platform::Ref<Platform::Button> btn;
    Platform::Ref<Platform::CanvasGroup> freeCG;
    Platform::Ref<Platform::CanvasGroup> adCG;
    Platform::Ref<Platform::CanvasGroup> countdownCG;
    Platform::Ref<Platform::Text> freeText;
    Platform::Ref<Platform::Text> forAdText;
    Platform::Ref<Platform::Text> getFreeText;
    Platform::Ref<CUiCountdown> countdown;
    Platform::OptionalRef<Platform::Node> markerHolder;
    Platform::Ref<Platform::CanvasGroup> lockedCG;
    Platform::OptionalRef<CUiLockAnim> lockAnim;
    Platform::OptionalRef<Platform::Text> lockedText;
    Platform::Ref<Platform::Image> btnImage;
    Platform::Ref<Platform::Text> title;
    COMPONENT(CShopMenuScrewBox, CShopMenuCrateBase, btn, freeCG, adCG, countdownCG, freeText, forAdText, getFreeText,
              countdown, markerHolder, lockedCG, lockAnim, lockedText, btnImage, title)

    CPlayerDataAdsManager* adsData = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CAdsManagerFacade* ads = nullptr;
    ISceneLoader* scenes = nullptr;
    CUiMarker* marker = nullptr;
    Platform::Tween btnTween;
    OrvelEngine::CListening listening;
    bool refreshScheduled = false;
    bool markerHidden = false;
};

class CShopMenuScrewBoxBig final : public CShopMenuCrateBase {
public:
    static constexpr int unlockLevel = 5;

    void Init() override;
    void SetActive(bool state) override;
    void Dispose() override;
    bool IsLocked() const;

private:
    void SetAppearance();
    void OnMoneyButton();

    Platform::Ref<Platform::Button> moneyButton;
    Platform::Ref<Platform::CanvasGroup> lockedCG;
    Platform::OptionalRef<Platform::Text> lockedText;
    Platform::OptionalRef<CUiLockAnim> lockAnim;
    Platform::Ref<CUiPriceDisplay> moneyPrice;
    COMPONENT(CShopMenuScrewBoxBig, CShopMenuCrateBase, moneyButton, lockedCG, lockedText, lockAnim, moneyPrice)

    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
