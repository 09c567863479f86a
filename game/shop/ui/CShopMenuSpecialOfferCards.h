/// The cards of the best-offer tab that sell one product each: a premium vehicle drawn with art from the offers'
/// bundle, with a preview in the crate-opening showcase from which it can be bought too; the day's screw offer; the
/// expand pack of dollars and materials.
/// Amounts that depend on the region are those of the player's highest unlocked region, as the server grants them.
#pragma once

#include "engine/base/CListening.h"
#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Vehicles.h"

#include <vector>

namespace Platform {
class Animated;
class Image;
class Node;
class RectTransform;
}  // namespace Platform

namespace ServerData {
struct CProductStore;
}

namespace OrvelEngine {
class CBundleManagerBase;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CSpecialOfferRewardVisual;
class CUiRarityIconWithBg;
struct COverrideProduct;

/// A premium vehicle for real money, with its extra currencies where the server's override adds some.
class CShopMenuSpecialOfferVehicle final : public CShopMenuSpecialOfferForMoneyItem {
public:
    void Construct(CPlayerDataQueuedRewardsManager& queuedRewardsManager, CGameModeManager& gameModeManager,
                   CPlayerDataProgressManager& playerDataProgressManager,
                   CPlayerDataCurrencyManager& playerDataCurrencyManager, CMenuManagerGlobal& menuManager,
                   OrvelEngine::CBundleManagerBase* bundleManager);

    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool SetVisible(bool animate, bool withDelay) override;
    bool ShouldBeVisible() const override;
    bool IsHidden() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    void Set(bool animate) override;
    void OnOverlayFadeOut() override { SetVisible(false, false); }
    void Dispose() override;
    void OnBuyButton() override;
    void ExpectRewards() override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;

    /// The preview in the crate-opening showcase, which sells the vehicle too.
    void OnEyeButton();
    void OpenBoostedDescription();
    ServerData::EVehicleId VehicleId() const { return vehicleId; }
    /// Shown, in the window, revealed and not fading in: its animation and particles run.
    bool IsLive() const;
    const std::vector<CSpecialOfferRewardVisual*>& ExtraRewards() const { return extraRewards; }

private:
    bool AllBundlesLoaded() const;
    void InitBundledFX();
    void SetExtraRewards();
    void PlayLive(bool state);
    static void PlayParticles(Platform::Node* particles, bool state);

    Platform::Ref<Platform::Button> eyeButton;
    /// The vehicle's name.
    Platform::OptionalRef<Platform::Text> title;
    Platform::Ref<Platform::Text> capacity;
    Platform::Ref<Platform::Text> rarity;
    Platform::Ref<CUiRarityIconWithBg> rarityIcon;
    Platform::Ref<Platform::Text> regionNumber;
    Platform::Ref<Platform::CanvasGroup> extraRewardsBg;
    Platform::Ref<Platform::RectTransform> statsBg;
    Platform::Ref<Platform::Button> boostedInfoButton;
    std::vector<Platform::Ref<Platform::Image>> logo;
    Platform::Ref<Platform::Image> background;
    Platform::Ref<Platform::Image> foreground;
    std::vector<Platform::Ref<Platform::Image>> vehicleVisual;
    Platform::Ref<Platform::RectTransform> bgParticleHolder;
    Platform::Ref<Platform::RectTransform> fgParticleHolder;
    /// What plays while the card is live; none on a card without motion.
    Platform::OptionalRef<Platform::Animated> anim;
    COMPONENT(CShopMenuSpecialOfferVehicle, CShopMenuSpecialOfferForMoneyItem, eyeButton, title, capacity, rarity,
              rarityIcon, regionNumber, extraRewardsBg, statsBg, boostedInfoButton, logo, background, foreground,
              vehicleVisual, bgParticleHolder, fgParticleHolder, anim)

    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CGameModeManager* gameModes = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    OrvelEngine::CBundleManagerBase* bundles = nullptr;
    std::vector<CSpecialOfferRewardVisual*> extraRewards;
    Platform::Vec3 statsOriginalPosition{0, 0, 0};
    OrvelEngine::CUiResizableTextBg* statsResizer = nullptr;
    Platform::CanvasGroup* boostedInfoButtonCG = nullptr;
    Platform::Node* fgParticles = nullptr;
    Platform::Node* bgParticles = nullptr;
    ServerData::EVehicleId vehicleId = ServerData::EVehicleId::None;
    bool inited = false;
    bool bundlesLoaded = false;
    bool boughtFromShop = false;
};

/// The day's screw offer: whichever of the player's offers belongs to a screw offer set.
class CShopMenuSpecialOfferScrews final : public CShopMenuSpecialOfferForMoneyItem {
public:
    void Construct(CPlayerDataQueuedRewardsManager& queuedRewardsManager,
                   CPlayerDataProgressManager& playerDataProgressManager);

    /// The first of the player's offers whose set is a screw offer; `None` without one.
    static ServerData::EProductId GetActiveProductId(const CPlayerDataStoreManager& store);

    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool ShouldBeVisible() const override;
    bool IsHidden() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    void Set(bool animate) override;
    ServerData::EProductId GetId() const override;
    void ExpectRewards() override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;

private:
    void SetRemainingCount();
    void SetRewardVisuals(const ServerData::CProductStore& product);
    void SetOnlyExtra(const COverrideProduct& override);
    /// The coin picture for dollars, the next screw picture for another currency; null past the last.
    CSpecialOfferRewardVisual* VisualFor(ServerData::ECurrency currency, size_t& screwIndex) const;

    Platform::Ref<Platform::Text> numberLeft;
    std::vector<Platform::Ref<CSpecialOfferRewardVisual>> screwsVisuals;
    Platform::Ref<CSpecialOfferRewardVisual> coinsVisual;
    COMPONENT(CShopMenuSpecialOfferScrews, CShopMenuSpecialOfferForMoneyItem, numberLeft, screwsVisuals, coinsVisual)

    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    std::vector<OrvelEngine::CUiResizableTextBg*> resizableTextBgs;
};

/// A fixed pack of dollars and materials for real money.
class CShopMenuSpecialOfferExpandPack final : public CShopMenuSpecialOfferForMoneyItem {
public:
    void Construct(CPlayerDataMaterialsManager& materialsManager, CPlayerDataProgressManager& playerDataProgressManager,
                   CPlayerDataCurrencyManager& playerDataCurrencyManager);

    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool ShouldBeVisible() const override;
    bool IsHidden() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    void Set(bool animate) override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;

private:
    void SetRemainingCount();
    void SetRewardVisuals(const ServerData::CProductStore& product);

    Platform::Ref<Platform::Text> numberLeft;
    std::vector<Platform::Ref<CSpecialOfferRewardVisual>> itemsVisuals;
    Platform::Ref<CSpecialOfferRewardVisual> coinsVisual;
    COMPONENT(CShopMenuSpecialOfferExpandPack, CShopMenuSpecialOfferForMoneyItem, numberLeft, itemsVisuals, coinsVisual)

    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    std::vector<OrvelEngine::CUiResizableTextBg*> resizableBgs;
};

}  // namespace Brinmoor
