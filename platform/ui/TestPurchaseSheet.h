/// The desktop store's sheet: while the store asks the player to pay (`PurchasingService::Sheet`), it shows the
/// product's title and price as the store lists them, marked as a test purchase, with a button that pays and one that
/// closes it; either answers the store.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace Platform {

class PurchasingService;

class TestPurchaseSheet : public Component {
public:
    bool IsShowing() const { return shown.has_value(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show(const PurchasingService& store, std::string_view productId);
    void Pay();
    void Cancel();

    Ref<Node> panel;
    Ref<Text> product;
    Ref<Text> price;
    Ref<Button> pay;
    Ref<Button> cancel;
    COMPONENT(TestPurchaseSheet, Component, panel, product, price, pay, cancel)

    std::optional<std::string> shown;
};

}  // namespace Platform
