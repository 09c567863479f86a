/*
 * Lists the player's league group as a pooled, scrolling ranking with a countdown to the season's
 * lock, and holds the avatar and list helpers that other league screens share. When the tab
 * becomes active, `SetData` turns the league manager's players into positioned entries, the pool
 * binds rows to the entries in view, and the list scrolls to the player's own row. A row fills
 * itself from its entry, with the local profile overriding the player's own data. A tap on a row
 * asks the server for details, and the answer opens the profile card or a tooltip. Ranks count
 * from 0 in the entries and from 1 on screen.
 */
#include "game/events/ui/league/CLeagueRankingContent.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CServerHits.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CFontAssetMappings.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeaguePlayerDetailMenu.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/protocol/messages/League.h"
#include "serverdata/rules/LeagueRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticLeagues;
using ServerData::ECompanyIcon;
using ServerData::ECompanyIconFrame;
using ServerData::ELeague;
namespace CExtension = OrvelEngine::CExtension;

DEFINE_COMPONENT(CLeagueRankingItem)
DEFINE_COMPONENT(CLeagueRankingPool)
DEFINE_COMPONENT(CLeagueRankingContent)
DEFINE_COMPONENT(CLeagueRankingRewardHintBubble)
DEFINE_COMPONENT(CLeagueRewardsSlider)

namespace {

using OrvelEngine::TextOrEmpty;

}  // namespace

// `rank` counts from 0, as in the entries. At most one arrow is set, and a rank that keeps its
// league gets neither.
SLeagueRankArrows LeagueRankArrows(int rank, ELeague league) {
    // The arrows show the move that the server makes at the period's end.
    using ServerData::LeagueRules::ELeagueMove;
    const ELeagueMove move = ServerData::LeagueRules::MoveOfRank(rank, league);
    return {.green = move == ELeagueMove::Up, .red = move == ELeagueMove::Down};
}

// Used by the ranking rows and by the profile card. The defaults replace `None` before any lookup,
// so the region number belongs to the icon that is really shown. Without the resources the frame
// and icon keep their former sprites, but the mask and the badge are still updated.
void ShowCompanyAvatar(const SCompanyAvatarParts& parts, const CPlayerDataProfileManager& profile, ECompanyIcon icon,
                       ECompanyIconFrame frame, Color maskColor) {
    if (icon == ECompanyIcon::None)
        icon = profile.GetDefaultIcon();
    if (frame == ECompanyIconFrame::None)
        frame = profile.GetDefaultFrame();
    // Becomes true only if the frame's config supplies a mask. The views are reused, so a mask
    // left from an earlier frame has to be made clear when the new one has none.
    bool hasMask = false;
    if (const CResources* resources = CResources::Instance()) {
        if (const std::shared_ptr<CConfigPlayerFrame> config = resources->PlayerFrames().GetConfig(frame)) {
            parts.frame.SetSprite(config->Frame());
            if (std::shared_ptr<Sprite> mask = config->FrameMask()) {
                parts.mask.SetSprite(std::move(mask));
                hasMask = true;
            }
        }
        if (const std::shared_ptr<CConfigPlayerIcon> config = resources->PlayerIcons().GetConfig(icon))
            parts.icon.SetSprite(config->Icon());
    }
    parts.mask.SetColor(hasMask ? maskColor : Color::clear);
    const ServerData::CConfigStaticIcon* const rule = CConfigStatic::Headquarters().GetConfig(icon);
    // An icon without a rule counts as region 0, which hides the badge. The number's text is then
    // left as it was, since it cannot be seen.
    const int region = rule ? int(rule->Region) : 0;
    parts.regionBadge.SetActive(region != 0);
    if (region != 0)
        parts.regionNumber.SetText(fmt::format("{0}", region));
}

// Rebuilds `entries` from the league's players and returns the height that the scrolled content
// needs. The rank is the index in `Players()`; nothing is sorted here, so the list shows the
// manager's order.
float ListLeaguePlayers(std::vector<CLeagueRankingItemData>& entries, const CPlayerDataLeagueManager& league,
                        float itemHeight, float spacing, bool resultsMenu) {
    // Entries that still hold a view are destroyed first, while they can be reached through the
    // list.
    for (CLeagueRankingItemData& entry : entries)
        if (entry.ActualObject)
            entry.Destroy();
    entries.clear();
    const float h = itemHeight;
    const float s = spacing;
    const std::vector<CPlayerDataLeague::CLeaguePlayer>& players = league.Players();
    for (size_t i = 0; i < players.size(); ++i) {
        const CPlayerDataLeague::CLeaguePlayer& player = players[i];
        const float r = static_cast<float>(i);
        CLeagueRankingItemData& entry =
            entries.emplace_back(static_cast<int>(i), player.Name, player.LeaguePoints, player.CompanyIcon,
                                 player.CompanyIconFrame, player.PublicUid, player.Online, resultsMenu);
        // The position is the row's centre, measured downwards from the content's top, with one
        // spacing above each row. With a height of 100 and a spacing of 10, the third row (r = 2)
        // stands at -(10 + 200 + 50 + 20) = -280.
        entry.SetPosition(0, -(s + r * h + h / 2 + s * r), 0);
    }
    const float n = static_cast<float>(players.size());
    // There is one more gap than there are rows, so the list also ends with a spacing. Three rows
    // of 100 with a spacing of 10 need 300 + 40 = 340; an empty list still returns one spacing.
    return h * n + s * (n + 1);
}

// Turns a place counted from 1 into a scroll position, where 1 is the top and 0 the bottom. Of 15
// rows, place 1 gives 1, place 8 gives 1 - 7/14 = 0.5 and place 15 gives 0. A place outside the
// list, such as 0, is clamped to the nearest end.
float LeagueRankingScrollTarget(int position, int count) {
    // With one row there is nothing to scroll, and the formula would divide by zero.
    if (count <= 1)
        return 1;
    const float target = 1 - static_cast<float>(position - 1) / static_cast<float>(count - 1);
    return std::clamp(target, 0.f, 1.f);
}

// --- an entry

void CLeagueRankingItemData::Set(IUiSimplePoolObject* view) {
    // The base class binds the view first; the row then fills itself from this entry. A view of
    // another type is bound but not filled.
    CUiSimplePooledScrollRectData::Set(view);
    if (auto* row = dynamic_cast<CLeagueRankingItem*>(view))
        row->Set(*this);
}

// Only the height counts, since the list scrolls vertically. The margin widens the window on both
// sides, so that a row whose centre is just outside still has a view: with a margin of 100 and a
// window from -200 to 0, a row at -280 is kept and one at -310 is not.
bool CLeagueRankingItemData::ShouldBeVisible(Vec3 min, Vec3 max) const {
    return Position.y + visibleMargin >= min.y && Position.y - visibleMargin <= max.y;
}

// --- a row

void CLeagueRankingItem::Init() {
    // A new row stays invisible until the pool collects it. The background and the button are
    // optional, and the code that uses them checks for that.
    canvasGroup = &Owner().Require<CanvasGroup>();
    CExtension::SetEnableCanvas(*canvasGroup, false);
    background = Owner().Get<Image>();
    if (background)
        defaultBgColor = background->GetColor();
    // The colour is saved before `Set` first tints the background, so that a view reused for
    // another player can return to it.
    btn = Owner().Get<Button>();
    if (btn)
        btn->Clicked.Add(this, &CLeagueRankingItem::OnClick);
    // A player's name is the player's own: never read as markup.
    nameText->style.richText = false;
    UseCompanyNameFont(*nameText);
}

void CLeagueRankingItem::OnDestroy() {
    if (btn)
        btn->Clicked.RemoveAllOf(*this);
}

// Collecting and recycling only switch the canvas group. The texts of the former entry stay in the
// row until the next `Set`.
void CLeagueRankingItem::OnCollect() {
    CExtension::SetEnableCanvas(*canvasGroup, true);
}

void CLeagueRankingItem::OnRecycle() {
    CExtension::SetEnableCanvas(*canvasGroup, false);
}

void CLeagueRankingItem::SetLocalPosition(Vec3 position) {
    Owner().SetLocalPosition(position);
}

// Binds the row to an entry, and may run many times on one view, so each visible part is set anew
// or switched off. The order matters: the background's colour comes before the avatar, which uses
// it for the mask, and the name comes before the online dot, which is placed by its layout.
void CLeagueRankingItem::Set(const CLeagueRankingItemData& entry) {
    guid = entry.Guid;
    thisIsMe = guid == profileManager->PublicUid();
    // Rows are bound as they scroll into view, so the name is not copied.
    const std::string* name = &entry.Name;
    // Declared outside the branch because `name` may point to it until the text is set.
    std::string ownName;
    if (thisIsMe) {
        // The profile holds the name as the player has it now; a company without one is still the player's.
        const std::optional<std::string>& own = profileManager->CompanyName();
        // The own name is looked for in three steps: the profile's name, then the name in the
        // ranking, then the translated "You".
        if (own && !own->empty())
            name = &*own;
        if (name->empty()) {
            ownName = TextOrEmpty("LeagueMenu.Ranking.You");
            name = &ownName;
        }
    }
    // A change of language gives the texts the language's font; the names keep theirs.
    UseCompanyNameFont(*nameText);
    // A row that is bound again with the same name keeps its text untouched.
    if (nameText->GetText() != *name)
        nameText->SetText(*name);
    pointsAmount->SetText(fmt::format("{0}", entry.LeaguePoints));
    // Stays 0 when the lookup throws, so that one rank without a reward does not stop the row from
    // being filled.
    int coins = 0;
    try {
        coins = CConfigStatic::Leagues().GetLeagueCoinReward(entry.Rank, leagueManager->CurrentLeague());
    } catch (const std::out_of_range&) {
        // A rank past the table, or no league: the rank earns nothing.
    }
    coinsAmount->SetText(fmt::format("{0}", coins));
    if (background)
        background->SetColor(thisIsMe ? myBgColor : defaultBgColor);
    // The arrow that marks the own row belongs to the results list; the ranking tab passes false
    // for it and marks the own row by its colour alone.
    myArrow->SetActive(thisIsMe && entry.IsResultsMenu);
    SetRank(entry.Rank);
    // The own avatar comes from the profile and not from the entry, so a newly chosen icon shows
    // without waiting for a new ranking.
    if (thisIsMe)
        SetAvatar(profileManager->CompanyIcon(), profileManager->CompanyIconFrame());
    else
        SetAvatar(entry.Logo, entry.Frame);
    SetOnlineStatus(thisIsMe || entry.Online);
}

// The number shown is one higher than the rank, so rank 0 reads "1", while the arrows are worked
// out from the rank itself.
void CLeagueRankingItem::SetRank(int rank) {
    rankNumber->SetText(fmt::format("{0}", rank + 1));
    const SLeagueRankArrows arrows = LeagueRankArrows(rank, leagueManager->CurrentLeague());
    redArrow->SetActive(arrows.red);
    greenArrow->SetActive(arrows.green);
}

void CLeagueRankingItem::SetAvatar(ECompanyIcon icon, ECompanyIconFrame frame) {
    // The number stands on a badge of its own, which goes with it.
    Node* const badge = companyLogoRegionNumber->Owner().Parent();
    // The mask takes the row's present background colour, so its corners match the highlighted own
    // row too; without a background it is clear. The badge is replaced by the number's own node
    // when its parent is the row, since hiding that parent would hide the row.
    ShowCompanyAvatar({.icon = *companyLogo,
                       .frame = *companyFrame,
                       .mask = *frameMask,
                       .regionNumber = *companyLogoRegionNumber,
                       .regionBadge = badge && badge != &Owner() ? *badge : companyLogoRegionNumber->Owner()},
                      *profileManager, icon, frame, background ? background->GetColor() : Color::clear);
}

// The dot is placed only when it shows, by the end of the name that `Set` has just written.
void CLeagueRankingItem::SetOnlineStatus(bool state) {
    onlineStatus->SetActive(state);
    if (!state)
        return;
    // The dot follows the end of the name as it is laid out; the two share their anchor in the row.
    const TextLayout& layout = nameText->Layout();
    float textRight = 0;
    for (const CharacterPlace& place : layout.characters)
        textRight = std::max(textRight, place.right);
    RectTransform& nameRect = RectTransform::Of(nameText->Owner());
    const float nameLeft = nameRect.AnchoredPosition().x - nameRect.GetRect().size.x * nameRect.Pivot().x;
    RectTransform& dot = RectTransform::Of(*onlineStatus);
    // The name's end is capped at the width of its box, so a long name cannot push the dot
    // further. With the box's left edge at -100 and text ending at 150, the dot goes to -100 + 150
    // + 40 = 90. Its height in the row is kept.
    dot.SetAnchoredPosition({nameLeft + std::min(textRight, nameRect.GetRect().size.x) + 40, dot.AnchoredPosition().y});
}

// Details count as usable only with a level above or below 0 and a league that is not `None`; a
// missing object fails the first test, so the others are not reached.
bool CLeagueRankingItem::DetailDataValid(const ServerData::CCompetitionPlayerDetailDto* detail) {
    return detail && detail->Level != 0 && detail->HighestAchievedLeague != ELeague::None;
}

// The tap only sends the request. The card is opened by `OnDetailResponse`, so nothing changes on
// screen here before the answer.
void CLeagueRankingItem::OnClick() {
    ServerData::CHitGetLeaguePlayerDetailRequest request;
    request.PlayerPublicUid = guid;
    hits->Hit(std::move(request), true)
        .SuccessCallback(
            {this,
             [this](const ServerData::CHitGetLeaguePlayerDetailResponse& response) { OnDetailResponse(response); }})
        .Go();
}

void CLeagueRankingItem::OnDetailResponse(const ServerData::CHitGetLeaguePlayerDetailResponse& response) {
    if (!DetailDataValid(response.PlayerDetail.get())) {
        CUiSimpleTooltip::ShowMain("LeagueMenu.PlayerDetail.NotAvailable");
        return;
    }
    menuManager->Open<SOpenLeaguePlayerDetail>(guid, *response.PlayerDetail);
}

// --- the reward hint

std::string CLeagueRankingRewardHintBubble::HideMarks(std::string shown) {
    // Wraps each mark in a fully transparent colour instead of removing it, so that it still takes
    // up its width and the icon placed over it has room.
    for (const std::string_view mark : {std::string_view("[x]"), std::string_view("[y]")}) {
        const std::string hidden = fmt::format("<color=#ffffff00>{0}</color>", mark);
        // The replacement contains the mark itself, so the search goes on behind it; starting
        // again at the same place would find the mark without end.
        for (size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark, at + hidden.size()))
            shown.replace(at, mark.size(), hidden);
    }
    return shown;
}

// The marks hold the places of the two icons, wherever the translation puts the numbers. Without a
// translation the two parts are simply joined: 50 and 20 give "50 [x]20 [y]".
void CLeagueRankingRewardHintBubble::Set(int leaguePoints, int leagueCoins) {
    const std::string points = fmt::format("{0} [x]", leaguePoints);
    const std::string coins = fmt::format("{0} [y]", leagueCoins);
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    const std::string shown =
        translation ? translation->GetText("LeagueMenu.Ranking.RewardHint", points, coins).value_or(points + coins)
                    : points + coins;
    // The text is laid out with bare marks first, because `PlaceIcon` finds characters by their
    // index in that string. The version with the colour tags replaces it only after both icons are
    // placed.
    text->SetText(shown);
    PlaceIcon(*LPIcon, shown, "[x]");
    PlaceIcon(*LCIcon, shown, "[y]");
    text->SetText(HideMarks(shown));
}

// Puts an icon over its mark in the text as laid out. If the text lacks the mark, or the layout
// has fewer characters, the icon stays where it was.
void CLeagueRankingRewardHintBubble::PlaceIcon(Node& icon, const std::string& shown, std::string_view mark) {
    const size_t at = shown.find(mark);
    if (at == std::string::npos)
        return;
    // The letter inside the brackets, counted in characters as the layout counts them.
    size_t character = 0;
    // Counts the characters up to and including the opening bracket, which gives the index of the
    // letter after it. UTF-8 continuation bytes are skipped, so "é" counts once. In "50 [x]" the
    // bracket is at byte 3, four characters are counted, and index 4 is the "x".
    for (size_t i = 0; i < at + 1; ++i)
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80)
            ++character;
    const TextLayout& layout = text->Layout();
    if (character >= layout.characters.size())
        return;
    const CharacterPlace& place = layout.characters[character];
    const TextLine& line = layout.lines.at(std::min<size_t>(place.line, layout.lines.size() - 1));
    // The icons stand in the text's box, from its bottom left corner.
    RectTransform::Of(icon).SetAnchoredPosition({(place.left + place.right) / 2, (line.top + line.bottom) / 2});
}

void CLeagueRewardsSlider::Init() {
    slider = Owner().Get<Slider>();
}

void CLeagueRewardsSlider::SetActive([[maybe_unused]] bool state) {
    hintBubble->Set(sampleLeaguePoints, sampleLeagueCoins);
}

// --- the tab

std::string CLeagueRankingContent::CountdownText(int64_t secondsLeft) {
    // Only the time is formatted here; the sentence around it comes from the translation. If that
    // is missing, the bare time shows.
    const std::string time =
        OrvelEngine::SOrvelTimeSpan(secondsLeft, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime();
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    return translation ? translation->GetText("LeagueMenu.Ranking.LocksIn", time).value_or(time) : time;
}

void CLeagueRankingContent::Init(CTabMenuBase& menu) {
    // The row's height is read from the template, since the positions are computed before the rows
    // have views.
    itemHeight = RectTransform::Of(pool->Template->Owner()).GetRect().size.y;
    // Reserves room for a full league, so that refilling the list up to that size does not move
    // the entries in memory.
    poolData.reserve(CConfigStaticLeagues::MaxPlayersInLeague);
    pool->Init(poolData, *diContainer, 5);
    // The last callback runs `SetCountdown` again, which reads the lock state anew and hides the
    // countdown if the season is locked.
    countdown->Init([](int64_t left) { return CountdownText(left); }, {}, {this, [this] { SetCountdown(); }});
    CLeagueMenuContentBase::Init(menu);
}

// Switching on follows a fixed order: the pool is active before it is repainted, and `Refresh`
// fills the entries before `ScrollToMe` looks for the own one. Switching off also stops a scroll
// that is still running, so it does not move a hidden list.
void CLeagueRankingContent::SetActive(bool state) {
    CLeagueMenuContentBase::SetActive(state);
    scrollRect->SetEnabled(state);
    pool->SetActive(state);
    if (!state) {
        CountdownHolder().SetActive(false);
        scrollTween.Kill();
        return;
    }
    SetCountdown();
    Refresh();
    ScrollToMe();
}

Node& CLeagueRankingContent::CountdownHolder() const {
    // The time stands on a pill of its own, which goes with it.
    Node* const pill = countdown->Owner().Parent();
    // If the countdown stands directly on the tab, its own node is used, because switching the
    // parent would hide the whole tab.
    return pill && pill != &Owner() ? *pill : countdown->Owner();
}

// The target time is set in either case, but the countdown runs and shows only until the season is
// locked.
void CLeagueRankingContent::SetCountdown() {
    const int64_t lock = leagueManager->LeagueLockTime();
    countdown->SetTargetTime(lock);
    const bool running = !leagueManager->IsLeagueLocked();
    CountdownHolder().SetActive(running);
    countdown->SetEnabled(running);
}

// The entries are rebuilt before the repaint, which gives them rows again after
// `ListLeaguePlayers` has destroyed the old ones.
void CLeagueRankingContent::Refresh() {
    SetData();
    pool->Repaint();
}

void CLeagueRankingContent::SetData() {
    const float height = ListLeaguePlayers(poolData, *leagueManager, itemHeight, spacing, false);
    const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
    if (debug && debug->EnableDesignInfo)
        for (const CLeagueRankingItemData& entry : poolData)
            Log::Info("League player: '{0}'", entry.Name);
    RectTransform& content = RectTransform::Of(scrollRect->content->Owner());
    // The content takes the height of the full list, although only some rows have views, so the
    // scroll range matches the number of players. Its width is kept.
    content.SetSizeDelta(Vec2(content.SizeDelta().x, height));
}

// Scrolls to the own row unless it is already well in view. Needs the entries from `SetData` and
// the views from the pool's repaint.
void CLeagueRankingContent::ScrollToMe() {
    const std::string& own = profileManager->PublicUid();
    const int n = static_cast<int>(poolData.size());
    const auto found = std::ranges::find(poolData, own, &CLeagueRankingItemData::Guid);
    const int i = found == poolData.end() ? -1 : static_cast<int>(found - poolData.begin());
    // The own row and both its neighbours have views, so the list can stay where it is. The first
    // and the last row lack a neighbour and are scrolled to regardless; the range checks also keep
    // the indexes inside the list. A player who is not in the list has index -1 and goes on to the
    // scroll as well.
    if (i > 0 && i < n - 1 && poolData[i].ActualObject && poolData[i - 1].ActualObject && poolData[i + 1].ActualObject)
        return;
    // An earlier scroll is stopped first, so that two tweens do not pull the list to different
    // places.
    scrollTween.Kill();
    scrollTween = Tweens::ScrollTo(
        *scrollRect,
        {scrollRect->NormalizedPosition().x, LeagueRankingScrollTarget(leagueManager->PositionInLeague(), n)},
        scrollSeconds);
}

}  // namespace Brinmoor
