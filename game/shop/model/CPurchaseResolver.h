/// Decides what a reported payment earns: it checks the store's receipt against the pending-purchase record, waits
/// until the game is ready to show rewards, has the server validate it, and confirms the payment with the store only
/// after the server's answer. The server, not the client, grants the purchase.
#pragma once

#include "game/core/model/CServerHits.h"
#include "game/core/model/IServerClientScreens.h"
#include "game/shop/model/CStoreCallbacks.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <functional>

namespace Brinmoor {

class CAppsFlyerBase;
class CAppsflyerPurchaseDataProvider;
class CPurchasingBq;

class CPurchaseResolver final : public IPurchaseResolver, public Platform::Tracked {
public:
    struct SCollaborators {
        CServerHits* hits = nullptr;
        IServerErrorDialogs* dialogs = nullptr;
        const CAppsflyerPurchaseDataProvider* purchaseDataProvider = nullptr;
        CAppsFlyerBase* attribution = nullptr;
    };

    CPurchaseResolver(CSerializedPurchaseStorage& storage, CPurchasingBq& purchasing)
        : purchaseStorage(&storage), purchasing(&purchasing) {}

    void Construct(SCollaborators given) { collaborators = given; }
    Platform::PurchasingService::Processing ProcessPurchase(const CStoreProduct& product,
                                                            Platform::Action onPurchaseSuccess) override;
    void SetPurchaseResolvingLocked(bool locked) override;
    bool IsLocked() const { return resolvingLocked; }

private:
    template <class Receipt>
    Platform::PurchasingService::Processing Check(const CPendingPurchase& record, const CStoreProduct& product,
                                                  Platform::Action onPurchaseSuccess);
    void TryResolveRunningPurchase();
    void ValidatePurchaseByServer(const CPendingPurchase& record, const CStoreProduct& product, std::string receiptJson,
                                  Platform::Action onPurchaseSuccess);
    void OnServerValidationSuccess(const ServerData::CValidatePurchaseResponse& response, const CStoreProduct& product,
                                   const Platform::Action& onPurchaseSuccess);
    /// `receiptOnly` for a payment whose record was lost, sent with its receipt alone.
    void OnServerResponseFailed(ServerData::EErrorState state, const Platform::Action& onPurchaseSuccess,
                                bool receiptOnly);
    void UpdatePurchaseAnalytics(const ServerData::CValidatePurchaseResponse& response, const CStoreProduct& product);
    void SendAttributionPurchase(const CStoreProduct& product);

    CSerializedPurchaseStorage* purchaseStorage;
    CPurchasingBq* purchasing;
    SCollaborators collaborators;
    bool resolvingLocked = true;
    /// The one validation that waits for the lock; a later report replaces it.
    std::function<void()> purchaseToResolve;
};

}  // namespace Brinmoor
