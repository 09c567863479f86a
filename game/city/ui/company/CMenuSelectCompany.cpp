#include "game/city/ui/company/CMenuSelectCompany.h"

#include "engine/base/CDebug.h"
#include "engine/ui/CTranslation.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/city/ui/headquarters/CHeadquartersMenu.h"
#include "game/city/ui/headquarters/CHeadquartersMenuParts.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CMenuIds.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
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

DEFINE_COMPONENT(CMenuSelectCompanyItemTemplate)
DEFINE_COMPONENT(CMenuSelectCompany)

// The order

namespace {

/// The place of an item in the order, as a key that compares as the rules say: earned first; logos with a vehicle,
/// whose ties stay, before those without, which go by id and milestone; locked logos with a vehicle by milestone.
std::tuple<bool, int, int, int, int> OrderKey(const CCompanyVisualItem& item) {
    if (!item.IsIcon)
        return {item.IsLocked, 0, item.Id, 0, 0};
    const bool withVehicle = item.TransportType != ETransportType::None;
    if (!withVehicle)
        return {item.IsLocked, 1, item.Id, item.MilestoneValue, 0};
    // Road (8), rail, air, sea (1): the larger flag first.
    const int transport = -static_cast<int>(item.TransportType);
    return item.IsLocked ? std::tuple{true, 0, item.MilestoneValue, transport, 0}
                         : std::tuple{false, 0, transport, 0, 0};
}

}  // namespace

bool CIconComparer::operator()(const CCompanyVisualItem& x, const CCompanyVisualItem& y) const {
    return OrderKey(x) < OrderKey(y);
}

std::vector<CCompanyVisualItem> CompanyVisualItems(const CPlayerDataProfileManager& profile, bool iconsOnly) {
    const ServerData::CConfigStaticHeadquarters& config = ServerData::CConfigStatic::Headquarters();
    std::vector<CCompanyVisualItem> items;
    const auto add = [&](const ServerData::CConfigStaticIconBase& rule, int id, bool owned, bool locked,
                         ETransportType transport) {
        if (rule.IsPremium && !owned)
            return;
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
            const std::shared_ptr<CFrameDecorator> record = profile.GetFrame(frame->Id);
            add(*frame, int(frame->Id), record != nullptr, record && record->IsLocked(), ETransportType::None);
        }
    }
    // Items that the order finds equal keep the configuration's order.
    std::ranges::stable_sort(items, CIconComparer{});
    return items;
}

SLockTooltip LockedItemTooltip(const CCompanyVisualItem& item) {
    if (!item.StaticCfg)
        return {};
    const ServerData::CConfigStaticIconBase& rule = *item.StaticCfg;
    const auto* icon = item.IsIcon ? static_cast<const CConfigStaticIcon*>(&rule) : nullptr;
    std::string first = fmt::format("{0}", rule.MilestoneValue), second;
    if (icon && icon->Region != ServerData::ERegion::None) {
        first = fmt::format("{0}", int(icon->Region));
        second = CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::RegionName, icon->Region)
                     .value_or(std::string());
    } else if (rule.UnlockLeague != ServerData::ELeague::None) {
        first = CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::LeagueName, rule.UnlockLeague)
                    .value_or(std::string());
    }
    std::string_view key;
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
            OrvelEngine::CDebug::LogError(
                fmt::format("Unknown company graphic source: {0}", EnumName(rule.Requirement)));
            return {};
        }
    return {std::string(key), std::move(first), std::move(second)};
}

// A cell

void CMenuSelectCompanyItemTemplate::Init(CMenuSelectCompany& owner) {
    menu = &owner;
    CButtonDebugger::OnClickAddListener(*clickButton, {this, &CMenuSelectCompanyItemTemplate::OnClick});
    if (lockButton)
        CButtonDebugger::OnClickAddListener(*lockButton, {this, &CMenuSelectCompanyItemTemplate::OnLockClick});
}

void CMenuSelectCompanyItemTemplate::Set(const CCompanyVisualItem& shown) {
    item = shown;
    visualUid = shown.Id;
    Owner().SetActive(true);
    // A cell made while the picker opens copies its template's button as the opening left it, taking no taps; the
    // picker's own list of buttons, which the opening gives back their taps, does not know the cells.
    clickButton->SetInteractable(true);
    const CPlayerDataProfileManager& profile = menu->ProfileManager();
    if (shown.IsIcon) {
        PaintCompanyLogo(*visuals, ECompanyIcon(shown.Id), std::nullopt);
        // A logo alone stands on the cell's own shape in place of a frame's.
        visuals->logoMask->SetSprite(logoOnlyMask);
        visuals->logoMask->Owner().SetActive(logoOnlyMask != nullptr);
    } else {
        PaintCompanyLogo(*visuals, menu->ActiveIcon(), ECompanyIconFrame(shown.Id));
    }
    // A logo stands alone, without a frame.
    visuals->frameImage->Owner().SetActive(!shown.IsIcon);
    lockGraphics->SetActive(shown.IsLocked);
    bool seen = true;
    if (shown.IsIcon) {
        if (const std::shared_ptr<CIconDecorator> record = profile.GetIcon(ECompanyIcon(shown.Id)))
            seen = record->IsSeen();
    } else if (const std::shared_ptr<CFrameDecorator> record = profile.GetFrame(ECompanyIconFrame(shown.Id))) {
        seen = record->IsSeen();
    }
    const bool isNew = !shown.IsLocked && !seen;
    if (isNew) {
        if (shown.IsIcon)
            menu->SetIconSeen(ECompanyIcon(shown.Id));
        else
            menu->SetFrameSeen(ECompanyIconFrame(shown.Id));
    }
    SetSelected(visualUid == menu->SelectedItemVisualUid());
    if (isNew && mainMenu)
        mainMenu->MarkerManager().SetMarker([] { return 1; }, marker, *markerHolder, EUiMarkerType::Critical,
                                            EUiMarkerTextType::ExclamationMark);
    else if (marker) {
        marker->Recycle();
        marker = nullptr;
    }
}

void CMenuSelectCompanyItemTemplate::Recycle() {
    if (marker)
        marker->Recycle();
    marker = nullptr;
    visualUid = -1;
    Owner().SetActive(false);
}

void CMenuSelectCompanyItemTemplate::SetSelected(bool state) {
    selected = state;
    selectedGraphics->SetActive(state);
}

void CMenuSelectCompanyItemTemplate::OnClick() {
    if (item.IsLocked) {
        if (lockButton)
            CUiSimpleTooltip::ShowMain("ShopMenu.ItemLockedTooltip", std::array{FormatArgument(item.MilestoneValue)});
        else
            OnLockClick();
        return;
    }
    SetSelected(true);
    menu->SetSelectedItem(visualUid);
}

void CMenuSelectCompanyItemTemplate::OnLockClick() {
    const SLockTooltip tooltip = LockedItemTooltip(item);
    if (!tooltip.Key.empty())
        CUiSimpleTooltip::ShowMain(tooltip.Key,
                                   std::array{FormatArgument(tooltip.First), FormatArgument(tooltip.Second)});
    else if (CUiSimpleTooltip* main = CUiSimpleTooltip::Main())
        main->Show("");
}

// The picker

namespace {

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
    CButtonDebugger::OnClickAddListener(*confirmButton, {this, &CMenuSelectCompany::OnConfirmButtonClicked});
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    if (auto* detail = menus->GetMenu<CMenuBuildingDetail>(int(ECityMenuId::BuildingDetail)))
        headquartersMenu = detail->GetTab<CHeadquartersMenu>(EBuildingDetailTabId::Headquarters);
    itemTemplate->Owner().SetActive(false);
    return CMenuQuentaBase::Init(owner);
}

ServerData::ECompanyIcon CMenuSelectCompany::ActiveIcon() const {
    return headquartersMenu ? headquartersMenu->ActiveIcon() : profileManager->CompanyIcon();
}

void CMenuSelectCompany::SelectStored() {
    selectedItemVisualUid =
        IsSelectingIcon() ? int(profileManager->CompanyIcon()) : int(profileManager->CompanyIconFrame());
}

void CMenuSelectCompany::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    if (translation)
        title->SetText(translation
                           ->GetText(IsSelectingIcon() ? "MenuSelectCompanyGraphic.Title.Logo"
                                                       : "MenuSelectCompanyGraphic.Title.Frame")
                           .value_or(std::string()));
    SelectStored();
    SetTemplates();
}

void CMenuSelectCompany::SetTemplates() {
    activeItems = CompanyVisualItems(*profileManager, IsSelectingIcon());
    while (templates.size() < activeItems.size()) {
        CMenuSelectCompanyItemTemplate& made = Instantiate(*itemTemplate, content.Get(), container);
        made.Init(*this);
        templates.push_back(made);
    }
    for (size_t i = 0; i < templates.size(); ++i) {
        if (i < activeItems.size())
            templates[i]->Set(activeItems[i]);
        else
            templates[i]->Recycle();
    }
}

void CMenuSelectCompany::SetSelectedItem(int uid) {
    selectedItemVisualUid = uid;
    for (const Ref<CMenuSelectCompanyItemTemplate>& cell : templates)
        if (cell->VisualUid() >= 0)
            cell->OnOtherItemSelected(uid);
}

void CMenuSelectCompany::OnConfirmButtonClicked() {
    if (IsSelectingIcon())
        profileManager->UpdateCompanyIcon(ECompanyIcon(selectedItemVisualUid));
    else
        profileManager->UpdateCompanyIconFrame(ECompanyIconFrame(selectedItemVisualUid));
    QueuCloseThisMenu();
}

void CMenuSelectCompany::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CMenuQuentaBase::OnOtherMenuClosed(closedMenu);
    // A purchase in the shop can bring new logos or frames.
    if (IsActive() && closedMenu.GetMenuId() == int(EGlobalMenuId::Shop)) {
        SelectStored();
        SetTemplates();
    }
}

void CMenuSelectCompany::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    if (!seenIcons.empty() || !seenFrames.empty()) {
        const std::vector<ECompanyIcon> icons(seenIcons.begin(), seenIcons.end());
        const std::vector<ECompanyIconFrame> frames(seenFrames.begin(), seenFrames.end());
        profileManager->RequestCompanyVisualsSeen(icons, frames);
        ResetSeenFramesAndIcons();
    }
    profileManager->TryRequestChangeCompanyVisuals();
}

void CMenuSelectCompany::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    // The grid stays filled while the picker fades out.
    for (const Ref<CMenuSelectCompanyItemTemplate>& cell : templates)
        cell->Recycle();
}

}  // namespace Brinmoor
