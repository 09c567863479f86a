/*
 * Lays out the event's unclaimed challenges as a horizontal row of slots and lends pooled cards to
 * the slots in view. The slot list holds widths, targets and entry times; the tab's update steps
 * it, then binds, scales and places cards from the result. Challenge changes reach the tab through
 * two listeners: one, kept for the tab's life, opens and closes slots, the other, kept while the
 * tab is shown, repaints cards. Claims and discards go to the challenges manager, and a slot moves
 * once the manager reports the change. An overlay covers the time before the unlock and after the
 * lock.
 */
#include "game/events/ui/event/CMenuLiveEventChallenges.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CCountedText.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CGoToData.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/ui/event/CMenuLiveEvent.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/ui/overlays/CSkipMenu.h"
#include "game/ui/tutorial/CGoToButton.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CUiDifficultyLabel.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CMenuLiveEventChallengeItem)
DEFINE_COMPONENT(CMenuLiveEventChallengesOverlay)
DEFINE_COMPONENT(CMenuLiveEventChallenges)

namespace {

using OrvelEngine::TextOrKey;

// Skips the setter when the label already holds the value, since cards are repainted on any change
// of their challenge, not just of their texts.
void SetTextIfChanged(Platform::Text& text, const std::string& value) {
    if (text.GetText() != value)
        text.SetText(value);
}

bool IsEvent(const CChallengeData& challenge) {
    return challenge.Type == EChallengeType::Event;
}

}  // namespace

// The slots

bool CEventChallengeRecord::IsAnimating() const {
    return std::abs(Width - TargetWidth) > 0.01f;
}

// An opening or closing slot counts as visible wherever it lies, so it keeps a card until its
// width settles; a fully closed slot never does. A resting slot shows when its span touches the
// view, edges included. With a view from 0 to 900, a slot 300 wide at -200 ends at 100 and shows,
// while one at -301 ends at -1 and doesn't.
bool CEventChallengeRecord::IsVisible(float xMin, float visibleMin, float visibleMax) const {
    if (Width <= 0 && TargetWidth <= 0)
        return false;
    if (IsAnimating())
        return true;
    return visibleMin <= xMin + Width && xMin <= visibleMax;
}

// Two passes put the premium challenges ahead of the others and keep the given order within both
// groups. The old slots go together with their card pointers, so the caller must take the cards
// back first, as BuildRecords does.
void CEventChallengeRecords::Build(const CChallengeDecorators& challenges, float itemWidth, float now) {
    records.clear();
    for (const bool premium : {true, false})
        for (const std::shared_ptr<CChallengeDataDecorator>& challenge : challenges) {
            const CChallengeData& data = *challenge->Data;
            if (!IsEvent(data) || data.IsClaimed.LocalValue || data.IsPremiumChallenge != premium)
                continue;
            CEventChallengeRecord& record = records.emplace_back();
            // Read after the slot was added, so indices start at 1.
            record.Index = static_cast<int>(records.size());
            record.DefaultWidth = record.Width = record.TargetWidth = itemWidth;
            // Staggers the entry from left to right: the first slot, with index 1, starts two
            // staggers after `now`, the second three. The value is a point in time on the caller's
            // clock, and RepaintChallenges must subtract the same clock to get the delay.
            record.AnimStartTime = static_cast<float>(record.Index + 1) * EntryStagger + now;
            record.ChallengeGuid = data.Guid;
        }
}

// Brings one changed challenge into the slot list without rebuilding it. A change of progress on a
// known challenge leaves its slot as it is; RepaintCard updates what the card shows.
void CEventChallengeRecords::Resolve(const CChallengeData& challenge, float itemWidth) {
    if (!IsEvent(challenge))
        return;
    CEventChallengeRecord* const found = Find(challenge.Guid);
    if (!found) {
        // A claimed challenge without a slot has nothing to close, and adding one would open a
        // slot for a finished challenge.
        if (challenge.IsClaimed.LocalValue)
            return;
        CEventChallengeRecord& record = records.emplace_back();
        record.Index = static_cast<int>(records.size());
        record.DefaultWidth = record.TargetWidth = itemWidth;
        // A slot added while the list stands grows from zero in Step. That growth is its entrance,
        // so the fade-in is marked as already played.
        record.Width = 0;
        record.InitialAnimPlayed = true;
        record.ChallengeGuid = challenge.Guid;
        return;
    }
    // The slot only gets a new target here and shrinks in Step. It stays in the list at zero width
    // until the next Build, so the other slots keep their indices and a repeated report of the
    // same claim finds it again and changes nothing.
    if (challenge.IsClaimed.LocalValue)
        found->TargetWidth = 0;
}

// Moves the widths towards their targets and writes the left edge of slot i to xMins[i]. With
// three slots of 300, the second closing and a step of 50, the edges are 0, 300 and 550: the slots
// behind a closing one slide along with it. A delta of 0 computes the edges without moving
// anything.
void CEventChallengeRecords::Step(float deltaSeconds, std::vector<float>& xMins) {
    xMins.resize(records.size());
    float x = 0;
    const float step = WidthSpeed * deltaSeconds;
    // Slots are kept in the order of their index, so the sum of the widths before one is its left edge.
    for (size_t i = 0; i < records.size(); ++i) {
        CEventChallengeRecord& record = records[i];
        xMins[i] = x;
        // Clamping to the target means that a long frame can't overshoot, and the width ends
        // exactly on the target, which is how a closed slot reaches the zero that IsVisible tests
        // for.
        if (record.Width < record.TargetWidth)
            record.Width = std::min(record.TargetWidth, record.Width + step);
        else if (record.Width > record.TargetWidth)
            record.Width = std::max(record.TargetWidth, record.Width - step);
        x += record.Width;
    }
}

// The pointer leads into the vector, so it holds only until the next slot is added or the list is
// rebuilt.
CEventChallengeRecord* CEventChallengeRecords::Find(const std::string& guid) {
    const auto found = std::ranges::find(records, guid, &CEventChallengeRecord::ChallengeGuid);
    return found == records.end() ? nullptr : &*found;
}

// A card

void CMenuLiveEventChallengeItem::PoolInit() {
    // The rest position has to be read before an entry animation shifts the content;
    // PlayInitialAnim and Disable both work from it.
    defaultContentWrapperLocalPos = contentWrapper->AnchoredPosition();
    if (difficultyLabel)
        difficultyLabel->Init();
    claimButton->Clicked.Add(this, &CMenuLiveEventChallengeItem::button_Claim);
    discardButton->Clicked.Add(this, &CMenuLiveEventChallengeItem::button_Discard);
    lockedButton->Clicked.Add(this, &CMenuLiveEventChallengeItem::button_Locked);
}

void CMenuLiveEventChallengeItem::Init(CGoToController* goToController, CMenuLiveEvent& menu) {
    menuLiveEvent = &menu;
    if (goToController && !inited)
        goToButton->Init(*goToController);
    inited = true;
}

void CMenuLiveEventChallengeItem::OnDestroy() {
    for (Button* button : {claimButton.Get(), discardButton.Get(), lockedButton.Get()})
        if (button)
            button->Clicked.RemoveAllOf(*this);
}

// Returns a reference, so the empty case needs a string that outlives the call. With a challenge
// bound, the reference is good for as long as that challenge lives.
const std::string& CMenuLiveEventChallengeItem::Guid() const {
    static const std::string none;
    return currentChallenge ? currentChallenge->Data->Guid : none;
}

// Binds a card to a challenge. If the manager returns null, Repaint leaves at once and the card
// keeps what it last showed.
void CMenuLiveEventChallengeItem::SetData(const std::string& challengeGuid) {
    currentChallenge = playerDataChallengesManager->GetChallenge(challengeGuid);
    if (currentChallenge)
        goToButton->SetGoTo(currentChallenge->Data->Id);
    Repaint();
}

void CMenuLiveEventChallengeItem::Repaint() {
    if (!currentChallenge || !liveEventsManager->HasEvent())
        return;
    const CChallengeData& data = *currentChallenge->Data;
    const bool locked = liveEventsManager->IsLocked();
    CResources* const resources = CResources::Instance();
    if (const auto config = resources ? resources->Challenges().GetConfig(data.Id) : nullptr) {
        if (std::shared_ptr<Sprite> picture = CResourceLinks::LoadSprite(config->BgSpriteLink()))
            bgIcon->SetSprite(std::move(picture));
        bgImage->SetColor(config->BgImageColor());
    }
    // The text key is built from the number of the challenge's id, so id 12 gives
    // "Challenge.12.Info". The key itself is shown when there is no translation.
    const std::string key = fmt::format("Challenge.{}.Info", static_cast<int>(data.Id));
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    SetTextIfChanged(
        *label,
        translation ? OrvelEngine::CCountedText::Get(*translation, key, data.TargetProgressPoints).value_or(key) : key);
    if (difficultyLabel)
        difficultyLabel->Repaint(data.Difficulty);
    // Before the unlock the bar reads zero whatever the data says. Afterwards progress is capped
    // at the target, so 7 points towards 5 read "5/5".
    const int progress = locked ? 0 : std::min(data.ProgressPoints.LocalValue, data.TargetProgressPoints);
    // The check of the target avoids a division by zero.
    progressBarFill->SetValueWithoutNotify(
        data.TargetProgressPoints > 0 ? static_cast<float>(progress) / static_cast<float>(data.TargetProgressPoints)
                                      : 0.f);
    SetTextIfChanged(*progressBarLabel, fmt::format("{}/{}", progress, data.TargetProgressPoints));
    currencyIcon->Set(liveEventsManager->ActiveLiveEvent());
    SetTextIfChanged(*currencyValue, fmt::format("{}", data.GetRewardValue(ECurrency::EventToken)));
    // A locked event shows the go-to button even for a challenge whose points are complete, in
    // line with button_Claim, which refuses a claim while locked.
    const bool goTo = locked || data.ProgressPoints.LocalValue < data.TargetProgressPoints;
    goToButton->Owner().SetActive(goTo);
    claimButton->Owner().SetActive(!goTo);
    activeButton = goTo ? EActiveButton::GoTo : EActiveButton::Claim;
    if (claimButtonTweener) {
        // The running tween is left alone, so that a repaint of a claimable card doesn't restart
        // its animation.
        if (!goTo && !claimButtonTweener->IsTweening())
            claimButtonTweener->Tween();
        else if (goTo)
            claimButtonTweener->Stop();
    }
    onlyWithPremiumWrapper->SetActive(data.IsPremiumChallenge && !liveEventsManager->IsPremiumEnabled());
}

// Hides and shifts the content at once, then lets Entry bring it in after the delay. The delay is
// negative when a slot is first scrolled into view after its start time has passed; it is then
// clamped to 0 and the card enters immediately.
void CMenuLiveEventChallengeItem::PlayInitialAnim(float delay) {
    moveTween.Kill();
    fadeTween.Kill();
    entry.Stop();
    canvasGroup->SetAlpha(0);
    contentWrapper->SetAnchoredPosition(defaultContentWrapperLocalPos + Vec2(0, 100));
    entry = Start(Entry(std::max(delay, 0.f)));
}

Routine CMenuLiveEventChallengeItem::Entry(float delay) {
    if (delay > 0)
        co_await WaitSeconds(delay);
    RectTransform* const content = contentWrapper.Get();
    const Vec2 rest = defaultContentWrapperLocalPos;
    moveTween =
        Tweens::Of(*content, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, rest, 0.15f);
    fadeTween = Tweens::Of(*canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.f, 0.15f);
}

void CMenuLiveEventChallengeItem::Enable() {
    Owner().SetActive(true);
}

// Undoes everything that a challenge left on the card, including an entry or pulse cut off
// halfway, since the next challenge may get the card without an entry animation and would
// otherwise appear faded or shifted.
void CMenuLiveEventChallengeItem::Disable() {
    if (claimButtonTweener)
        claimButtonTweener->Stop();
    pulse.Stop();
    entry.Stop();
    moveTween.Kill();
    fadeTween.Kill();
    pulseScale = 1;
    canvasGroup->SetAlpha(1);
    contentWrapper->SetAnchoredPosition(defaultContentWrapperLocalPos);
    currentChallenge.reset();
    Owner().SetActive(false);
}

void CMenuLiveEventChallengeItem::SetPosition(float xMin) {
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(xMin, 0));
}

// Scales the content on both axes by the slot's open fraction times the pulse. A slot at 150 of
// 300 gives 0.5, and 0.53 at the peak of a pulse. Once the pulse is back at 1, the leftover scale
// differs from the fraction and is written one last time.
void CMenuLiveEventChallengeItem::UpdateWidth(float fraction) {
    Node& content = contentWrapper->Owner();
    if (std::abs(content.LocalScale().x - fraction) > 0.001f || pulseScale > 1)
        content.SetLocalScale(Vec3(pulseScale * fraction, pulseScale * fraction, 1));
}

void CMenuLiveEventChallengeItem::DoPulseAnim(float startDelay) {
    pulse.Stop();
    pulse = Start(Pulse(startDelay));
}

Routine CMenuLiveEventChallengeItem::Pulse(float startDelay) {
    if (startDelay > 0)
        co_await WaitSeconds(startDelay);
    for (int i = 0; i < 2; ++i) {
        for (const auto [from, to] : {std::pair{1.f, 1.06f}, std::pair{1.06f, 1.f}}) {
            float elapsed = 0;
            while (elapsed < 0.1f) {
                co_await WaitSeconds(0);
                elapsed += Time::Delta();
                pulseScale = from + (to - from) * std::min(elapsed / 0.1f, 1.f);
            }
        }
        pulseScale = 1;
        co_await WaitSeconds(0.2f);
    }
}

// Follows the button that the last Repaint chose, so it is meaningful only after SetData.
Node& CMenuLiveEventChallengeItem::GotoArrowPoint() const {
    return activeButton == EActiveButton::Claim ? claimButton->Owner() : goToButton->Owner();
}

void CMenuLiveEventChallengeItem::button_Claim() {
    // Checked again at the tap, because the button shows the state of the last repaint.
    if (!currentChallenge || !currentChallenge->Data->ReadyToClaim() || liveEventsManager->IsLocked())
        return;
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::ClaimChallenges);
    const CParticleSource from[] = {CParticleSource(&RectTransform::Of(currencyIcon->Owner()))};
    playerDataChallengesManager->ClaimChallenge(currentChallenge->Data->Guid, false, from);
}

void CMenuLiveEventChallengeItem::button_Locked() {
    if (menuLiveEvent)
        menuLiveEvent->HighlightPremium();
}

void CMenuLiveEventChallengeItem::button_Discard() {
    if (!currentChallenge)
        return;
    const int64_t now = serverTime->GetTime();
    const int64_t freeAt = liveEventsManager->NextAvailableChallengeDiscardTime();
    // The first two values say whether the discard is free now and how many seconds are left until
    // it is. With now at 1000 and freeAt at 1600 they are false and 600; at 1700 they are true and
    // 0.
    SSkipMenuInputData input(now >= freeAt, std::max<int64_t>(0, freeAt - now),
                             "EventsMenu.ChallengeDiscard.AreYouSure", "SkipMenu.UpperTextChallengeSkip",
                             "ConfirmHardCurrency.Challenge.Speedup", EAdType::EventChallengeDiscard,
                             ERewardedVideoSource::DiscardChallenge, CPlayerDataChallengesManager::discardPrice);
    input.SetTitle("EventsMenu.ChallengeDiscard.Title", "SkipMenu.Confirm");
    // The dialog answers later, when this card may be back in the pool or show another challenge.
    // The callbacks therefore hold a copy of the guid and the manager's pointer, not the card.
    const std::string guid = currentChallenge->Data->Guid;
    CPlayerDataChallengesManager* const challenges = playerDataChallengesManager;
    menuManagerGlobal->OpenMenu<CSkipMenu>(
        int(EGlobalMenuId::SkipMenu), Unowned([input, guid, challenges](CSkipMenu* menu) {
            if (!menu)
                return;
            menu->Set(input, Unowned([guid, challenges](SSkipMenuResult result) {
                          challenges->DiscardChallenge(guid, result.AdUsed, result.HcUsed,
                                                       CParticleSource(result.HcParticleSource));
                          if (!CBaseGame::IsNull())
                              CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::Discard);
                      }));
        }));
}

// The overlay

void CMenuLiveEventChallengesOverlay::Init() {
    offersButton->Clicked.Add(this, &CMenuLiveEventChallengesOverlay::button_GoToEventOffers);
    eventOfferGraphics->SetActive(false);
    eventOfferGraphicsActive = false;
    SetActive(false);
}

void CMenuLiveEventChallengesOverlay::OnDestroy() {
    if (offersButton)
        offersButton->Clicked.RemoveAllOf(*this);
}

void CMenuLiveEventChallengesOverlay::SetActive(bool state) {
    shown = state;
    OrvelEngine::CExtension::SetEnableCanvas(*overlayGraphicsWrapper, state);
}

// Refills tempOffersCollection as a side effect, which button_GoToEventOffers relies on when it
// reads the front offer right after this check.
bool CMenuLiveEventChallengesOverlay::HasOffers() const {
    tempOffersCollection.clear();
    const bool any = storeManager->GetActiveEventSpecialOffers(tempOffersCollection) > 0;
    return any;
}

// Leaves the text empty while the event runs, and an empty text hides the overlay. Before the
// unlock it counts down to the unlock; from the lock on it counts down to the event's end,
// stopping at 0.
void CMenuLiveEventChallengesOverlay::UpdateEventOverlay() {
    const int64_t now = serverTime->GetTime();
    std::string text;
    if (now < liveEventsManager->EventUnlockTime()) {
        const FormatArgument left[] = {SOrvelTimeSpan(liveEventsManager->EventUnlockTime() - now).GetTime()};
        text = TextOrKey("EventChallenges.EventLocked", left);
    } else if (now >= liveEventsManager->EventLockTime()) {
        const FormatArgument left[] = {
            SOrvelTimeSpan(std::max<int64_t>(0, liveEventsManager->EventEndTime() - now)).GetTime()};
        text = TextOrKey("EventChallenges.EventEnded", left);
    }
    // True exactly when the overlay's state disagrees with the text, so the canvas is switched
    // only on a change.
    if (text.empty() != !shown)
        SetActive(!text.empty());
    if (!text.empty() && text != shownText) {
        eventInfoText->SetText(text);
        shownText = std::move(text);
    }
    const bool offers = HasOffers();
    if (eventOfferGraphicsActive != offers) {
        eventOfferGraphicsActive = offers;
        eventOfferGraphics->SetActive(offers);
        if (buttonPulseTween) {
            if (offers)
                buttonPulseTween->Tween();
            else
                buttonPulseTween->Stop();
        }
    }
}

void CMenuLiveEventChallengesOverlay::button_GoToEventOffers() {
    if (!goToController || !HasOffers())
        return;
    // The store lists the offers from the last generated to the first, so the newest comes first.
    auto request = std::make_shared<CGoToShop>();
    request->SetGoToSpecialOfferPack(tempOffersCollection.front()->Id);
    goToController->DoAction(std::move(request));
}

// The tab

void CMenuLiveEventChallenges::Init(CTabMenuBase& parentMenu) {
    CTabContent::Init(parentMenu);
    menu = dynamic_cast<CMenuLiveEvent*>(&parentMenu);
    itemWidth = RectTransform::Of(itemTemplate->Owner()).GetRect().size.x;
    tempChallenges.reserve(4);
    itemTemplate->Owner().SetActive(false);
    for (int i = 0; i < 4; ++i) {
        CMenuLiveEventChallengeItem& card = TakeCard();
        card.Disable();
        itemsPool.push_back(&card);
    }
    eventEndedOverlay->Init();
    listening.Add(
        challengesManager->OnChallengeChanged, this,
        [this](std::shared_ptr<CChallengeDataDecorator> challenge) { ResolveChallengeChange(std::move(challenge)); });
    initialized = true;
}

CMenuLiveEventChallengeItem& CMenuLiveEventChallenges::TakeCard() {
    if (!itemsPool.empty()) {
        CMenuLiveEventChallengeItem& card = *itemsPool.back();
        itemsPool.pop_back();
        return card;
    }
    CMenuLiveEventChallengeItem& card = Instantiate(*itemTemplate, &scrollRectContent->Owner(), diContainer);
    // The template is kept inactive, so its copy is switched on here.
    card.Owner().SetActive(true);
    card.PoolInit();
    if (menu)
        card.Init(goToController, *menu);
    return card;
}

// Takes the card back and clears the slot's pointer, so that one card is never held by a slot and
// the pool at once. Calling it for a slot without a card does nothing.
void CMenuLiveEventChallenges::ReturnCard(CEventChallengeRecord& record) {
    if (!record.row)
        return;
    record.row->Disable();
    itemsPool.push_back(record.row);
    record.row = nullptr;
}

void CMenuLiveEventChallenges::SetActive(bool state) {
    CTabContent::SetActive(state);
    // Stopped before either branch, so showing the tab twice in a row doesn't subscribe twice.
    shownListening.Stop();
    if (!state) {
        eventEndedOverlay->SetActive(false);
        return;
    }
    SetDesignInfo();
    BuildRecords();
    // Lays the row out at once with no time passed, which also sets the content's width before the
    // scroll position is reset.
    RepaintChallenges(0);
    scrollRect->SetNormalizedPosition(Vec2(0, 0));
    shownListening.Add(
        challengesManager->OnChallengeChanged, this,
        [this](std::shared_ptr<CChallengeDataDecorator> challenge) { RepaintCard(std::move(challenge)); });
    shownListening.Add(liveEventsManager->OnPremiumEnabledChanged, this, [this](bool premium) {
        if (premium)
            RepaintAllCards();
    });
}

void CMenuLiveEventChallenges::SetDesignInfo() {
    if (!designInfoText)
        return;
    const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
    const bool shown = debug && debug->EnableDesignInfo;
    designInfoText->Owner().SetActive(shown);
    if (shown)
        designInfoText->SetText(fmt::format("Completed event challenges : {0}",
                                            challengesManager->LastChallengesDesignInfo().CompletedEventChallenges));
}

void CMenuLiveEventChallenges::BuildRecords() {
    // Build drops the slots along with their card pointers, so the cards have to return to the
    // pool before it runs.
    for (CEventChallengeRecord& record : challengesRecords.Records())
        ReturnCard(record);
    challengesManager->GetChallengesByType(EChallengeType::Event, tempChallenges);
    challengesRecords.Build(tempChallenges, itemWidth, Time::SinceSceneLoad());
    tempChallenges.clear();
}

void CMenuLiveEventChallenges::ResolveChallengeChange(std::shared_ptr<CChallengeDataDecorator> challenge) {
    if (challenge && initialized)
        challengesRecords.Resolve(*challenge->Data, itemWidth);
}

void CMenuLiveEventChallenges::RepaintCard(std::shared_ptr<CChallengeDataDecorator> challenge) {
    if (!challenge)
        return;
    if (CEventChallengeRecord* const record = challengesRecords.Find(challenge->Data->Guid))
        if (record->row)
            record->row->Repaint();
}

void CMenuLiveEventChallenges::RepaintAllCards() {
    for (CEventChallengeRecord& record : challengesRecords.Records())
        if (record.row)
            record.row->Repaint();
}

void CMenuLiveEventChallenges::OnUpdate() {
    if (initialized && IsActive)
        RepaintChallenges(Time::Delta());
}

void CMenuLiveEventChallenges::RepaintChallenges(float deltaSeconds) {
    eventEndedOverlay->UpdateEventOverlay();
    Node& content = scrollRectContent->Owner();
    // The view's bounds are converted into the content's own space, where the slots' edges are
    // measured, so scrolling needs no further correction.
    const float visibleMin = content.ToLocal(leftBoundWorldSpace->Position()).x;
    const float visibleMax = content.ToLocal(rightBoundWorldSpace->Position()).x;
    challengesRecords.Step(deltaSeconds, xMins);
    const float now = Time::SinceSceneLoad();
    std::vector<CEventChallengeRecord>& records = challengesRecords.Records();
    for (size_t i = 0; i < records.size(); ++i) {
        CEventChallengeRecord& record = records[i];
        const float xMin = xMins[i];
        if (!record.IsVisible(xMin, visibleMin, visibleMax)) {
            // A card given back here can serve a slot further right in the same pass.
            ReturnCard(record);
            continue;
        }
        if (!record.row) {
            record.row = &TakeCard();
            record.row->Enable();
            record.row->SetData(record.ChallengeGuid);
            // The flag belongs to the slot, not the card, so a challenge that scrolls out and back
            // in appears without a second entry.
            if (!record.InitialAnimPlayed) {
                record.row->PlayInitialAnim(record.AnimStartTime - now);
                record.InitialAnimPlayed = true;
            }
        }
        record.row->UpdateWidth(record.DefaultWidth > 0 ? record.Width / record.DefaultWidth : 0.f);
        record.row->SetPosition(xMin);
    }
    // The width follows the count of unclaimed challenges, not the animated slots: with 300 per
    // item, going from five to four takes it from 1500 to 1200 in one step while the slot is still
    // closing.
    const float width =
        itemWidth * static_cast<float>(challengesManager->ActiveNotClaimedChallenges(EChallengeType::Event));
    if (std::abs(scrollRectContent->SizeDelta().x - width) > 0.5f)
        scrollRectContent->SetSizeDelta(Vec2(width, scrollRectContent->SizeDelta().y));
}

void CMenuLiveEventChallenges::ShowGoToOnChallenges() {
    std::vector<CEventChallengeRecord>& records = challengesRecords.Records();
    // Walks from right to left, so the leftmost card in view gets the last ShowAt call. The
    // decrement sits in the condition because the index is unsigned: three slots give 2, 1, 0 and
    // then stop.
    for (size_t i = records.size(); i-- > 0;) {
        CMenuLiveEventChallengeItem* const card = records[i].row;
        if (!card)
            continue;
        card->DoPulseAnim(0.6f);
        if (hintArrowController)
            hintArrowController->ShowAt(card->GotoArrowPoint(), EArrowDirection::Down, 0, -1, 0.6f);
    }
}

void CMenuLiveEventChallenges::OnDestroy() {
    listening.Stop();
    shownListening.Stop();
}

}  // namespace Brinmoor
