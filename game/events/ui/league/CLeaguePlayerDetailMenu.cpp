/*
 * Fills the profile card of a company from the details that the server has sent, and opens that
 * card for other screens. The two registered openers carry the player's id and details into
 * `CLeaguePlayerDetailMenu::Set`, differing only in the flag that says whether the name and avatar
 * come from the league's ranking or from the live event's board. `Set` then hands single values to
 * the small components, which keep little state beyond what `Init` prepared. On the player's own
 * card, values from the local managers replace most of the server's. The menu's `Init` has to run
 * before `Set`, since it builds the flag table, saves the mask's colour and finds the edit
 * button's canvas group.
 */
#include "game/events/ui/league/CLeaguePlayerDetailMenu.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CFontAssetMappings.h"
#include "game/core/resources/CImageData.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/ui/league/CLeagueRankingContent.h"
#include "game/events/ui/league/CLeagueTiersContent.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Log.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::CCompetitionPlayerDetailDto;
using ServerData::ECompanyIcon;
using ServerData::ECompanyIconFrame;
using ServerData::ELeague;
namespace CExtension = OrvelEngine::CExtension;

DEFINE_COMPONENT(CLeaguePlayerDetailAvatar)
DEFINE_COMPONENT(CLeaguePlayerDetailFlag)
DEFINE_COMPONENT(CLeaguePlayerDetailLeagueStat)
DEFINE_COMPONENT(CLeaguePlayerDetailOnlineStatus)
DEFINE_COMPONENT(CLeaguePlayerDetailStat)
DEFINE_COMPONENT(CLeaguePlayerDetailMenu)

namespace {

using OrvelEngine::TextOrEmpty;

void OpenDetail(CMenuManagerGlobal& menus, const std::string& uid, const CCompetitionPlayerDetailDto& detail,
                bool isLeague) {
    // The callback captures the id and the details by value, so it does not depend on the caller's
    // references when it runs. It fills the menu only if it is given one.
    menus.OpenMenu<CLeaguePlayerDetailMenu>(int(EGlobalMenuId::LeaguePlayerDetail),
                                            Unowned([uid, detail, isLeague](CLeaguePlayerDetailMenu* menu) {
                                                if (menu)
                                                    menu->Set(uid, detail, isLeague);
                                            }));
}

void OpenLeaguePlayerDetail(CMenuManagerGlobal& menus, const std::string& uid,
                            const CCompetitionPlayerDetailDto& detail) {
    OpenDetail(menus, uid, detail, true);
}

void OpenLeaderboardPlayerDetail(CMenuManagerGlobal& menus, const std::string& uid,
                                 const CCompetitionPlayerDetailDto& detail) {
    OpenDetail(menus, uid, detail, false);
}

}  // namespace

// The openers live in the unnamed namespace, so other screens reach them through these operation
// types; a ranking row does so with `Open<SOpenLeaguePlayerDetail>`.
REGISTER_MENU_OPENER(SOpenLeaguePlayerDetail, OpenLeaguePlayerDetail)
REGISTER_MENU_OPENER(SOpenLeaderboardPlayerDetail, OpenLeaderboardPlayerDetail)

// --- the avatar

void CLeaguePlayerDetailAvatar::Init() {
    // The colour must be read before the first `Set`: `ShowCompanyAvatar` makes the mask clear for
    // a frame without one, and a later read would take that clear colour for the prefab's.
    maskColor = mask->GetColor();
}

void CLeaguePlayerDetailAvatar::Set(ECompanyIcon shownIcon, ECompanyIconFrame shownFrame) {
    // The number stands on a badge of its own, which goes with it.
    Node* const badge = regionNumber->Owner().Parent();
    // If the number's parent is the avatar's own node, only the number is switched. Otherwise an
    // icon without a region would hide the whole avatar along with the badge.
    ShowCompanyAvatar({.icon = *icon,
                       .frame = *frame,
                       .mask = *mask,
                       .regionNumber = *regionNumber,
                       .regionBadge = badge && badge != &Owner() ? *badge : regionNumber->Owner()},
                      *profileManager, shownIcon, shownFrame, maskColor);
}

// --- the flag

void CLeaguePlayerDetailFlag::Init() {
    // Builds the lookup table that `Set` searches. Each entry may name several codes, so an entry
    // "US, UM" gives the keys "us" and "um" with the same picture. When a code appears twice,
    // `emplace` keeps the first picture.
    map.clear();
    for (const SCountryFlag& entry : flags) {
        size_t from = 0;
        while (from <= entry.code.size()) {
            // Without a further comma the end of the string closes the last code, and `from` then
            // moves one past the size, which ends the loop. For "US, UM" the pieces start at 0 and
            // 3, and `from` ends at 7, past the size of 6.
            const size_t comma = std::min(entry.code.find(',', from), entry.code.size());
            std::string code = Unicode::ToLower(entry.code.substr(from, comma - from));
            // A piece made only of spaces becomes empty here: the first erase removes everything,
            // and the second then starts at 0 of an empty string. Such pieces are not stored.
            code.erase(0, code.find_first_not_of(' '));
            code.erase(code.find_last_not_of(' ') + 1);
            if (!code.empty())
                map.emplace(std::move(code), entry.sprite);
            from = comma + 1;
        }
    }
}

void CLeaguePlayerDetailFlag::Set(const std::string& countryCode) {
    CAnalytics::CountryFlagRequested(countryCode);
    // The keys are lower-case, so the wanted code must be too; the unknown code has no letters and
    // needs no conversion.
    const std::string wanted = countryCode.empty() ? std::string(unknownCode) : Unicode::ToLower(countryCode);
    auto found = map.find(wanted);
    if (found == map.end())
        found = map.find(std::string(unknownCode));
    // This is reached only when the table lacks the unknown code as well. The picture is made
    // clear, so that a flag from an earlier player does not stay on the card.
    if (found == map.end()) {
        Log::Error("The flags have no picture for an unknown country");
        shownCode.clear();
        image->SetColor(Color::clear);
        return;
    }
    shownCode = found->first;
    image->SetSprite(CResourceLinks::LoadSprite(found->second));
    // Restores the colour in case an earlier call made the picture clear.
    image->SetColor(Color::white);
}

// Lists the links of the whole table and not just of the shown flag, since the country is known
// only when `Set` runs. Entries sharing a picture give its link more than once.
std::vector<OrvelEngine::SBundleLink> CLeaguePlayerDetailFlag::GetBundleLinks() const {
    std::vector<OrvelEngine::SBundleLink> links;
    links.reserve(flags.size());
    for (const SCountryFlag& entry : flags)
        links.push_back(entry.sprite);
    return links;
}

// --- the league

void CLeaguePlayerDetailLeagueStat::Init() {
    for (const Ref<OrvelEngine::CMultiImageBase>& image : multiImages)
        if (image)
            image->Init();
}

// A negative group means that no league has been reached. Then only the mark shows, and the
// emblem's pictures and numeral keep their former state inside the inactive node. Otherwise the
// group picks the emblem and the step picks the parts of the numeral.
void CLeaguePlayerDetailLeagueStat::Set(ELeague league) {
    const ServerData::CConfigStaticLeaguesBase::SIndexes indexes =
        ServerData::CConfigStaticLeaguesBase::GetIndexes(league);
    const bool none = indexes.group < 0;
    noLeague->SetActive(none);
    actualLeague->SetActive(!none);
    if (none)
        return;
    for (const Ref<OrvelEngine::CMultiImageBase>& image : multiImages)
        if (image)
            image->SetImage(indexes.group);
    const SLeagueNumeral numeral = LeagueNumeral(indexes.step);
    CExtension::SetEnableCanvas(*numberSides, numeral.sides);
    CExtension::SetEnableCanvas(*numberCenter, numeral.center);
    CExtension::SetEnableCanvas(*number2, numeral.two);
}

// --- the online state and the numbers

void CLeaguePlayerDetailOnlineStatus::Set(bool online) {
    // The background is fitted after the text is set, because the two words differ in length.
    text->SetText(TextOrEmpty(online ? "Generic.Online" : "Generic.Offline"));
    text->SetColor(online ? onlineColor : offlineColor);
    if (resizer)
        resizer->Resize();
}

void CLeaguePlayerDetailStat::Set(int value) {
    number->SetText(fmt::format("{0}", value));
}

// --- the menu

int CLeaguePlayerDetailMenu::GetMenuId() const {
    return int(EGlobalMenuId::LeaguePlayerDetail);
}

// Subscribes the buttons and prepares the components before the base class takes over. The canvas
// group is required here because `SetEditButton` uses it without a check.
OrvelEngine::CMenuBase& CLeaguePlayerDetailMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CLeaguePlayerDetailMenu::QueuCloseThisMenu});
    editButtonCG = &editButton->Owner().Require<CanvasGroup>();
    // A player's name is the player's own: never read as markup, and in the font that holds the most scripts.
    playerName->style.richText = false;
    UseCompanyNameFont(*playerName);
    CButtonDebugger::OnClickAddListener(*editButton, {this, &CLeaguePlayerDetailMenu::OnEditButton});
    avatar->Init();
    onlineStatus->Init();
    platformIcon->Init();
    flag->Init();
    league->Init();
    return CMenuQuentaBase::Init(owner);
}

// Takes the menu's handlers off the buttons so that they cannot call a destroyed menu. The
// references are checked because a button may already be gone or never have been set.
void CLeaguePlayerDetailMenu::OnDestroy() {
    if (closeButton)
        closeButton->Clicked.RemoveAllOf(*this);
    if (editButton)
        editButton->Clicked.RemoveAllOf(*this);
    CMenuQuentaBase::OnDestroy();
}

bool CLeaguePlayerDetailMenu::IsMe(const std::string& uid) const {
    return uid == profileManager->PublicUid();
}

// The order matters in two places: the league's row is updated before `SetLeague` reads it, and
// the name is set before `SetEditButton` measures it. `uid` decides whether the local values or
// the server's are shown.
void CLeaguePlayerDetailMenu::Set(const std::string& uid, const CCompetitionPlayerDetailDto& detail, bool isLeague) {
    const bool me = IsMe(uid);
    shownUid = uid;
    leagueManager->UpdatePlayer(uid, detail);
    // The name's font follows a change of language as the texts' does; the name keeps the wide one.
    UseCompanyNameFont(*playerName);
    if (isLeague)
        SetLeague(uid);
    else
        SetLeaderboard(uid);
    onlineStatus->Set(me || detail.OnlineStatus);
    platformIcon->SetImage(detail.Platform == ServerData::EPlatform::IOs ? 1 : 0);
    flag->Set(detail.CountryCode);
    // The button goes by the current level, while the number below it shows the last seen level,
    // so the two can differ for a while. With the limit at 27, level 27 hides the button and level
    // 28 shows it.
    SetEditButton(me && progressManager->Level() > editButtonAfterLevel);
    level->Set(me ? progressManager->LastSeenLevel() : detail.Level);
    // The own card takes the higher of the local and the server's league, so whichever side lags
    // behind does not lower the emblem.
    league->Set(me ? std::max(leagueManager->HighestAchievedLeague(), detail.HighestAchievedLeague)
                   : detail.HighestAchievedLeague);
    // This count comes from the server's details on the own card too, unlike the numbers after it.
    firstInLeague->Set(detail.FirstPlacesInLeague);
    population->Set(me ? cityManager->Population() : detail.Population);
    vehicles->Set(me ? vehiclesManager->GetVehicleCount() : detail.VehiclesCount);
    dispatchers->Set(me ? dispatchersManager->TotalDispatchersCount() : detail.DispatchersCount);
}

// An empty name, whether the row had none or there was no row, becomes the text for an unknown
// player.
void CLeaguePlayerDetailMenu::SetCompany(ECompanyIcon icon, ECompanyIconFrame frame, const std::string& name) {
    avatar->Set(icon, frame);
    playerName->SetText(name.empty() ? TextOrEmpty("LeagueMenu.PlayerDetail.Unknown") : name);
}

void CLeaguePlayerDetailMenu::SetLeague(const std::string& uid) {
    if (IsMe(uid)) {
        const std::optional<std::string>& own = profileManager->CompanyName();
        SetCompany(profileManager->CompanyIcon(), profileManager->CompanyIconFrame(),
                   own && !own->empty() ? *own : TextOrEmpty("LeagueMenu.Ranking.You"));
        return;
    }
    // The ranking may have been replaced while the details were on their way: the card then shows what a row
    // without an icon, a frame or a name shows.
    const CPlayerDataLeague::CLeaguePlayer* const row = leagueManager->GetPlayer(uid);
    SetCompany(row ? row->CompanyIcon : ECompanyIcon::None, row ? row->CompanyIconFrame : ECompanyIconFrame::None,
               row ? row->Name : std::string());
}

// The counterpart of `SetLeague` for the live event's board. The own player is handled in the same
// way, so a change to that branch belongs in both; other players come from the live events'
// manager, with the same fallback when the row is gone.
void CLeaguePlayerDetailMenu::SetLeaderboard(const std::string& uid) {
    if (IsMe(uid)) {
        const std::optional<std::string>& own = profileManager->CompanyName();
        SetCompany(profileManager->CompanyIcon(), profileManager->CompanyIconFrame(),
                   own && !own->empty() ? *own : TextOrEmpty("LeagueMenu.Ranking.You"));
        return;
    }
    const CPlayerDataLiveEvents::CEventLeaderboardPlayer* const row = liveEventsManager->GetPlayer(uid);
    SetCompany(row ? row->CompanyIcon : ECompanyIcon::None, row ? row->CompanyFrame : ECompanyIconFrame::None,
               row ? row->Name : std::string());
}

// Places the button only when it shows, and relies on the name's text and font being set already.
void CLeaguePlayerDetailMenu::SetEditButton(bool state) {
    editShown = state;
    CExtension::SetEnableCanvas(*editButtonCG, state);
    if (!state)
        return;
    // The button follows the end of the name as it is laid out; the two share their anchor on the card.
    const TextLayout& layout = playerName->Layout();
    float textRight = 0;
    // The largest right edge is taken over all characters, so a name laid out on several lines
    // counts by its widest one. An empty layout leaves 0, and the button then stands next to the
    // name's left edge.
    for (const CharacterPlace& place : layout.characters)
        textRight = std::max(textRight, place.right);
    RectTransform& nameRect = RectTransform::Of(playerName->Owner());
    const float nameLeft = nameRect.AnchoredPosition().x - nameRect.GetRect().size.x * nameRect.Pivot().x;
    RectTransform& button = RectTransform::Of(editButton->Owner());
    // The text's end is capped at the width of the name's box. With the box's left edge at -100, a
    // width of 400 and text ending at 150, the button's left edge is -100 + 150 + 50 = 100; text
    // ending at 450 counts as 400 and gives 350.
    const float buttonLeft = nameLeft + std::min(textRight, nameRect.GetRect().size.x) + editButtonGap;
    // The anchored position belongs to the pivot, so the pivot's share of the width is added: a
    // button 60 wide with its pivot in the middle and its left edge at 100 goes to 130.
    button.SetAnchoredPosition({buttonLeft + button.GetRect().size.x * button.Pivot().x, button.AnchoredPosition().y});
}

void CLeaguePlayerDetailMenu::OnEditButton() {
    if (goToController)
        goToController->DoAction(std::make_shared<CGoToHeadquarters>());
}

}  // namespace Brinmoor
