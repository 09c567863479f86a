/*
 * Turns the event's leaderboard into a pooled, scrolling list of rows, plus a separate row for the
 * player that stands outside the list. The tab rebuilds plain records from the model, each with
 * its rank, reward tier and place; a row is filled from its record when the record is given a
 * view. Rows are reused, so filling one has to set every part that can differ between players.
 * While the tab shows, a change of the leaderboard or of a currency runs the rebuild again. When
 * there is nothing to rank, one of two covers takes the list's place, depending on whether the
 * event is locked.
 */
#include "game/events/ui/event/CMenuLiveEventLeaderboard.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CFontAssetMappings.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/protocol/dto/League.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CLiveEventLeaderboardItem)
DEFINE_COMPONENT(CMenuLiveEventLeaderboardPool)
DEFINE_COMPONENT(CMenuLiveEventLeaderboardContent)

namespace {

void Show(CanvasGroup& group, bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(group, state);
}

using OrvelEngine::TextOrKey;

}  // namespace

// The records

void CLiveEventLeaderboardItemData::Set(IUiSimplePoolObject* view) {
    CUiSimplePooledScrollRectData::Set(view);
    // Passes the record on only when the view is a leaderboard row; a null view or one of another
    // type gives null from the cast and is skipped.
    if (auto* row = dynamic_cast<CLiveEventLeaderboardItem*>(view))
        row->Set(*this);
}

// Overlap test on y alone, widened by the margin on both sides. With a margin of 100 and a window
// from -200 to 0, a record at -250 counts as visible since -200 < -150, while one at -300 does
// not, because the comparison is strict.
bool CLiveEventLeaderboardItemData::ShouldBeVisible(Vec3 min, Vec3 max) const {
    return Position.y - VisibleMargin < max.y && min.y < Position.y + VisibleMargin;
}

// `position` counts from 0. The first tier in list order that contains it wins, and the flag tells
// whether that tier is the last of the list. The pointer leads into `tiers`, so it holds only
// while that vector is unchanged; it is null for a rank outside the tiers.
std::pair<const CConfigStaticLiveEventLeaderboardReward*, bool>
GetRewardForPosition(const std::vector<CConfigStaticLiveEventLeaderboardReward>& tiers, int position) {
    for (size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].ContainsTier(position))
            return {&tiers[i], i + 1 == tiers.size()};
    return {nullptr, false};
}

// Tier bounds count from 0 and the label from 1: bounds 3 and 9 give "4 - 10", and a last tier
// starting at 10 gives "11+". The test for 0 comes first, so a tier that starts at the top reads
// "1" even when it is also the last.
std::string LeaderboardTierRange(int minTier, int maxTier, bool isLast) {
    if (minTier == 0)
        return "1";
    if (isLast)
        return fmt::format("{}+", minTier + 1);
    return fmt::format("{} - {}", minTier + 1, maxTier + 1);
}

// Lays the rows out downwards from y = 0, so positions are negative and refer to row centres. The
// order of `players` is the ranking: the index becomes the position, and nothing is sorted here.
// `pinned` stays empty when the player's own id is not among them.
void BuildLeaderboardRecords(const std::vector<CPlayerDataLiveEvents::CEventLeaderboardPlayer>& players,
                             std::string_view ownUid, const std::vector<CConfigStaticLiveEventLeaderboardReward>& tiers,
                             const SLeaderboardLayout& layout, std::vector<CLiveEventLeaderboardItemData>& records,
                             std::optional<CLiveEventLeaderboardItemData>& pinned, float& contentHeight) {
    records.clear();
    records.reserve(players.size());
    pinned.reset();
    float y = -(layout.rowHeight * 0.5f + layout.spacing);
    // No real tier starts at -1, so the first tier met counts as new and gets its gap and label.
    int previousTier = -1;
    for (size_t i = 0; i < players.size(); ++i) {
        const CPlayerDataLiveEvents::CEventLeaderboardPlayer& player = players[i];
        const int position = static_cast<int>(i);
        const auto [tier, isLast] = GetRewardForPosition(tiers, position);
        // The pair -1, -1 stands for a rank without a tier.
        const std::pair<int, int> range = tier ? std::pair{tier->MinTier, tier->MaxTier} : std::pair{-1, -1};
        CLiveEventLeaderboardItemData& record = records.emplace_back();
        record.PlayerPosition = position;
        record.PlayerName = player.Name;
        record.PublicUID = player.PublicUID;
        record.TokenAmount = player.Tokens;
        record.TierRange = range;
        record.CompanyIcon = player.CompanyIcon;
        record.CompanyFrame = player.CompanyFrame;
        record.ThisIsMe = player.PublicUID == ownUid;
        // A rank past the last tier earns nothing and carries no label.
        record.ShowTiers = tier && range.first != previousTier;
        record.IsLast = isLast;
        record.Online = player.IsOnline;
        // The gap goes in before the row is placed, so it opens above the first row of a tier and
        // pushes all later rows down with it.
        if (tier && range.first != previousTier)
            y -= SLeaderboardLayout::TierGap;
        record.SetPosition(0, y, 0);
        if (tier)
            previousTier = range.first;
        y -= layout.rowHeight + layout.spacing;
        // The pinned row is a changed copy; the record in the list keeps its name and its online
        // state. The empty name is what makes the row write the "You" text, and the tier label
        // shows whenever there is a tier, not just on the tier's first row.
        if (record.ThisIsMe) {
            pinned = record;
            pinned->PlayerName.clear();
            pinned->ShowTiers = tier != nullptr;
            pinned->Online = false;
        }
    }
    // After the loop y is the centre a further row would have. With a row height of 100, spacing
    // of 10, bottom padding of 20 and one row without a tier, y runs from -60 to -170 and the
    // height is 20 + 170 - 50 = 140: the row ends at 110, then come spacing and padding.
    contentHeight = layout.bottomPadding - y - layout.rowHeight * 0.5f;
}

// A row

void CLiveEventLeaderboardItem::Init() {
    for (OrvelEngine::CMultiImageBase* image :
         {frameMaskTintSwapper.Get(), backgroundTintSwapper.Get(), tierTintSwapper.Get()})
        if (image)
            image->Init();
    // Unlike the swappers above, these are not tested for null, so each entry of the list has to
    // be assigned.
    for (const Ref<OrvelEngine::CMultiImageBase>& image : tierSpriteSwappers)
        image->Init();
    if (tierResizer)
        tierResizer->Init();
    if (playerName)
        UseCompanyNameFont(*playerName);
    if (button)
        button->Clicked.Add(this, &CLiveEventLeaderboardItem::OnClick);
}

void CLiveEventLeaderboardItem::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

void CLiveEventLeaderboardItem::OnCollect() {
    Owner().SetActive(true);
}

// The shown texts stay remembered through recycling, so a row that comes back with the same values
// skips setting them again.
void CLiveEventLeaderboardItem::OnRecycle() {
    Owner().SetActive(false);
}

void CLiveEventLeaderboardItem::SetLocalPosition(Vec3 position) {
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(position.x, position.y));
}

// An icon or frame of None falls back to the first default, if there is one. Reads `thisIsMe`, so
// the caller has to set that first.
void CLiveEventLeaderboardItem::SetAvatar(ECompanyIcon icon, ECompanyIconFrame frame) {
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    if (icon == ECompanyIcon::None && !headquarters.GetDefaultIcons().empty())
        icon = headquarters.GetDefaultIcons().front();
    if (frame == ECompanyIconFrame::None && !headquarters.GetDefaultFrames().empty())
        frame = headquarters.GetDefaultFrames().front();
    const CResources* const resources = CResources::Instance();
    if (!resources)
        return;
    if (const std::shared_ptr<CConfigPlayerIcon> config = resources->PlayerIcons().GetConfig(icon))
        companyLogo->SetSprite(config->Icon());
    bool hasMask = false;
    if (const std::shared_ptr<CConfigPlayerFrame> config = resources->PlayerFrames().GetConfig(frame)) {
        companyFrame->SetSprite(config->Frame());
        if (std::shared_ptr<Sprite> maskSprite = config->FrameMask()) {
            frameMask->SetSprite(std::move(maskSprite));
            hasMask = true;
        }
    }
    // Look 2 is for a frame without a mask; with a mask, 0 is the player's own row and 1 anybody
    // else's.
    if (frameMaskTintSwapper)
        frameMaskTintSwapper->SetImage(hasMask ? (thisIsMe ? 0 : 1) : 2);
}

void CLiveEventLeaderboardItem::Set(const CLiveEventLeaderboardItemData& data) {
    thisIsMe = data.ThisIsMe;
    guid = data.PublicUID;
    if (backgroundTintSwapper)
        backgroundTintSwapper->SetImage(thisIsMe ? 0 : 1);
    if (data.PlayerPosition != shownPosition) {
        shownPosition = data.PlayerPosition;
        positionNumber->SetText(CValueFormatter::FormatInt(data.PlayerPosition + 1));
    }
    // The player's own picture comes from the profile and not from the leaderboard's entry.
    if (thisIsMe)
        SetAvatar(profileManager->CompanyIcon(), profileManager->CompanyIconFrame());
    else
        SetAvatar(data.CompanyIcon, data.CompanyFrame);
    // The branches yield a temporary string, which the const reference keeps alive to the end of
    // the function. The own row reads "You" if its record has no name, as in the pinned row;
    // otherwise it takes the profile's company name, with the record's name as fallback.
    const std::string& name = !thisIsMe                 ? data.PlayerName
                              : data.PlayerName.empty() ? TextOrKey("LiveEvent.LeaderboardRewardsMenu.You", {})
                                                        : profileManager->CompanyName().value_or(data.PlayerName);
    if (name != shownName) {
        // The name's text has its tags off in the template, so that a player's name is never read as markup.
        playerName->SetText(name);
        shownName = name;
    }
    if (data.TokenAmount != shownTokens) {
        shownTokens = data.TokenAmount;
        tokensAmount->SetText(CValueFormatter::FormatInt(data.TokenAmount));
    }
    Show(*tierCG, data.ShowTiers);
    if (data.ShowTiers) {
        // The tier that starts at rank 0 has a look of its own; all others share the second.
        const int look = data.TierRange.first == 0 ? 0 : 1;
        if (tierTintSwapper)
            tierTintSwapper->SetImage(look);
        for (const Ref<OrvelEngine::CMultiImageBase>& image : tierSpriteSwappers)
            image->SetImage(look);
        const FormatArgument range[] = {LeaderboardTierRange(data.TierRange.first, data.TierRange.second, data.IsLast)};
        std::string tier = Unicode::ToUpper(TextOrKey("LiveEvent.LeaderBoard.TopReward", range));
        if (tier != shownTier) {
            tierText->SetText(tier);
            shownTier = std::move(tier);
            // Resizing follows the new text and is skipped while the text stays the same.
            if (tierResizer)
                tierResizer->Resize();
        }
    }
    Show(*onlineStatus, data.Online);
    if (data.Online) {
        // Has to come after the name is set, since it measures the current text. The smaller width
        // counts, so a name too long for its box does not push the dot further out: a preferred
        // width of 300 in a box of 220 at x = 10 puts the dot at 10 + 220 + 40 = 270.
        const float nameEnd =
            std::min(playerName->PreferredSize().x, RectTransform::Of(playerName->Owner()).GetRect().size.x);
        RectTransform& dot = RectTransform::Of(onlineStatus->Owner());
        const RectTransform& nameRect = RectTransform::Of(playerName->Owner());
        dot.SetAnchoredPosition(Vec2(nameRect.AnchoredPosition().x + nameEnd + 40, dot.AnchoredPosition().y));
    }
}

void CLiveEventLeaderboardItem::OnClick() {
    if (guid.empty() || !liveEventsManager)
        return;
    // The id and the menu manager are copied into the callback, so an answer that arrives after
    // the row was refilled still opens the player who was clicked.
    const std::string uid = guid;
    CMenuManagerGlobal* const menus = menuManager;
    liveEventsManager->RequestPlayerDetail(
        uid, {this, [menus, uid](std::shared_ptr<const CCompetitionPlayerDetailDto> detail) {
                  if (detail)
                      menus->Open<SOpenLeaderboardPlayerDetail>(uid, *detail);
                  else
                      CUiSimpleTooltip::ShowMain("LeagueMenu.PlayerDetail.NotAvailable");
              }});
}

// The tab

void CMenuLiveEventLeaderboardContent::Init(CTabMenuBase& parentMenu) {
    menu = &parentMenu;
    for (Button* see : {SeeRewardsButton.Get(), SeeRewardsButtonNotStarted.Get()})
        see->Clicked.Add(this, &CMenuLiveEventLeaderboardContent::OpenRewards);
    GoToChallengesButton->Clicked.Add(this, &CMenuLiveEventLeaderboardContent::GoToChallenges);
    currentPlayer->Init();
    currentPlayer->Owner().SetActive(true);
    // The template's rectangle supplies the row height for the layout, so this has to be set
    // before the first `SetData`.
    itemRect = &RectTransform::Of(pool->Template->Owner());
    pool->Template->Owner().SetActive(false);
    pool->Init(poolData, *diContainer, 7);
    initialized = true;
    CTabContent::Init(parentMenu);
}

void CMenuLiveEventLeaderboardContent::OnDestroy() {
    listening.Stop();
    for (Button* button : {SeeRewardsButton.Get(), SeeRewardsButtonNotStarted.Get(), GoToChallengesButton.Get()})
        if (button)
            button->Clicked.RemoveAllOf(*this);
    if (pool)
        pool->Dispose();
}

void CMenuLiveEventLeaderboardContent::OpenRewards() {
    menuManager->Open<SOpenLiveEventLeaderboardRewards>();
}

void CMenuLiveEventLeaderboardContent::GoToChallenges() {
    if (goToController)
        goToController->DoAction(std::make_shared<CGoToLiveEventPass>(CGoToLiveEventPass().SetChallenges()));
}

void CMenuLiveEventLeaderboardContent::SetActive(bool state) {
    // Stopping first means that showing the tab twice does not register the listeners twice, and
    // hiding it leaves none.
    listening.Stop();
    if (state) {
        SetData();
        const auto refill = [this] {
            SetData();
            pool->Repaint();
        };
        listening.Add(liveEventsManager->OnLeaderboardUpdate, this, refill);
        listening.Add(currencyManager->OnChange, this, refill);
    }
    if (mask)
        mask->SetEnabled(state);
    pool->SetActive(state);
    CTabContent::SetActive(state);
    // Covers a tab that is shown while the menu is already open; in the other cases the call
    // returns at once.
    OnMenuOpened();
}

void CMenuLiveEventLeaderboardContent::SetData() {
    // Views still attached are released before the records are rebuilt, because clearing the
    // vector would lose the pointers to them.
    for (CLiveEventLeaderboardItemData& record : poolData)
        if (record.ActualObject)
            record.Destroy();
    // Hidden up front, so the pinned row stays away both on the early return and when the player
    // is not on the board.
    Show(*mineCG, false);
    const auto& board = liveEventsManager->LeaderboardPlayers();
    const int tokens = currencyManager->GetCurrencyAmount(ECurrency::EventToken, EPlayerDataType::Local);
    const CConfigStaticLiveEventBase* const config = liveEventsManager->CurrentEventConfig();
    // A player without event tokens gets a cover even if others are already ranked.
    if (board.empty() || tokens <= 0 || !config) {
        poolData.clear();
        const bool locked = liveEventsManager->IsLocked();
        Show(*claimChallengeCG, !locked);
        Show(*endedCG, locked);
        return;
    }
    float height = 0;
    BuildLeaderboardRecords(
        board, profileManager->PublicUid(), config->LeaderboardRewards,
        {.rowHeight = itemRect->GetRect().size.y, .spacing = spacing, .bottomPadding = bottomPadding}, poolData, pinned,
        height);
    // The scroll content is the template's parent; only its height follows the records, its width
    // is kept.
    RectTransform& content = RectTransform::Of(*pool->Template->Owner().Parent());
    content.SetSizeDelta(Vec2(content.SizeDelta().x, height));
    if (pinned) {
        currentPlayer->Set(*pinned);
        Show(*mineCG, true);
    }
    Show(*claimChallengeCG, false);
    Show(*endedCG, false);
}

// Once the event is locked, the rewards open by themselves each time this runs with the tab active
// and the menu open, until the reward is claimed. An empty leaderboard opens nothing.
void CMenuLiveEventLeaderboardContent::OnMenuOpened() {
    if (!IsActive || !menu || menu->MenuState() != OrvelEngine::EMenuState::Opened)
        return;
    if (liveEventsManager->IsLocked() && !liveEventsManager->LeaderboardPlayers().empty() &&
        !liveEventsManager->LeaderboardRewardClaimed())
        OpenRewards();
}

}  // namespace Brinmoor
