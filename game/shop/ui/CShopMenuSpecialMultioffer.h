/// The multi-offer card of the best-offer tab: several smaller offer parts side by side in one card, packed from the
/// left, a part that is sold out taking no room. The card is frozen from the purchase of a crate part until that
/// crate's opening begins, so that it does not change under the crates that were just bought.
#pragma once

#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"

#include <vector>

namespace Brinmoor {

class CShopMenuSpecialMultioffer final : public CShopMenuSpecialOfferItemBase {
public:
    Platform::RectTransform& GetBuyButtonRectTransform(ServerData::EProductId productId) override;
    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool SetVisible(bool animate, bool withDelay) override;
    bool ShouldBeVisible() const override;
    bool IsHidden() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    float GetWidth() override;
    void Set(bool animate) override;
    /// The first part's.
    ServerData::EProductId GetId() const override;

    bool HasOffer(ServerData::EProductId id) const;
    /// Some part's crates were just bought and their opening has not begun.
    bool IsWaitingForSpin() const;
    const std::vector<Platform::Ref<CShopMenuSpecialOfferItemBase>>& Partials() const { return partials; }

private:
    void SetWidth();

    std::vector<Platform::Ref<CShopMenuSpecialOfferItemBase>> partials;
    float spacing = 10;
    float padding = 10;
    COMPONENT(CShopMenuSpecialMultioffer, CShopMenuSpecialOfferItemBase, partials, spacing, padding)
};

}  // namespace Brinmoor
