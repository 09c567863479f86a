/// The desktop store's sheet: while the store asks the player to pay (`PurchasingService::Sheet`), it shows which
/// product, marked as a test purchase, with a button that pays and one that closes it; either answers the store.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace Platform {

class TestPurchaseSheet : public Component {
public:
    bool IsShowing() const { return shown.has_value(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Pay();
    void Cancel();

    Ref<Node> panel;
    Ref<Text> product;
    Ref<Button> pay;
    Ref<Button> cancel;
    COMPONENT(TestPurchaseSheet, Component, panel, product, pay, cancel)

    std::optional<std::string> shown;
};

}  // namespace Platform
