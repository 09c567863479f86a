/*
 * Keeps the HUD badge in step with the inbox: Init subscribes to the message changes, each change
 * chooses the badge anew, and Dispose ends the subscription and gives the badge back.
 */
#include "game/pass/messages/CAnouncementsMenuButton.h"

#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"

#include <utility>

namespace Brinmoor {

DEFINE_COMPONENT(CAnouncementsMenuButton)

void CAnouncementsMenuButton::Init() {
    listening.Stop();
    listening.Add(messagesManager->OnMessagesChanged, this, [this] { SetMarker(); });
    button->Clicked.RemoveAllOf(*this);
    button->Clicked.Add(this, &CAnouncementsMenuButton::OnClick);
    SetMarker();
}

void CAnouncementsMenuButton::SetMarker() {
    // The type is settled here while the callback reads the number: with 0 unread messages and 3
    // unread news the badge is Info and shows 3.
    const bool critical = messagesManager->GetUnreadMessages() > 0;
    mainMenu->MarkerManager().SetMarker(
        [this] {
            const int messages = messagesManager->GetUnreadMessages();
            return messages > 0 ? messages : messagesManager->GetUnreadNews();
        },
        marker, *markerHolder, critical ? EUiMarkerType::Critical : EUiMarkerType::Info, EUiMarkerTextType::Number);
}

void CAnouncementsMenuButton::OnClick() {
    menus->Open<SOpenAnnouncementsMenu>();
}

void CAnouncementsMenuButton::Dispose() {
    listening.Stop();
    if (button)
        button->Clicked.RemoveAllOf(*this);
    // The pointer is cleared as the badge is recycled, so a second Dispose leaves it alone.
    if (marker)
        std::exchange(marker, nullptr)->Recycle();
}

}  // namespace Brinmoor
