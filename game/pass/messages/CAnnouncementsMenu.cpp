/*
 * Shows the inbox: a tab of messages, a tab of community news, and buttons for mail, social page,
 * store and promo codes. Each tab copies the manager's entries into its own list when activated,
 * sorts them newest first and hands them to a pool, whose rows fill themselves in Set. Whether an
 * entry is read is asked of the shared messages manager each time a badge is evaluated, not stored
 * in the row. The menu listens to that manager while open and redraws its badges on each change;
 * closing stops the listening first and then clears them.
 */
#include "game/pass/messages/CAnnouncementsMenu.h"

#include "engine/core/CConfigVersion.h"
#include "engine/core/CExtension.h"
#include "engine/core/CPlatform.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/pass/messages/CAnnouncementDate.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CAnnouncementsNewsItem)
DEFINE_COMPONENT(CAnnouncementsPooledLayout)
DEFINE_COMPONENT(CAnnouncementsNewsContent)
DEFINE_COMPONENT(CAnnouncementsCommunityPooledLayout)
DEFINE_COMPONENT(CAnnouncementsCommunityContent)
DEFINE_COMPONENT(CAnnouncementsCommunityItem)
DEFINE_COMPONENT(CAnnouncementsMenuStoreButton)
DEFINE_COMPONENT(CAnnouncementsMenu)

namespace {

void OpenAnnouncementsMenu(CMenuManagerGlobal& menus) {
    menus.OpenMenu<CAnnouncementsMenu>(int(EGlobalMenuId::Announcements), nullptr, nullptr, true);
}

using OrvelEngine::TextOrEmpty;

/// Back at the top of a vertical list that the player has scrolled.
void ScrollToStart(ScrollView* scroll) {
    // Movement is stopped first, as a list still gliding from a swipe would drift away from the
    // top again. A vertical position of 1 is the top and 0 the bottom, so a list already at 1
    // needs no change.
    if (!scroll)
        return;
    scroll->StopMovement();
    if (scroll->VerticalNormalizedPosition() < 1)
        scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenAnnouncementsMenu, OpenAnnouncementsMenu)

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char raw : text) {
        // The cast matters where char is signed: a byte above 127 would otherwise be negative and
        // not print as two hex digits. Text is escaped byte by byte, so a UTF-8 "é" becomes
        // "%C3%A9", and "a b&c" becomes "a+b%26c".
        const auto c = static_cast<unsigned char>(raw);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain)
            escaped += raw;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string SupportMailAddress(std::string_view playerId) {
    std::string subject = EscapeUrl(fmt::format("Game support - Player Id: {}", playerId));
    // Mail programs read "+" in a subject as it stands, so the spaces are written out.
    std::string spaced;
    // Each "+" found here stands for a space, because EscapeUrl has already turned a real plus
    // into "%2B". "A B+C" is first "A+B%2BC" and then "A%20B%2BC", so no plus from the text is
    // lost.
    for (const char c : subject)
        spaced += c == '+' ? std::string_view("%20") : std::string_view(&c, 1);
    return fmt::format("mailto:{}?subject={}", CAnnouncementsMenu::supportMailAddress, spaced);
}

// Without a translation object the key itself is returned, so the row still shows something; a key
// that has no text gives an empty string. Only "Generic.DaysAgo" is passed the number of days,
// since the other two texts have no place for it.
std::string AnnouncementDateText(int64_t now, int64_t created, int64_t timeZoneOffset) {
    const SAnnouncementDate shown = AnnouncementDate(now, created, timeZoneOffset);
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    if (!translation)
        return std::string(shown.key);
    if (shown.key == "Generic.DaysAgo")
        return translation->GetText(shown.key, shown.days).value_or(std::string());
    return translation->GetText(shown.key).value_or(std::string());
}

// --- the rows

void CAnnouncementsItemBase::Construct(CMenuManagerGlobal& globalMenus, CMainMenu& hud,
                                       CPlayerDataMessagesManager& messages, const ServerData::ITimeProvider& clock,
                                       CPlayerDataProfileManager& profile) {
    menus = &globalMenus;
    mainMenu = &hud;
    messagesManager = &messages;
    serverTime = &clock;
    profileManager = &profile;
}

// A row starts out hidden. Collect shows it when it is put to use and Recycle hides it again, so
// rows waiting for reuse stay invisible without being destroyed.
void CAnnouncementsItemBase::InitItem() {
    SetEnableCanvas(*canvasGroup, false);
}

void CAnnouncementsItemBase::Collect() {
    SetEnableCanvas(*canvasGroup, true);
}

void CAnnouncementsItemBase::Recycle() {
    SetEnableCanvas(*canvasGroup, false);
    // A constant 0 replaces the function that reads this row's data and makes the badge go, so a
    // hidden row doesn't keep a badge for an entry it no longer shows.
    SetMarker([] { return 0; }, false);
}

// The age is measured against the server's time, not the device clock, while the profile's time
// zone offset decides where the player's days begin.
void CAnnouncementsItemBase::SetDate(int64_t timestamp) {
    date->SetText(AnnouncementDateText(serverTime->GetTime(), timestamp, profileManager->TimeZoneOffset()));
}

void CAnnouncementsItemBase::SetMarker(std::function<int()> value, bool critical) {
    // Before Construct has run there is no HUD to supply a badge, so the call does nothing.
    if (!mainMenu)
        return;
    // The rows scroll under the list's mask, and so do their badges.
    mainMenu->MarkerManager().SetMarker(value, marker, *markerHolder,
                                        critical ? EUiMarkerType::Critical : EUiMarkerType::Info,
                                        EUiMarkerTextType::ExclamationMark, true);
}

void CAnnouncementsItemBase::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
    // The member is emptied before Recycle runs, so nothing that happens during the call can find
    // the badge through this row and recycle it a second time.
    if (marker)
        std::exchange(marker, nullptr)->Recycle();
}

void CAnnouncementsNewsItem::Init() {
    InitItem();
    button->Clicked.Add(this, &CAnnouncementsNewsItem::OnClick);
}

RectTransform& CAnnouncementsNewsItem::GetTransform() {
    return RectTransform::Of(Owner());
}

void CAnnouncementsNewsItem::Set(const CAnnouncementsNewsItemData& entry) {
    // The row keeps its own copy, because the tab clears and refills its list on each refresh
    // while the click handler and the badge go on using this entry.
    data = entry;
    const CPlayerDataMessages::CMessage& message = data.PlayerDataMessage;
    std::shared_ptr<Sprite> banner;
    if (const CResources* resources = CResources::Instance()) {
        auto config = resources->MessageTypes().GetConfig(message.Type);
        // A type without a config of its own borrows the banner of the None type. If that is
        // missing too, the sprite is set to null, which also removes the banner of the row's
        // previous entry.
        if (!config)
            config = resources->MessageTypes().GetConfig(ServerData::EMessageType::None);
        if (config)
            banner = config->BackgroundImage();
    }
    background->SetSprite(banner);
    SetDate(message.CreationDate);
    header->SetText(Unicode::ToUpper(message.Header));
    SetMarker([this] { return MarkerValue(); }, true);
}

// Asks the manager first, so a message claimed since the list was filled loses its badge without a
// new Set. The row's own copy decides only when the manager no longer holds the message.
int CAnnouncementsNewsItem::MarkerValue() const {
    const CPlayerDataMessages::CMessage* held = messagesManager->GetMessage(data.PlayerDataMessage.Guid);
    return (held ? held->IsClaimed : data.PlayerDataMessage.IsClaimed) ? 0 : 1;
}

void CAnnouncementsNewsItem::OnClick() {
    // The manager's own copy, which knows whether it has been claimed since the list was filled.
    const CPlayerDataMessages::CMessage* held = messagesManager->GetMessage(data.PlayerDataMessage.Guid);
    menus->Open<SOpenMessageMenu>(held ? *held : data.PlayerDataMessage);
    CAnalytics::AnnouncementsMessageSeen(data.PlayerDataMessage.Header);
}

void CAnnouncementsCommunityItem::Init() {
    InitItem();
    button->Clicked.Add(this, &CAnnouncementsCommunityItem::OnClick);
}

RectTransform& CAnnouncementsCommunityItem::GetTransform() {
    return RectTransform::Of(Owner());
}

void CAnnouncementsCommunityItem::OnRecycle() {
    Recycle();
    // The action belongs to the entry just removed; a row waiting in the pool must not keep it.
    clickAction = nullptr;
}

void CAnnouncementsCommunityItem::Set(const CAnnouncementsCommunityItemData& record) {
    data = record;
    std::shared_ptr<Sprite> banner;
    if (const CResources* resources = CResources::Instance()) {
        auto config = resources->CommunityBannerTypes().GetConfig(record.Type);
        if (!config)
            config = resources->CommunityBannerTypes().GetConfig(ServerData::ECommunityMessageType::None);
        if (config)
            banner = config->BackgroundImage();
    }
    background->SetSprite(banner);
    clickAction = record.AlternativeAction;
    SetDate(record.CreationDate);
    header->SetText(record.Header);
    SetMarker([this] { return MarkerValue(); }, false);
    buttonText->SetText(
        TextOrEmpty(fmt::format("AnnouncementsMenu.Community.MessageType.{0}.ButtonText", int(record.Type))));
    // Filling a row counts as having seen the news, unlike a message in the other tab, which keeps
    // its badge until it is claimed.
    OnSeen();
}

void CAnnouncementsCommunityItem::OnSeen() {
    if (messagesManager->IsNewsClaimed(data.Guid))
        return;
    // Set is run again to redraw the row as read, and it calls back into this method. The second
    // pass stops at the check above, so ClaimCommunityNews must make IsNewsClaimed true at once;
    // if it took effect later, the two methods would keep calling each other. Set then receives
    // the row's own data, so it assigns the entry to itself.
    messagesManager->ClaimCommunityNews(data.Guid);
    Set(data);
}

int CAnnouncementsCommunityItem::MarkerValue() const {
    return messagesManager->IsNewsClaimed(data.Guid) ? 0 : 1;
}

void CAnnouncementsCommunityItem::OnClick() {
    if (clickAction)
        clickAction(data);
    CAnalytics::AnnouncementsMessageSeen(data.Header);
}

// --- the tabs

void CAnnouncementsNewsContent::Init(CTabMenuBase& parentMenu) {
    data.clear();
    // The pool is set up with an empty list and switched off. The actual entries come in
    // SetActive, so a tab the player never opens costs no rows.
    pool->Init(*diContainer, data);
    pool->SetActive(false);
    noNewsText->Owner().SetActive(false);
    CTabContent::Init(parentMenu);
}

void CAnnouncementsNewsContent::SetActive(bool state) {
    CTabContent::SetActive(state);
    if (state) {
        pool->SetActive(true);
        SetData();
        return;
    }
    pool->SetActive(false);
    // The list goes back to the top on leaving, so the tab opens at its newest entry next time.
    ResetPosition();
}

void CAnnouncementsNewsContent::SetData() {
    data.clear();
    for (const CPlayerDataMessages::CMessage& message : messagesManager->Messages())
        data.emplace_back().PlayerDataMessage = message;
    // Sorting with greater puts the newest first, and the stable sort keeps the manager's order
    // among equal dates: 100, 300 and 300 become the first 300, the second 300, then 100.
    std::ranges::stable_sort(data, std::ranges::greater(), [](const CAnnouncementsNewsItemData& entry) {
        return entry.PlayerDataMessage.CreationDate;
    });
    pool->Init(*diContainer, data);
    SetEnableCanvas(*contentCG, true);
    noNewsText->Owner().SetActive(data.empty());
}

void CAnnouncementsNewsContent::ResetPosition() {
    ScrollToStart(pool->ScrollRect());
}

void CAnnouncementsCommunityContent::Init(CTabMenuBase& parentMenu) {
    data.clear();
    pool->Init(*diContainer, data);
    pool->SetActive(false);
    CTabContent::Init(parentMenu);
}

void CAnnouncementsCommunityContent::SetActive(bool state) {
    CTabContent::SetActive(state);
    if (state) {
        SetData();
        pool->SetActive(true);
        return;
    }
    pool->SetActive(false);
    ResetPosition();
}

// Unlike the news tab, this one turns the headers to upper case while copying, so the row prints
// them as they are. Every entry gets the same click action, which opens the entry's content as an
// address.
void CAnnouncementsCommunityContent::SetData() {
    data.clear();
    for (const CPlayerDataMessages::CCommunityNews& news : messagesManager->CommunityNews()) {
        CAnnouncementsCommunityItemData& record = data.emplace_back();
        record.Guid = news.Guid;
        record.Type = news.Type;
        record.CreationDate = news.CreationDate;
        record.Header = Unicode::ToUpper(news.Header);
        record.Content = news.Content;
        record.AlternativeAction = &CAnnouncementsCommunityContent::ShowUpdateTroubleshooting;
    }
    std::ranges::stable_sort(data, std::ranges::greater(), &CAnnouncementsCommunityItemData::CreationDate);
    pool->Init(*diContainer, data);
}

void CAnnouncementsCommunityContent::ShowUpdateTroubleshooting(const CAnnouncementsCommunityItemData& record) {
    // The server's text is no more trusted than any other: the browser opens only web addresses.
    OpenUrl(record.Content);
}

void CAnnouncementsCommunityContent::ResetPosition() {
    ScrollToStart(pool->ScrollRect());
}

// --- the store button

void CAnnouncementsMenuStoreButton::InitMenuPart() {
    storeName->SetText(TextOrEmpty("AnnouncementsMenu.SocialNetworks.GooglePlay"));
    googlePlayIcon->SetActive(true);
    if (appStoreIcon)
        appStoreIcon->SetActive(false);
    // The general store icon borrows the picture of the Google Play object, so that picture has to
    // be set in one place only. It keeps its own sprite if that object carries no Image.
    if (storeIcon)
        if (const Image* icon = googlePlayIcon->Get<Image>())
            storeIcon->SetSprite(icon->GetSprite());
}

// --- the menu

void CAnnouncementsMenu::Construct(CPlayerDataMessagesManager& messages, CMainMenu& hud,
                                   CPlayerDataProfileManager& profile, CMenuManagerGlobal& globalMenus,
                                   const CRemoteConfigQuenta* config) {
    messagesManager = &messages;
    mainMenu = &hud;
    profileManager = &profile;
    menus = &globalMenus;
    remoteConfig = config;
}

int CAnnouncementsMenu::GetMenuId() const {
    return int(EGlobalMenuId::Announcements);
}

OrvelEngine::CMenuBase& CAnnouncementsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The search includes inactive objects because the totals may be switched off at this moment.
    // Either text may still be null, which SetMarkers allows for.
    newsSumText = newsSumNumber->Owner().GetInChildren<Text>(Search::IncludeInactive);
    communitySumText = communitySumNumber->Owner().GetInChildren<Text>(Search::IncludeInactive);
    OrvelEngine::CMenuBase& result = CTabMenuBase::Init(owner);
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*sendMailButton, {this, &CAnnouncementsMenu::SendEmail});
    CButtonDebugger::OnClickAddListener(*facebookButton, {this, &CAnnouncementsMenu::OnFacebook});
    CButtonDebugger::OnClickAddListener(*playStoreButton, {this, &CAnnouncementsMenu::OnPlayStore});
    CButtonDebugger::OnClickAddListener(*promoCodeButton, {this, &CAnnouncementsMenu::OnPromoCode});
    return result;
}

void CAnnouncementsMenu::MenuOpenStart() {
    // Stopping before adding keeps a repeated opening from subscribing twice. The subscription
    // must also stand before SetMarkers is called, as that method reads from it whether the menu
    // counts as open.
    listening.Stop();
    listening.Add(messagesManager->OnMessagesChanged, this, [this] { SetMarkers(); });
    SetMarkers();
    SetNextUpdate();
    CTabMenuBase::MenuOpenStart();
}

void CAnnouncementsMenu::SetMarkers() {
    CUiMarkerManager& markers = mainMenu->MarkerManager();
    // The state is captured by value, so a badge function made while the menu is open goes on
    // reading the unread counts until SetMarkers installs a new one. That is why stopping the
    // listening isn't enough and MenuCloseEnd has to call this method afterwards.
    const bool open = listening.IsOn();
    markers.SetMarker([this, open] { return open ? messagesManager->GetUnreadMessages() : 0; }, newsMarker,
                      *newsMarkerHolder, EUiMarkerType::Critical, EUiMarkerTextType::Number);
    markers.SetMarker([this, open] { return open ? messagesManager->GetUnreadNews() : 0; }, communityMarker,
                      *communityMarkerHolder, EUiMarkerType::Info, EUiMarkerTextType::Number);
    // A badge and the plain total share the place, and the total shows only when SetMarker has
    // left no badge. With 5 messages of which 2 are unread, the badge says 2; once all are read,
    // it goes and the 5 appears.
    SetEnableCanvas(*newsSumNumber, newsMarker == nullptr);
    SetEnableCanvas(*communitySumNumber, communityMarker == nullptr);
    if (newsSumText)
        newsSumText->SetText(fmt::format("{}", messagesManager->Messages().size()));
    if (communitySumText)
        communitySumText->SetText(fmt::format("{}", messagesManager->CommunityNews().size()));
}

void CAnnouncementsMenu::SetNextUpdate() {
    nextUpdateDate->SetText(remoteConfig ? remoteConfig->GetString(ServerData::ERemoteConfigKey::ComingSoon)
                                         : std::string());
}

void CAnnouncementsMenu::MenuCloseEnd() {
    listening.Stop();
    SetMarkers();  // with the listening stopped, both values are 0 and the badges go
    CTabMenuBase::MenuCloseEnd();
}

void CAnnouncementsMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CTabMenuBase::OnOtherMenuClosed(closedMenu);
    // Only the closing of a message while the news tab is in front needs a refresh here. From the
    // other tab nothing is lost, since the news tab rebuilds its list whenever it becomes active.
    if (closedMenu.GetMenuId() != int(EGlobalMenuId::Message) || CurrentActiveTab() != newsTab)
        return;
    if (CAnnouncementsNewsContent* news = NewsContent())
        news->RefreshMessages();
}

void CAnnouncementsMenu::SendEmail() {
    const std::string address = SupportMailAddress(profileManager->PlayerId());
    if (OpenUrl(address))
        return;
    // Where nothing takes a mail address, as on this platform, the player is told where to write instead.
    const std::array arguments{FormatArgument(std::string(supportMailAddress)),
                               FormatArgument(profileManager->PlayerId())};
    CUiSimpleTooltip::ShowMain("AnnouncementsMenu.Mail.Where", arguments);
}

void CAnnouncementsMenu::OnFacebook() {
    if (remoteConfig)
        OpenUrl(remoteConfig->GetString(ServerData::ERemoteConfigKey::FacebookURL));
}

void CAnnouncementsMenu::OnPlayStore() {
    // Does nothing when there is no version config or when no store address can be made from it.
    if (const std::shared_ptr<OrvelEngine::CConfigVersion> version = OrvelEngine::CConfigVersion::Instance())
        if (const std::optional<std::string> store =
                OrvelEngine::COrvelEngine::GetStoreURL(version->BundleId(), version->BundleId(), version->BundleId()))
            OpenUrl(*store);
}

void CAnnouncementsMenu::OnPromoCode() {
    menus->Open<SOpenPromoCodeInputMenu>();
}

void CAnnouncementsMenu::RemoveListeners() {
    // Clears every listener that the debugger holds for these buttons, not only this menu's, so
    // other code shouldn't attach its own to them. References that are already empty are passed
    // over.
    for (const Ref<Button>* button :
         {&closeButton, &sendMailButton, &facebookButton, &playStoreButton, &promoCodeButton})
        if (*button)
            CButtonDebugger::OnClickRemoveAllListeners(**button);
}

void CAnnouncementsMenu::Dispose() {
    RemoveListeners();
    // A closed menu has already stopped listening in MenuCloseEnd; this covers a menu disposed of
    // while still open or in motion.
    if (MenuState() != OrvelEngine::EMenuState::Closed)
        listening.Stop();
}

void CAnnouncementsMenu::OnDestroy() {
    Dispose();
    // Listening ends before the badges are recycled, so a late change in the messages can't run
    // SetMarkers and fetch new badges for a menu being destroyed. Each pointer is emptied before
    // its badge is handed back, and the base class is torn down last.
    listening.Stop();
    for (CUiMarker** held : {&newsMarker, &communityMarker})
        if (*held)
            std::exchange(*held, nullptr)->Recycle();
    CTabMenuBase::OnDestroy();
}

}  // namespace Brinmoor
