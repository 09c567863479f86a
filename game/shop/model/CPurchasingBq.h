/// Every real-money purchase of the game: it starts the store's payment for a buyer, keeps the pending-purchase record
/// beside it, has the server validate the payment (CPurchaseResolver.h), and tells the buyer and everyone who listens.
/// One purchase runs at a time. A payment that the store reports after a restart is validated the same way, with no
/// buyer waiting.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CAppsFlyerBase.h"
#include "game/shop/model/CPurchaseResolver.h"
#include "game/shop/model/CStoreCallbacks.h"
#include "serverdata/config/ids/InAppPrices.h"
#include "serverdata/config/shop/CInAppPricer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

/// What purchasing shows above the model.
class IPurchasingScreens {
public:
    virtual ~IPurchasingScreens() = default;
    /// The full-screen overlay that blocks input while a purchase of this run is under way.
    virtual void ShowOverlay() = 0;
    virtual void HideOverlay() = 0;
    virtual void ShowTooltip(std::string_view key) = 0;
    /// The shop's tooltip for a store that is not ready.
    virtual void ShowFailedTooltip() = 0;
};

/// The buyer waiting for the end of the running purchase; either may be empty.
struct CPendingPurchaseCallbacks {
    Platform::Callback<const ServerData::CValidatePurchaseResponse&> validatePurchaseResponseCallback;
    Platform::Callback<EPurchaseFailureReason> onFailCallback;
};

/// One purchase that a buyer asks for.
struct SProductPurchase {
    ServerData::EProductId productId{};
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    /// The guid of a dynamic offer, which is bought with `productId` `None`.
    std::string dynamicProductId;
    std::optional<CPurchasedProductKey> purchasedProductKey;
    Platform::Callback<const ServerData::CValidatePurchaseResponse&> validatePurchaseResponseCallback;
    Platform::Callback<EPurchaseFailureReason> onFailCallback;
    /// `None` for the product's own price.
    ServerData::EInAppPrice overridePriceId{};
    int rewardGenerationSeed = -1;
    ServerData::ERegion overrideRegion{};
};

class CPurchasingBq final : public Platform::Tracked, public IQueuedRewardsPurchasing {
public:
    struct SCollaborators {
        CServerHits& hits;
        IPurchasingScreens& screens;
        IServerErrorDialogs* dialogs = nullptr;
        const CAppsflyerPurchaseDataProvider* purchaseDataProvider = nullptr;
        CAppsFlyerBase* attribution = nullptr;
    };

    /// The store of `Platform::Services` unless a test gives one.
    explicit CPurchasingBq(std::shared_ptr<Platform::PurchasingService> store = nullptr);
    ~CPurchasingBq();

    /// Keeps the collaborators it was given first, as the purchasing service lives across soft restarts.
    void Construct(SCollaborators collaborators);
    /// Once per process, with the store ids of the player's products; resolving stays locked until the game is ready.
    void Initialize(const std::vector<std::string>& productIds);
    /// Once a frame, with the real seconds since the start.
    void Tick(float now);

    void BuyProduct(SProductPurchase purchase);
    /// A purchase of this run is under way, or a record of one is on disk.
    bool PurchasePending() const;
    bool IsInitialized() const { return storeCallbacks.IsInitialized(); }
    /// For the plain id; none before the store is ready or for a product that it does not know.
    std::optional<Platform::PurchasingService::Metadata> GetProductMetadata(std::string_view id) const;
    /// Rounded to cents; 0 when there is no metadata.
    float GetProductPrice(std::string_view id) const;
    ServerData::CAppsFlyerUserData GetAttributionUserData() const;

    /// Unlocked once the first loading screen is done, so that rewards can be shown.
    void SetPurchaseResolvingLocked(bool locked) override { purchaseResolver.SetPurchaseResolvingLocked(locked); }
    /// The soft restart: resolving goes on.
    void ResetObject() { purchaseResolver.SetPurchaseResolvingLocked(false); }

    // Called by the resolver.
    void OnPurchaseValidated(const ServerData::CValidatePurchaseResponse& response);
    void OnPurchaseFailed();
    /// The store holds the payment back: the buyer may play on, and the purchase ends when the store reports it again.
    void OnPurchaseDeferred();

    /// Every purchase that the server validated, after its buyer's callback.
    OrvelEngine::CEvent<const ServerData::CValidatePurchaseResponse&> PurchaseValidated;
    /// A validated purchase that no buyer of this run waited for.
    OrvelEngine::CEvent<> UnresolvedPurchaseProcessed;
    OrvelEngine::CEvent<const ServerData::CValidatePurchaseResponse&>& PurchaseValidatedEvent() override {
        return PurchaseValidated;
    }
    OrvelEngine::CEvent<>& UnresolvedPurchaseProcessedEvent() override { return UnresolvedPurchaseProcessed; }

    CSerializedPurchaseStorage& Storage() { return serializedPurchaseStorage; }

private:
    void OnStorePurchaseFailed(CStoreProduct product, EPurchaseFailureReason reason);
    void Fail(EPurchaseFailureReason reason);

    std::shared_ptr<Platform::PurchasingService> store;
    CSerializedPurchaseStorage serializedPurchaseStorage;
    CPurchaseResolver purchaseResolver;
    CStoreCallbacks storeCallbacks;
    CPurchasingInitializer initializer;
    IPurchasingScreens* screens = nullptr;
    const CAppsflyerPurchaseDataProvider* purchaseDataProvider = nullptr;
    std::optional<CPendingPurchaseCallbacks> pendingPurchaseCallbacks;
    bool isInitialized = false;
    bool constructed = false;
    float now = 0;
};

/// The price that analytics reports for a product just bought: the store's, of `overrideId` when the player was
/// offered another price, else of the product's own tier.
CAnalytics::SProductPrice GetPriceForAnalytics(const CPurchasingBq& purchasing, ServerData::EProductId id,
                                               const ServerData::CInAppPricer& inAppPricer,
                                               const std::optional<std::string>& overrideId);

}  // namespace Brinmoor
