/*
 * Walks through a list of waiting times while a menu is open and sends an analytics event as each
 * one passes.
 */
#include "game/services/model/CDetectConversionInMenu.h"

#include "game/services/model/CAnalytics.h"

namespace Brinmoor {

void CDetectConversionInMenu::OnMenuOpenStart(double gameTime) {
    openTime = gameTime;
    currentTimeIndex = 0;
    tracking = !timesToTrack.empty();  // with nothing to report it stays off
}

void CDetectConversionInMenu::Update(double gameTime) {
    if (!tracking)
        return;
    const int timeToTrack = GetTimeToTrack();
    // Opened at 100 with times 5 and 10, it reports 5 on the first update after 105, then 10 after
    // 110.
    if (gameTime > openTime + timeToTrack) {
        SendEvent(timeToTrack);
        ++currentTimeIndex;
        if (static_cast<size_t>(currentTimeIndex) >= timesToTrack.size())
            tracking = false;
    }
}

void CDetectConversionInMenu::SendEvent(int timeToTrack) const {
    CAnalytics::ConversionViewOffer(timeToTrack, tabName);
}

}  // namespace Brinmoor
