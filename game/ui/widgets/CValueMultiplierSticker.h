/// The sticker on a shop product that says how much more it gives than its price: "150%".
#pragma once

#include "platform/scene/Node.h"
#include "serverdata/config/ids/Products.h"

namespace Platform {
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataStoreManager;

class CValueMultiplierSticker : public Platform::Component {
public:
    void Construct(CPlayerDataStoreManager* store) { storeManager = store; }
    void Init();
    /// The product's worth, or that of the special offer that overrides it. Throws for a product that is not sold
    /// for real money.
    void Set(ServerData::EProductId productId);
    void Set(float value);
    void SetVisible(bool state);

    Platform::Ref<Platform::Text> valueText;

private:
    COMPONENT(CValueMultiplierSticker, Platform::Component, valueText)

    CPlayerDataStoreManager* storeManager = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
};

}  // namespace Brinmoor
