/// The desktop's adverts and offerwall on the screen: while either shows its card (`AdvertService::Showing`,
/// `OfferwallService::IsShowing`), a card marked as a test advert covers the game, with a button that closes it early.
/// It also ends a card whose three seconds are up, once a frame.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Platform {

class TestAdvertCard : public Component {
public:
    bool IsShowing() const { return shown; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Close();

    Ref<Node> panel;
    Ref<Button> close;
    COMPONENT(TestAdvertCard, Component, panel, close)

    bool shown = false;
};

}  // namespace Platform
