/// The picture of a crate reward on a shop card, a pack, an offer or a pass reward: the crate, the badge of its
/// region's tier, and how many; with a short animation of the claim.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "platform/base/Callback.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"

namespace Platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CCrateRewardVisual final : public Platform::Component {
public:
    /// Once, by the card that owns it.
    void Init();
    /// `None` for the region hides the badge; an amount of 0 hides the amount. `Set(None, None, 0)` clears a slot.
    void Set(ServerData::ERewardId crate, ServerData::ERegion region, int amount);
    /// Forgets the crate; the picture keeps what it showed.
    void Unset();
    /// The amount and the badge fade, then the crate grows and fades away; `onComplete` may be empty.
    void AnimateClaim(float preDelay, Platform::Action onComplete);

    ServerData::ERewardId RewardId = ServerData::ERewardId::None;
    int Amount = 0;

private:
    void ResetAnim();

    Platform::Ref<Platform::Image> icon;
    OrvelEngine::CUiText tierNumber;
    Platform::Ref<Platform::CanvasGroup> tierCG;
    Platform::OptionalRef<Platform::Text> amountText;
    COMPONENT(CCrateRewardVisual, Component, icon, tierNumber, tierCG, amountText)

    Platform::Ref<Platform::CanvasGroup> amountCG;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Tween claim;
};

}  // namespace Brinmoor
