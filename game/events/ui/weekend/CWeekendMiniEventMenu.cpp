/*
 * Fills the weekend event's menu from the event manager and the static booster configuration, and
 * keeps it in step with the server's clock while it stays open. `Init` prepares the card pool and
 * the countdown once; each opening then runs `Refresh`, which rebuilds `poolData`, binds the cards
 * to it, sets the title, the overlay and the countdown's target. From there the countdown drives
 * the menu: it asks for its text and reports ticks, and a tick lifts the overlay. The free
 * functions at the top turn a bonus or a time into text and touch no menu state.
 */
#include "game/events/ui/weekend/CWeekendMiniEventMenu.h"

#include "engine/base/CMath.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CResources.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticBoosters.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CWeekendMiniEventMenu)
DEFINE_COMPONENT(CWeekendMiniEventBoosterItem)
DEFINE_COMPONENT(CWeekendMiniEventBonusesLayout)

namespace {

// `Open<SOpenWeekendEvent>()` on the global menu manager, as the HUD button and the trigger call
// it, ends here through the registration below, so neither has to know the menu's id.
void OpenWeekendEvent(CMenuManagerGlobal& menus) {
    menus.OpenMenu<CWeekendMiniEventMenu>(int(EGlobalMenuId::WeekendMiniEvent));
}

using OrvelEngine::TextOrEmpty;

// `T` has to be the type that the bonus is configured with. Callers test the result for null,
// which stands for a bonus without a configured value.
template <class T>
const CWeekendMiniEventBonusValue<T>* Configured(EWeekendEventBonus bonus) {
    return CConfigStatic::Boosters().GetBonus<T>(bonus);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenWeekendEvent, OpenWeekendEvent)

std::optional<std::string> WeekendBonusValueText(EWeekendEventBonus bonus) {
    using enum EWeekendEventBonus;
    // Each case reads the value in its bonus's own type and unit, and a missing value falls
    // through to the empty result, on which `SetItems` drops the card. A share that is added shows
    // as it is, 0.25 as "+25%"; a factor on a time shows what it takes away, 0.2 as (1 - 0.2) *
    // 100, "-80%". Rounding matters because a float product can land just under the whole number.
    switch (bonus) {
    case TakeItApart:
        if (const auto* value = Configured<float>(bonus))
            return fmt::format("+{}%", OrvelEngine::CMath::RoundToInt(value->Value * 100));
        break;
    case FreeCrew:
        // The configured value is a dispatcher, not a number, so it only has to exist for the text
        // to be "+1".
        if (Configured<EDispatcher>(bonus))
            return "+1";
        break;
    case FasterDiscard:
        // Seconds become whole minutes, and the division drops the rest: 600 gives "10m", 90 gives
        // "1m".
        if (const auto* value = Configured<int>(bonus))
            return fmt::format("{}m", value->Value / 60);
        break;
    case TheUltimateBuildingRush:
    case ManufacturingMania:
        if (const auto* value = Configured<float>(bonus))
            return fmt::format("-{}%", OrvelEngine::CMath::RoundToInt((1 - value->Value) * 100));
        break;
    case BuildingPermitExemption:
        if (const auto* value = Configured<int>(bonus))
            return fmt::format("+{}", value->Value);
        break;
    default: break;
    }
    return std::nullopt;
}

// An empty result, also for a faster discard without a value, tells the card's `Set` to ask for
// the description without an argument. The minutes are divided as in the value text, so both show
// the same number.
std::string WeekendBonusDescriptionArgument(EWeekendEventBonus bonus) {
    if (bonus != EWeekendEventBonus::FasterDiscard)
        return {};
    const auto* value = Configured<int>(bonus);
    return value ? std::to_string(value->Value / 60) : std::string();
}

std::string WeekendCountdownText(int64_t untilStart, int64_t secondsLeft) {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    // The start's own second already counts as started: at `untilStart` 1 the text still tells the
    // time to the start, at 0 the time to the end. The end is clamped, so a countdown that has run
    // out shows zero and no negative time.
    if (untilStart < 1) {
        const std::string time = OrvelEngine::SOrvelTimeSpan(std::max<int64_t>(secondsLeft, 0)).GetTime();
        return TextOrEmpty("WeekendMiniEventMenu.EndsIn") + " " + time;
    }
    const std::string time = OrvelEngine::SOrvelTimeSpan(untilStart).GetTime();
    // Without a translation the bare time is shown, so the player still sees how long it takes.
    return translation ? translation->GetText("EventChallenges.EventLocked", time).value_or(time) : time;
}

// --- the menu

void CWeekendMiniEventMenu::Construct(Container& container, CPlayerDataWeekendMiniEventManager& manager,
                                      const ITimeProvider& clock) {
    // The menu keeps plain pointers and owns none of these objects. They must be set before
    // `Init`, which dereferences the container.
    diContainer = &container;
    miniEventManager = &manager;
    serverTime = &clock;
}

OrvelEngine::CMenuBase& CWeekendMiniEventMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CWeekendMiniEventMenu::OnClose});
    // The pool is first bound to an empty list, just to make ten cards ahead of the first opening,
    // and stays off until `SetItems` switches it on.
    poolData.clear();
    pool = Owner().GetInChildren<CWeekendMiniEventBonusesLayout>(Search::IncludeInactive);
    if (pool) {
        pool->Init(*diContainer, poolData);
        pool->PreloadInstances(10);
        pool->SetActive(false);
        // Taken before `CenterCards` ever writes to the grid. Read later, it would already hold
        // the room added for an earlier opening.
        if (const GridLayout* const grid = pool->GridGroup())
            templatePadding = grid->padding;
    }
    titleCG = title->Owner().GetInParents<CanvasGroup>();
    titleResizer = title->Owner().GetInParents<OrvelEngine::CUiResizableTextBg>();
    countdownResizer = countdown->Owner().GetInParents<OrvelEngine::CUiResizableTextBg>();
    if (titleResizer)
        titleResizer->Init();
    if (countdownResizer) {
        countdownResizer->Init();
        // The parent's position is the one to remember, because `SetTitle` moves the whole block
        // around the countdown and later puts it back here.
        countdownOriginalPosition = countdownResizer->Owner().Parent()
                                        ? countdownResizer->Owner().Parent()->LocalPosition()
                                        : countdownResizer->Owner().LocalPosition();
    }
    // The text comes from `CountdownText` instead of the plain remaining time, because the
    // countdown runs to the end even while the menu still shows the time to the start.
    countdown->Init([this](int64_t left) { return CountdownText(left); }, {this, &CWeekendMiniEventMenu::CountdownTick},
                    {});
    return CMenuQuentaBase::Init(owner);
}

void CWeekendMiniEventMenu::OnDestroy() {
    if (closeButton)
        CButtonDebugger::OnClickRemoveListener(*closeButton, {this, &CWeekendMiniEventMenu::OnClose});
    CMenuQuentaBase::OnDestroy();
}

// The content is refreshed before the base class starts the opening, so that nothing of the last
// opening is shown.
void CWeekendMiniEventMenu::MenuOpenStart() {
    Refresh();
    CMenuQuentaBase::MenuOpenStart();
}

// Undoes what `Refresh` switched on: a closed menu keeps no cards, no running countdown and no
// overlay, and the next opening decides on each of them again.
void CWeekendMiniEventMenu::MenuCloseEnd() {
    if (pool)
        pool->SetActive(false);
    countdown->SetEnabled(false);
    ShowLockedOverlay(false);
    CMenuQuentaBase::MenuCloseEnd();
}

// Without a clock the time is 0, so any positive unlock or start time still lies ahead and the
// list stays empty.
int64_t CWeekendMiniEventMenu::Now() const {
    return serverTime ? serverTime->GetTime() : 0;
}

void CWeekendMiniEventMenu::Refresh() {
    SetItems();
    SetTitle();
    const std::optional<int64_t> start = miniEventManager->EventStartTime();
    // An event without a start time gets no overlay. At the start's own second the overlay is
    // already off, which agrees with the test in `CountdownTick`.
    ShowLockedOverlay(start && Now() < *start);
    StartCountdown();
}

void CWeekendMiniEventMenu::SetItems() {
    poolData.clear();
    const std::optional<int64_t> unlock = miniEventManager->EventUnlockTime();
    // The cards appear from the unlock second on, that second included; with no bonuses or no
    // unlock time the list stays empty. The set yields each bonus once, in its own order, so the
    // cards' order does not change between openings.
    if (const std::set<EWeekendEventBonus>* bonuses = miniEventManager->GetBonuses();
        bonuses && unlock && Now() >= *unlock)
        for (const EWeekendEventBonus bonus : *bonuses)
            // A bonus without a value has nothing to tell: its card would be empty.
            if (WeekendBonusValueText(bonus)) {
                CWeekendEventBonusData& entry = poolData.emplace_back();
                entry.Id = bonus;
            }
    if (!pool)
        return;
    // The order counts: off, bind the new entries, set the padding, on. `CenterCards` relies on
    // standing between the binding and the switch.
    pool->SetActive(false);
    pool->Init(*diContainer, poolData);
    CenterCards();
    pool->SetActive(true);
    // Each opening begins at the first card, wherever the last one, or the preloading, left the row.
    if (ScrollView* const scroll = pool->ScrollRect())
        scroll->SetHorizontalNormalizedPosition(0);
}

void CWeekendMiniEventMenu::CenterCards() {
    // A few cards stand in the middle, with the room that they leave before them; more than the list holds scroll.
    // The pooled list takes the grid's padding of the moment it is switched on as its own, so this comes between the
    // entries' binding, which lays the grid out with the padding of the last time, and the switch.
    GridLayout* const grid = pool->GridGroup();
    if (!grid || !templatePadding)
        return;
    // For example, three cards of 200 with a spacing of 20 and a padding of 10 on both sides need
    // 600 + 40 + 20 = 660. In a list 1000 wide that leaves 340, so the left padding grows by 170
    // to 180. Six such cards need 1320; the room is negative, the padding stays 10 and the row
    // scrolls. With no cards the clamp keeps the spacing from counting as -1 gaps.
    const float cards = static_cast<float>(poolData.size());
    const float needed = cards * grid->cellSize.x + std::max(cards - 1, 0.f) * grid->spacing.x +
                         static_cast<float>(templatePadding->left + templatePadding->right);
    const float room = RectTransform::Of(pool->Owner()).Size().x - needed;
    Padding centred = *templatePadding;
    centred.left += std::max(0, static_cast<int>(room / 2));
    grid->SetPadding(centred);
}

// An event without a visual has no title, so the countdown takes the middle: its pivot is centred
// and its block moves to x 0 at the old height. With a visual both are set back explicitly, since
// an earlier refresh may have centred them.
void CWeekendMiniEventMenu::SetTitle() {
    const EWeekendMiniEventVisual visual = miniEventManager->ActiveVisual();
    RectTransform* const countdownBg = countdownResizer ? &RectTransform::Of(countdownResizer->Owner()) : nullptr;
    Node* const countdownBlock = countdownBg && countdownBg->Owner().Parent() ? countdownBg->Owner().Parent() : nullptr;
    if (visual == EWeekendMiniEventVisual::None) {
        if (titleCG)
            SetEnableCanvas(*titleCG, false);
        if (countdownBg)
            countdownBg->SetPivot({0.5f, 0.5f});
        if (countdownBlock)
            countdownBlock->SetLocalPosition({0, countdownOriginalPosition.y, 0});
    } else {
        if (titleCG)
            SetEnableCanvas(*titleCG, true);
        // The key holds the visual's number, so renumbering the enum would detach the
        // translations. The background is resized after the text is set, as it has to fit the new
        // title.
        title->SetText(TextOrEmpty(fmt::format("EWeekendMiniEventVisual.{0}.Title", int32_t(visual))));
        if (titleResizer)
            titleResizer->Resize();
        if (countdownBg)
            countdownBg->SetPivot({1, 0.5f});
        if (countdownBlock)
            countdownBlock->SetLocalPosition(countdownOriginalPosition);
    }
}

void CWeekendMiniEventMenu::StartCountdown() {
    const std::optional<int64_t> end = miniEventManager->EventEndTime();
    if (!end) {
        countdown->SetEnabled(false);
        return;
    }
    // The target is the end even before the start, so nothing has to be retargeted when the event
    // begins; the text alone changes over.
    countdown->SetTargetTime(*end);
    countdown->SetEnabled(true);
}

std::string CWeekendMiniEventMenu::CountdownText(int64_t secondsLeft) const {
    // A missing start counts as 0, which makes the difference negative and so selects the time to
    // the end.
    const int64_t untilStart = miniEventManager->EventStartTime().value_or(0) - Now();
    return WeekendCountdownText(untilStart, secondsLeft);
}

void CWeekendMiniEventMenu::CountdownTick(int64_t) {
    // The list unlocks while the menu stays open.
    if (miniEventManager->EventStartTime().value_or(0) - Now() < 1)
        ShowLockedOverlay(false);
}

void CWeekendMiniEventMenu::ShowLockedOverlay(bool state) {
    // The state is compared first, so the ticks that follow the start do not switch the node again
    // and again.
    if (lockedOverlay && lockedOverlay->IsActiveSelf() != state)
        lockedOverlay->SetActive(state);
}

bool CWeekendMiniEventMenu::IsLockedOverlayShown() const {
    return lockedOverlay && lockedOverlay->IsActiveSelf();
}

bool CWeekendMiniEventMenu::IsTitleShown() const {
    return titleCG && titleCG->Alpha() > 0;
}

const std::string& CWeekendMiniEventMenu::ShownCountdown() const {
    return countdown->Owner().Require<Text>().GetText();
}

// --- one bonus's card

void CWeekendMiniEventBoosterItem::Init() {
    // Both components are added if the card lacks them, because hiding a pooled card depends on
    // them. A fresh card starts hidden until it is collected.
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    layoutElement = &Owner().GetOrAdd<LayoutElement>();
    SetEnableCanvas(*canvasGroup, false);
    dispatcherCG = dispatcherFace->Owner().GetInParents<CanvasGroup>();
}

void CWeekendMiniEventBoosterItem::OnCollect() {
    SetEnableCanvas(*canvasGroup, true);
    layoutElement->SetIgnoreLayout(false);
}

// A recycled card is not deactivated here: the canvas group hides it and the layout ignores it, so
// it leaves no gap in the row. `OnCollect` reverts both.
void CWeekendMiniEventBoosterItem::OnRecycle() {
    SetEnableCanvas(*canvasGroup, false);
    layoutElement->SetIgnoreLayout(true);
    shown = EWeekendEventBonus::None;
}

void CWeekendMiniEventBoosterItem::Set(const CWeekendMiniEventMenu::CWeekendEventBonusData& entry) {
    shown = entry.Id;
    const CResources* const resources = CResources::Instance();
    // 1. The card's colour.
    const auto record = resources ? resources->WeekendEventBonuses().GetConfig(entry.Id) : nullptr;
    if (record)
        bgColor->SetColor(record->BackgroundColor());

    // 2. The icon, or the dispatcher whom the free crew brings.
    if (entry.Id == EWeekendEventBonus::FreeCrew) {
        if (dispatcherCG)
            SetEnableCanvas(*dispatcherCG, true);
        if (const auto* dispatcher = CConfigStatic::Boosters().GetBonus<EDispatcher>(entry.Id))
            if (const auto face = resources ? resources->Dispatchers().GetConfig(dispatcher->Value) : nullptr)
                dispatcherFace->SetSprite(face->Sprite());
        // Cards are reused for other bonuses, so each branch sets the portrait and the icon alike.
        // Here the icon becomes fully transparent; the other branch must make it opaque again, or
        // a card that once showed the free crew would stay without an icon.
        icon->SetColor({1, 1, 1, 0});
    } else {
        if (dispatcherCG)
            SetEnableCanvas(*dispatcherCG, false);
        icon->SetSprite(record ? record->Icon() : nullptr);
        icon->SetColor({1, 1, 1, 1});
        // Has to follow the sprite, whose size it takes.
        icon->SetNativeSize();
    }

    // 3. to 5. The value, the title and the description.
    bonusValue->SetText(WeekendBonusValueText(entry.Id).value_or(std::string()));
    title->SetText(TextOrEmpty(fmt::format("EWeekendEventBonus.{0}.Title", int32_t(entry.Id))));
    const std::string descriptionKey = fmt::format("EWeekendEventBonus.{0}.Description", int32_t(entry.Id));
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    const std::string argument = WeekendBonusDescriptionArgument(entry.Id);
    std::optional<std::string> text;
    if (translation)
        text = argument.empty() ? translation->GetText(descriptionKey) : translation->GetText(descriptionKey, argument);
    // Set even when there is no text, so that a reused card does not keep the description of its
    // former bonus.
    description->SetText(text.value_or(std::string()));
}

RectTransform& CWeekendMiniEventBoosterItem::GetTransform() {
    return RectTransform::Of(Owner());
}

}  // namespace Brinmoor
