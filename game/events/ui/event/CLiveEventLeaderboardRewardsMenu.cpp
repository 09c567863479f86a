/*
 * Shows the leaderboard's reward tiers as a scrolling list of pooled rows and lets the player
 * claim the reward of their own row. On opening, Fill turns each tier into a record with a fixed
 * position; a record that receives a view hands its data to that row, which fills its header and
 * reward slots. A claim runs the other way, from the header's button to the row's OnClaim, which
 * sends it and closes the menu. Rows are reused for other tiers, so filling one must overwrite or
 * clear whatever the former tier left.
 */
#include "game/events/ui/event/CLiveEventLeaderboardRewardsMenu.h"

#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/base/Format.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"

#include <stdexcept>

namespace Brinmoor {

using namespace Platform;
using ServerData::ERewardId;

DEFINE_COMPONENT(CMenuLiveEventLeaderboardRewardVisual)
DEFINE_COMPONENT(CLiveEventLeaderboardRewardHeader)
DEFINE_COMPONENT(CLiveEventLeaderboardRewardsItem)
DEFINE_COMPONENT(CLiveEventLeaderboardRewardsPool)
DEFINE_COMPONENT(CLiveEventLeaderboardRewardsMenu)

namespace {

constexpr int menuId = int(EGlobalMenuId::LiveEventLeaderboardRewards);
constexpr float pulseSeconds = 0.8f;

using OrvelEngine::TextOrEmpty;

void OpenLeaderboardRewards(CMenuManagerGlobal& menus) {
    menus.OpenMenu<CLiveEventLeaderboardRewardsMenu>(menuId);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenLiveEventLeaderboardRewards, OpenLeaderboardRewards)

// A reward slot.

void CMenuLiveEventLeaderboardRewardVisual::Init() {
    if (amountResizer)
        amountResizer->Init();
    // The slot starts hidden and with `None`, which the row's search takes as free.
    Set(ERewardId::None);
}

// Hides the other icons by alpha and leaves their objects active; null hides all three. The amount
// is resized here, so callers set its text first.
void CMenuLiveEventLeaderboardRewardVisual::ShowOnly(Image* shown) {
    for (Image* icon : {crateIcon.Get(), currencyIcon.Get(), frameIcon.Get()})
        if (icon != shown)
            icon->SetAlpha(0);
    if (shown)
        shown->SetColor(Color::white);
    if (amountResizer)
        amountResizer->Resize();
}

void CMenuLiveEventLeaderboardRewardVisual::ApplyReward() {
    // The reward is tested first because emptying a slot leaves `frameReward` as it was; without
    // that test an emptied slot could run its former frame.
    if (RewardId == ERewardId::None || frameReward == ServerData::ECompanyIconFrame::None || !currenciesSidebar)
        return;
    currenciesSidebar->RunFrame(frameReward, RectTransform::Of(frameIcon->Owner()));
}

void CMenuLiveEventLeaderboardRewardVisual::Set(ERewardId rewardId) {
    if (rewardId == ERewardId::None) {
        canvasGroup->SetAlpha(0);
        Owner().SetActive(false);
        RewardId = ERewardId::None;
        amount = 1;
        return;
    }
    Owner().SetActive(true);
    canvasGroup->SetAlpha(1);
    // SetLast may have hidden the divider for the former tier.
    if (divider)
        divider->Owner().SetActive(true);
    // The same reward set again counts up instead of starting over: after a clear, the first call
    // gives 1 and a second call with that reward gives 2, which a crate shows as "x2".
    amount = rewardId == RewardId ? amount + 1 : 1;
    RewardId = rewardId;
    currencyReward = {};
    frameReward = ServerData::ECompanyIconFrame::None;
    const ServerData::CConfigStaticRewards& rewards = ServerData::CConfigStatic::Rewards();
    // An undefined reward stays null. Both casts below then give null too, and the slot ends up
    // empty.
    const ServerData::CRewardDataBase* reward = rewards.IsRewardDefined(rewardId) ? &rewards[rewardId] : nullptr;
    const CResources* const resources = CResources::Instance();
    if (const auto* constant = dynamic_cast<const ServerData::CRewardConstant*>(reward)) {
        // Only the first currency is shown, and frames are looked at only when the reward holds no
        // currency.
        if (!constant->reward.empty()) {
            currencyReward = constant->reward.front();
            const ServerData::ERegion region = progress ? progress->HighestUnlockedRegion() : ServerData::ERegion::None;
            amountText->SetText("x" + CValueFormatter::FormatInt(currencyReward.GetCurrency(region, false).Value()));
            const auto config = resources ? resources->Currencies().GetConfig(currencyReward.currency) : nullptr;
            currencyIcon->SetSprite(config ? CImageData::GetImage(config->Images(), EImageSize::L_or_Xl) : nullptr);
            currencyIcon->SetNativeSize();
            ShowOnly(currencyIcon.Get());
            return;
        }
        if (!constant->frames.empty()) {
            frameReward = constant->frames.front().frameId;
            const auto config = resources ? resources->PlayerFrames().GetConfig(frameReward) : nullptr;
            frameIcon->SetSprite(config ? config->Frame() : nullptr);
            amountText->SetText("x1");
            ShowOnly(frameIcon.Get());
            return;
        }
    }
    if (dynamic_cast<const ServerData::CRewardGenerated*>(reward)) {
        const auto config = resources ? resources->Crates().GetConfig(rewardId) : nullptr;
        crateIcon->SetSprite(config ? config->CrateIcon() : nullptr);
        amountText->SetText(Format("x{0}", amount));
        ShowOnly(crateIcon.Get());
        return;
    }
    // The events put nothing else on their boards; such a slot stays empty rather than show a wrong picture.
    amountText->SetText("");
    ShowOnly(nullptr);
}

// Must follow the last Set of the row, since Set shows the divider again.
void CMenuLiveEventLeaderboardRewardVisual::SetLast() {
    if (divider)
        divider->Owner().SetActive(false);
}

// Gives the place from which a claimed reward sets out. It relies on Set resetting `frameReward`
// for each new reward, so a frame shown earlier can't pick the wrong icon.
RectTransform* CMenuLiveEventLeaderboardRewardVisual::Source() const {
    Image* icon = frameReward != ServerData::ECompanyIconFrame::None ? frameIcon.Get() : currencyIcon.Get();
    return &RectTransform::Of(icon->Owner());
}

// A row's header.

void CLiveEventLeaderboardRewardHeader::Init(CLiveEventLeaderboardRewardsItem& item) {
    parentItem = &item;
    for (const Ref<CUiTintSwapper>& swapper : tintSwappers)
        swapper->Init();
    claimButton->Clicked.Add(this, [this] { parentItem->OnClaim(); });
}

// Tiers count from 0 and the shown ranks from 1: tiers 3 to 9 read "4-10", and a last row from
// tier 50 reads "51+". Tier 0 is tested first, so it keeps its own text even when it is also the
// last row.
std::string CLiveEventLeaderboardRewardHeader::RankText(int lowestTier, int highestTier, bool isLast) {
    if (lowestTier == 0) {
        const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
        return Unicode::ToUpper(
            translation ? translation->GetText("LiveEvent.LeaderboardRewardsMenu.Top", "1").value_or("1") : "1");
    }
    if (isLast)
        return Format("{0}+", lowestTier + 1);
    return Format("{0}-{1}", lowestTier + 1, highestTier + 1);
}

void CLiveEventLeaderboardRewardHeader::Set(int lowestTier, int highestTier, bool isCurrent, bool isLast) {
    // Being the current row isn't enough for the "you" mark; the leaderboard must also hold
    // players.
    const bool listed = liveEventsManager && !liveEventsManager->LeaderboardPlayers().empty();
    youCG->SetAlpha(isCurrent && listed ? 1.f : 0.f);
    const int look = lowestTier == 0 ? 0 : 1;
    for (const Ref<CMultiImage>& swapper : imageSwappers)
        swapper->SetImage(look);
    for (const Ref<CUiTintSwapper>& swapper : tintSwappers)
        swapper->SetTint(look);
    tierNumber->SetText(RankText(lowestTier, highestTier, isLast));
    SetClaimButton(isCurrent);
}

void CLiveEventLeaderboardRewardHeader::SetClaimButton(bool isCurrent) {
    const bool listed = liveEventsManager && !liveEventsManager->LeaderboardPlayers().empty();
    // `listed` is false without a manager, so the calls on the manager here and below are reached
    // only when there is one.
    const bool shown = listed && isCurrent && liveEventsManager->IsLocked();
    claimButton->Owner().SetActive(shown);
    // A killed pulse can stop in mid-swing, so the scale is put back to 1 before a new pulse
    // starts or the button stays still.
    claimButtonTweener.Kill();
    claimButton->Owner().SetLocalScale(Vec3(1));
    if (!shown)
        return;
    const bool claimed = liveEventsManager->LeaderboardRewardClaimed();
    claimButtonImage->SetImage(claimed ? 1 : 0);
    claimButtonText->SetText(TextOrEmpty(claimed ? "Generic.Claimed" : "Generic.Claim"));
    // Only an unclaimed reward pulses: the button grows to 1.06 in 0.8 seconds and swings back,
    // until the tween is killed.
    if (!claimed)
        claimButtonTweener = Tweens::Scale(claimButton->Owner(), Vec3(1.06f), pulseSeconds)
                                 .SetEase(Ease::InOutSine)
                                 .SetLoops(forever, Loop::YoYo);
}

bool CLiveEventLeaderboardRewardHeader::IsClaimShown() const {
    return claimButton->Owner().IsActive();
}

// A row leaves the screen without its pulse, so the tween doesn't go on scaling a button that is
// out of use.
void CLiveEventLeaderboardRewardHeader::OnRecycle() {
    claimButtonTweener.Kill();
    claimButton->Owner().SetLocalScale(Vec3(1));
    claimButton->Owner().SetActive(false);
}

// A row.

void CLiveEventLeaderboardRewardItemRecord::Set(IUiSimplePoolObject* view) {
    CUiSimplePooledScrollRectData::Set(view);
    if (auto* row = dynamic_cast<CLiveEventLeaderboardRewardsItem*>(view))
        row->Set(Data);
}

// Only the height counts. The margin widens the view at both ends, so a row gets its view a little
// before its position scrolls in.
bool CLiveEventLeaderboardRewardItemRecord::ShouldBeVisible(Vec3 min, Vec3 max) const {
    return min.y - margin < Position.y && Position.y < max.y + margin;
}

void CLiveEventLeaderboardRewardsItem::Init() {
    header->Init(*this);
    for (const Ref<CUiTintSwapper>& tint : backgroundTints)
        tint->Init();
    for (const Ref<CMenuLiveEventLeaderboardRewardVisual>& visual : rewardVisuals)
        visual->Init();
}

void CLiveEventLeaderboardRewardsItem::OnCollect() {
    Owner().SetActive(true);
}

void CLiveEventLeaderboardRewardsItem::OnRecycle() {
    header->OnRecycle();
    Owner().SetActive(false);
}

void CLiveEventLeaderboardRewardsItem::SetLocalPosition(Vec3 position) {
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(position.x, position.y));
}

void CLiveEventLeaderboardRewardsItem::Set(const CLiveEventLeaderboardRewardItemData& data) {
    tierRange = {data.LowestTier, data.HighestTier};
    header->Set(data.LowestTier, data.HighestTier, data.ThisIsMe, data.IsLast);
    for (const Ref<CUiTintSwapper>& tint : backgroundTints)
        tint->SetTint(data.ThisIsMe ? 0 : 1);
    // All slots are emptied before any is filled. Otherwise a slot still holding the former tier's
    // reward would match the same reward here and show "x2" for a single one.
    for (const Ref<CMenuLiveEventLeaderboardRewardVisual>& visual : rewardVisuals)
        visual->Set(ERewardId::None);
    for (const ERewardId reward : data.Rewards) {
        CMenuLiveEventLeaderboardRewardVisual* slot = nullptr;
        // Equal rewards share a slot: crates A, B, A fill the first slot with A as "x2" and the
        // second with B. A free slot is taken only when no slot holds the reward yet.
        for (const Ref<CMenuLiveEventLeaderboardRewardVisual>& visual : rewardVisuals)
            if (visual->RewardId == reward) {
                slot = visual.Get();
                break;
            }
        if (!slot)
            for (const Ref<CMenuLiveEventLeaderboardRewardVisual>& visual : rewardVisuals)
                if (visual->RewardId == ERewardId::None) {
                    slot = visual.Get();
                    break;
                }
        // Thrown only when the tier has more different rewards than the row has slots.
        if (!slot)
            throw std::logic_error(
                Format("Too many rewards for leaderboard tiers {0}-{1}", data.LowestTier, data.HighestTier));
        slot->Set(reward);
    }
    // Free slots are taken from the front, so the filled ones stand without gaps and the last is
    // the one before a free slot or the row's end. With two rewards in three slots, that is the
    // second.
    for (size_t i = 0; i < rewardVisuals.size(); ++i)
        if (rewardVisuals[i]->RewardId != ERewardId::None &&
            (i + 1 == rewardVisuals.size() || rewardVisuals[i + 1]->RewardId == ERewardId::None))
            rewardVisuals[i]->SetLast();
}

void CLiveEventLeaderboardRewardsItem::OnClaim() {
    // Without any of these four no claim is sent; missing progress only makes the region `None`.
    if (!liveEventsManager || !currencies || !queuedRewards || !hits)
        return;
    // Finds the icon of the slot that shows the reward; a reward without a slot gives an empty
    // source.
    const auto sourceOf = [this](ERewardId reward) -> CParticleSource {
        for (const Ref<CMenuLiveEventLeaderboardRewardVisual>& visual : rewardVisuals)
            if (visual->RewardId == reward)
                return Ref<Tracked>(visual->Source());
        return {};
    };
    const ELeaderboardClaim claim = CLiveEventLeaderboardRewards::Claim(
        {.events = *liveEventsManager,
         .currencies = *currencies,
         .queuedRewards = *queuedRewards,
         .hits = *hits,
         .highestRegion = progress ? progress->HighestUnlockedRegion() : ServerData::ERegion::None},
        sourceOf);
    if (claim == ELeaderboardClaim::AlreadyClaimed) {
        CUiSimpleTooltip::ShowMain("Generic.Claimed");
        return;
    }
    // Any other outcome ends quietly, with the row and the menu left as they are.
    if (claim != ELeaderboardClaim::Sent)
        return;
    // Runs for every slot, since ApplyReward itself passes over empty slots and rewards without a
    // frame.
    for (const Ref<CMenuLiveEventLeaderboardRewardVisual>& visual : rewardVisuals)
        visual->ApplyReward();
    // Only the player's own row shows the button, so true fits here. The call reads the claimed
    // state anew and redraws the button from it.
    header->SetClaimButton(true);
    // The answer comes later, with the boxes, as queued rewards.
    if (CLiveEventLeaderboardRewardsMenu* menu = Owner().GetInParents<CLiveEventLeaderboardRewardsMenu>())
        menu->QueuCloseThisMenu();
}

// The menu.

int CLiveEventLeaderboardRewardsMenu::GetMenuId() const {
    return menuId;
}

OrvelEngine::CMenuBase& CLiveEventLeaderboardRewardsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    mask->SetActive(false);
    // The template's height serves as the height of every row when Fill lays out the list.
    itemRect = &RectTransform::Of(pool->Template->Owner());
    poolData.clear();
    pool->Init(poolData, *container, 4);
    return CMenuQuentaBase::Init(owner);
}

void CLiveEventLeaderboardRewardsMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    mask->SetActive(true);
    pool->SetActive(true);
    // Fill comes first because it sets the content's height; then the list goes to its top,
    // position 1, and the repaint works from the final records and scroll position.
    Fill();
    pool->Owner().Require<ScrollView>().SetVerticalNormalizedPosition(1);
    pool->Repaint();
}

void CLiveEventLeaderboardRewardsMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    ScrollToMe();
}

void CLiveEventLeaderboardRewardsMenu::MenuCloseEnd() {
    // The scroll must not run on while the pool is switched off.
    scrollTween.Kill();
    pool->SetActive(false);
    mask->SetActive(false);
    CMenuQuentaBase::MenuCloseEnd();
}

void CLiveEventLeaderboardRewardsMenu::Fill() {
    // Records that hold a view are destroyed first, since clearing the list alone would drop their
    // pointers to those views.
    for (CLiveEventLeaderboardRewardItemRecord& record : poolData)
        if (record.ActualObject)
            record.Destroy();
    poolData.clear();
    const SLiveEventLeaderboardRewards rows = CLiveEventLeaderboardRewards::Tiers(*liveEventsManager);
    myIndex = rows.myIndex;
    const float height = itemRect->SizeDelta().y;
    for (size_t i = 0; i < rows.tiers.size(); ++i) {
        CLiveEventLeaderboardRewardItemRecord& record = poolData.emplace_back();
        record.Data = rows.tiers[i];
        const float index = static_cast<float>(i);
        // Heights run downwards from 0, and the half height leads to the row's middle. With a
        // padding of 10, a height of 100 and a spacing of 5, row 0 lies at -60 and row 1 at -165.
        record.Position = Vec3(0, -(padding + height * index + height * 0.5f + spacing * index), 0);
    }
    const float count = static_cast<float>(rows.tiers.size());
    RectTransform& content = RectTransform::Of(pool->Owner().Require<ScrollView>().content->Owner());
    // Spacing lies only between rows: with the same numbers, two rows need 20 + 200 + 5 = 225. The
    // maximum keeps an empty list from subtracting a spacing.
    content.SetSizeDelta(
        Vec2(content.SizeDelta().x, 2 * padding + height * count + spacing * std::max(0.f, count - 1)));
}

void CLiveEventLeaderboardRewardsMenu::ScrollToMe() {
    // A negative index means that no row is the player's, and the list stays at its top.
    if (myIndex < 0)
        return;
    scrollTween.Kill();
    const float target = CLiveEventLeaderboardRewards::ScrollPosition(myIndex, static_cast<int>(poolData.size()));
    scrollTween = Tweens::ScrollTo(pool->Owner().Require<ScrollView>(), Vec2(0, target), scrollSeconds);
}

}  // namespace Brinmoor
