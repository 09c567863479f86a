/// The purchase of the live event pass's premium track (global menu 57): the transport pass's purchase bound to the
/// live event's pass. Until the event unlocks, both buy buttons stand grey and still and a tap only says why; at the
/// unlock second they light up and pulse while the menu is open. The info button explains the boosted rarity.
#pragma once

#include "game/pass/buy/CBuyTransportPassMenu.h"

#include <vector>

namespace OrvelEngine {
class CMultiImageBase;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CHintButton;
class CMenuManagerGlobal;
class CPlayerDataLiveEventsManager;

class CBuyLiveEventMenu final : public CBuyTransportPassMenu {
public:
    void Construct(CPlayerDataLiveEventsManager& events, CMenuManagerGlobal& globalMenus,
                   const ServerData::ITimeProvider& clock);

    int GetMenuId() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;

    void SetButtons(bool active) override;
    void OnBuy() override;
    void OnBuyBonus() override;
    /// The live event's menu calls it at the unlock second.
    void OnCountdownRefresh();
    bool IsUnlocked() const;
    void OnInfoButtonClick();

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;

private:
    Platform::OptionalRef<CHintButton> infoButton;
    std::vector<Platform::Ref<OrvelEngine::CMultiImageBase>> buttonMultiImages;
    COMPONENT(CBuyLiveEventMenu, CBuyTransportPassMenu, infoButton, buttonMultiImages)

    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
};

}  // namespace Brinmoor
