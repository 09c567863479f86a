/*
 * Binds league config and the player's current league to the cover, the card of the own league and
 * a pooled list of cards, and times the list's slide against the opening animation. Init measures
 * the card sizes, hands the pool its entries and lays them out; each entry later fills whichever
 * pooled card is bound to it. SetActive refreshes bound cards, repaints the pool and then either
 * slides to the player's league or plays the opening animation, not both. The `scrolling` flag
 * carries that choice over to MenuOpenStart and MenuOpenEnd.
 */
#include "game/events/ui/league/CLeagueTiersContent.h"

#include "engine/base/CMath.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/ui/tutorial/CHintButton.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticLeaguesBase;
using ServerData::ELeague;
namespace CExtension = OrvelEngine::CExtension;

DEFINE_COMPONENT(CLeagueCover)
DEFINE_COMPONENT(CLeagueBonusLine)
DEFINE_COMPONENT(CLeagueTierItem)
DEFINE_COMPONENT(CCurrentLeagueCard)
DEFINE_COMPONENT(CLeagueTiersPool)
DEFINE_COMPONENT(CLeagueTiersContent)

namespace {

using OrvelEngine::TextOrEmpty;

// Changes only the bytes a to z; all others, including those of multi-byte UTF-8 characters, pass
// through, so the string stays valid UTF-8 and keeps its length.
std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return result;
}

}  // namespace

// Yields at most one entry per kind, and none for a reward without bonuses. A tax bonus is a
// fraction in the config and whole percent here: 0.05 becomes 5. All dispatchers share one entry,
// so three of them still take a single line on the card.
std::vector<SLeagueBonus> LeagueBonuses(const ServerData::CConfigStaticLeagueReward& reward) {
    std::vector<SLeagueBonus> bonuses;
    if (reward.WarehouseCapacity >= 1)
        bonuses.push_back({ELeagueBonusLineType::WarehouseCapacity, {reward.WarehouseCapacity}});
    if (reward.TaxRateBonus != 0)
        bonuses.push_back(
            {ELeagueBonusLineType::CityTaxRate, {OrvelEngine::CMath::RoundToInt(reward.TaxRateBonus * 100)}});
    if (!reward.Dispatchers.empty()) {
        SLeagueBonus dispatchers{ELeagueBonusLineType::Dispatcher, {}};
        for (const ServerData::EDispatcher dispatcher : reward.Dispatchers)
            dispatchers.Values.push_back(int(dispatcher));
        bonuses.push_back(std::move(dispatchers));
    }
    return bonuses;
}

// Steps count from zero: 0 gives I, 1 gives II and 2 gives III. Any other step leaves all three
// layers off, so no numeral is drawn.
SLeagueNumeral LeagueNumeral(int step) {
    return {.center = step == 0 || step == 2, .sides = step == 2, .two = step == 1};
}

// White is also the answer when the resources or their colours aren't available, or when the
// colour table is shorter than the league's group.
Color LeagueColor(ELeague league) {
    const int group = CConfigStaticLeaguesBase::GetIndexes(league).group;
    const CResources* const resources = CResources::Instance();
    if (group < 0 || !resources || !resources->ConfigColors())
        return Color::white;
    const std::vector<LeagueColors>& colors = resources->ConfigColors()->League();
    return group < static_cast<int>(colors.size()) ? colors[group].Dark.color : Color::white;
}

// Half the view is taken off because the position describes the view's left edge, while x is the
// card's middle. With a view of 600 and content of 2600, a card at 1000 gives (1000 - 300) / 2000
// = 0.35. A card at 200 gives a negative value and is clamped to 0, so the first and last cards
// rest off-centre.
float LeagueTiersScrollTarget(float x, float view, float content) {
    // Content that fits has nowhere to slide, and this also keeps the divisor below above zero.
    if (content <= view)
        return 0;
    return std::clamp((x - view / 2) / (content - view), 0.f, 1.f);
}

// --- the cover

void CLeagueCover::Init() {
    // Set calls Init too, so the images are set up once whichever of the two comes first.
    if (std::exchange(initialized, true))
        return;
    for (const Ref<OrvelEngine::CMultiImageBase>& image : multiImages)
        if (image)
            image->Init();
}

// A league with a negative group keeps the emblem that was there before, though numeral and title
// are still updated. currentLeague has to be stored before SetTitle, which reads it, as does the
// later language callback.
void CLeagueCover::Set(ELeague league) {
    Init();
    currentLeague = league;
    const CConfigStaticLeaguesBase::SIndexes indexes = CConfigStaticLeaguesBase::GetIndexes(league);
    for (const Ref<OrvelEngine::CMultiImageBase>& image : multiImages)
        if (image && indexes.group >= 0)
            image->SetImage(indexes.group);
    SetNumber(indexes.step);
    SetTitle();
}

void CLeagueCover::SetNumber(int step) {
    const SLeagueNumeral numeral = LeagueNumeral(step);
    CExtension::SetEnableCanvas(*sideNumbers, numeral.sides);
    CExtension::SetEnableCanvas(*centerNumber, numeral.center);
    CExtension::SetEnableCanvas(*number2, numeral.two);
}

void CLeagueCover::SetTitle() {
    if (!title)
        return;
    // A league without a translated name clears the title instead of keeping the last league's
    // name.
    const std::optional<std::string> name =
        CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::LeagueName, currentLeague);
    title->SetText(Upper(name.value_or(std::string())));
    title->SetColor(LeagueColor(currentLeague));
}

// Follows language changes only while active. Repeated calls with the same state do nothing, and
// the old subscription is dropped before a new one is added, so at most one is held.
void CLeagueCover::SetActive(bool state) {
    if (state == isActive)
        return;
    isActive = state;
    languageListening.Stop();
    if (state)
        if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
            languageListening.Add(translation->OnLanguageChanged, this,
                                  [this](OrvelEngine::CTranslation&) { SetTitle(); });
}

void CLeagueCover::OnDestroy() {
    // The callback captures this cover, so the subscription must end before the component goes
    // away.
    languageListening.Stop();
}

// --- a bonus line

void CLeagueBonusLine::Init() {
    canvasGroup = &Owner().Require<CanvasGroup>();
    // The icon's own canvas group is optional and may stay null, unlike the line's group, which is
    // required.
    dispatcherIconCG = dispatcherIcon->Owner().Get<CanvasGroup>();
}

// Works before Init by running it on first use. None hides the whole line and leaves its old
// contents in place; an unknown kind throws before anything on the line has changed.
void CLeagueBonusLine::Set(ELeagueBonusLineType kind, const std::vector<int>& values) {
    if (!canvasGroup)
        Init();
    if (kind == ELeagueBonusLineType::None) {
        CExtension::SetEnableCanvas(*canvasGroup, false);
        return;
    }
    if (kind != ELeagueBonusLineType::WarehouseCapacity && kind != ELeagueBonusLineType::CityTaxRate &&
        kind != ELeagueBonusLineType::Dispatcher)
        throw std::invalid_argument("type");
    CExtension::SetEnableCanvas(*canvasGroup, true);
    SetIcon(kind, values);
    SetValue(kind, values);
    // The enum's number is part of the translation key, so CityTaxRate reads
    // "LeagueMenu.Tiers.Bonus.2". Renumbering the enum would point lines at other texts.
    description->SetText(TextOrEmpty(fmt::format("LeagueMenu.Tiers.Bonus.{0}", int(kind))));
}

// Sets all the icons on each call, since a reused line may still show the icon of its previous
// kind. The dispatcher icon also needs an id, and shows the first one in the list.
void CLeagueBonusLine::SetIcon(ELeagueBonusLineType kind, const std::vector<int>& values) {
    CExtension::SetEnableCanvas(*warehouseIcon, kind == ELeagueBonusLineType::WarehouseCapacity);
    CExtension::SetEnableCanvas(*taxRateIcon, kind == ELeagueBonusLineType::CityTaxRate);
    const bool dispatcher = kind == ELeagueBonusLineType::Dispatcher && !values.empty();
    if (dispatcherIconCG)
        CExtension::SetEnableCanvas(*dispatcherIconCG, dispatcher);
    dispatcherIcon->SetEnabled(dispatcher);
    if (dispatcher)
        if (const CResources* resources = CResources::Instance())
            if (const auto config = resources->Dispatchers().GetConfig(ServerData::EDispatcher(values.front())))
                dispatcherIcon->SetSprite(config->Sprite());
}

// A tax value of 5 reads "+5%" and a capacity of 50 reads "+50". A dispatcher line shows a fixed
// "+1" and the name for the first id, as the id itself is no amount.
void CLeagueBonusLine::SetValue(ELeagueBonusLineType kind, const std::vector<int>& values) {
    const int first = values.empty() ? 0 : values.front();
    switch (kind) {
    case ELeagueBonusLineType::Dispatcher: {
        std::string name;
        if (const CResources* resources = CResources::Instance())
            if (const auto config = resources->Dispatchers().GetConfig(ServerData::EDispatcher(first)))
                name = TextOrEmpty(config->Name());
        value->SetText("+1 " + name);
        break;
    }
    case ELeagueBonusLineType::CityTaxRate: value->SetText(fmt::format("+{0}%", first)); break;
    default: value->SetText(fmt::format("+{0}", first)); break;
    }
}

// --- a league's card

void CLeagueTierItem::Init() {
    canvasGroup = &Owner().Require<CanvasGroup>();
    background = Owner().Get<Image>();
    cover->Init();
    for (const Ref<CLeagueBonusLine>& line : bonusLines)
        line->Init();
    // Cards start hidden; OnCollect shows one when the pool hands it out, and OnRecycle hides it
    // again.
    CExtension::SetEnableCanvas(*canvasGroup, false);
}

void CLeagueTierItem::OnCollect() {
    CExtension::SetEnableCanvas(*canvasGroup, true);
    SetActive(true);
}

void CLeagueTierItem::OnRecycle() {
    // Ends the cover's language subscription, so a card waiting in the pool doesn't react to
    // language changes.
    SetActive(false);
    CExtension::SetEnableCanvas(*canvasGroup, false);
}

void CLeagueTierItem::SetLocalPosition(Vec3 position) {
    Owner().SetLocalPosition(position);
}

void CLeagueTierItem::SetActive(bool state) {
    cover->SetActive(state);
}

void CLeagueTierItem::SetFade(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

// Must rewrite everything that depends on the league, because the card may have shown another one
// before. currentLeague comes first, since SetBonuses and SetColors read it. Construct must have
// supplied the league manager by now.
void CLeagueTierItem::Set(ELeague league) {
    currentLeague = league;
    cover->Set(league);
    if (const ServerData::CLeagueData* data = CConfigStatic::Leagues().GetLeague(league))
        coinsReward->SetText(fmt::format("{0} - {1}", data->Reward.LeagueCoins.min, data->Reward.LeagueCoins.max));
    SetSelected(league == leagueManager->CurrentLeague());
    SetBonuses();
    SetColors();
}

void CLeagueTierItem::SetSelected(bool state) {
    outline->SetActive(state);
    if (background)
        background->SetColor(state ? selectedColor : Color::white);
}

void CLeagueTierItem::SetBonuses() {
    const ServerData::CLeagueData* data = CConfigStatic::Leagues().GetLeague(currentLeague);
    const std::vector<SLeagueBonus> bonuses = data ? LeagueBonuses(data->Reward) : std::vector<SLeagueBonus>();
    // Lines beyond the league's bonuses are set to None so that nothing remains from the card's
    // previous league. With three lines and one bonus, the last two are hidden.
    for (size_t i = 0; i < bonusLines.size(); ++i) {
        if (i < bonuses.size())
            bonusLines[i]->Set(bonuses[i].Kind, bonuses[i].Values);
        else
            bonusLines[i]->Set(ELeagueBonusLineType::None, {});
    }
    // Surplus bonuses are left off the card; the log entry is the only sign that the prefab needs
    // more lines.
    if (bonuses.size() > bonusLines.size())
        Log::Error("League {0} has more bonuses than its card has lines", int(currentLeague));
    noBonuses->SetActive(bonuses.empty());
}

void CLeagueTierItem::SetColors() {
    const Color color = LeagueColor(currentLeague);
    for (const Ref<Graphic>& graphic : variableColorElements)
        if (graphic)
            graphic->SetColor(color);
}

// --- the card of the own league

void CCurrentLeagueCard::Init() {
    canvasGroup = &Owner().Require<CanvasGroup>();
    // The resting height is read once, before any animation moves the card. Reading it in mid-drop
    // would shift the place where later animations end.
    originalPosition = Owner().LocalPosition().y;
    cover->Init();
    helpButton->Init();
    helpButton->AddListener({this, &CCurrentLeagueCard::OnHelp});
}

void CCurrentLeagueCard::OnHelp() {
    menuManager->OpenDescriptionMenu(EMenuDescriptionId::League, false);
}

// With no current league the cover keeps what it showed. Switching off touches only the cover's
// subscription and the button.
void CCurrentLeagueCard::SetActive(bool state) {
    cover->SetActive(state);
    helpButton->SetActive(state);
    if (state && leagueManager->CurrentLeague() != ELeague::None)
        cover->Set(leagueManager->CurrentLeague());
}

// Makes the card transparent ahead of RunOpenAnimation, so it isn't seen at rest before it drops
// in.
void CCurrentLeagueCard::PrimeOpenAnimation() {
    canvasGroup->SetAlpha(0);
}

// Drops the card from 150 above its resting height while it fades in, both over 0.2 seconds.
// Earlier tweens are finished first, so that two never drive the same alpha or height.
void CCurrentLeagueCard::RunOpenAnimation() {
    CancelOpenAnimation();
    Vec3 at = Owner().LocalPosition();
    at.y = originalPosition + 150;
    Owner().SetLocalPosition(at);
    fadeInTween = Tweens::FadeTo(*canvasGroup, 1, 0.2f);
    moveTween = Tweens::MoveLocalAxis(Owner(), 1, originalPosition, 0.2f)
                    .SetEase(Ease::OutSine)
                    .OnComplete({this, [this] { CExtension::SetEnableCanvas(*canvasGroup, true); }});
}

// Completes the tweens instead of killing them, so the card ends at full alpha and resting height,
// not halfway.
void CCurrentLeagueCard::CancelOpenAnimation() {
    fadeInTween.Complete();
    moveTween.Complete();
    fadeInTween = {};
    moveTween = {};
}

void CCurrentLeagueCard::Dispose() {
    if (helpButton)
        helpButton->RemoveListener();
}

// --- a league's entry

void CLeagueTierData::Set(IUiSimplePoolObject* view) {
    if (view)
        static_cast<CLeagueTierItem*>(view)->Set(League);
    CUiOpeningPooledScrollRectData::Set(view);
}

// Only the horizontal position counts. For a view from 1000 to 1600, cards with their middle
// between 700 and 1900 are visible, so they are bound before they slide in.
bool CLeagueTierData::ShouldBeVisible(Vec3 min, Vec3 max) const {
    return Position.x + visibleMargin >= min.x && Position.x - visibleMargin <= max.x;
}

void CLeagueTierData::Punch() {
    if (CLeagueTierItem* card = Card())
        Tweens::PunchScale(card->Owner(), Vec3(0.05f, 0.05f, 0), 0.4f, {.vibrato = 0, .elasticity = 0});
}

// Needs a bound card, as Card() is used unchecked here, unlike in Punch.
void CLeagueTierData::ShowFade(float alpha) {
    Card()->SetFade(alpha);
}

// --- the tab

void CLeagueTiersContent::Init(CTabMenuBase& menu) {
    parentMenu = &menu;
    currentCard->Init();
    // Both widths feed the layout, so they are measured before SetData runs.
    itemWidth = RectTransform::Of(pool->Template->Owner()).GetRect().size.x;
    padding = RectTransform::Of(currentCard->Owner()).GetRect().size.x + spacing;
    // Reserving room for each league keeps the entries at fixed addresses while SetData fills the
    // vector that the pool is given.
    poolData.reserve(CConfigStatic::Leagues().GetSortedLeagues().size());
    pool->Init(poolData, *diContainer, 5);
    SetData();
    CLeagueMenuContentBase::Init(menu);
}

void CLeagueTiersContent::SetData() {
    // Entries that hold a card are destroyed before clear() drops their pointers to it.
    for (CLeagueTierData& entry : poolData)
        if (entry.ActualObject)
            entry.Destroy();
    poolData.clear();
    const std::span<const ServerData::CLeagueData> leagues = CConfigStatic::Leagues().GetSortedLeagues();
    const float w = itemWidth;
    const float s = spacing;
    const float p = padding;
    for (size_t i = 0; i < leagues.size(); ++i) {
        CLeagueTierData& entry = poolData.emplace_back(leagues[i].League);
        const float fi = static_cast<float>(i);
        // Positions are card middles, after room for the own card. With cards 300 wide, spacing 20
        // and padding 300, the first lies at 300 + 150 + 20 = 470 and the second at 790. Two
        // leagues make the content 300 + 600 + 60 = 960 wide, which leaves one spacing after the
        // last card.
        entry.SetPosition(p + w / 2 + w * fi + s * (fi + 1), CLeagueTierData::restingY, 0);
    }
    const float n = static_cast<float>(leagues.size());
    RectTransform& content = RectTransform::Of(scrollRect->content->Owner());
    content.SetSizeDelta(Vec2(p + w * n + s * (n + 1), content.SizeDelta().y));
    scrollRect->SetNormalizedPositionWithoutNotify({0, 0});
}

bool CLeagueTiersContent::MenuOpened() const {
    return parentMenu && parentMenu->MenuState() == OrvelEngine::EMenuState::Opened;
}

void CLeagueTiersContent::SetActive(bool state) {
    CLeagueMenuContentBase::SetActive(state);
    currentCard->SetActive(state);
    scrollRect->SetEnabled(state);
    pool->SetActive(state);
    if (!state) {
        CancelOpenAnimation();
        return;
    }
    // The player's league may have changed while the tab was inactive, so bound cards are filled
    // again to move the outline and colours.
    for (CLeagueTierData& entry : poolData)
        entry.Refresh();
    pool->Repaint();
    scrolling = ScrollToCurrent();
    // If the menu is still opening, MenuOpenStart and MenuOpenEnd play the animation instead. If
    // it is already open those calls have passed, so both steps run here.
    if (MenuOpened() && !scrolling) {
        PrimeOpenAnimation();
        RunOpenAnimation();
    }
}

void CLeagueTiersContent::MenuOpenStart() {
    if (IsActive && !scrolling)
        PrimeOpenAnimation();
}

void CLeagueTiersContent::MenuOpenEnd() {
    if (IsActive && !scrolling)
        RunOpenAnimation();
}

// Needs a last seen level of 28 or higher as well as the started state.
bool CLeagueTiersContent::TutorialRuns() const {
    return progressManager->LastSeenLevel() > 27 &&
           progressManager->TutorialStateLeagues() == ServerData::ETutorialStateLeagues::Started;
}

bool CLeagueTiersContent::ScrollToCurrent() {
    if (TutorialRuns() || alreadyScrolledToMine)
        return false;
    // A league that isn't in the list gives x = 0, which the target clamps to the start of the
    // list.
    const int index = CConfigStatic::Leagues().GetLeagueIndex(leagueManager->CurrentLeague());
    const float x =
        index >= 0 && index < static_cast<int>(poolData.size()) ? poolData[index].GetPositionInContent() : 0;
    const float view = RectTransform::Of(scrollRect->Owner()).GetRect().size.x;
    const float content = RectTransform::Of(scrollRect->content->Owner()).GetRect().size.x;
    scrollTween.Kill();
    scrollTween = Tweens::ScrollTo(*scrollRect, {LeagueTiersScrollTarget(x, view, content), 0}, scrollSeconds)
                      .OnComplete({this, [this] {
                                       PunchMine();
                                       scrolling = false;
                                   }});
    // Set when the slide starts, not when it ends, so reopening the tab midway doesn't start it
    // again.
    alreadyScrolledToMine = true;
    return true;
}

// Looks the league up again when the slide ends, and does nothing if it isn't listed or its card
// isn't bound.
void CLeagueTiersContent::PunchMine() {
    const int index = CConfigStatic::Leagues().GetLeagueIndex(leagueManager->CurrentLeague());
    if (index >= 0 && index < static_cast<int>(poolData.size()))
        poolData[index].Punch();
}

// Uses the same tutorial check as RunOpenAnimation. If only this one ran, the cards would be left
// transparent.
void CLeagueTiersContent::PrimeOpenAnimation() {
    if (progressManager->TutorialStateLeagues() < ServerData::ETutorialStateLeagues::Done)
        return;
    currentCard->PrimeOpenAnimation();
    for (CLeagueTierData& entry : poolData)
        entry.PrimeOpenAnimation();
}

void CLeagueTiersContent::RunOpenAnimation() {
    if (progressManager->TutorialStateLeagues() < ServerData::ETutorialStateLeagues::Done)
        return;
    currentCard->RunOpenAnimation();
    // Entries are numbered from 1, after the own card, and pass that index on with their stagger
    // of 0.025 seconds.
    for (size_t i = 0; i < poolData.size(); ++i)
        poolData[i].RunOpenAnimation(*this, static_cast<int>(i) + 1);
}

void CLeagueTiersContent::CancelOpenAnimation() {
    currentCard->CancelOpenAnimation();
    for (CLeagueTierData& entry : poolData)
        entry.CancelOpenAnimation();
}

RectTransform* CLeagueTiersContent::RectToHighlightInTutorial() const {
    return rectToHighlightInTutorial ? rectToHighlightInTutorial->Get<RectTransform>() : nullptr;
}

// The slide is killed first, or it would pull the list away from the end. Stopping the earlier
// wait means that only the latest callback is served.
void CLeagueTiersContent::GetTutorialLastLeagueRect(std::function<void(RectTransform&)> callback) {
    scrollTween.Kill();
    scrollRect->SetNormalizedPosition({1, 0});
    lastCardWait.Stop();
    lastCardWait = Start(WaitForLastCard(std::move(callback)));
}

// The last card exists only once the pool has bound it, so this repaints each frame until it does,
// then calls back once. The callback is taken by value because it must outlive the caller across
// the waits.
Routine CLeagueTiersContent::WaitForLastCard(std::function<void(RectTransform&)> callback) {
    while (poolData.empty() || !poolData.back().Card()) {
        co_await NextFrame();
        pool->Repaint();
    }
    callback(RectTransform::Of(poolData.back().Card()->Owner()));
}

void CLeagueTiersContent::SetScrollRectTPositionForTutorial(float x) {
    scrollRect->SetNormalizedPosition({x, 0});
}

}  // namespace Brinmoor
