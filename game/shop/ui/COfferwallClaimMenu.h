/// The claim of one reward that the player earned on the offerwall: its gold, with the multiplier of a bonus window
/// when there was one. The offerwall's manager opens it once for each reward in its queue, one after the other.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/shop/model/CPlayerDataOfferwall.h"

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataCurrencyManager;

class COfferwallClaimMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataOfferwallManager& offerwall, CPlayerDataCurrencyManager& currencyManager);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::OfferwallClaim); }
    /// A claim must be collected: the back key leaves it open.
    bool CanBeClosedByEscape() const override { return false; }

    /// Shows the head of the offerwall's queue.
    void Set();
    void OnClaim();

protected:
    void MenuOpenStart() override;

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Button> claimButton;
    Platform::Ref<Platform::Text> amount;
    Platform::Ref<Platform::Text> multiplier;
    Platform::Ref<Platform::RectTransform> particleStart;
    COMPONENT(COfferwallClaimMenu, CMenuQuentaBase, claimButton, amount, multiplier, particleStart)

    Platform::CanvasGroup* multiplierCG = nullptr;
    CPlayerDataOfferwallManager* offerwallManager = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataOfferwall::COfferwallReward reward;
};

}  // namespace Brinmoor
