/*
 * Polls the advert and offerwall services once a frame and shows the panel while either has a card
 * up. The button only tells the services to close; the panel goes when a later poll finds nothing
 * showing.
 */
#include "platform/ui/TestAdvertCard.h"

#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"

namespace Platform {

DEFINE_COMPONENT(TestAdvertCard)

void TestAdvertCard::OnCreate() {
    close->Clicked.Add(this, &TestAdvertCard::Close);
    panel->SetActive(false);
}

void TestAdvertCard::OnUpdate() {
    const Services& services = Services::Current();
    // Updated before they are asked, so a card that ends in this update is hidden in the same
    // frame.
    if (services.adverts)
        services.adverts->Update();
    if (services.offerwall)
        services.offerwall->Update();
    const bool asked =
        (services.adverts && services.adverts->Showing()) || (services.offerwall && services.offerwall->IsShowing());
    if (asked == shown)
        return;
    shown = asked;
    panel->SetActive(shown);
}

void TestAdvertCard::Close() {
    const Services& services = Services::Current();
    if (services.adverts && services.adverts->Showing())
        services.adverts->CloseEarly();
    if (services.offerwall && services.offerwall->IsShowing())
        services.offerwall->CloseEarly();
}

}  // namespace Platform
