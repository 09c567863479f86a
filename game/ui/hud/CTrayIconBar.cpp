/*
 * Runs a row of HUD shortcuts: each icon works out whether it shows, and the bar shares a pool of
 * offer icons among the running offer sets. A change in the store reaches RefreshDynamic, which
 * hands out guids through SetGuid; that runs Refresh, which settles both the icon's look and
 * whether it counts as free. The countdown's ticks then pulse the icon and queue its pop-up, and a
 * tap takes the same route through OpenMenu. Where there is a Construct, it must run before Init,
 * which uses its pointers untested.
 */
#include "game/ui/hud/CTrayIconBar.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CStartupAction.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ECustomPlayerData;

DEFINE_COMPONENT(CTrayIconBase)
DEFINE_COMPONENT(CComingSoonTrayIcon)
DEFINE_COMPONENT(CDynamicPopUpOfferTrayIcon)
DEFINE_COMPONENT(CTrayIconBar)

namespace {

constexpr int lastLevel = 399;
/// At most this many icons show before an offer icon is added.
constexpr int iconsBeforeTheLastOffer = 3;
// In seconds: with 3600 left the icon is still quiet, with 3599 (59:59) it starts to pulse.
constexpr int64_t lastHour = 3599;

}  // namespace

// Refresh is virtual, so a derived icon's version already runs here, before the rest of the
// derived Init. It cannot count on anything that Init does after calling the base.
void CTrayIconBase::Init() {
    layoutElement = Owner().GetOrAdd<LayoutElement>();
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    button = Owner().Get<Button>();
    if (button)
        CButtonDebugger::OnClickAddListener(*button, {this, &CTrayIconBase::OnButtonClick});
    Refresh();
}

void CTrayIconBase::OnDestroy() {
    if (button)
        CButtonDebugger::OnClickRemoveListener(*button, {this, &CTrayIconBase::OnButtonClick});
}

void CTrayIconBase::Refresh() {
    SetVisible(ShouldBeVisible());
}

// The node stays active when hidden; only layout and canvas group change, so the icon's listeners
// can still bring it back.
void CTrayIconBase::SetVisible(bool state) {
    shown = state;
    layoutElement->SetIgnoreLayout(!state);
    SetEnableCanvas(*canvasGroup, state);
}

void CComingSoonTrayIcon::Construct(CMenuManagerGlobal& menus, CPlayerDataProgressManager& progressManager,
                                    CPlayerDataCustomFlagsManager& flags, CMainMenu& hud) {
    menuManager = &menus;
    mainMenu = &hud;
    progress = &progressManager;
    customFlags = &flags;
}

void CComingSoonTrayIcon::Init() {
    CTrayIconBase::Init();
    progress->OnSeenLevelChanged.AddListener(this, [this] { Refresh(); });
}

void CComingSoonTrayIcon::OnDestroy() {
    CTrayIconBase::OnDestroy();
    if (progress && !CBaseGame::IsNull())
        progress->OnSeenLevelChanged.RemoveListenersOf(*this);
}

void CComingSoonTrayIcon::Refresh() {
    CTrayIconBase::Refresh();
    // An exclamation badge of the critical kind while the notice is due.
    mainMenu->MarkerManager().SetMarker([this] { return MarkerValue(); }, marker,
                                        markerHolder ? *markerHolder : Owner(), EUiMarkerType::Critical,
                                        EUiMarkerTextType::ExclamationMark);
}

bool CComingSoonTrayIcon::ShouldBeVisible() const {
    return progress->Level() == lastLevel;
}

// Due while the stored level is below the current one: at level 399 with 0 stored this gives 1; a
// tap stores 399, 399 < 399 fails, and the badge goes.
int CComingSoonTrayIcon::MarkerValue() const {
    return customFlags->GetValueInt(ECustomPlayerData::ComingSoonSeenLevel) < progress->Level() && ShouldBeVisible()
               ? 1
               : 0;
}

void CComingSoonTrayIcon::OnButtonClick() {
    if (MarkerValue() == 1) {
        customFlags->SetInt(ECustomPlayerData::ComingSoonSeenLevel, progress->Level());
        Refresh();
    }
    menuManager->OpenComingSoon();
}

// menus and queue may be null; OpenMenu then returns at once, so the icon shows its offer but
// opens nothing.
void CDynamicPopUpOfferTrayIcon::Construct(CPlayerDataStoreManager& storeManager,
                                           const ServerData::ITimeProvider& clock,
                                           CPlayerDataProgressManager& progressManager, CMenuManagerGlobal* menus,
                                           CMenuStartupQueue* queue) {
    store = &storeManager;
    serverTime = &clock;
    progress = &progressManager;
    globalMenus = menus;
    startupQueue = queue;
}

void CDynamicPopUpOfferTrayIcon::Init() {
    CTrayIconBase::Init();
    store->OnPopUpOffersChanged.AddListener(this, [this] { OnOffersChanged(); });
    countdown->Init(
        [](int64_t left) {
            return OrvelEngine::SOrvelTimeSpan(left, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime();
        },
        {this, &CDynamicPopUpOfferTrayIcon::OnCountdownTick}, {this, [this] { Refresh(); }});
}

// Refresh runs even when the guid is unchanged: RefreshDynamic depends on that to update an icon
// that keeps its set without losing its queued pop-up. The parameter is a copy, so an icon can be
// given its own Guid().
void CDynamicPopUpOfferTrayIcon::SetGuid(std::string value) {
    // A pop-up queued for the set this icon showed is dropped by its own test; this icon is free for the new one.
    if (value != guid)
        popUpInProgress = false;
    guid = std::move(value);
    Refresh();
}

// The first offer's end counts for the whole set, and strictly: with an expiration of 1000 the
// icon shows at 999 and not at 1000.
bool CDynamicPopUpOfferTrayIcon::ShouldBeVisible() const {
    const CDataDynamicOfferSet* const set = store ? store->GetDynamicPopUpOffer(guid) : nullptr;
    return set && !set->Offers.empty() && set->Offers.front().ExpirationTime > serverTime->GetTime() &&
           IsSetOnSale(*store, guid);
}

bool CDynamicPopUpOfferTrayIcon::IsSetOnSale(const CPlayerDataStoreManager& store, std::string_view guid) {
    // The first offer bought leaves the others of its set on sale, and the icon with them.
    const CDataDynamicOfferSet* const set = store.GetDynamicPopUpOffer(guid);
    return set && std::ranges::any_of(set->Offers, [&store](const CDataDynamicOffer& offer) {
               return store.IsDynamicPopUpOfferAvailable(offer.OfferGuid);
           });
}

// An icon counts as free whenever it is not visible, even if it still holds the guid of an expired
// set. The target time is set before the countdown is switched on, so it does not start on an
// earlier set's end.
void CDynamicPopUpOfferTrayIcon::Refresh() {
    popUpTime = store ? store->PopUpDynamicTime(guid) : -1;
    const bool visible = ShouldBeVisible();
    const CDataDynamicOfferSet* const set = store ? store->GetDynamicPopUpOffer(guid) : nullptr;
    if (visible)
        countdown->SetTargetTime(set->Offers.front().ExpirationTime);
    countdown->SetEnabled(visible);
    if (set) {
        // A kind without a picture of its own shows the plain offer's.
        const CResources* const resources = CResources::Instance();
        std::shared_ptr<Sprite> sprite =
            resources ? resources->ConfigIcons().GetSprite(EDynamicOfferTrayIcon(static_cast<int>(set->TrayIcon)))
                      : nullptr;
        if (!sprite && resources)
            sprite = resources->ConfigIcons().GetSprite(EDynamicOfferTrayIcon::Normal);
        if (sprite)
            icon->SetSprite(sprite);
    }
    isAvailable = !visible;
    CTrayIconBase::Refresh();
}

// Switching off first makes a running countdown go through off and on again when Refresh enables
// it.
void CDynamicPopUpOfferTrayIcon::OnOffersChanged() {
    countdown->SetEnabled(false);
    Refresh();
}

void CDynamicPopUpOfferTrayIcon::OnCountdownTick(int64_t timeLeft) {
    if (timeLeft <= lastHour && !punchTween.IsActive())
        punchTween = Tweens::PunchScale(Owner(), Vec3(0.1f, 0.1f, 0), 0.7f, {.vibrato = 0, .elasticity = 0});
    // popUpTime was cached by the last Refresh or opening. The flag keeps further ticks from
    // queueing the pop-up again while it waits.
    if (serverTime->GetTime() >= popUpTime && !popUpInProgress)
        PopUp();
}

// The shop is tested here first, because OpenMenu would answer a pop-up that nobody tapped for
// with its failure tooltip. Nothing is recorded on failure, so a later tick tries again.
void CDynamicPopUpOfferTrayIcon::PopUp() {
    const CBaseGame* game = CBaseGame::IsNull() ? nullptr : CBaseGame::Instance();
    if (game && game->Purchasing().IsInitialized() && !CConfigDebug::PopupsSuppressed())
        OpenMenu(true);
}

void CDynamicPopUpOfferTrayIcon::OnButtonClick() {
    OpenMenu(false);
}

// Tap and timer share one flag: while a pop-up waits, a second request of either kind is dropped.
// The flag is cleared by the opening itself, by the last test below when the pop-up is no longer
// wanted, or by SetGuid with another guid.
void CDynamicPopUpOfferTrayIcon::OpenMenu(bool scheduled) {
    if (popUpInProgress || !globalMenus || !startupQueue)
        return;
    if (CBaseGame::IsNull() || !CBaseGame::Instance()->Purchasing().IsInitialized()) {
        CUiSimpleTooltip::ShowMain("Shop.InitializationFailed.Tooltip");
        return;
    }
    popUpInProgress = true;
    // The action may run much later, when the icon shows another set or is gone. So the guid is
    // copied, and each lambda tests the Ref before using it.
    const std::string shown = guid;
    const Ref<CDynamicPopUpOfferTrayIcon> self(this);
    startupQueue->AddImmediateAction(std::make_shared<CStartupAction>(
        EStartupActionType::OpenSpecialPack,
        Platform::Action{this,
                         [self, shown] {
                             if (!self)
                                 return;
                             OrvelEngine::CPlayerPrefsX::SetLong(
                                 fmt::format("{}{}", CPlayerDataStoreManager::popUpPreferencePrefix, shown),
                                 self->serverTime->GetTime());
                             self->globalMenus->Open<SOpenDynamicPopUpOffer>(shown);
                             // The next due time must be in place before the flag is cleared, or
                             // the coming tick would find the old, passed time and queue the menu
                             // again.
                             self->popUpTime = self->store->PopUpDynamicTime(shown);
                             self->popUpInProgress = false;
                         }},
        [self, shown, scheduled] {
            // Strict here, while the test below accepts equality: a scheduled pop-up due at 500 is
            // queued and stays wanted at 500, but can open only from 501. A tap skips the time,
            // yet still waits for the tutorial to end and for the background image.
            return self && !self->progress->IsInTutorial() && IsSetOnSale(*self->store, shown) &&
                   (!scheduled || self->store->PopUpDynamicTime(shown) < self->serverTime->GetTime()) &&
                   self->store->DynamicPopUpHasBackgroundImageReady(shown);
        },
        1,
        // An offer that has ended, or an icon given to another set, no longer wants this pop-up: it goes, and the
        // icon takes taps again.
        [self, shown, scheduled] {
            // A scheduled pop-up that another way opened meanwhile is not due any more.
            const bool wanted = self && self->guid == shown && IsSetOnSale(*self->store, shown) &&
                                (!scheduled || self->store->PopUpDynamicTime(shown) <= self->serverTime->GetTime());
            // With another guid the flag is left alone: SetGuid has already cleared it, and it may
            // now stand for the new set's pop-up.
            if (!wanted && self && self->guid == shown)
                self->popUpInProgress = false;
            return wanted;
        }));
}

// An icon switched off in the middle of a punch would otherwise keep the odd scale.
void CDynamicPopUpOfferTrayIcon::OnDisable() {
    punchTween.Complete();
    Owner().SetLocalScale(Vec3(1));
}

void CDynamicPopUpOfferTrayIcon::OnDestroy() {
    CTrayIconBase::OnDestroy();
    if (store && !CBaseGame::IsNull())
        store->OnPopUpOffersChanged.RemoveListenersOf(*this);
}

void CTrayIconBar::Construct(ISceneLoader& scenes, CPlayerDataStoreManager& storeManager, Container& container) {
    sceneLoader = &scenes;
    store = &storeManager;
    diContainer = &container;
}

// The icons are set up before RefreshDynamic writes to them. That closing call picks up the offers
// already in the store, for which no change would be announced.
void CTrayIconBar::Init() {
    dynamicIcons.clear();
    for (const Ref<CTrayIconBase>& icon : icons) {
        icon->Init();
        if (auto* const offerIcon = icon.As<CDynamicPopUpOfferTrayIcon>(); offerIcon && dynamicIcons.empty())
            dynamicIcons.emplace_back(offerIcon);
    }
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    layoutGroup = Owner().GetInChildren<LayoutGroup>(Platform::Search::IncludeInactive);
    sceneLoader->OnLoadingStart().AddListener(this, [this] { SetActive(false); });
    sceneLoader->OnLoadingDone().AddListener(this, &CTrayIconBar::OnLoadingDone);
    store->OnPopUpOffersChanged.AddListener(this, [this] { RefreshDynamic(); });
    RefreshDynamic();
}

void CTrayIconBar::OnDestroy() {
    if (CBaseGame::IsNull() || !sceneLoader)
        return;
    sceneLoader->OnLoadingStart().RemoveListenersOf(*this);
    sceneLoader->OnLoadingDone().RemoveListenersOf(*this);
    store->OnPopUpOffersChanged.RemoveListenersOf(*this);
}

void CTrayIconBar::RefreshDynamic() {
    if (dynamicIcons.empty())
        return;
    // The first offer icon is in both lists, so it is recognised by address and left out of the
    // count; otherwise its old offer would use up a place about to be given out again.
    const auto isOfferIcon = [this](const Ref<CTrayIconBase>& icon) {
        return std::ranges::any_of(dynamicIcons, [&icon](const Ref<CDynamicPopUpOfferTrayIcon>& offerIcon) {
            return offerIcon.Get() == icon.Get();
        });
    };
    auto shown = static_cast<int>(std::ranges::count_if(icons, [&isOfferIcon](const Ref<CTrayIconBase>& icon) {
        return !isOfferIcon(icon) && icon->ShouldBeVisible();
    }));
    // The sets that get an icon, in the store's order, while the row has room.
    std::vector<std::string_view> wanted;
    // With two other icons showing, sets are taken at counts 2 and 3 and the row is full at 4;
    // with three others one set fits, with four none.
    for (const auto& set : store->DynamicOffers()) {
        if (set.Offers.empty() || shown > iconsBeforeTheLastOffer)
            continue;
        wanted.push_back(set.Offers.front().OfferGuid);
        ++shown;
    }
    // An icon that still has its set keeps it, and with it a pop-up of that set that waits in the queue; the others
    // are freed first, so that the sets without an icon take only free ones.
    for (const Ref<CDynamicPopUpOfferTrayIcon>& icon : dynamicIcons) {
        const auto kept = std::ranges::find(wanted, std::string_view(icon->Guid()));
        if (kept == wanted.end()) {
            icon->SetGuid("");
        } else {
            // Taken out so that the last loop does not give the set a second icon. If the icons
            // hold A and B and the store wants B and C, A's icon is freed, B stays and C takes the
            // freed one.
            wanted.erase(kept);
            icon->SetGuid(icon->Guid());
        }
    }
    for (const std::string_view guid : wanted)
        NextAvailableIcon().SetGuid(std::string(guid));
}

// Needs an icon in dynamicIcons to copy, which the early return in RefreshDynamic ensures. A copy
// gets its Init here because the bar's Init goes through the listed icons only. Copies stay in the
// pool and are reused once free.
CDynamicPopUpOfferTrayIcon& CTrayIconBar::NextAvailableIcon() {
    for (const Ref<CDynamicPopUpOfferTrayIcon>& icon : dynamicIcons)
        if (icon->IsAvailable())
            return *icon;
    const CDynamicPopUpOfferTrayIcon& first = *dynamicIcons.front();
    CDynamicPopUpOfferTrayIcon& made = Instantiate(first, first.Owner().Parent(), diContainer);
    dynamicIcons.emplace_back(&made);
    made.Init();
    return made;
}

CDynamicPopUpOfferTrayIcon* CTrayIconBar::GetDynamicTrayIcon(std::string_view guid) const {
    for (const Ref<CDynamicPopUpOfferTrayIcon>& icon : dynamicIcons)
        if (icon->Guid() == guid)
            return icon.Get();
    return nullptr;
}

// The start of loading has switched the row off, so for a listed mode doing nothing keeps it off.
void CTrayIconBar::OnLoadingDone(EGameMode mode, [[maybe_unused]] ServerData::EContinent continent) {
    if (std::ranges::find(gameModesWithoutTrayIcons, mode) == gameModesWithoutTrayIcons.end())
        SetActive(true);
}

void CTrayIconBar::SetActive(bool state) {
    if (layoutGroup)
        OrvelEngine::CExtension::SetActiveBehaviour(*layoutGroup, state);
    for (const Ref<CTrayIconBase>& icon : icons)
        icon->SetActive(state);
    RefreshDynamic();
}

void CTrayIconBar::SetVisible(bool state) {
    const bool interactable = canvasGroup->IsInteractable();
    SetEnableCanvas(*canvasGroup, state);
    canvasGroup->SetInteractable(interactable);
}

void CTrayIconBar::SetInteractable(bool state) {
    canvasGroup->SetInteractable(state);
}

// Appends without clearing the vector. A row that is faded out or inactive adds nothing, even
// though its icons still count as shown.
void CTrayIconBar::AddShownIcons(std::vector<const RectTransform*>& rects) const {
    if (!canvasGroup || canvasGroup->Alpha() <= 0 || !Owner().IsActive())
        return;
    const auto add = [&rects](const CTrayIconBase& icon) {
        if (icon.IsShown() && icon.Owner().IsActive())
            rects.push_back(&RectTransform::Of(icon.Owner()));
    };
    // The first offer icon is among the row's icons as well as the offers'.
    for (const Ref<CTrayIconBase>& icon : icons)
        if (icon && !icon.As<CDynamicPopUpOfferTrayIcon>())
            add(*icon);
    for (const Ref<CDynamicPopUpOfferTrayIcon>& icon : dynamicIcons)
        if (icon)
            add(*icon);
}

}  // namespace Brinmoor
