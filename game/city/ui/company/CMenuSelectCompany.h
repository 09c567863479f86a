/// The picker of the company's logo or of its frame (city menu 11), opened over the headquarters' tab. It lists
/// every logo or every frame as a grid, those not yet earned locked with what earns them, marks the new ones, and on
/// confirmation stores the choice in the profile, which tells the server as the picker closes.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/scene/Container.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

#include <set>
#include <vector>

namespace Platform {
class Button;
class Image;
class LayoutElement;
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

class CMenuSelectCompanyItemTemplate;
class CMenuSelectCompanyItemsPanel;

/// An entry of the grid, and the cell that shows it while one does.
struct CMenuSelectCompanyItemData final : CUiPoolData, CCompanyVisualItem {
    CMenuSelectCompanyItemData() = default;
    CMenuSelectCompanyItemData(const CCompanyVisualItem& item, CMenuSelectCompany& menu,
                               CMenuSelectCompanyItemsPanel& panel)
        : CCompanyVisualItem(item), MenuSelectCompany(&menu), MenuSelectCompanyItemsPanel(&panel) {}

    CMenuSelectCompany* MenuSelectCompany = nullptr;
    CMenuSelectCompanyItemsPanel* MenuSelectCompanyItemsPanel = nullptr;
    /// Bound and let go by the cell as the pooled layout hands it out and takes it back.
    mutable Platform::Ref<CMenuSelectCompanyItemTemplate> ActualTemplate;
};

/// The padlock over a locked cell; its own tap says what earns the item.
class CMenuSelectCompanyItemTemplateLockGraphics final : public Platform::Component {
public:
    void Init();
    /// Shown exactly for a locked item, keeping the item for its tooltip.
    void Set(const CCompanyVisualItem& item, bool shown);
    /// The tooltip of what earns the item: the rule's key and arguments, or an empty text for a rule that names none.
    void ShowTooltip() const;
    bool IsShown() const { return Owner().IsActiveSelf(); }

    /// A button of its own, when the padlock leaves the cell's own button free.
    Platform::OptionalRef<Platform::Button> button;

private:
    COMPONENT(CMenuSelectCompanyItemTemplateLockGraphics, Platform::Component, button)

    CCompanyVisualItem data;
};

/// One cell of the grid, pooled: a logo alone on the cell's own shape, or a frame around the company's logo, with its
/// padlock, its selection and the badge of a new item.
class CMenuSelectCompanyItemTemplate final : public Platform::Component,
                                             public IUiPooledLayoutObject<CMenuSelectCompanyItemData>,
                                             public OrvelEngine::IMenuPartOpenEnd,
                                             public OrvelEngine::IMenuPartCloseStart {
public:
    using CItemData = CMenuSelectCompanyItemData;

    void Construct(CMainMenu* hud) { mainMenu = hud; }

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CItemData& entry) override;
    Platform::RectTransform& GetTransform() override;

    void OnMenuOpenEnd() override { SetMarker(); }
    void OnMenuCloseStart() override { RecycleMarker(); }

    void SetSelected(bool state);
    void OnOtherItemSelected(int uid) {
        if (uid != visualUid)
            SetSelected(false);
    }
    int VisualUid() const { return visualUid; }
    bool IsSelected() const { return selected; }
    bool IsMarked() const { return marker != nullptr; }
    const CItemData* ItemData() const { return itemData; }

    Platform::Ref<Platform::Image> centerGraphic;
    Platform::Ref<Platform::Image> frameGraphic;
    Platform::Ref<Platform::Image> frameMaskGraphic;
    Platform::Ref<CMenuSelectCompanyItemTemplateLockGraphics> lockGraphics;
    Platform::Ref<Platform::Node> selectedGraphics;
    Platform::Ref<Platform::Button> clickButton;
    /// The shape behind a logo shown without a frame.
    std::shared_ptr<Platform::Sprite> logoOnlyMask;
    Platform::Ref<Platform::Node> markerHolder;
    /// The completionist's region, on a badge of its own that goes with it.
    Platform::Ref<Platform::Text> regionNumber;

private:
    void OnClick();
    void PaintPicture(const CItemData& entry);
    void SetMarker();
    void RecycleMarker();
    bool IsNew() const;

    COMPONENT(CMenuSelectCompanyItemTemplate, Platform::Component, centerGraphic, frameGraphic, frameMaskGraphic,
              lockGraphics, selectedGraphics, clickButton, logoOnlyMask, markerHolder, regionNumber)

    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    Platform::LayoutElement* layoutElement = nullptr;
    const CItemData* itemData = nullptr;
    int visualUid = -1;
    bool selected = false;
};

/// The title bar: "Choose a logo" or "Choose a frame".
class CMenuSelectCompanyTitle final : public Platform::Component {
public:
    void SetTitle(bool selectingIcon);

    Platform::Ref<Platform::Text> titleText;

private:
    COMPONENT(CMenuSelectCompanyTitle, Platform::Component, titleText)
};

class CMenuSelectCompanyConfirmButton final : public Platform::Component {
public:
    void Init(Platform::Action onConfirm);

    Platform::Ref<Platform::Button> button;

private:
    COMPONENT(CMenuSelectCompanyConfirmButton, Platform::Component, button)
};

/// The grid of logos or frames: the entries in the picker's order, of which only the cells in view have objects, and
/// which of them is selected.
class CMenuSelectCompanyItemsPanel final : public CUiPooledLayout<CMenuSelectCompanyItemData> {
public:
    void Init(CMenuSelectCompany& menu, Platform::Container& container);
    /// Selects the stored logo or frame and fills the grid with every one of that kind.
    void Set(ECompanyVisualKind enumType);
    void SetTemplates(bool iconsOnly);
    void SetSelectedItem(int uid);
    /// Every other cell that shows an entry lets go of its selection.
    void RepaintItemsOnItemSelected(int uid);
    /// The grid gives its cells back.
    void OnMenuCloses() { SetActive(false); }

    int SelectedItemVisualUid = 0;
    const std::vector<CMenuSelectCompanyItemData>& ActiveItems() const { return activeItems; }
    /// Every cell made, in use or not.
    std::vector<CMenuSelectCompanyItemTemplate*> Templates() const;

private:
    COMPONENT(CMenuSelectCompanyItemsPanel, CUiPooledLayout<CMenuSelectCompanyItemData>)

    CMenuSelectCompany* parentMenu = nullptr;
    Platform::Container* diContainer = nullptr;
    std::vector<CMenuSelectCompanyItemData> activeItems;
    CIconComparer comparer;
};

class CMenuSelectCompany final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataProfileManager& profile, CMenuManagerCity& cityMenus, Platform::Container& diContainer) {
        profileManager = &profile;
        menus = &cityMenus;
        container = &diContainer;
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(ECityMenuId::CompanyVisuals); }

    /// Before it opens: logos or frames.
    void SetCompanyVisualsOnMenuOpen(ECompanyVisualKind kind) { ActiveEnumOfGraphics = kind; }
    bool IsSelectingIcon() const { return ActiveEnumOfGraphics == ECompanyVisualKind::Icon; }
    void OnConfirmButtonClicked();

    void SetIconSeen(ServerData::ECompanyIcon icon) { seenIcons.insert(icon); }
    void SetFrameSeen(ServerData::ECompanyIconFrame frame) { seenFrames.insert(frame); }
    void ResetSeenFramesAndIcons() {
        seenIcons.clear();
        seenFrames.clear();
    }
    /// The logo that a frame shows around it: the company's, as the headquarters' tab shows it.
    ServerData::ECompanyIcon ActiveIcon() const;
    CPlayerDataProfileManager& ProfileManager() const { return *profileManager; }
    CMenuSelectCompanyItemsPanel& ItemsPanel() const { return *itemsPanel; }

    Platform::Ref<CMenuSelectCompanyTitle> title;
    Platform::Ref<CMenuSelectCompanyItemsPanel> itemsPanel;
    Platform::Ref<CMenuSelectCompanyConfirmButton> confirmButton;
    Platform::Ref<Platform::Button> closeButton;

    ECompanyVisualKind ActiveEnumOfGraphics = ECompanyVisualKind::Icon;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;

private:
    COMPONENT(CMenuSelectCompany, CMenuQuentaBase, title, itemsPanel, confirmButton, closeButton)

    CPlayerDataProfileManager* profileManager = nullptr;
    CMenuManagerCity* menus = nullptr;
    /// Injects the cells as they are made.
    Platform::Container* container = nullptr;
    CHeadquartersMenu* headquartersMenu = nullptr;
    std::set<ServerData::ECompanyIcon> seenIcons;
    std::set<ServerData::ECompanyIconFrame> seenFrames;
};

}  // namespace Brinmoor
