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
    if (shown)
        product->SetText(*shown);  // the store's id: the desktop has no names of its own for its products
    panel->SetActive(shown.has_value());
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
