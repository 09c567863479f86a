/// The screen that presents a revealed reward and claims it: the vehicle's, the screws', the compensation's and the
/// special item's showcases derive from it. Its claim button asks the crate-opening manager to claim; its back button,
/// shown for an opening that only shows or that lets the player turn a vehicle down, leaves the mode. From a press
/// until the menu closes, or the claim fails, it takes no further press.
#pragma once

#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/crates/ui/CCrateOpeningBuyCanvas.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/ids/Vehicles.h"

#include <memory>

namespace Platform {
class RectTransform;
}

namespace ServerData {
class CInAppPricer;
}

namespace Brinmoor {

class CBaseGame;
class CConfigRarity;
class CCrateOpeningManager;
class CGameModeDataCrateOpening;
class CPlayerDataProgressManager;
class CPlayerDataStoreManager;
class CPlayerDataWeekendMiniEventManager;

class CMenuShowcaseBase : public CMenuQuentaBase {
public:
    /// Without the store or the pricer the real-money price stays as the template has it.
    void Construct(CCrateOpeningManager& manager, CPlayerDataProgressManager& progress, CPlayerDataStoreManager* store,
                   ServerData::CInAppPricer* pricer, CPlayerDataWeekendMiniEventManager* weekendEvent, CBaseGame* game);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// On every open or re-open, with the visit's data; the menu is responsive again.
    virtual void InitData(std::shared_ptr<CGameModeDataCrateOpening> data);
    virtual void OnInfoButtonClick() {}

    void OnClaimButtonClick();
    void OnBackButtonClick();
    /// The back key: claims when there is no back button, else goes back; nothing while a press is under way.
    bool CanBeClosedByEscape() const override;

    Platform::RectTransform* BackButton() const;
    static const CConfigRarity* GetRarityConfig(ServerData::ERarity rarity);
    bool IsProcessing() const { return isProcessing; }
    bool IsBackShown() const;
    bool IsClaimShown() const { return claimCanvas->IsRootShown(); }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

    Platform::Ref<Platform::Button> claimButton;
    Platform::OptionalRef<Platform::Button> backButton;
    Platform::Ref<CCrateOpeningBuyCanvas> claimCanvas;
    Platform::OptionalRef<Platform::CanvasGroup> backCanvas;
    OrvelEngine::CUiText moneyText;
    OrvelEngine::CUiText rarityText;
    Platform::OptionalRef<CUiRarityIconWithBg> rarity;
    Platform::OptionalRef<OrvelEngine::CTweener> claimTween;
    Platform::OptionalRef<CHintButton> buttonInfo;

    CCrateOpeningManager* crateOpeningManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataStoreManager* storeManager = nullptr;
    ServerData::CInAppPricer* inAppPricer = nullptr;
    CPlayerDataWeekendMiniEventManager* weekendMiniEvent = nullptr;
    CBaseGame* baseGame = nullptr;
    std::shared_ptr<CGameModeDataCrateOpening> requestData;
    bool isProcessing = false;

private:
    void UpdatePrice(const CGameModeDataCrateOpening& data);

    COMPONENT(CMenuShowcaseBase, CMenuQuentaBase, claimButton, backButton, claimCanvas, backCanvas, moneyText,
              rarityText, rarity, claimTween, buttonInfo)
};

}  // namespace Brinmoor
