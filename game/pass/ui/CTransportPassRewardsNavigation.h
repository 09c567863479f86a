/// The buttons over a pass's reward track: a train button at the left or right edge once the player has scrolled away
/// from the train, which scrolls back to it, and a button that shows the next special tier ahead of the view and
/// scrolls to it. Both serve either pass.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Rewards.h"

#include <deque>
#include <optional>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CTransportPassRewardsContent;

/// The tier that the special button shows, settled over frames so that its picture does not flicker while the view
/// moves back and forth: a target further on shows at once, one further back once the view stands still.
class CSpecialTierSettle {
public:
    /// The next target, `next` being what the view now asks for; -1 for none yet.
    int Add(int next);
    /// A frame passed: the tier to show now, or -1. False once nothing is left to settle.
    bool Step(int& show);
    void Clear() { lastTargets.clear(); }
    bool Empty() const { return lastTargets.empty(); }

private:
    std::deque<int> lastTargets;
    bool movedInThisFrame = false;
};

/// The button of the next special tier.
class CTransportPassRewardsNavigationIcon final : public Platform::Component {
public:
    void Init(CTransportPassRewardsContent& content);
    /// Near the end of the track the button shows no picture, and without one the button itself is hidden.
    void Set(bool isAtEnd);
    void SetForTier(int tier);
    void Dispose();

private:
    void OnDestroy() override { Dispose(); }
    void OnNavigationSpecial();
    void ShowFace(bool shown);
    /// Hides the button's pictures and the button, once.
    void ShowNone();
    Platform::Routine Settle();

    Platform::Ref<Platform::Image> crateImage;
    Platform::Ref<Platform::CanvasGroup> crateCG;
    Platform::Ref<Platform::CanvasGroup> frameCG;
    Platform::Ref<Platform::Button> btn;
    COMPONENT(CTransportPassRewardsNavigationIcon, Platform::Component, crateImage, crateCG, frameCG, btn)

    CTransportPassRewardsContent* parentContent = nullptr;
    CSpecialTierSettle settle;
    Platform::RoutineHandle settling;
    /// What the button shows, so that a drag, which asks every frame, changes its canvas only when that changes.
    struct SShown {
        int tier = -1;
        ServerData::ERewardId free = ServerData::ERewardId::None;
        ServerData::ERewardId premium = ServerData::ERewardId::None;
        bool operator==(const SShown&) const = default;
    };
    std::optional<SShown> shown;
};

class CTransportPassRewardsNavigation final : public Platform::Component {
public:
    /// Of a train whose tier stands at `train` while the view stands at `view`: 0 in view, -1 to its right, 1 to its
    /// left, with the view's margin `margin`.
    static int TrainDirection(float train, float view, float margin);

    void Init(CTransportPassRewardsContent& content);
    void SetVisibility();
    virtual void Dispose();

private:
    void OnDestroy() override { Dispose(); }
    void OnNavigationTrain();

    Platform::Ref<CTransportPassRewardsNavigationIcon> specialNavigationIcon;
    Platform::Ref<Platform::Button> leftTrainNavigationIcon;
    Platform::Ref<Platform::Button> rightTrainNavigationIcon;
    COMPONENT(CTransportPassRewardsNavigation, Platform::Component, specialNavigationIcon, leftTrainNavigationIcon,
              rightTrainNavigationIcon)

    CTransportPassRewardsContent* parentContent = nullptr;
    Platform::CanvasGroup* leftTrainNavigationIconCG = nullptr;
    Platform::CanvasGroup* rightTrainNavigationIconCG = nullptr;
    Platform::Text* leftTrainNavigationIconNumber = nullptr;
    Platform::Text* rightTrainNavigationIconNumber = nullptr;
    int shownNumber = -1;
};

}  // namespace Brinmoor
