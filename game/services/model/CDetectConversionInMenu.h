/// A part of a menu that reports ("F_ViewOffer") when its menu has stayed open for each of the given numbers of
/// seconds, at most one a frame, starting again at every opening.
#pragma once

#include <string>
#include <vector>

namespace Brinmoor {

class CDetectConversionInMenu {
public:
    CDetectConversionInMenu(std::string tabName, std::vector<int> timesToTrack)
        : tabName(std::move(tabName)), timesToTrack(std::move(timesToTrack)) {}

    void InitMenuPart() { tracking = false; }
    /// `gameTime` is the scaled game time in seconds.
    void OnMenuOpenStart(double gameTime);
    void OnMenuCloseStart() { tracking = false; }
    void Update(double gameTime);
    bool IsTracking() const { return tracking; }

private:
    int GetTimeToTrack() const { return timesToTrack[static_cast<size_t>(currentTimeIndex)]; }
    void SendEvent(int timeToTrack) const;

    std::string tabName;
    std::vector<int> timesToTrack;
    double openTime = 0;
    int currentTimeIndex = 0;
    bool tracking = false;
};

}  // namespace Brinmoor
