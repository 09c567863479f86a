/*
 * Mirrors the store's open request onto a panel. OnUpdate compares the product id that the store
 * asks about with the one shown, and touches the texts and the panel only when they differ. The
 * buttons just pass the answer on; the panel closes once the store stops asking.
 */
#include "platform/ui/TestPurchaseSheet.h"

#include "platform/scene/ComponentType.h"
#include "platform/services/Purchasing.h"
#include "platform/services/Services.h"

namespace Platform {

DEFINE_COMPONENT(TestPurchaseSheet)

void TestPurchaseSheet::OnCreate() {
    pay->Clicked.Add(this, &TestPurchaseSheet::Pay);
    cancel->Clicked.Add(this, &TestPurchaseSheet::Cancel);
    panel->SetActive(false);
}

void TestPurchaseSheet::OnUpdate() {
    const PurchasingService* store = Services::Current().purchasing.get();
    std::optional<std::string> asked = store ? store->Sheet() : std::nullopt;
    if (asked == shown)
        return;
    shown = std::move(asked);
    // An id can only have come from a store, so the pointer is not null here. The texts are filled
    // before the panel appears.
    if (shown)
        Show(*store, *shown);
    panel->SetActive(shown.has_value());
}

void TestPurchaseSheet::Show(const PurchasingService& store, std::string_view productId) {
    const std::optional<PurchasingService::Product> listed = store.FindProduct(productId);
    // A product the store does not know gets default metadata instead of reading an empty
    // optional.
    const PurchasingService::Metadata metadata = listed ? listed->metadata : PurchasingService::Metadata();
    // A product that the store lists under no title still says what it costs; its id means nothing to a player.
    product->Owner().SetActive(!metadata.localizedTitle.empty());
    product->SetText(metadata.localizedTitle);
    price->SetText(metadata.localizedPriceString);
}

void TestPurchaseSheet::Pay() {
    if (PurchasingService* store = Services::Current().purchasing.get())
        store->ConfirmSheet();
}

void TestPurchaseSheet::Cancel() {
    if (PurchasingService* store = Services::Current().purchasing.get())
        store->CancelSheet();
}

}  // namespace Platform
