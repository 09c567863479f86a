/// The panel past a pass track's last tier: the next extra reward, what one extra tier costs in tokens, how many extra
/// rewards are left, its claim once an extra tier is full, and the skip that buys the rest of the current one. It
/// reads the pass through the adapter, so both passes use it.
#pragma once

#include "game/pass/model/ITransportPassRewardsAdapter.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Rewards.h"

#include <functional>
#include <span>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;

/// Where the panel stands: the extra reward that is next, how many are left, and what of the current tier is filled.
struct SExtraRewardsState {
    /// Within the list, the last one once all are claimed; `None` for an empty list.
    ServerData::ERewardId reward = ServerData::ERewardId::None;
    int left = 0;
    bool completed = false;
    bool claimable = false;
    /// Extra tiers filled and not claimed.
    int filled = 0;
    bool skippable = false;
};
/// What the panel reads of a pass.
struct SExtraRewardsTrack {
    std::span<const ServerData::ERewardId> rewards;
    int tiers = 0;
    int normalStep = 0;
    int extraStep = 0;
    int extraCount = 0;
    int claimed = 0;
    /// The last normal tier is reached.
    bool reachedEnd = false;
};
/// With `tokens` of the pass's currency. The list is read within its length, however many extra tiers the pass counts.
SExtraRewardsState ExtraRewardsState(const SExtraRewardsTrack& track, int tokens);
SExtraRewardsState ExtraRewardsState(const ITransportPassRewardsAdapter& pass, int tokens);

/// The extra reward's picture: a currency with its amount, a vehicle or a crate.
class CTransportPassExtraRewardVisual final : public Platform::Component {
public:
    void Construct(CPlayerDataProgressManager& progressManager) { progress = &progressManager; }
    void Set(ServerData::ERewardId reward);

private:
    Platform::Ref<Platform::Text> rewardAmount;
    // Each kind of picture comes as a pair: the reward itself and a big soft copy behind it, shown and hidden together.
    Platform::Ref<Platform::Image> currencyRewardIcon;
    Platform::OptionalRef<Platform::Image> currencyRewardBigIcon;
    Platform::Ref<Platform::Image> vehicleIcon;
    Platform::OptionalRef<Platform::Image> vehicleBigIcon;
    Platform::Ref<Platform::Image> crateIcon;
    Platform::OptionalRef<Platform::Image> crateBigIcon;
    COMPONENT(CTransportPassExtraRewardVisual, Platform::Component, rewardAmount, currencyRewardIcon,
              currencyRewardBigIcon, vehicleIcon, vehicleBigIcon, crateIcon, crateBigIcon)

    CPlayerDataProgressManager* progress = nullptr;
};

class CTransportPassExtraRewards : public Platform::Component {
public:
    void Construct(CPlayerDataCurrencyManager& currencyManager, CPlayerDataProgressManager& progressManager,
                   CGameModeManager& modes, CMenuManagerGlobal& globalMenus) {
        currencies = &currencyManager;
        progress = &progressManager;
        gameModes = &modes;
        menus = &globalMenus;
    }
    void Init(ITransportPassRewardsAdapter& adapter, std::function<void(Platform::RectTransform&)> skipAction);
    void Set();
    void Refresh() { Set(); }
    void SetActive(bool state);
    virtual void Dispose();

protected:
    virtual void OnSkipTier();
    void OnDestroy() override { Dispose(); }

private:
    void OnClick();
    void Claim(ServerData::ERegion region);
    void OnSkipTierButton();
    void UpdateTween();

    Platform::Ref<Platform::Button> claimButton;
    Platform::Ref<Platform::CanvasGroup> completedCG;
    Platform::Ref<Platform::Text> requiredTokens;
    Platform::Ref<Platform::Text> rewardsLeft;
    Platform::Ref<Platform::Button> skipTierButton;
    Platform::Ref<Platform::Text> skipTierPrice;
    Platform::Ref<Platform::CanvasGroup> normalCG;
    Platform::Ref<Platform::CanvasGroup> emptyCG;
    Platform::Ref<CTransportPassExtraRewardVisual> rewardVisual;
    COMPONENT(CTransportPassExtraRewards, Platform::Component, claimButton, completedCG, requiredTokens, rewardsLeft,
              skipTierButton, skipTierPrice, normalCG, emptyCG, rewardVisual)

    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CGameModeManager* gameModes = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    ITransportPassRewardsAdapter* rewardsDataAdapter = nullptr;
    std::function<void(Platform::RectTransform&)> skipTierAction;
    Platform::CanvasGroup* claimButtonCG = nullptr;
    Platform::Text* claimButtonText = nullptr;
    OrvelEngine::CTweener* claimButtonTween = nullptr;
    Platform::CanvasGroup* skipTierCG = nullptr;
    ServerData::ERewardId rewardId = ServerData::ERewardId::None;
    bool claimable = false;
    bool active = false;
    bool locked = false;
    bool inited = false;
};

}  // namespace Brinmoor
