/// A vehicle box of the shop's vehicles tab: the vehicle box, the advanced vehicle box, the special-item box or the
/// premium vehicle box, told apart by its hard-currency product. The whole card is its button: with keys enough it
/// opens the crate for keys, with hard currency as the fallback should the keys be gone by the confirmation,
/// otherwise for hard currency. The card shows from one level, opens at another and shows which way it will be paid.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CListening.h"
#include "game/shop/ui/CShopMenuCrateBase.h"
#include "serverdata/config/values/Amounts.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Brinmoor {

class CBaseGame;
class CPityGatchaDisplay;
class CUiMarker;
class CUiPriceDisplay;

class CShopMenuVehicleBox final : public CShopMenuCrateBase {
public:
    /// What sets one box apart from the others, by its hard-currency product.
    struct SBoxLevels {
        int showLevel = 0;
        int unlockLevel = 0;
        ServerData::ECustomPlayerData seenFlag = ServerData::ECustomPlayerData::None;
    };
    static SBoxLevels LevelsOf(ServerData::EProductId productIdHard);
    /// The hard-currency product that stands in for a keys product, `None` for another.
    static ServerData::EProductId HardProductFor(ServerData::EProductId productIdKeys);

    void Construct(CBaseGame* baseGame) { game = baseGame; }
    void Init() override;
    void SetActive(bool state) override;
    void Dispose() override;

    /// The tab pulses it, with its hint arrow, when it shows and is open.
    bool PulseIfShown();
    bool IsVisible() const { return isVisible; }
    bool IsLocked() const;
    bool CanPayWithKeys() const;
    Platform::RectTransform& KeysButtonTransform();
    int KeysMarkerValue() const;

    const CPityGatchaDisplay* PityGatchaDisplay() const { return pityGatchaDisplay.Get(); }

    /// Raised as a purchase starts.
    OrvelEngine::CEvent<> OnBuy;

private:
    void OnFadeInDelayStart() override;
    void OnFadeInDelayEnd() override;
    void SetAppearance();
    void OnCurrencyChanged();
    void EvaluateVisibility();
    void EvaluateLock();
    void SetKeysMarker();
    void OnBigButton();
    void Buy(ServerData::EProductId productId);
    ServerData::SCurrency PriceOf(ServerData::EProductId productId) const;

    Platform::Ref<Platform::Button> bigButton;
    Platform::Ref<Platform::Image> moneyButton;
    Platform::OptionalRef<Platform::Image> keysButton;
    ServerData::EProductId productIdHard = ServerData::EProductId::None;
    ServerData::EProductId productIdKeys = ServerData::EProductId::None;
    Platform::OptionalRef<Platform::Node> keysMarkerHolder;
    Platform::OptionalRef<Platform::CanvasGroup> alternativePriceCG;
    Platform::OptionalRef<Platform::Text> alternativePrice;
    Platform::Ref<Platform::CanvasGroup> lockedCG;
    Platform::OptionalRef<Platform::Text> lockedText;
    Platform::OptionalRef<CUiLockAnim> lockAnim;
    Platform::Ref<Platform::CanvasGroup> moneyButtonCG;
    Platform::OptionalRef<Platform::CanvasGroup> keysButtonCG;
    Platform::Ref<CUiPriceDisplay> moneyPrice;
    Platform::OptionalRef<CUiPriceDisplay> keysPrice;
    /// How many openings are left before the box must give a legendary; only on the boxes that can.
    Platform::OptionalRef<CPityGatchaDisplay> pityGatchaDisplay;
    COMPONENT(CShopMenuVehicleBox, CShopMenuCrateBase, bigButton, moneyButton, keysButton, productIdHard, productIdKeys,
              keysMarkerHolder, alternativePriceCG, alternativePrice, pityGatchaDisplay, lockedCG, lockedText, lockAnim,
              moneyButtonCG, keysButtonCG, moneyPrice, keysPrice)

    CBaseGame* game = nullptr;
    CUiMarker* keysMarker = nullptr;
    OrvelEngine::CListening listening;
    bool isVisible = false;
    bool markerHidden = false;
};

}  // namespace Brinmoor
