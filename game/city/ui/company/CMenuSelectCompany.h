/// The picker of the company's logo or of its frame (city menu 11), opened over the headquarters' tab. It lists
/// every logo or every frame as a grid, those not yet earned locked with what earns them, marks the new ones, and on
/// confirmation stores the choice in the profile, which tells the server as the picker closes.
#pragma once

#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/scene/Container.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

#include <set>
#include <vector>

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CHeadquartersMenu;
class CHeadquartersMenuCompanyLogoVisuals;
class CMenuSelectCompany;
class CPlayerDataProfileManager;
class CUiMarker;
class CMainMenu;

/// One logo or frame of the list.
struct CCompanyVisualItem {
    const ServerData::CConfigStaticIconBase* StaticCfg = nullptr;
    /// The logo's or the frame's id, as a number.
    int Id = 0;
    bool IsIcon = true;
    bool IsLocked = true;
    /// Only a logo's.
    ServerData::ETransportType TransportType = ServerData::ETransportType::None;
    int MilestoneValue = 0;
};

/// The picker's order: earned before locked; frames by id; logos with a vehicle before those without, those without
/// by id and milestone, those with by milestone while both are locked, then by transport from road to sea. It is a
/// strict weak order, so the list may be sorted by it.
struct CIconComparer {
    bool operator()(const CCompanyVisualItem& x, const CCompanyVisualItem& y) const;
};

/// Every logo (or frame) of the configuration that the list shows, sorted: a premium one that the player lacks is
/// left out, one without the player's record is locked.
std::vector<CCompanyVisualItem> CompanyVisualItems(const CPlayerDataProfileManager& profile, bool iconsOnly);

/// What says how a locked item is earned: the key and its two arguments; no key for a rule that names nothing.
struct SLockTooltip {
    std::string Key;
    std::string First;
    std::string Second;
};
SLockTooltip LockedItemTooltip(const CCompanyVisualItem& item);

/// One cell of the grid.
class CMenuSelectCompanyItemTemplate final : public Platform::Component {
public:
    void Construct(CMainMenu* hud) { mainMenu = hud; }
    void Init(CMenuSelectCompany& menu);
    void Set(const CCompanyVisualItem& item);
    void SetSelected(bool state);
    void OnOtherItemSelected(int uid) {
        if (uid != visualUid)
            SetSelected(false);
    }
    void Recycle();
    int VisualUid() const { return visualUid; }
    bool IsSelected() const { return selected; }
    bool IsMarked() const { return marker != nullptr; }
    const CCompanyVisualItem& Item() const { return item; }

    Platform::Ref<CHeadquartersMenuCompanyLogoVisuals> visuals;
    Platform::Ref<Platform::Node> lockGraphics;
    /// A button of its own on the padlock, when the padlock leaves the cell's own button free.
    Platform::OptionalRef<Platform::Button> lockButton;
    Platform::Ref<Platform::Node> selectedGraphics;
    Platform::Ref<Platform::Button> clickButton;
    Platform::Ref<Platform::Node> markerHolder;
    /// The shape behind a logo shown without a frame.
    std::shared_ptr<Platform::Sprite> logoOnlyMask;

private:
    void OnClick();
    void OnLockClick();

    COMPONENT(CMenuSelectCompanyItemTemplate, Platform::Component, visuals, lockGraphics, lockButton, selectedGraphics,
              clickButton, markerHolder, logoOnlyMask)

    CMenuSelectCompany* menu = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    CCompanyVisualItem item;
    int visualUid = -1;
    bool selected = false;
};

class CMenuSelectCompany final : public CMenuQuentaBase {
public:
    void Construct(CPlayerDataProfileManager& profile, CMenuManagerCity& cityMenus, Platform::Container& diContainer) {
        profileManager = &profile;
        menus = &cityMenus;
        container = &diContainer;
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(ECityMenuId::CompanyVisuals); }

    /// Before it opens: logos or frames.
    void SetCompanyVisualsOnMenuOpen(ECompanyVisualKind kind) { activeKind = kind; }
    bool IsSelectingIcon() const { return activeKind == ECompanyVisualKind::Icon; }
    void OnConfirmButtonClicked();

    // The panel's part.
    void SetSelectedItem(int uid);
    int SelectedItemVisualUid() const { return selectedItemVisualUid; }
    void SetIconSeen(ServerData::ECompanyIcon icon) { seenIcons.insert(icon); }
    void SetFrameSeen(ServerData::ECompanyIconFrame frame) { seenFrames.insert(frame); }
    void ResetSeenFramesAndIcons() {
        seenIcons.clear();
        seenFrames.clear();
    }
    /// The logo that a frame shows around it: the company's.
    ServerData::ECompanyIcon ActiveIcon() const;
    CPlayerDataProfileManager& ProfileManager() const { return *profileManager; }
    const std::vector<Platform::Ref<CMenuSelectCompanyItemTemplate>>& Templates() const { return templates; }
    const std::vector<CCompanyVisualItem>& ActiveItems() const { return activeItems; }

    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Button> confirmButton;
    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<CMenuSelectCompanyItemTemplate> itemTemplate;
    Platform::Ref<Platform::Node> content;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;

private:
    void SetTemplates();
    /// The current logo or frame, selected.
    void SelectStored();

    COMPONENT(CMenuSelectCompany, CMenuQuentaBase, title, confirmButton, closeButton, itemTemplate, content)

    CPlayerDataProfileManager* profileManager = nullptr;
    CMenuManagerCity* menus = nullptr;
    /// Injects the cells as they are made.
    Platform::Container* container = nullptr;
    CHeadquartersMenu* headquartersMenu = nullptr;
    ECompanyVisualKind activeKind = ECompanyVisualKind::Icon;
    std::vector<CCompanyVisualItem> activeItems;
    std::vector<Platform::Ref<CMenuSelectCompanyItemTemplate>> templates;
    std::set<ServerData::ECompanyIcon> seenIcons;
    std::set<ServerData::ECompanyIconFrame> seenFrames;
    int selectedItemVisualUid = 0;
};

}  // namespace Brinmoor
