/*
 * Fills a crate slot with a picture, a region badge and an amount, and plays the claim animation
 * on it. Init has to run first, because it fetches or adds the canvas group that the animation and
 * the reset work on. Set ends in ResetAnim, so a slot that AnimateClaim has faded out can be
 * filled again.
 */
#include "game/ui/menus/CCrateRewardVisual.h"

#include "engine/core/CExtension.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/resources/CResources.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CCrateRewardVisual)

void CCrateRewardVisual::Init() {
    tierNumber.Init();
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    // The amount fades through its parent node, so its siblings under that parent fade with it.
    // Without a text or a parent amountCG stays null, and the later steps leave it out.
    if (amountText && amountText->Owner().Parent())
        amountCG = amountText->Owner().Parent()->GetOrAdd<CanvasGroup>();
}

void CCrateRewardVisual::Set(ServerData::ERewardId crate, ServerData::ERegion region, int amount) {
    RewardId = crate;
    Amount = amount;
    CResources* const resources = CResources::Instance();
    SetEnableCanvas(*tierCG, region != ServerData::ERegion::None);
    if (region != ServerData::ERegion::None)
        if (const auto config = resources ? resources->Regions().GetConfig(region) : nullptr)
            tierNumber.SetValue(config->RegionNumber());
    if (amountCG)
        SetEnableCanvas(*amountCG, Amount > 0);
    if (amountText)
        amountText->SetText("x" + CValueFormatter::FormatInt(Amount));
    // A crate whose picture does not load keeps the one that it has, rather than turning into a blank square.
    if (crate != ServerData::ERewardId::None)
        if (const auto config = resources ? resources->Crates().GetConfig(crate) : nullptr)
            if (std::shared_ptr<Platform::Sprite> picture = config->CrateIcon())
                icon->SetSprite(std::move(picture));
    ResetAnim();
}

void CCrateRewardVisual::Unset() {
    RewardId = ServerData::ERewardId::None;
    Amount = 0;
}

void CCrateRewardVisual::ResetAnim() {
    // A claim still running would go on changing the scale and the alpha that are restored below.
    claim.Kill();
    Owner().SetLocalScale(Vec3(1));
    SetEnableCanvas(*canvasGroup, true);
}

void CCrateRewardVisual::AnimateClaim(float preDelay, Action onComplete) {
    // With a preDelay of 0.3 the badge and the amount are gone at 0.5, the crate starts to grow at
    // 0.7, and onComplete runs at 1.2 seconds.
    Sequence sequence(Owner());
    sequence.AppendInterval(preDelay);
    sequence.Append(Tweens::FadeTo(*tierCG, 0, 0.2f));
    if (amountCG)
        sequence.Join(Tweens::FadeTo(*amountCG, 0, 0.2f));
    sequence.AppendInterval(0.2f)
        .Append(Tweens::Scale(Owner(), Vec3(4, 4, 0), 0.5f))
        .Join(Tweens::FadeTo(*canvasGroup, 0, 0.5f));
    if (onComplete)
        sequence.AppendCallback(std::move(onComplete));
    claim = sequence;
}

}  // namespace Brinmoor
