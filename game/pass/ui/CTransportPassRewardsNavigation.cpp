/*
 * Drives the buttons over a reward track from the track's scroll position. SetVisibility is the
 * entry point for updates: it compares the view with the train's tier, turns on at most one of the
 * two train buttons, and passes the special button a flag that says whether the view is near the
 * end. The special button asks the content for its next special tier, smooths the answer through a
 * short history of targets, and redraws only when the tier or its rewards differ from what it last
 * showed. Init has to run first, since it supplies the content pointer that the updates and clicks
 * read.
 */
#include "game/pass/ui/CTransportPassRewardsNavigation.h"

#include "engine/core/CExtension.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/pass/ui/CTransportPassRewards.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CTransportPassRewardsNavigationIcon)
DEFINE_COMPONENT(CTransportPassRewardsNavigation)

namespace {

/// The margin within which the train counts as in view, in the scroll position's units, for a list this wide.
constexpr float marginUnits = 817;

// An undefined id gives null, and the dynamic_casts in SetForTier turn a null into a null, so a
// tier with a reward on one side only needs no branch of its own.
const CRewardDataBase* RewardOf(ERewardId id) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    return rewards.IsRewardDefined(id) ? &rewards[id] : nullptr;
}

// Turns the fixed margin into a share of the content's width, because the scroll position is
// normalized: a content 8170 wide gives 817 / 8170 = 0.1. Without a scroll view, content or width
// the result is 0, which also avoids a division by zero.
float Margin(const CTransportPassRewardsContent& content) {
    const ScrollView* const scroll = content.Scroll();
    const float width = scroll && scroll->content ? scroll->content->Size().x : 0;
    return width > 0 ? marginUnits / width : 0;
}

}  // namespace

// Compares the new target with the oldest one kept. With {12} stored, Add(15) returns 15 at once,
// but Add(7) returns 12 and leaves {12, 7}. If 7 is asked again and again, 12 is returned until it
// has dropped off the front and the history holds nothing but 7.
int CSpecialTierSettle::Add(int next) {
    int result = next;
    if (!lastTargets.empty()) {
        const int first = lastTargets.front();
        const bool allSame = std::ranges::all_of(lastTargets, [next](int target) { return target == next; });
        result = first < next || allSame ? next : first;
    }
    lastTargets.push_back(next);
    // The cap of four limits how long a repeated smaller target can be held back while the view
    // keeps asking, since here the oldest entry goes without waiting for Step.
    if (lastTargets.size() > 4)
        lastTargets.pop_front();
    movedInThisFrame = true;
    return result;
}

// Run once a frame by Settle. From {12, 7} with no further Add, one call drops 12 and shows
// nothing, the next puts 7 in `show` and empties the history, and the one after that returns
// false.
bool CSpecialTierSettle::Step(int& show) {
    show = -1;
    if (lastTargets.empty())
        return false;
    // A frame in which Add ran leaves the history as it is and clears the mark, so entries start
    // to drain only from the first frame without a new target.
    if (std::exchange(movedInThisFrame, false))
        return true;
    if (lastTargets.size() == 1)
        show = lastTargets.front();
    lastTargets.pop_front();
    return true;
}

// The special tier's button

void CTransportPassRewardsNavigationIcon::Init(CTransportPassRewardsContent& content) {
    parentContent = &content;
    // An empty optional differs from a stored tier of -1: it means that nothing has been applied
    // yet, so the first ShowNone or SetForTier after Init does set the canvases.
    shown.reset();
    // Removing before adding keeps one handler per button when Init runs again.
    btn->Clicked.RemoveAllOf(*this);
    btn->Clicked.Add(this, &CTransportPassRewardsNavigationIcon::OnNavigationSpecial);
}

void CTransportPassRewardsNavigationIcon::Dispose() {
    if (btn)
        btn->Clicked.RemoveAllOf(*this);
}

// The parameter hides the member `shown`, so this method neither reads nor changes the record of
// what is displayed.
void CTransportPassRewardsNavigationIcon::ShowFace(bool shown) {
    // A button without a picture would point at nothing: it shows only with the reward that it leads to.
    if (CanvasGroup* const group = Owner().Get<CanvasGroup>())
        SetEnableCanvas(*group, shown);
}

void CTransportPassRewardsNavigationIcon::ShowNone() {
    if (shown && shown->tier == -1)
        return;
    shown = SShown{};
    SetEnableCanvas(*crateCG, false);
    SetEnableCanvas(*frameCG, false);
    ShowFace(false);
}

void CTransportPassRewardsNavigationIcon::Set(bool isAtEnd) {
    if (isAtEnd || !parentContent) {
        ShowNone();
        return;
    }
    const int target = settle.Add(parentContent->GetNextSpecialTier(-0.1f));
    // An inactive button starts no routine that would drain the history, so the history is emptied
    // here. The target computed above is still applied below.
    if (!Owner().IsActive()) {
        settle.Clear();
    } else if (!settling.IsRunning()) {
        settling = Start(Settle());
    }
    if (target != -1)
        SetForTier(target);
    else
        ShowNone();
}

// Runs one settling step per frame until the history is empty, then clears its handle. Set starts
// it only while no other one runs, so two routines never drain the same history.
Routine CTransportPassRewardsNavigationIcon::Settle() {
    int show = -1;
    while (settle.Step(show)) {
        if (show != -1)
            SetForTier(show);
        co_await NextFrame();
    }
    settling = {};
}

void CTransportPassRewardsNavigationIcon::SetForTier(int tier) {
    const CTransportPassLineData* const line = parentContent->GetDataOnTier(tier);
    if (!line)
        return;
    const SShown asked{.tier = tier, .free = line->free.Reward, .premium = line->premium.Reward};
    if (shown == asked)
        return;
    // Recorded before the pictures are looked up, so a tier that turns out to have none is not
    // looked up again on every call.
    shown = asked;
    const CRewardDataBase* const premium = RewardOf(line->premium.Reward);
    const CRewardDataBase* const free = RewardOf(line->free.Reward);
    // The premium side wins over the free side, here and in the crate choice below. The two
    // choices are separate, so the crate may come from the free side while `reward` comes from the
    // premium one.
    const CRewardConstant* reward = dynamic_cast<const CRewardConstant*>(premium);
    if (!reward)
        reward = dynamic_cast<const CRewardConstant*>(free);
    const CRewardDataBase* crate = premium && premium->rewardVisual == ERewardVisualId::Crate ? premium
                                   : free && free->rewardVisual == ERewardVisualId::Crate     ? free
                                                                                              : nullptr;
    const CResources* const resources = CResources::Instance();
    SetEnableCanvas(*crateCG, false);
    SetEnableCanvas(*frameCG, false);
    ShowFace(false);
    // A frame reward outranks a crate picture: it uses the frame canvas alone and returns before
    // any sprite is sought.
    if (reward && !reward->frames.empty()) {
        SetEnableCanvas(*frameCG, true);
        ShowFace(true);
        return;
    }
    std::shared_ptr<Sprite> sprite;
    bool half = false;
    if (crate) {
        half = true;
        if (dynamic_cast<const CRewardGenerated*>(crate)) {
            const auto config = resources ? resources->Crates().GetConfig(crate->rewardId) : nullptr;
            sprite = config ? config->CrateIcon() : nullptr;
        } else if (const auto* constant = dynamic_cast<const CRewardConstant*>(crate);
                   constant && !constant->vehicles.empty()) {
            const auto config =
                resources ? resources->Vehicles().GetConfig(constant->vehicles.front().vehicleId) : nullptr;
            sprite = config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr;
        }
    } else if (reward && !reward->reward.empty()) {
        // Only the first currency is pictured. One that maps to a rarity as a screw takes the
        // S_or_M image, any other the L_or_Xl one.
        const ECurrency currency = reward->reward.front().currency;
        const bool screw = CConfigStaticRewardsBase::GetRarityFromScrew(currency) != ERarity::None;
        const auto config = resources ? resources->Currencies().GetConfig(currency) : nullptr;
        sprite =
            config ? CImageData::GetImage(config->Images(), screw ? EImageSize::S_or_M : EImageSize::L_or_Xl) : nullptr;
    }
    if (!sprite)
        return;
    crateImage->SetSprite(sprite);
    crateImage->SetNativeSize();
    // Must follow SetNativeSize, which would overwrite it: a crate sprite of 200 by 160 ends up at
    // 100 by 80.
    if (half)
        RectTransform::Of(crateImage->Owner()).SetSizeDelta(sprite->Size() * 0.5f);
    SetEnableCanvas(*crateCG, true);
    ShowFace(true);
}

void CTransportPassRewardsNavigationIcon::OnNavigationSpecial() {
    // The tier is looked up again at the click, not taken from `shown`, which may still hold a
    // target that is being settled.
    if (parentContent)
        parentContent->ScrollTo(
            parentContent->GetNormalizedPositionFromTier(static_cast<float>(parentContent->GetNextSpecialTier(0))), {});
}

// The train's buttons

int CTransportPassRewardsNavigation::TrainDirection(float train, float view, float margin) {
    if (std::abs(train - view) < margin)
        return 0;
    // With the train at 0.5, the view at 0.2 and a margin of 0.1, the distance 0.3 is outside the
    // margin and the train lies further on, so the result is -1 and SetVisibility turns on the
    // right button.
    return train > view ? -1 : 1;
}

void CTransportPassRewardsNavigation::Init(CTransportPassRewardsContent& content) {
    parentContent = &content;
    leftTrainNavigationIconCG = &leftTrainNavigationIcon->Owner().Require<CanvasGroup>();
    rightTrainNavigationIconCG = &rightTrainNavigationIcon->Owner().Require<CanvasGroup>();
    leftTrainNavigationIconNumber = leftTrainNavigationIcon->Owner().GetInChildren<Text>(Search::IncludeInactive);
    rightTrainNavigationIconNumber = rightTrainNavigationIcon->Owner().GetInChildren<Text>(Search::IncludeInactive);
    for (Button* button : {leftTrainNavigationIcon.Get(), rightTrainNavigationIcon.Get()}) {
        button->Clicked.RemoveAllOf(*this);
        button->Clicked.Add(this, &CTransportPassRewardsNavigation::OnNavigationTrain);
    }
    specialNavigationIcon->Init(content);
}

void CTransportPassRewardsNavigation::Dispose() {
    for (Button* button : {leftTrainNavigationIcon.Get(), rightTrainNavigationIcon.Get()})
        if (button)
            button->Clicked.RemoveAllOf(*this);
}

void CTransportPassRewardsNavigation::SetVisibility() {
    // The canvas group pointer is set in Init, so this also covers a call that comes before Init.
    if (!parentContent || !leftTrainNavigationIconCG)
        return;
    ScrollView* const scroll = parentContent->Scroll();
    const float view = scroll ? scroll->HorizontalNormalizedPosition() : 0;
    const float train =
        parentContent->GetNormalizedPositionFromTier(static_cast<float>(parentContent->GetCurrentTier()));
    const int direction = TrainDirection(train, view, Margin(*parentContent));
    const bool allClaimed = parentContent->AllRewardsClaimed();
    SetEnableCanvas(*leftTrainNavigationIconCG, direction == 1 && !allClaimed);
    SetEnableCanvas(*rightTrainNavigationIconCG, direction == -1 && !allClaimed);
    // A train position of 3.4 gives 5.4 and shows 5. The text is formatted and set only when the
    // rounded number changes, not on each small move of the train.
    const int number = static_cast<int>(std::lround(parentContent->Train().CurrentPosition() + 2));
    if (number != shownNumber) {
        shownNumber = number;
        for (Text* text : {leftTrainNavigationIconNumber, rightTrainNavigationIconNumber})
            if (text)
                text->SetText(fmt::format("{}", number));
    }
    // With 30 lines the special button counts as at the end once the view reaches the position of
    // tier 27.
    const int tiers = static_cast<int>(parentContent->Lines().size());
    specialNavigationIcon->Set(view >= parentContent->GetNormalizedPositionFromTier(static_cast<float>(tiers - 3)));
}

void CTransportPassRewardsNavigation::OnNavigationTrain() {
    if (parentContent)
        parentContent->ScrollTo(
            parentContent->GetNormalizedPositionFromTier(static_cast<float>(parentContent->GetCurrentTier() + 1)), {});
}

}  // namespace Brinmoor
