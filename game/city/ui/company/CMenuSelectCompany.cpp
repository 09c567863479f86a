/*
 * Lets the player pick the company's logo or its frame from a grid. The configuration's entries
 * are matched with the profile's records, sorted, and handed to pooled cells that are bound and
 * released as the grid needs them. The panel holds the selected id and the cells follow it: a tap
 * changes the panel, and the profile changes when the choice is confirmed. Cells also report the
 * new items they show to the menu, which collects them and sends them to the profile when closing
 * starts. The kind, logo or frame, has to be set before the menu opens, because title and grid are
 * built from it then.
 */
#include "game/city/ui/company/CMenuSelectCompany.h"

#include "engine/base/CDebug.h"
#include "engine/ui/CTranslation.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/city/ui/headquarters/CHeadquartersMenu.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CMenuIds.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStaticIcon;
using ServerData::CConfigStaticIconFrame;
using ServerData::ECompanyGraphicSource;
using ServerData::ECompanyIcon;
using ServerData::ECompanyIconFrame;
using ServerData::ETransportType;

DEFINE_COMPONENT(CMenuSelectCompanyItemTemplateLockGraphics)
DEFINE_COMPONENT(CMenuSelectCompanyItemTemplate)
DEFINE_COMPONENT(CMenuSelectCompanyTitle)
DEFINE_COMPONENT(CMenuSelectCompanyConfirmButton)
DEFINE_COMPONENT(CMenuSelectCompanyItemsPanel)
DEFINE_COMPONENT(CMenuSelectCompany)

// The order

namespace {

/// The place of an item in the order, as a key that compares as the rules say: earned first; logos with a vehicle,
/// whose ties stay, before those without, which go by id and milestone; locked logos with a vehicle by milestone.
std::tuple<bool, int, int, int, int> OrderKey(const CCompanyVisualItem& item) {
    // Frames compare by lock state and id alone; their milestone plays no part.
    if (!item.IsIcon)
        return {item.IsLocked, 0, item.Id, 0, 0};
    const bool withVehicle = item.TransportType != ETransportType::None;
    if (!withVehicle)
        return {item.IsLocked, 1, item.Id, item.MilestoneValue, 0};
    // Road (8), rail, air, sea (1): the larger flag first.
    const int transport = -static_cast<int>(item.TransportType);
    // Locked logos with milestones 10 and 20 stand in that order whatever their transport, which
    // decides just between equal milestones. Earned ones ignore the milestone: road gives -8 and
    // sea -1, so road comes first.
    return item.IsLocked ? std::tuple{true, 0, item.MilestoneValue, transport, 0}
                         : std::tuple{false, 0, transport, 0, 0};
}

}  // namespace

bool CIconComparer::operator()(const CCompanyVisualItem& x, const CCompanyVisualItem& y) const {
    return OrderKey(x) < OrderKey(y);
}

// Joins each configured entry with the player's record of it. The items point into the static
// configuration instead of copying it, so they must not outlive it.
std::vector<CCompanyVisualItem> CompanyVisualItems(const CPlayerDataProfileManager& profile, bool iconsOnly) {
    const ServerData::CConfigStaticHeadquarters& config = ServerData::CConfigStatic::Headquarters();
    std::vector<CCompanyVisualItem> items;
    const auto add = [&](const ServerData::CConfigStaticIconBase& rule, int id, bool owned, bool locked,
                         ETransportType transport) {
        // A premium item with a record that is still locked passes this test and is listed with a
        // padlock.
        if (rule.IsPremium && !owned)
            return;
        // No record means locked, a record that says locked means locked, and just a record
        // without that lock leaves the item free to select.
        items.push_back({.StaticCfg = &rule,
                         .Id = id,
                         .IsIcon = iconsOnly,
                         .IsLocked = !owned || locked,
                         .TransportType = transport,
                         .MilestoneValue = rule.MilestoneValue});
    };
    if (iconsOnly) {
        for (const CConfigStaticIcon* icon : config.GetAllConfigs<CConfigStaticIcon>()) {
            const std::shared_ptr<CIconDecorator> record = profile.GetIcon(icon->Id);
            add(*icon, int(icon->Id), record != nullptr, record && record->IsLocked(), icon->TransportType);
        }
    } else {
        for (const CConfigStaticIconFrame* frame : config.GetAllConfigs<CConfigStaticIconFrame>()) {
            // The record may be null, so its lock is asked for only after that test. Frames carry
            // no transport, and their sort key does not read one.
            const std::shared_ptr<CFrameDecorator> record = profile.GetFrame(frame->Id);
            add(*frame, int(frame->Id), record != nullptr, record && record->IsLocked(), ETransportType::None);
        }
    }
    // Items that the order finds equal keep the configuration's order.
    std::ranges::stable_sort(items, CIconComparer{});
    return items;
}

// Chooses the arguments and the key in two separate steps. The arguments start as the milestone
// and are replaced by a logo's region or by the league's name; the key comes from the league or
// else from the requirement.
SLockTooltip LockedItemTooltip(const CCompanyVisualItem& item) {
    // A default item has no rule, and the empty key tells the caller that there is nothing to
    // explain.
    if (!item.StaticCfg)
        return {};
    const ServerData::CConfigStaticIconBase& rule = *item.StaticCfg;
    // The cast is unchecked. It holds because CompanyVisualItems sets IsIcon just for entries
    // taken from the logo configuration; an item built elsewhere must keep that pairing.
    const auto* icon = item.IsIcon ? static_cast<const CConfigStaticIcon*>(&rule) : nullptr;
    std::string first = fmt::format("{0}", rule.MilestoneValue), second;
    // A logo of region number 3 gives "3" and the region's translated name; with a milestone of 25
    // and neither region nor league the arguments are "25" and an empty text.
    if (icon && icon->Region != ServerData::ERegion::None) {
        first = fmt::format("{0}", int(icon->Region));
        second = CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::RegionName, icon->Region)
                     .value_or(std::string());
    } else if (rule.UnlockLeague != ServerData::ELeague::None) {
        first = CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::LeagueName, rule.UnlockLeague)
                    .value_or(std::string());
    }
    std::string_view key;
    // A required league takes precedence, and the requirement is then not looked at.
    if (rule.UnlockLeague != ServerData::ELeague::None)
        key = "MenuSelectCompanyGraphic.Item.NeedHigherLeague";
    else
        switch (rule.Requirement) {
        case ECompanyGraphicSource::UnlockLevel: key = "MenuSelectCompanyGraphic.Item.UnlockLevel"; break;
        case ECompanyGraphicSource::Hyperloop: key = "MenuSelectCompanyGraphic.Item.Hyperloop"; break;
        case ECompanyGraphicSource::TransportPass: key = "MenuSelectCompanyGraphic.Item.TransportPass"; break;
        case ECompanyGraphicSource::TransportPassPremium:
            key = "MenuSelectCompanyGraphic.Item.TransportPassPremium";
            break;
        case ECompanyGraphicSource::ClaimedContainers: key = "MenuSelectCompanyGraphic.Item.ClaimedContainers"; break;
        case ECompanyGraphicSource::FirstPlaceLeague: key = "MenuSelectCompanyGraphic.Item.FirstPlaceLeague"; break;
        case ECompanyGraphicSource::TheCompletionist: key = "MenuSelectCompanyGraphic.Item.Completionist"; break;
        default:
            // A new source needs a case above. Until it has one, the item logs this error on each
            // request and returns no key, which ShowTooltip turns into an empty tooltip.
            OrvelEngine::CDebug::LogError(
                fmt::format("Unknown company graphic source: {0}", EnumName(rule.Requirement)));
            return {};
        }
    return {std::string(key), std::move(first), std::move(second)};
}

// The padlock

void CMenuSelectCompanyItemTemplateLockGraphics::Init() {
    // Without a button here, the cell's own OnClick calls ShowTooltip instead.
    if (button)
        CButtonDebugger::OnClickAddListener(*button, {this, &CMenuSelectCompanyItemTemplateLockGraphics::ShowTooltip});
}

// Keeps a copy of the plain item, not a pointer to the grid's entry, so the tooltip does not
// depend on how long that entry lives.
void CMenuSelectCompanyItemTemplateLockGraphics::Set(const CCompanyVisualItem& item, bool shown) {
    data = item;
    Owner().SetActive(shown);
}

void CMenuSelectCompanyItemTemplateLockGraphics::ShowTooltip() const {
    // The word stands over the tapped cell, so that it reads as that logo's.
    const Vec3 cell = Owner().Position();
    const SLockTooltip tooltip = LockedItemTooltip(data);
    if (!tooltip.Key.empty())
        CUiSimpleTooltip::ShowMainAt(cell, tooltip.Key,
                                     std::array{FormatArgument(tooltip.First), FormatArgument(tooltip.Second)});
    else if (CUiSimpleTooltip* main = CUiSimpleTooltip::Main())
        main->ShowAt(cell, "");
}

// A cell

void CMenuSelectCompanyItemTemplate::Init() {
    // May be absent; OnCollect and OnRecycle therefore test it before use.
    layoutElement = Owner().Get<LayoutElement>();
    CButtonDebugger::OnClickAddListener(*clickButton, {this, &CMenuSelectCompanyItemTemplate::OnClick});
    lockGraphics->Init();
}

// Undoes what OnRecycle did to the layout and the node, so that a reused cell takes its place in
// the grid again.
void CMenuSelectCompanyItemTemplate::OnCollect() {
    if (layoutElement)
        layoutElement->SetIgnoreLayout(false);
    Owner().SetActive(true);
}

void CMenuSelectCompanyItemTemplate::OnRecycle() {
    RecycleMarker();
    if (layoutElement)
        layoutElement->SetIgnoreLayout(true);
    // Hidden whole, so that nothing of it is drawn or takes a touch.
    Owner().SetActive(false);
    // The entry's link is cleared only while it still names this cell; if another cell has taken
    // the entry over, that newer binding stays.
    if (itemData && itemData->ActualTemplate.Get() == this)
        itemData->ActualTemplate = {};
    // With no entry a late tap does nothing, since OnClick returns on null, and -1 stands for no
    // item shown.
    itemData = nullptr;
    visualUid = -1;
    selected = false;
}

RectTransform& CMenuSelectCompanyItemTemplate::GetTransform() {
    return RectTransform::Of(Owner());
}

// Binds the cell to an entry that the panel owns. The entry must stay at its address until
// OnRecycle, and itemData has to be set first because IsNew and SetMarker read it.
void CMenuSelectCompanyItemTemplate::Set(const CItemData& entry) {
    itemData = &entry;
    entry.ActualTemplate = *this;
    visualUid = entry.Id;
    // A cell made while the picker opens copies its template's button as the opening left it, taking no taps; the
    // picker's own list of buttons, which the opening gives back their taps, does not know the cells.
    clickButton->SetInteractable(true);
    lockGraphics->Set(entry, entry.IsLocked);
    // Items count as seen once a cell is bound to them, so those never scrolled to stay new. The
    // menu gathers ids in sets, and binding the same item again adds nothing.
    if (IsNew()) {
        if (entry.IsIcon)
            entry.MenuSelectCompany->SetIconSeen(ECompanyIcon(entry.Id));
        else
            entry.MenuSelectCompany->SetFrameSeen(ECompanyIconFrame(entry.Id));
    }
    // A reused cell still has the look of its former item. The panel's id is what survives
    // scrolling, so the selection is taken from there.
    SetSelected(visualUid == entry.MenuSelectCompanyItemsPanel->SelectedItemVisualUid);
    SetMarker();
    PaintPicture(entry);
}

void CMenuSelectCompanyItemTemplate::PaintPicture(const CItemData& entry) {
    // A frame shows the company's logo, and the completionist's region is that logo's.
    const ECompanyIcon icon = entry.IsIcon ? ECompanyIcon(entry.Id) : entry.MenuSelectCompany->ActiveIcon();
    const CResources* const resources = CResources::Instance();
    if (resources)
        if (const std::shared_ptr<CConfigPlayerIcon> config = resources->PlayerIcons().GetConfig(icon))
            centerGraphic->SetSprite(config->Icon());
    frameGraphic->Owner().SetActive(!entry.IsIcon);
    if (entry.IsIcon) {
        // A logo alone stands on the cell's own shape in place of a frame's.
        frameMaskGraphic->SetSprite(logoOnlyMask);
        // Without a shape for lone logos the mask is hidden, because a reused cell could otherwise
        // show the mask of a frame.
        frameMaskGraphic->Owner().SetActive(logoOnlyMask != nullptr);
    } else if (resources) {
        const std::shared_ptr<CConfigPlayerFrame> config =
            resources->PlayerFrames().GetConfig(ECompanyIconFrame(entry.Id));
        frameGraphic->SetSprite(config ? config->Frame() : nullptr);
        const std::shared_ptr<Sprite> mask = config ? config->FrameMask() : nullptr;
        // A frame without a mask hides the node, and the next frame that has one shows it again.
        frameMaskGraphic->Owner().SetActive(mask != nullptr);
        if (mask)
            frameMaskGraphic->SetSprite(mask);
    }
    // For a frame this is the rule of the company's active logo, not of the frame, so the badge
    // matches the logo drawn inside.
    const CConfigStaticIcon* const rule = ServerData::CConfigStatic::Headquarters().GetConfig(icon);
    const bool completionist = rule && rule->Requirement == ECompanyGraphicSource::TheCompletionist;
    // The badge is the text's parent node. If the text hangs directly under the cell, only the
    // text is switched, as switching the parent would hide the whole cell.
    Node* const badge = regionNumber->Owner().Parent();
    (badge && badge != &Owner() ? *badge : regionNumber->Owner()).SetActive(completionist);
    if (completionist)
        regionNumber->SetText(fmt::format("{0}", int(rule->Region)));
}

// New means earned, recorded and not yet seen. Locked items and items without a record are never
// new, so they get no marker and are not reported as seen.
bool CMenuSelectCompanyItemTemplate::IsNew() const {
    if (!itemData || itemData->IsLocked)
        return false;
    const CPlayerDataProfileManager& profile = itemData->MenuSelectCompany->ProfileManager();
    if (itemData->IsIcon) {
        const std::shared_ptr<CIconDecorator> record = profile.GetIcon(ECompanyIcon(itemData->Id));
        return record && !record->IsSeen();
    }
    const std::shared_ptr<CFrameDecorator> record = profile.GetFrame(ECompanyIconFrame(itemData->Id));
    return record && !record->IsSeen();
}

void CMenuSelectCompanyItemTemplate::SetMarker() {
    // The profile learns what was seen only as the picker closes, so a new item stays marked for the whole visit.
    if (IsNew() && mainMenu)
        mainMenu->MarkerManager().SetMarker([] { return 1; }, marker, *markerHolder, EUiMarkerType::Critical,
                                            EUiMarkerTextType::ExclamationMark);
    else
        RecycleMarker();
}

// Clearing the pointer makes a second call harmless and lets IsMarked answer false. Closing the
// menu and recycling the cell can both come through here.
void CMenuSelectCompanyItemTemplate::RecycleMarker() {
    if (marker)
        marker->Recycle();
    marker = nullptr;
}

void CMenuSelectCompanyItemTemplate::SetSelected(bool state) {
    selected = state;
    selectedGraphics->SetActive(state);
}

// Locked items are never selected; their tap ends in a tooltip. For others just the panel's
// selection changes, and the profile is left alone until confirmation.
void CMenuSelectCompanyItemTemplate::OnClick() {
    if (!itemData)
        return;
    if (itemData->IsLocked) {
        // Under a padlock with a button of its own the cell's tap says only the milestone; else the padlock's word.
        if (lockGraphics->button)
            CUiSimpleTooltip::ShowMainAt(Owner().Position(), "ShopMenu.ItemLockedTooltip",
                                         std::array{FormatArgument(itemData->MilestoneValue)});
        else
            lockGraphics->ShowTooltip();
        return;
    }
    // The cell selects itself, because the panel's repaint skips the cell whose id was chosen.
    SetSelected(true);
    itemData->MenuSelectCompanyItemsPanel->SetSelectedItem(visualUid);
}

// The title and the confirmation

void CMenuSelectCompanyTitle::SetTitle(bool selectingIcon) {
    // Without a translation instance the title keeps its text; a missing translation gives an
    // empty one.
    if (const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
        titleText->SetText(translation
                               ->GetText(selectingIcon ? "MenuSelectCompanyGraphic.Title.Logo"
                                                       : "MenuSelectCompanyGraphic.Title.Frame")
                               .value_or(std::string()));
}

void CMenuSelectCompanyConfirmButton::Init(Action onConfirm) {
    CButtonDebugger::OnClickAddListener(*button, std::move(onConfirm));
}

// The grid

void CMenuSelectCompanyItemsPanel::Init(CMenuSelectCompany& menu, Container& container) {
    parentMenu = &menu;
    diContainer = &container;
    // The nodes that serve as patterns for cells are hidden, so that they do not appear in the
    // grid themselves.
    for (const Ref<Node>& shape : pooledObjectTemplates)
        shape->SetActive(false);
    CUiPooledLayout::Init(container, activeItems);
    SetActive(false);
}

// The selected id is set before the grid is filled, since cells compare themselves with it as they
// are bound. Calling this again drops an unconfirmed choice in favour of the stored one.
void CMenuSelectCompanyItemsPanel::Set(ECompanyVisualKind enumType) {
    const CPlayerDataProfileManager& profile = parentMenu->ProfileManager();
    const bool icons = enumType == ECompanyVisualKind::Icon;
    SelectedItemVisualUid = icons ? int(profile.CompanyIcon()) : int(profile.CompanyIconFrame());
    SetTemplates(icons);
}

// Rebuilds the list from the profile's present state. Cells keep pointers into activeItems, so the
// vector may grow and be sorted only while the grid is inactive.
void CMenuSelectCompanyItemsPanel::SetTemplates(bool iconsOnly) {
    // The cells let go of the entries before the entries go.
    SetActive(false);
    activeItems.clear();
    for (const CCompanyVisualItem& item : CompanyVisualItems(parentMenu->ProfileManager(), iconsOnly))
        activeItems.emplace_back(item, *parentMenu, *this);
    // Already in the order; items that it finds equal keep the configuration's order.
    std::ranges::stable_sort(activeItems, comparer);
    CUiPooledLayout::Init(*diContainer, activeItems);
    SetActive(true);
}

// The id is stored first so that cells bound later, after scrolling, also find the new selection.
void CMenuSelectCompanyItemsPanel::SetSelectedItem(int uid) {
    SelectedItemVisualUid = uid;
    RepaintItemsOnItemSelected(uid);
}

// Entries out of view have no cell and are skipped. With 3 selected and 7 tapped, the cell of 3 is
// told of 7, sees a different id and clears itself.
void CMenuSelectCompanyItemsPanel::RepaintItemsOnItemSelected(int uid) {
    for (const CMenuSelectCompanyItemData& item : activeItems)
        if (item.ActualTemplate && item.Id != uid)
            item.ActualTemplate->OnOtherItemSelected(uid);
}

// The unchecked cast relies on this panel's pool holding no other type of cell. Before a pool
// exists the result is empty.
std::vector<CMenuSelectCompanyItemTemplate*> CMenuSelectCompanyItemsPanel::Templates() const {
    std::vector<CMenuSelectCompanyItemTemplate*> made;
    if (const std::shared_ptr<Pool>& pool = GetPoolList())
        for (const std::shared_ptr<CPoolItem>& item : *pool)
            made.push_back(static_cast<CMenuSelectCompanyItemTemplate*>(item->PooledObject));
    return made;
}

// The picker

namespace {

// The kind is handed over through the callback, as MenuOpenStart reads it to choose the title and
// the list.
void OpenCompanyVisualsMenu(CMenuManagerCity& menus, ECompanyVisualKind kind, bool closeCurrent) {
    constexpr int id = int(ECityMenuId::CompanyVisuals);
    if (closeCurrent)
        menus.CloseCurrentMenu();
    menus.OpenMenu<CMenuSelectCompany>(id, Unowned([kind](CMenuSelectCompany* menu) {
                                           if (menu)
                                               menu->SetCompanyVisualsOnMenuOpen(kind);
                                       }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenCompanyVisualsMenu, OpenCompanyVisualsMenu)

OrvelEngine::CMenuBase& CMenuSelectCompany::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Construct must have run before, because the container and the menu manager are used here
    // without a test.
    itemsPanel->Init(*this, *container);
    confirmButton->Init({this, &CMenuSelectCompany::OnConfirmButtonClicked});
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    // The building menu or its tab may be missing; ActiveIcon then falls back to the profile's
    // logo.
    if (auto* detail = menus->GetMenu<CMenuBuildingDetail>(int(ECityMenuId::BuildingDetail)))
        headquartersMenu = detail->GetTab<CHeadquartersMenu>(EBuildingDetailTabId::Headquarters);
    return CMenuQuentaBase::Init(owner);
}

ServerData::ECompanyIcon CMenuSelectCompany::ActiveIcon() const {
    return headquartersMenu ? headquartersMenu->ActiveIcon() : profileManager->CompanyIcon();
}

// Title and grid are made anew at each opening, since the kind and the player's records may have
// changed in between.
void CMenuSelectCompany::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    title->SetTitle(IsSelectingIcon());
    itemsPanel->Set(ActiveEnumOfGraphics);
}

void CMenuSelectCompany::OnConfirmButtonClicked() {
    // Without a tap this is still the stored id, so confirming then writes the same value back.
    // The number has no kind of its own; IsSelectingIcon decides which enum it is read as.
    const int selected = itemsPanel->SelectedItemVisualUid;
    if (IsSelectingIcon())
        profileManager->UpdateCompanyIcon(ECompanyIcon(selected));
    else
        profileManager->UpdateCompanyIconFrame(ECompanyIconFrame(selected));
    QueuCloseThisMenu();
}

void CMenuSelectCompany::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CMenuQuentaBase::OnOtherMenuClosed(closedMenu);
    // A purchase in the shop can bring new logos or frames.
    if (IsActive() && closedMenu.GetMenuId() == int(EGlobalMenuId::Shop))
        itemsPanel->Set(ActiveEnumOfGraphics);
}

// Runs for the close button as well as for confirmation, so seen items are reported even when
// nothing was chosen.
void CMenuSelectCompany::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    if (!seenIcons.empty() || !seenFrames.empty()) {
        const std::vector<ECompanyIcon> icons(seenIcons.begin(), seenIcons.end());
        const std::vector<ECompanyIconFrame> frames(seenFrames.begin(), seenFrames.end());
        profileManager->RequestCompanyVisualsSeen(icons, frames);
        // Emptied after sending, so that the next visit reports just its own items.
        ResetSeenFramesAndIcons();
    }
    // The confirmed choice was only written to the profile before; the request to change it is
    // made here, once closing begins.
    profileManager->TryRequestChangeCompanyVisuals();
}

void CMenuSelectCompany::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    // The grid stays filled while the picker fades out.
    itemsPanel->OnMenuCloses();
}

}  // namespace Brinmoor
