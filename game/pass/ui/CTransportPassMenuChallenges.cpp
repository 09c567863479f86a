/*
 * Fills the two rows of challenge cards, daily and seasonal, in one horizontal scroller. A record
 * per challenge holds its slot's index and width, and pooled cards are lent to the records whose
 * slots are in view. Data flows from the challenges manager through the records to the cards,
 * whose lock, claim, reward and progress parts repaint from the same decorator. Claims go back the
 * other way, from a button through the card to the manager, after which the tab closes the slot
 * and reopens it at its row's end. `Init` must run before anything that needs the pool.
 */
#include "game/pass/ui/CTransportPassMenuChallenges.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/render/CScreen.h"
#include "engine/ui/CCountedText.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/tutorial/CGoToButton.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

namespace {

// The returned test holds the manager by reference, so it must not outlive it. A guid the manager
// no longer knows counts as not special.
CChallengesCollection::SpecialTest SpecialIn(const CPlayerDataChallengesManager& challenges) {
    return [&challenges](const std::string& guid) {
        const std::shared_ptr<CChallengeDataDecorator> challenge = challenges.GetChallenge(guid);
        return challenge && challenge->IsSpecialDailyChallenge();
    };
}

}  // namespace

// The slot lives in `Index`, apart from the record's place in the vector: later moves change the
// indices alone, and the vector keeps the order of creation.
void CChallengesCollection::Add(CChallengeRecord record, int index) {
    record.Index = index;
    records.push_back(std::move(record));
}

// The copy holds pointers into the collection's own vector, so they dangle once a record is added
// or the collection is replaced.
std::vector<CChallengeRecord*> CChallengesCollection::GetRecordsCollectionClone() {
    std::vector<CChallengeRecord*> clone;
    clone.reserve(records.size());
    for (CChallengeRecord& record : records)
        clone.push_back(&record);
    return clone;
}

// Sums the current widths of the slots to the left, so a slot that narrows pulls everything after
// it along. With slots 0 and 1 at widths 300 and 150, the record in slot 2 starts at 450.
float CChallengesCollection::GetXMin(const CChallengeRecord& record) const {
    float x = 0.f;
    for (const CChallengeRecord& other : records)
        if (other.Index < record.Index)
            x += other.Width;
    return x;
}

// Searches by slot, which `operator[]` does not do: that one takes the place in creation order.
// Null when no record has the index.
CChallengeRecord* CChallengesCollection::AtIndex(int index) {
    const auto found = std::ranges::find(records, index, &CChallengeRecord::Index);
    return found == records.end() ? nullptr : &*found;
}

CChallengeRecord* CChallengesCollection::Find(const std::string& guid) {
    const auto found = std::ranges::find(records, guid, &CChallengeRecord::challengeGuid);
    return found == records.end() ? nullptr : &*found;
}

void CChallengesCollection::OnMenuOpenStart(float time) {
    for (CChallengeRecord& record : records)
        record.startTime = time;
}

// The record lets go of its card before the callback runs, so no record still points at a card
// that is already back in the pool.
void CChallengesCollection::ReturnAllRows(const std::function<void(CTransportPassMenuChallengesItem&)>& giveBack) {
    for (CChallengeRecord& record : records) {
        if (!record.row)
            continue;
        CTransportPassMenuChallengesItem& card = *record.row;
        record.row = nullptr;
        giveBack(card);
    }
}

// Closes the gap by shifting the slots on the right one step left. Of slots 0 to 3, moving slot 1
// turns 2 into 1 and 3 into 2, and the record takes 3. A special daily challenge is sent to the
// start instead.
void CChallengesCollection::MoveToEnd(CChallengeRecord& record, const SpecialTest& isSpecial) {
    if (isSpecial(record.challengeGuid)) {
        MoveToStart(record, isSpecial);
        return;
    }
    for (CChallengeRecord& other : records)
        if (other.Index > record.Index)
            --other.Index;
    record.Index = Count() - 1;
}

void CChallengesCollection::MoveToEnd(CChallengeRecord& record, const CPlayerDataChallengesManager& challenges) {
    MoveToEnd(record, SpecialIn(challenges));
}

void CChallengesCollection::MoveToStart(CChallengeRecord& record, const SpecialTest& isSpecial) {
    // Only slots left of this one make room, so the indices stay a permutation; the special daily challenge is never
    // pushed out of its first slot, which is why it must stand first from the row's creation on.
    const bool special = isSpecial(record.challengeGuid);
    // The specials' count is the first slot an ordinary record may take. With one special and the
    // record in slot 3, the target is 1: slots 1 and 2 become 2 and 3, and slot 0 is untouched.
    // The `min` keeps a record that already stands further left from moving right.
    int specials = 0;
    for (const CChallengeRecord& other : records)
        specials += isSpecial(other.challengeGuid) ? 1 : 0;
    const int target = special ? 0 : std::min(specials, record.Index);
    for (CChallengeRecord& other : records)
        if (&other != &record && other.Index < record.Index && other.Index >= target)
            ++other.Index;
    record.Index = target;
}

void CChallengesCollection::MoveToStart(CChallengeRecord& record, const CPlayerDataChallengesManager& challenges) {
    MoveToStart(record, SpecialIn(challenges));
}

void CChallengesCollection::SortChallengesByState(const std::function<bool(const std::string&)>& isClaimed,
                                                  const std::function<bool(const std::string&)>& isCompleted,
                                                  const SpecialTest& isSpecial) {
    // From the last made to the first, so that equals keep their order of unlock among themselves.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        // Claimed is tested first, so a challenge that is both claimed and completed goes to the
        // end. The moves change only `Index`, so the walk over the vector stays valid. With
        // records 0 to 4, none special, and 1 and 3 completed, 3 goes to the front, then 1 before
        // it: 1, 3, 0, 2, 4.
        if (isClaimed(record->challengeGuid))
            MoveToEnd(*record, isSpecial);
        else if (isCompleted(record->challengeGuid))
            MoveToStart(*record, isSpecial);
    }
}

// A guid without a challenge counts as neither claimed nor completed, so its record is not moved
// for its own sake.
void CChallengesCollection::SortChallengesByState(const CPlayerDataChallengesManager& challenges) {
    const auto claimed = [&challenges](const std::string& guid) {
        const std::shared_ptr<CChallengeDataDecorator> challenge = challenges.GetChallenge(guid);
        return challenge && challenge->Data->IsClaimed.LocalValue;
    };
    const auto completed = [&challenges](const std::string& guid) {
        const std::shared_ptr<CChallengeDataDecorator> challenge = challenges.GetChallenge(guid);
        return challenge && challenge->Data->IsComplete();
    };
    SortChallengesByState(claimed, completed, SpecialIn(challenges));
}

// Reorders the caller's list in place: by unlock time first, then the special daily challenges to
// the front with the order kept within both groups. The position reached becomes the slot, which
// gives the indices 0 to n-1 without gaps that the moves rely on.
CChallengesCollection CChallengesCollection::Create(CChallengeDecorators& challenges, float itemWidth) {
    CPlayerDataChallengesManager::SortChallengesByUnlockTime(challenges);
    std::ranges::stable_partition(challenges,
                                  [](const auto& challenge) { return challenge->IsSpecialDailyChallenge(); });
    CChallengesCollection collection(static_cast<int>(challenges.size()));
    for (size_t i = 0; i < challenges.size(); ++i)
        collection.Add({.DefaultWidthWidth = itemWidth, .Width = itemWidth, .challengeGuid = challenges[i]->Data->Guid},
                       static_cast<int>(i));
    return collection;
}

// The card

using namespace Platform;
using OrvelEngine::CTweener;
using OrvelEngine::SOrvelTimeSpan;
using ServerData::EAdType;
using ServerData::EChallengeType;
using ServerData::ECurrency;

DEFINE_COMPONENT(CTransportPassMenuChallengesItemClaimBar)
DEFINE_COMPONENT(CTransportPassMenuChallengesItemProgressBar)
DEFINE_COMPONENT(CTransportPassMenuChallengesItemRewardBar)
DEFINE_COMPONENT(CTransportPassMenuChallengesLock)
DEFINE_COMPONENT(CTransportPassMenuChallengesCountdown)
DEFINE_COMPONENT(CTransportPassMenuChallengesItem)
DEFINE_COMPONENT(CTransportPassMenuChallenges)

namespace {

// Repaints can come every frame while a slot is moving, so an unchanged text is not set again.
void SetTextIfChanged(Text& text, const std::string& value) {
    if (text.GetText() != value)
        text.SetText(value);
}

/// Shown, a part grows from nothing in `seconds`.
void ShowGrowing(Node& part, bool show, bool& shown, float seconds) {
    part.SetActive(show);
    // Only the change from hidden to shown starts the growth. A repaint of a part already shown
    // leaves its running tween alone, where a restart would throw it back to nothing.
    if (show && !shown) {
        part.SetLocalScale(Vec3(0));
        Tweens::Scale(part, Vec3(1), seconds);
    }
    shown = show;
}

}  // namespace

// The claim bar

void CTransportPassMenuChallengesItemClaimBar::Init(CTransportPassMenuChallenges& tab,
                                                    CTransportPassMenuChallengesItem& card,
                                                    CGoToController* goToController) {
    // Without a controller the go-to button is not initialised, and without an adverts facade
    // neither is the doubling one. Both claim buttons share one handler, as the plain claim is the
    // same with or without the advert beside it.
    parentCard = &card;
    if (goToController)
        goToButtonScript->Init(*goToController);
    goToButtonScript->Owner().SetActive(false);
    claimButton->Clicked.Add(this, &CTransportPassMenuChallengesItemClaimBar::button_Claim);
    claimBesideAdButton->Clicked.Add(this, &CTransportPassMenuChallengesItemClaimBar::button_Claim);
    // The advert's button plays the advert and, once it has paid, claims twice the reward. The doubling advert has no
    // allowance of its own, so nothing is marked used.
    if (CAdsManagerFacade* const facade = tab.AdsFacade())
        doubleRewardAdButton->Init(
            tab.Ads(), EAdType::TransportPassDoubleReward, ERewardedVideoSource::TransportPassDoubleReward, *facade,
            EAdUnit::Rewarded, {this, &CTransportPassMenuChallengesItemClaimBar::button_DoubleRewardClam}, {}, false);
    ShowLayout(std::nullopt);
}

void CTransportPassMenuChallengesItemClaimBar::button_Claim() {
    if (parentCard)
        parentCard->ClaimChallenge(false);
}

void CTransportPassMenuChallengesItemClaimBar::button_DoubleRewardClam() {
    if (parentCard)
        parentCard->ClaimChallenge(true);
}

// The layout's numeric value is compared with the place in the array, so the array must keep the
// order of `ELayout`. An empty layout hides both.
void CTransportPassMenuChallengesItemClaimBar::ShowLayout(std::optional<ELayout> layout) {
    const std::pair<Node*, CTweener*> layouts[] = {{&*oneClamButtonLayout, &*oneClamButtonTweener},
                                                   {&*clamButtonAndAdLayout, &*clamButtonAndAdLayoutTweener}};
    for (size_t index = 0; index < std::size(layouts); ++index) {
        const auto [node, tweener] = layouts[index];
        const bool shown = layout && static_cast<size_t>(*layout) == index;
        node->SetActive(shown);
        // A tween already running is left to go on, so the repeated repaints of a ready card don't
        // restart its button's animation.
        if (!shown)
            tweener->Stop();
        else if (!tweener->IsTweening())
            tweener->Tween();
    }
}

void CTransportPassMenuChallengesItemClaimBar::Repaint(const CChallengeDataDecorator& decorator, bool unlocked) {
    const CChallengeData& data = *decorator.Data;
    // While the padlock holds, none of the bar's buttons is offered, whatever the progress.
    if (!unlocked) {
        goToButtonScript->Owner().SetActive(false);
        clamedButton->SetActive(false);
        ShowLayout(std::nullopt);
        return;
    }
    if (data.ProgressPoints.LocalValue < data.TargetProgressPoints)
        goToButtonScript->SetGoTo(data.Id);
    // Once unlocked, a card shows exactly one of three things: a claim layout when the reward is
    // ready, the claimed button when it has been taken, the go-to button otherwise. The `ready`
    // test comes first in each condition, which is what keeps them apart.
    const bool ready = data.ReadyToClaim();
    goToButtonScript->Owner().SetActive(!ready && !data.IsClaimed.LocalValue);
    clamedButton->SetActive(!ready && data.IsClaimed.LocalValue);
    if (!ready)
        ShowLayout(std::nullopt);
    else
        ShowLayout(data.CanBeDoubledForAd ? ELayout::ClaimAndAd : ELayout::OneClaimButton);
}

// These queries read the nodes' own flags, not those of their parents, so the answer does not
// depend on whether the tab itself is visible.
bool CTransportPassMenuChallengesItemClaimBar::IsClaimShown() const {
    return oneClamButtonLayout->IsActiveSelf() || clamButtonAndAdLayout->IsActiveSelf();
}
bool CTransportPassMenuChallengesItemClaimBar::IsClaimAndAdShown() const {
    return clamButtonAndAdLayout->IsActiveSelf();
}
bool CTransportPassMenuChallengesItemClaimBar::IsClaimedShown() const {
    return clamedButton->IsActiveSelf();
}
bool CTransportPassMenuChallengesItemClaimBar::IsGoToShown() const {
    return goToButtonScript->Owner().IsActiveSelf();
}

// The progress bar

void CTransportPassMenuChallengesItemProgressBar::Repaint(const CChallengeDataDecorator& decorator, bool unlocked) {
    const CChallengeData& data = *decorator.Data;
    // The bar goes away as soon as the target is reached, not at the claim: at 5 of 5 it is
    // already hidden.
    const bool show =
        !data.IsClaimed.LocalValue && data.ProgressPoints.LocalValue < data.TargetProgressPoints && unlocked;
    ShowGrowing(Owner(), show, shown, 0.1f);
    if (!show)
        return;
    SetTextIfChanged(*progressText, fmt::format("{}/{}", data.ProgressPoints.LocalValue, data.TargetProgressPoints));
    // At 3 of 5 the text reads 3/5 and the slider stands at 0.6. The value is set without
    // notifying, so a repaint doesn't look like a move of the slider to its listeners.
    slider->SetValueWithoutNotify(data.TargetProgressPoints > 0 ? static_cast<float>(data.ProgressPoints.LocalValue) /
                                                                      static_cast<float>(data.TargetProgressPoints)
                                                                : 0.f);
}

// The reward bar

void CTransportPassMenuChallengesItemRewardBar::Repaint(const CChallengeDataDecorator& decorator, bool unlocked) {
    const CChallengeData& data = *decorator.Data;
    // Besides being unlocked and unclaimed, the challenge must have been seen. The padlock marks
    // that when it opens, so it has to be repainted before this bar.
    const bool show = !data.IsClaimed.LocalValue && decorator.IsChallengeSeen() && unlocked;
    ShowGrowing(Owner(), show, shown, 0.2f);
    if (!show)
        return;
    const bool special = decorator.IsSpecialDailyChallenge();
    specialRewardWrapper->SetActive(special);
    standardRewardsWrapper->SetActive(!special);
    if (special) {
        // A special card has room for one currency, chosen in a fixed order: hard keys, then soft
        // currency, then tokens. Without keys and with 50 soft currency it shows 50 and the soft
        // currency's icon. Tokens are the fallback, whatever their amount.
        const ECurrency currency = data.GetRewardValue(ECurrency::HardKey) >= 1        ? ECurrency::HardKey
                                   : data.GetRewardValue(ECurrency::SoftCurrency) >= 1 ? ECurrency::SoftCurrency
                                                                                       : ECurrency::TransportToken;
        SetTextIfChanged(*specialTokensReward, fmt::format("{}", data.GetRewardValue(currency)));
        specialRewardHardKeysIcon->SetActive(currency == ECurrency::HardKey);
        specialRewardStandardCurrencyIcon->Owner().SetActive(currency != ECurrency::HardKey);
        if (currency != ECurrency::HardKey) {
            CResources* const resources = CResources::Instance();
            const auto config = resources ? resources->Currencies().GetConfig(currency) : nullptr;
            // Without a config for the currency the icon keeps the sprite it had.
            if (config)
                specialRewardStandardCurrencyIcon->SetSprite(
                    CImageData::GetImage(config->Images(), EImageSize::S_or_M));
        }
        return;
    }
    SetTextIfChanged(*tokensReward, fmt::format("{}", data.GetRewardValue(ECurrency::TransportToken)));
    SetTextIfChanged(*currencyReward, fmt::format("{}", data.GetRewardValue(ECurrency::SoftCurrency)));
    // The backgrounds are resized last, once both amounts are in place, since the new texts can be
    // wider or narrower than the old ones.
    for (const Ref<OrvelEngine::CUiResizableTextBg>& background : currencyBackgrounds)
        if (background)
            background->Resize();
}

// A special card has a single place for whatever it pays, so the currency is ignored there. On an
// ordinary card null means that the currency has no place of its own, and the claim then uses the
// middle of the row.
RectTransform* CTransportPassMenuChallengesItemRewardBar::GetCurrencyPosition(ECurrency currency, bool special) const {
    if (special)
        return &*specialRewardCurrencyPosition;
    const auto found = std::ranges::find(currencyPositions, currency, &CCurrencyPosition::currency);
    return found != currencyPositions.end() && found->position ? &*found->position : nullptr;
}

RectTransform& CTransportPassMenuChallengesItemRewardBar::Row(bool special) const {
    return RectTransform::Of(special ? *specialRewardWrapper : *standardRewardsWrapper);
}

// The padlock and its countdown

void CTransportPassMenuChallengesLock::Init(CTransportPassMenuChallengesItem& card) {
    parentCard = &card;
    anim->Init();
    anim->SetEnabled(false, false);
}

bool CTransportPassMenuChallengesLock::IsPlaying() const {
    return anim->IsPlaying();
}

void CTransportPassMenuChallengesLock::Repaint(CChallengeDataDecorator& decorator, bool isInitialRepaint) {
    // Being seen is not enough to hide the padlock: the unlocking below marks the challenge seen
    // at once, while the animation has only begun. Both conditions together let the animation
    // finish before the node goes.
    if (decorator.IsChallengeSeen() && !anim->IsPlaying()) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    anim->SetActiveObject(true, false);
    // The comparison is strict, so the challenge opens in the very second of its unlock time: with
    // 1000, it is locked at 999 and opens at 1000. The countdown agrees, as it hides when less
    // than one second is left.
    if (parentCard->Now() < decorator.Data->UnlockTime) {
        anim->SetEnabled(false, isInitialRepaint);
        return;
    }
    // The card's own `Repaint` is handed over as the callback, because the claim, reward and
    // progress bars all depend on the padlock's state and have to be brought up to date after it.
    anim->SetEnabled(true, isInitialRepaint);
    if (Owner().IsActive())
        anim->PlayUnlockAnim({this, [this] { parentCard->Repaint(); }});
    if (!decorator.IsChallengeSeen())
        decorator.SetChallengeSeen();
}

// Watches the clock between the card's repaints, so a challenge whose time comes while the tab is
// open unlocks without any new data. The false flag tells this apart from the card's own repaint.
void CTransportPassMenuChallengesLock::OnUpdate() {
    if (parentCard && parentCard->ChallengeData())
        Repaint(*parentCard->ChallengeData(), false);
}

// At zero or below the countdown hides and its text is left as it was. Otherwise the text is
// replaced only when the formatted time differs from the last one shown.
void CTransportPassMenuChallengesCountdown::Repaint(const CChallengeDataDecorator& decorator) {
    const int64_t left = decorator.Data->UnlockTime - (parentCard ? parentCard->Now() : 0);
    Owner().SetActive(left >= 1);
    if (left < 1)
        return;
    std::string value = SOrvelTimeSpan(left, SOrvelTimeSpan::DefaultFormatTwoParts).GetTime();
    if (value != shown) {
        text->SetText(value);
        shown = std::move(value);
    }
}

void CTransportPassMenuChallengesCountdown::OnUpdate() {
    if (parentCard && parentCard->ChallengeData())
        Repaint(*parentCard->ChallengeData());
}

// The card

void CTransportPassMenuChallengesItem::Init(CTransportPassMenuChallenges& tab, CGoToController* goToController) {
    // The tab and its clock are stored before the parts are initialised, since the padlock and the
    // countdown get the time through this card.
    parentMenu = &tab;
    serverTime = &tab.Clock();
    rewardsBar->Init();
    progressBar->Init();
    countdown->Init(*this);
    lock->Init(*this);
    claimBar->Init(tab, *this, goToController);
}

// Before `Init` the time is 0, so a challenge with a later unlock time reads as locked.
int64_t CTransportPassMenuChallengesItem::Now() const {
    return serverTime ? serverTime->GetTime() : 0;
}

// The challenge is looked up by guid at each placing instead of being kept in the record. If it is
// gone, the card holds no challenge, stays where it was and later repaints do nothing.
void CTransportPassMenuChallengesItem::Repaint(float posX, const std::string& challengeGuid) {
    challenge = parentMenu->PlayerDataChallengesManager().GetChallenge(challengeGuid);
    if (!challenge)
        return;
    RectTransform::Of(Owner()).SetAnchoredPosition(
        Vec2(posX + LeftPadding, challenge->Data->Type == EChallengeType::Daily ? DailyRowY : SeasonalRowY));
    CResources* const resources = CResources::Instance();
    challengeConfig = resources ? resources->Challenges().GetConfig(challenge->Data->Id) : nullptr;
    Repaint();
}

// A card given back to the pool has no challenge, so a repaint that reaches it late, such as the
// padlock's callback, ends here.
void CTransportPassMenuChallengesItem::Repaint() {
    if (!challenge)
        return;
    const bool special = challenge->IsSpecialDailyChallenge();
    // Without a config the background keeps its colour and the picture is hidden below. A special
    // challenge takes the colour but never the picture.
    if (challengeConfig) {
        if (!special)
            if (std::shared_ptr<Sprite> picture = CResourceLinks::LoadSprite(challengeConfig->BgSpriteLink()))
                bgIcon->SetSprite(std::move(picture));
        bgImage->SetColor(challengeConfig->BgImageColor());
    }
    bgIcon->Owner().SetActive(!special && challengeConfig);
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    const std::string key = fmt::format("Challenge.{}.Info", int(challenge->Data->Id));
    SetTextIfChanged(
        *labelText,
        translation
            ? OrvelEngine::CCountedText::Get(*translation, key, challenge->Data->TargetProgressPoints).value_or(key)
            : key);
    // The padlock goes first: it may mark the challenge as seen, which the rewards bar tests, and
    // all three bars need to know whether it is open.
    lock->Repaint(*challenge, true);
    const bool unlocked = lock->IsUnlocked();
    claimBar->Repaint(*challenge, unlocked);
    rewardsBar->Repaint(*challenge, unlocked);
    progressBar->Repaint(*challenge, unlocked);
    countdown->Repaint(*challenge);
    specialChallengeBg->SetActive(special);
}

// The local claimed flag turns away a second press, whichever of the two buttons it comes from.
void CTransportPassMenuChallengesItem::ClaimChallenge(bool isDoubleReward) {
    if (!challenge || challenge->Data->IsClaimed.LocalValue)
        return;
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::ClaimChallenges);
    // Each reward flies from its own currency's place on the card; one that has none from the middle of the row.
    const bool special = challenge->IsSpecialDailyChallenge();
    // One starting point per reward, in the rewards' order. They are gathered before the claim
    // because a claimed challenge's repaint hides the rewards bar they lie on.
    std::vector<CParticleSource> points;
    for (const ServerData::SCurrency& reward : challenge->Data->Rewards) {
        RectTransform* const from = rewardsBar->GetCurrencyPosition(reward.Id, special);
        points.emplace_back(from ? from : &rewardsBar->Row(special));
    }
    // A challenge without rewards still hands over one point, so the list is never empty.
    if (points.empty())
        points.emplace_back(&rewardsBar->Row(special));
    // The guid is copied because a repaint caused by the claim may reassign or drop this card's
    // `challenge` while the call is still running.
    const std::string guid = challenge->Data->Guid;
    parentMenu->PlayerDataChallengesManager().ClaimChallenge(guid, isDoubleReward, points);
    parentMenu->AnimateOutCompletedChallenge(*this);
    parentMenu->Repaint(true);
}

// Joins the pop-in at the point it should have reached. A card made 0.04 s after its start begins
// at scale 0.4 and grows for the other 0.06 s; one scrolled in much later stands at full size at
// once. With the start still 0.2 s ahead, it waits at zero for those 0.2 s.
void CTransportPassMenuChallengesItem::PlayScaleAnim(float scaleStartTime) {
    const float elapsed = Time::SinceSceneLoad() - scaleStartTime;
    const float start = std::clamp(elapsed * 10.f, 0.f, 1.f);
    scaleTween.Kill();
    Owner().SetLocalScale(Vec3(start));
    scaleTween = Tweens::Scale(Owner(), Vec3(1), (1.f - start) * 0.1f);
    if (elapsed < 0)
        scaleTween.SetDelay(-elapsed);
}

// Shrinks and regrows the content, `duration` each way, in step with the closing and opening of
// the slot. It scales the inner wrapper, so it doesn't fight the pop-in, which scales the whole
// card.
void CTransportPassMenuChallengesItem::DoScaleAnim(float duration) {
    contentTween.Kill();
    contentTween = Sequence(*this)
                       .Append(Tweens::Scale(*centerContentWrapper, Vec3(0), duration))
                       .Append(Tweens::Scale(*centerContentWrapper, Vec3(1), duration));
}

// Shares `contentTween` with the claim's animation, so one replaces the other. The scale is reset
// because the killed tween may have left it halfway. Three beats of 0.2 s make 0.6 s in all.
void CTransportPassMenuChallengesItem::DoPulseAnim() {
    contentTween.Kill();
    centerContentWrapper->SetLocalScale(Vec3(1));
    contentTween = Sequence(*this)
                       .Append(Tweens::Scale(*centerContentWrapper, Vec3(1.06f), 0.1f))
                       .Append(Tweens::Scale(*centerContentWrapper, Vec3(1), 0.1f))
                       .SetLoops(3);
}

bool CTransportPassMenuChallengesItem::IsLockAnimation() const {
    return lock->IsPlaying();
}

void CTransportPassMenuChallengesItem::Enable() {
    Owner().SetActive(true);
}

// Leaves nothing of the old challenge behind, since the card is reused for another one: both
// tweens are killed, the content's scale is restored and the challenge is released. The callback
// comes last, when the card is ready for reuse.
void CTransportPassMenuChallengesItem::Disable(Action onComplete) {
    Owner().SetActive(false);
    scaleTween.Kill();
    contentTween.Kill();
    centerContentWrapper->SetLocalScale(Vec3(1));
    challenge.reset();
    progressBar->Init();
    rewardsBar->Init();
    if (onComplete)
        onComplete();
}

bool CTransportPassMenuChallengesItem::IsLockShown() const {
    return !lock->IsUnlocked();
}

// The tab

void CTransportPassMenuChallenges::Init(CTabMenuBase& parentMenu) {
    menu = &parentMenu;
    tempChallenges.reserve(10);
    scrollRect->Changed.Add(this, [this](Vec2) { Repaint(false); });
    // The width and the pool must be there before `CreateItems`, which sizes the slots with the
    // one and takes cards from the other.
    itemWidth = RectTransform::Of(itemTemplate->Owner()).Size().x;
    pool = std::make_unique<OrvelEngine::CSimplePool<CTransportPassMenuChallengesItem>>(*itemTemplate, PooledCards,
                                                                                        &scrollRectContent->Owner());
    // The cards made in advance are registered with the menu here; those the pool adds later are
    // registered when `RepaintChallenges` first takes them.
    for (OrvelEngine::IMenuPart* part : pool->GetAllMenuParts())
        AddMenuPart(*part);
    CreateItems();
    listening.Add(refreshUser->OnNewDataLoaded, this, [this] {
        CreateItems();
        Repaint(true);
    });
    itemTemplate->Owner().SetActive(false);
    SetEnabled(false);
    inited = true;
    CTabContent::Init(parentMenu);
}

// The flag makes a second call harmless, so it can be called both by hand and on destruction. The
// scroller is checked because it may already be gone by then.
void CTransportPassMenuChallenges::Dispose() {
    if (!inited)
        return;
    inited = false;
    listening.Stop();
    if (scrollRect)
        scrollRect->Changed.RemoveAllOf(*this);
    listeningToChallenges = false;
}

const ServerData::ITimeProvider& CTransportPassMenuChallenges::Clock() const {
    return hits->ServerTime();
}

const std::vector<CTransportPassMenuChallengesItem*>& CTransportPassMenuChallenges::Cards() const {
    // An empty list stands in before the pool exists, as the method returns a reference and needs
    // something lasting to refer to.
    static const std::vector<CTransportPassMenuChallengesItem*> none;
    return pool ? pool->UsedItems() : none;
}

void CTransportPassMenuChallenges::ReturnCard(CTransportPassMenuChallengesItem& card) {
    pool->Return(card);
}

void CTransportPassMenuChallenges::CreateItems() {
    // The moves name records that are about to be replaced. The cards go back before the rows are
    // rebuilt, because the records hold the pointers through which they are returned.
    moves.clear();
    dailyRecords.ReturnAllRows([this](CTransportPassMenuChallengesItem& card) { ReturnCard(card); });
    seasonalRecords.ReturnAllRows([this](CTransportPassMenuChallengesItem& card) { ReturnCard(card); });
    pool->ReturnAllRunningInstances();
    challenges->GetChallengesByType(EChallengeType::Daily, tempChallenges);
    dailyRecords = CChallengesCollection::Create(tempChallenges, itemWidth);
    tempChallenges.clear();
    challenges->GetChallengesByType(EChallengeType::Seasonal, tempChallenges);
    seasonalRecords = CChallengesCollection::Create(tempChallenges, itemWidth);
    tempChallenges.clear();
    // Both rows share one scroller, so the longer sets its width: with 4 daily and 7 seasonal
    // cards of 300 it is 2100, plus the safe area on the right.
    const int longest = std::max(dailyRecords.Count(), seasonalRecords.Count());
    scrollRectContent->SetSize(0, itemWidth * static_cast<float>(longest) + OrvelEngine::CScreen::SafeAreaRight());
    Repaint(false);
}

void CTransportPassMenuChallenges::SetActive(bool state) {
    if (state) {
        SetEnabled(true);
        // Both rows get the same starting time, so their pop-ins run together. The sorting by
        // state happens here, at the opening; while the tab stays open, a claimed challenge is
        // moved alone, by its slot's animation.
        const float now = Time::SinceSceneLoad();
        dailyRecords.OnMenuOpenStart(now);
        seasonalRecords.OnMenuOpenStart(now);
        dailyRecords.SortChallengesByState(*challenges);
        seasonalRecords.SortChallengesByState(*challenges);
        Repaint(true);
        // The flag keeps a second activation from adding the same listener twice.
        if (!listeningToChallenges) {
            listening.Add(challenges->OnChallengeUpdated, this, [this] { Repaint(true); });
            listeningToChallenges = true;
        }
    } else {
        SetEnabled(false);
        // A slot caught halfway through its move gets its full width back and the move is dropped.
        // Nothing is lost by that, as the next opening sorts the claimed challenges again.
        moves.clear();
        for (CChallengesCollection* row : {&dailyRecords, &seasonalRecords})
            for (int i = 0; i < row->Count(); ++i)
                (*row)[i].Width = (*row)[i].DefaultWidthWidth;
        dailyRecords.ReturnAllRows([this](CTransportPassMenuChallengesItem& card) { ReturnCard(card); });
        seasonalRecords.ReturnAllRows([this](CTransportPassMenuChallengesItem& card) { ReturnCard(card); });
        if (listeningToChallenges) {
            // The day's refresh keeps its listener: only the challenges' one goes.
            listening.Stop();
            listening.Add(refreshUser->OnNewDataLoaded, this, [this] {
                CreateItems();
                Repaint(true);
            });
            listeningToChallenges = false;
        }
    }
    CTabContent::SetActive(state);
}

// A forced request is kept until a pass has served it, so a plain one in between can't weaken it.
// The pass runs at once, and the frame's number lets the late update run another, unforced one in
// the same frame.
void CTransportPassMenuChallenges::Repaint(bool forceRepaint) {
    repaintData.frameId = Time::Frame();
    repaintData.forceRepaint = repaintData.forceRepaint || forceRepaint;
    LateStep();
}

void CTransportPassMenuChallenges::OnLateUpdate() {
    LateStep();
}

void CTransportPassMenuChallenges::LateStep() {
    // Without a request this frame there is nothing to do, so an idle tab does not walk its rows.
    if (repaintData.frameId != Time::Frame() && !repaintData.forceRepaint)
        return;
    const bool force = repaintData.forceRepaint;
    RepaintChallenges(dailyRecords, force);
    RepaintChallenges(seasonalRecords, force);
    repaintData.forceRepaint = false;
}

void CTransportPassMenuChallenges::RepaintChallenges(CChallengesCollection& records, bool force) {
    if (!pool)
        return;
    RectTransform& content = *scrollRectContent;
    // The edges are taken from world space into the content's own space, so they shift as the
    // content scrolls and can be compared directly with the slots' positions.
    const float boundsMin = content.Owner().ToLocal(leftBoundWorldSpace->Owner().Position()).x;
    const float boundsMax = content.Owner().ToLocal(rightBoundWorldSpace->Owner().Position()).x;
    for (int position = records.Count() - 1; position >= 0; --position) {
        CChallengeRecord& record = records[position];
        const float xMin = records.GetXMin(record);
        // A slot counts as visible when any part of it touches the range: from 600 to 900 it is
        // shown for bounds of 850 to 1900. A record in animation keeps its card even outside, so
        // that the animation isn't cut off.
        const bool visible = record.IsAnimation(record.row && record.row->IsLockAnimation()) ||
                             (boundsMin <= xMin + record.Width && xMin <= boundsMax);
        if (visible) {
            // An unforced pass only hands out and takes back cards. Those in place are children of
            // the scrolled content and move with it, so they need repainting only when the data or
            // the widths change.
            if (!force && record.row)
                continue;
            if (!record.row) {
                const OrvelEngine::SSimplePoolItem<CTransportPassMenuChallengesItem> taken = pool->Get();
                // A new card must be initialised before its first `Repaint`, which reaches the
                // manager through the tab stored there.
                if (taken.isNewItem) {
                    taken.item->Init(*this, goToController);
                    for (OrvelEngine::IMenuPart* part :
                         taken.item->Owner().GetAllInChildren<OrvelEngine::IMenuPart>(Search::IncludeInactive))
                        AddMenuPart(*part);
                }
                record.row = taken.item;
                record.row->PlayScaleAnim(record.StartScaleTime());
            }
            record.row->Repaint(xMin, record.challengeGuid);
        } else if (record.row) {
            CTransportPassMenuChallengesItem& card = *record.row;
            record.row = nullptr;
            ReturnCard(card);
        }
    }
}

void CTransportPassMenuChallenges::OnUpdate() {
    CServerTime& serverTime = hits->ServerTime();
    const int64_t now = serverTime.GetTime();
    // Time left is held at zero, so a countdown that has run out doesn't go negative while the new
    // data is awaited.
    std::string daily =
        SOrvelTimeSpan(std::max<int64_t>(serverTime.DayRefreshTime - now, 0), SOrvelTimeSpan::DefaultFormat).GetTime();
    if (daily != shownDaily) {
        dailyChallengesCountdown->SetText(daily);
        shownDaily = std::move(daily);
    }
    std::string season =
        SOrvelTimeSpan(std::max<int64_t>(transportPass->SeasonEndTime() - now, 0), SOrvelTimeSpan::DefaultFormat)
            .GetTime();
    if (season != shownSeason) {
        seasonalChallengesCountdown->SetText(season);
        shownSeason = std::move(season);
    }
    // The slots that close after a claim, jump to their row's end and open there.
    for (size_t i = 0; i < moves.size();) {
        SMove& move = moves[i];
        CChallengesCollection& row = move.daily ? dailyRecords : seasonalRecords;
        // The record is looked up by guid every frame, as the move keeps no pointer to it. One
        // that is gone ends its move. The index advances only when nothing was erased, so the next
        // move isn't skipped.
        CChallengeRecord* const record = row.Find(move.guid);
        if (!record) {
            moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        move.elapsed += Time::Delta();
        const float share = std::min(move.elapsed / MoveSeconds, 1.f);
        // For a width of 300, a quarter of the way through gives 225 while closing and 75 while
        // opening. `GetXMin` sums these widths, so the neighbours slide along by themselves.
        record->Width = record->DefaultWidthWidth * (move.phase == 1 ? 1.f - share : share);
        if (share >= 1.f && move.phase == 1) {
            // The jump to the end comes at zero width, so the other cards don't leap when the
            // indices change.
            row.MoveToEnd(*record, *challenges);
            move.phase = 2;
            move.elapsed = 0;
            record->Width = 0;
        } else if (share >= 1.f) {
            record->Width = record->DefaultWidthWidth;
            moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i));
            // Forced, because a changed width shifts the cards after it, and an unforced pass
            // would leave them where they stand.
            Repaint(true);
            continue;
        }
        Repaint(true);
        ++i;
    }
}

void CTransportPassMenuChallenges::AnimateOutCompletedChallenge(CTransportPassMenuChallengesItem& card) {
    if (!card.ChallengeData())
        return;
    const std::string& guid = card.ChallengeData()->Data->Guid;
    bool daily = true;
    // The guid decides which row the move belongs to; a challenge in neither row gets no move.
    if (!dailyRecords.Find(guid)) {
        if (!seasonalRecords.Find(guid))
            return;
        daily = false;
    }
    // The special daily challenge keeps its first slot after a claim, so it is repainted in place
    // with no closing or reopening.
    if (card.ChallengeData()->IsSpecialDailyChallenge()) {
        Repaint(true);
        return;
    }
    // One move per challenge at a time: two would both write the same slot's width.
    if (std::ranges::any_of(moves, [&guid](const SMove& move) { return move.guid == guid; }))
        return;
    // The content's tween gets the same length as a phase of the slot's move, so the two shrink
    // and grow together.
    card.DoScaleAnim(MoveSeconds);
    moves.push_back({.guid = guid, .daily = daily});
}

// Walks the cards in use and skips the seasonal ones and those without a challenge. The delay
// applies to the arrow alone; the pulse starts at once, and it plays even when there is no arrow
// controller.
void CTransportPassMenuChallenges::ShowGoToOnAllDailyChallenges(float delay) {
    const std::vector<CTransportPassMenuChallengesItem*>& cards = Cards();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (!(*card)->ChallengeData() || (*card)->ChallengeData()->Data->Type != EChallengeType::Daily)
            continue;
        (*card)->DoPulseAnim();
        if (hintArrowController)
            hintArrowController->ShowAt((*card)->GotoArrowPoint().Owner(), EArrowDirection::Down, 0, -1, delay);
    }
}

}  // namespace Brinmoor
