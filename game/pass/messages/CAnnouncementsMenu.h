/// The inbox (a global menu of two tabs): the messages that the server keeps for the player, newest first, each opening
/// the message menu, and the community's posts, each a banner whose button opens its page and which counts as read
/// once it has been shown. Beside the tabs stand the date of the next content update and the ways to write to
/// support, to the game's social page, to its store page and to the promo codes.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "game/ui/widgets/CUiPooledLayout.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CAnnouncementsMenu;
class CMainMenu;
class CMenuManagerGlobal;
class CPlayerDataProfileManager;
class CRemoteConfigQuenta;
class CUiMarker;

/// The address that the mail button opens: the support address with a subject that names the player, escaped for an
/// address (a space as "%20").
std::string SupportMailAddress(std::string_view playerId);
/// `text` with everything but letters, digits and "-_.~" written as "%XX"; a space becomes "+".
std::string EscapeUrl(std::string_view text);

/// What a row shows of its item's age, in the player's language: "Today", "Yesterday" or the days ago.
std::string AnnouncementDateText(int64_t now, int64_t created, int64_t timeZoneOffset);

/// What the rows of both tabs share: the button, the date and header, the banner and the badge.
class CAnnouncementsItemBase : public Platform::Component {
public:
    void Construct(CMenuManagerGlobal& globalMenus, CMainMenu& hud, CPlayerDataMessagesManager& messages,
                   const ServerData::ITimeProvider& clock, CPlayerDataProfileManager& profile);

    void SetDate(int64_t timestamp);
    const Platform::Text& HeaderText() const { return *header; }
    /// The badge while it shows, else null.
    const CUiMarker* Marker() const { return marker; }

protected:
    void InitItem();
    /// Taken from the pool: seen and taking taps again.
    void Collect();
    /// Back in the pool: hidden, and its badge taken back.
    void Recycle();
    void SetMarker(std::function<int()> value, bool critical);
    void OnDestroy() override;

    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Text> date;
    Platform::Ref<Platform::Text> header;
    Platform::Ref<Platform::Node> markerHolder;
    Platform::Ref<Platform::Image> background;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    DERIVED_FIELDS(CAnnouncementsItemBase, Platform::Component, button, date, header, markerHolder, background,
                   canvasGroup)

    CMenuManagerGlobal* menus = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataMessagesManager* messagesManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CUiMarker* marker = nullptr;
};

/// A message of the news tab.
struct CAnnouncementsNewsItemData final : CUiPoolData {
    CPlayerDataMessages::CMessage PlayerDataMessage;
};

/// A message's row: its type's banner, its header in capitals and its age; the badge stays while it is unclaimed, and a
/// tap opens it in the message menu.
class CAnnouncementsNewsItem final : public CAnnouncementsItemBase,
                                     public IUiPooledLayoutObject<CAnnouncementsNewsItemData> {
public:
    void Init() override;
    void OnCollect() override { Collect(); }
    void OnRecycle() override { Recycle(); }
    void Set(const CAnnouncementsNewsItemData& entry) override;
    Platform::RectTransform& GetTransform() override;

    /// 1 while the message is unclaimed.
    int MarkerValue() const;
    void OnClick();
    const std::string& Guid() const { return data.PlayerDataMessage.Guid; }

private:
    COMPONENT(CAnnouncementsNewsItem, CAnnouncementsItemBase)

    CAnnouncementsNewsItemData data;
};

class CAnnouncementsPooledLayout final : public CUiPooledLayout<CAnnouncementsNewsItemData> {
    COMPONENT(CAnnouncementsPooledLayout, CUiPooledLayout<CAnnouncementsNewsItemData>)
};

/// A post of the community tab.
struct CAnnouncementsCommunityItemData final : CUiPoolData {
    std::string Guid;
    ServerData::ECommunityMessageType Type{};
    int64_t CreationDate = 0;
    /// In capitals.
    std::string Header;
    /// The post's page.
    std::string Content;
    std::function<void(const CAnnouncementsCommunityItemData&)> AlternativeAction;
};

class CAnnouncementsCommunityPooledLayout final : public CUiPooledLayout<CAnnouncementsCommunityItemData> {
    COMPONENT(CAnnouncementsCommunityPooledLayout, CUiPooledLayout<CAnnouncementsCommunityItemData>)
};

/// The news tab: the messages, newest first, or a line saying that there are none.
class CAnnouncementsNewsContent final : public CTabContent {
public:
    void Construct(Platform::Container& container, CPlayerDataMessagesManager& messages) {
        diContainer = &container;
        messagesManager = &messages;
    }
    void Init(CTabMenuBase& parentMenu) override;
    void SetActive(bool state) override;
    void SetData();
    void RefreshMessages() { SetData(); }
    /// Back at the top of the list.
    void ResetPosition();

    const std::vector<CAnnouncementsNewsItemData>& Data() const { return data; }
    CAnnouncementsPooledLayout& Pool() const { return *pool; }

private:
    Platform::Ref<CAnnouncementsPooledLayout> pool;
    Platform::Ref<Platform::Text> noNewsText;
    Platform::Ref<Platform::CanvasGroup> contentCG;
    COMPONENT(CAnnouncementsNewsContent, CTabContent, pool, noNewsText, contentCG)

    std::vector<CAnnouncementsNewsItemData> data;
    Platform::Container* diContainer = nullptr;
    CPlayerDataMessagesManager* messagesManager = nullptr;
};

/// The community tab: a banner for each post, newest first.
class CAnnouncementsCommunityContent final : public CTabContent {
public:
    using CAnnouncementsCommunityItemData = Brinmoor::CAnnouncementsCommunityItemData;

    void Construct(Platform::Container& container, CPlayerDataMessagesManager& messages) {
        diContainer = &container;
        messagesManager = &messages;
    }
    void Init(CTabMenuBase& parentMenu) override;
    void SetActive(bool state) override;
    void SetData();
    /// Opens the post's page in the browser, which takes only web addresses.
    static void ShowUpdateTroubleshooting(const CAnnouncementsCommunityItemData& record);
    void ResetPosition();

    const std::vector<CAnnouncementsCommunityItemData>& Data() const { return data; }

private:
    Platform::Ref<CAnnouncementsCommunityPooledLayout> pool;
    COMPONENT(CAnnouncementsCommunityContent, CTabContent, pool)

    std::vector<CAnnouncementsCommunityItemData> data;
    Platform::Container* diContainer = nullptr;
    CPlayerDataMessagesManager* messagesManager = nullptr;
};

/// A post's banner: its type's picture, header and age, and a button named for its type that opens its page. Shown,
/// the post counts as read.
class CAnnouncementsCommunityItem final : public CAnnouncementsItemBase,
                                          public IUiPooledLayoutObject<CAnnouncementsCommunityItemData> {
public:
    void Init() override;
    void OnCollect() override { Collect(); }
    void OnRecycle() override;
    void Set(const CAnnouncementsCommunityItemData& record) override;
    Platform::RectTransform& GetTransform() override;

    /// Marks the post read, once, and shows it so.
    void OnSeen();
    /// 1 while the post is unread.
    int MarkerValue() const;
    void OnClick();
    const Platform::Text& ButtonText() const { return *buttonText; }

private:
    Platform::Ref<Platform::Text> buttonText;
    COMPONENT(CAnnouncementsCommunityItem, CAnnouncementsItemBase, buttonText)

    std::function<void(const CAnnouncementsCommunityItemData&)> clickAction;
    CAnnouncementsCommunityItemData data;
};

/// The store button's look, set as the menu starts: the store's name and its icon.
class CAnnouncementsMenuStoreButton final : public Platform::Component, public OrvelEngine::IMenuPartInit {
public:
    void InitMenuPart() override;

private:
    Platform::Ref<Platform::Node> googlePlayIcon;
    Platform::OptionalRef<Platform::Node> appStoreIcon;
    Platform::Ref<Platform::Text> storeName;
    Platform::OptionalRef<Platform::Image> storeIcon;
    COMPONENT(CAnnouncementsMenuStoreButton, Platform::Component, googlePlayIcon, appStoreIcon, storeName, storeIcon)
};

class CAnnouncementsMenu final : public CTabMenuBase, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr int newsTab = 0;
    static constexpr int communityTab = 1;
    static constexpr std::string_view supportMailAddress = "support@brinmoor.example";

    void Construct(CPlayerDataMessagesManager& messages, CMainMenu& hud, CPlayerDataProfileManager& profile,
                   CMenuManagerGlobal& globalMenus, const CRemoteConfigQuenta* config);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void Dispose();

    void SetMarkers();
    void SetNextUpdate();
    void SendEmail();
    void OnFacebook();
    void OnPlayStore();
    void OnPromoCode();

    CAnnouncementsNewsContent* NewsContent() const { return GetTab<CAnnouncementsNewsContent>(newsTab); }
    CAnnouncementsCommunityContent* CommunityContent() const {
        return GetTab<CAnnouncementsCommunityContent>(communityTab);
    }
    const CUiMarker* NewsMarker() const { return newsMarker; }
    const CUiMarker* CommunityMarker() const { return communityMarker; }

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> sendMailButton;
    Platform::Ref<Platform::Button> facebookButton;
    Platform::Ref<Platform::Button> playStoreButton;
    Platform::Ref<Platform::Button> promoCodeButton;
    Platform::Ref<Platform::Node> newsMarkerHolder;
    Platform::Ref<Platform::Node> communityMarkerHolder;
    Platform::Ref<Platform::Text> nextUpdateDate;
    Platform::Ref<Platform::CanvasGroup> newsSumNumber;
    Platform::Ref<Platform::CanvasGroup> communitySumNumber;
    COMPONENT(CAnnouncementsMenu, CTabMenuBase, closeButton, sendMailButton, facebookButton, playStoreButton,
              promoCodeButton, newsMarkerHolder, communityMarkerHolder, nextUpdateDate, newsSumNumber,
              communitySumNumber)

    /// Takes the buttons' listeners off.
    void RemoveListeners();

    CPlayerDataMessagesManager* messagesManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    CUiMarker* newsMarker = nullptr;
    CUiMarker* communityMarker = nullptr;
    Platform::Text* newsSumText = nullptr;
    Platform::Text* communitySumText = nullptr;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
