/// The base of the crates that the shop's vehicles tab sells. A crate is not bought on its card: the card opens the
/// crate-opening mode with what the crate costs and the code that buys it, and that mode buys it once the player
/// confirms. The base gives every crate its picture, its fade-in as the tab opens, the hint arrow at its button, the
/// padlock that springs open the first time the crate is seen unlocked, and the purchase itself.
#pragma once

#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/CustomPlayerData.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"

#include <memory>
#include <string>

namespace Platform {
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CGameModeDataCrateOpening;
class CGameModeManager;
class CHintArrowController;
class CMainMenu;
class CPlayerDataCurrencyManager;
class CPlayerDataCustomFlagsManager;
class CPlayerDataProgressManager;
class CPlayerDataStoreManager;
class CPulseController;
class CUiLockAnim;

class CShopMenuCrateBase : public CShopMenuItemBase {
public:
    void Construct(CPlayerDataStoreManager& storeManager, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataProgressManager& progressManager, CPlayerDataCustomFlagsManager& customFlagsManager,
                   CGameModeManager* gameModeManager, CMainMenu* hud, CPulseController* pulseController,
                   CHintArrowController* hintArrowController);

    /// Once, as the tab is made.
    virtual void Init();
    /// The tab shows or goes.
    virtual void SetActive(bool state);
    /// The `index`th crate of the tab falls into place a little after the one before it.
    virtual void AnimateFadeIn(int index);
    /// Where the crate rests in the row, its anchored position.
    void SetPlace(Platform::Vec2 position);
    virtual void Dispose();

    /// Buys `product` for `region`, as the crate-opening mode asks once the player has confirmed.
    void RequestServerProduct(ServerData::EProductId product, ServerData::ERegion region, bool forAd);
    /// The crate of `reward`; `None` for the region shows no region's badge.
    void SetCrateVisual(ServerData::ERewardId reward, ServerData::ERegion region);
    /// Points the player at the crate's button.
    void ShowHintArrow();
    Platform::RectTransform& GetBuyButtonRectTransform(ServerData::EProductId productId) override;

    bool IsActive() const { return active; }
    bool IsFadingIn() const { return fadeInTween.IsActive(); }

protected:
    virtual void OnFadeInDelayStart() {}
    virtual void OnFadeInDelayEnd() {}

    /// Opens the crate-opening mode with `data`.
    void LoadCrateOpening(std::shared_ptr<CGameModeDataCrateOpening> data);
    /// The lock of a crate that opens at `unlockLevel`: the padlock shows exactly while the crate is locked, and the
    /// first time that it shows the crate unlocked with `seenFlag` still unset, it springs open and the flag is set.
    void SetLock(bool locked, int unlockLevel, ServerData::ECustomPlayerData seenFlag, Platform::CanvasGroup& lockedCG,
                 Platform::Text* lockedText, CUiLockAnim* lockAnim);
    /// The tooltip of a tap on a crate that is still locked, and the level display's pulse.
    void ShowLockedTooltip(int unlockLevel);
    ServerData::ERegion HighestUnlockedRegion() const;

    Platform::Ref<CCrateRewardVisual> crateVisual;
    Platform::OptionalRef<Platform::RectTransform> buyButtonRectTransform;
    COMPONENT(CShopMenuCrateBase, CShopMenuItemBase, crateVisual, buyButtonRectTransform)

protected:
    CPlayerDataStoreManager* store = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCustomFlagsManager* customFlags = nullptr;
    CGameModeManager* gameModes = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPulseController* pulse = nullptr;
    CHintArrowController* hintArrows = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    bool active = false;

private:
    Platform::Tween fadeInTween;
    Platform::Sequence unlockTween;
    std::string shownLockText;
    Platform::Vec2 place;
};

}  // namespace Brinmoor
