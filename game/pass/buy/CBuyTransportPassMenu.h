/// The purchase of a pass's premium track (city menu 9 for the transport pass): two store products side by side,
/// premium and premium with bonus tokens, the headline premium reward, and the strip that sums up every premium reward.
/// The live event's purchase reuses it with its own pass.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/pass/model/ITransportPassRewardsAdapter.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace ServerData {
class CInAppPricer;
}

namespace Brinmoor {

class CBaseGame;
class CMainMenu;
class CBuyTransportPassRewards;
class CGameModeManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataTransportPassManager;
class CPlayerDataVehiclesManager;

/// The headline premium reward: the first premium tier shown in the carousel, else the last premium tier.
ServerData::ERewardId BuyPassMainReward(const std::vector<CTransportPassItem>& premium);

/// The headline reward's look by its kind: a vehicle with its capacity, rarity and region, a building, a currency,
/// or a box with its rarity. Its eye shows the reward in full.
class CBuyTransportPassMainReward final : public Platform::Component {
public:
    void Construct(CGameModeManager& modes, CPlayerDataProgressManager& progressManager,
                   CPlayerDataVehiclesManager& vehiclesManager) {
        gameModes = &modes;
        progress = &progressManager;
        vehicles = &vehiclesManager;
    }
    void Init();
    void Set(ServerData::ERewardId reward);
    void Dispose();

private:
    enum class ELook { None, Vehicle, Crate, Building, Currency };

    void OnDestroy() override { Dispose(); }
    void Show(ELook look);
    void OnEye();

    Platform::Ref<Platform::Image> vehicleIcon;
    Platform::Ref<Platform::Image> crateIcon;
    Platform::Ref<Platform::Image> buildingIcon;
    Platform::Ref<Platform::Image> currencyIcon;
    Platform::Ref<Platform::Text> title;
    Platform::OptionalRef<Platform::Text> capacity;
    Platform::OptionalRef<Platform::Text> regionNumber;
    Platform::OptionalRef<Platform::CanvasGroup> rarityCG;
    Platform::OptionalRef<Platform::Text> rarityText;
    Platform::OptionalRef<Platform::Image> rarityIcon;
    Platform::Ref<Platform::CanvasGroup> vehicleCG;
    Platform::Ref<Platform::CanvasGroup> crateCG;
    Platform::Ref<Platform::CanvasGroup> buildingCG;
    Platform::Ref<Platform::CanvasGroup> currencyCG;
    Platform::OptionalRef<Platform::Button> eyeButton;
    COMPONENT(CBuyTransportPassMainReward, Platform::Component, vehicleIcon, crateIcon, buildingIcon, currencyIcon,
              title, capacity, regionNumber, rarityCG, rarityText, rarityIcon, vehicleCG, crateCG, buildingCG,
              currencyCG, eyeButton)

    CGameModeManager* gameModes = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    ServerData::ERewardId rewardId = ServerData::ERewardId::None;
    ServerData::EVehicleId vehicleId{};
    ServerData::ECityBuildingId buildingId = ServerData::ECityBuildingId::None;
};

class CBuyTransportPassMenu : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataTransportPassManager& pass, CPlayerDataCurrencyManager& currencyManager,
                   const ServerData::CInAppPricer& pricer, CBaseGame& baseGame,
                   CPlayerDataProgressManager& progressManager, CMainMenu& hud);

    int GetMenuId() const override { return int(ECityMenuId::TransportPassBuyPremium); }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void Dispose();

    virtual void SetButtons(bool active);
    virtual void OnBuy();
    virtual void OnBuyBonus();

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

    /// The buy buttons' pulses.
    void SetPulses(bool state);

    ITransportPassRewardsAdapter* adapter = nullptr;

private:
    void Buy(ServerData::EProductId product, bool bonus);
    void OnBought(ServerData::EProductId product, bool bonus);

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::Button> buyBonusButton;
    Platform::Ref<Platform::Text> buyPrice;
    Platform::Ref<Platform::Text> buyBonusPrice;
    Platform::OptionalRef<OrvelEngine::CTweener> buyTween;
    Platform::OptionalRef<OrvelEngine::CTweener> buyBonusTween;
    Platform::Ref<Platform::Text> bonusTokens;
    Platform::OptionalRef<CBuyTransportPassMainReward> mainReward;
    Platform::OptionalRef<Platform::Text> valueSticker;
    Platform::Ref<CBuyTransportPassRewards> rewards;
    COMPONENT(CBuyTransportPassMenu, CMenuQuentaBase, closeButton, buyButton, buyBonusButton, buyPrice, buyBonusPrice,
              buyTween, buyBonusTween, bonusTokens, mainReward, valueSticker, rewards)

    CPlayerDataCurrencyManager* currencies = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    CBaseGame* game = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CMainMenu* mainMenu = nullptr;
    int tierAtPurchase = 0;
    bool initialized = false;
};

}  // namespace Brinmoor
