/*
 * Runs the workshop's tab: a repaint reads the workshop's running merge from the evolution
 * manager, settles which item is selected, and passes both on to the panel, the merging view and
 * the lock. Those parts keep a pointer to the menu and read `RunningMerge` and `SelectedItem()`
 * from it, so the menu has to bring the two up to date before it repaints them. A tap on merge
 * first sends items flying to the slots, and the request to start goes out when the last has
 * landed or the window closes. Speeding up and collecting both claim the merge, read it anew and
 * repaint. Changes of currency, materials and merge state arrive through listeners that are
 * dropped when the window starts to close.
 */
#include "game/vehicles/ui/workshop/CWorkshopMenu.h"

#include "engine/render/CUiSheetParticleModule.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "game/vehicles/ui/workshop/CWorkshopMenuMerging.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticMerging;
using ServerData::CConfigStaticMergingBase;
using ServerData::ECurrency;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CWorkshopMenuPanelPoolItem)
DEFINE_COMPONENT(CWorkshopMenuPanelPool)
DEFINE_COMPONENT(CWorkshopMenuPanelLockGraphics)
DEFINE_COMPONENT(CWorkshopMenu)

namespace {

constexpr Vec3 pulseStrength{0.1f, 0.1f, 0};
constexpr float pulseSeconds = 0.4f;
/// The wait before a highlighted row pulses, when the highlight asks for one.
constexpr float highlightIntervalSeconds = 0.5f;

std::string Translated(std::string_view key) {
    // A key without a text is shown as it stands, so a missing translation is visible and never
    // leaves an empty label.
    return OrvelEngine::CTranslation::Instance()->GetText(key).value_or(std::string(key));
}

}  // namespace

// --- a panel item

void CWorkshopMenuPanelPoolItem::Init() {
    icon->Init();
    amount->Init();
    CButtonDebugger::OnClickAddListener(*button, {this, &CWorkshopMenuPanelPoolItem::OnClick});
    // A row starts hidden; `OnCollect` shows it once the pool hands it out.
    Owner().SetActive(false);
}

void CWorkshopMenuPanelPoolItem::Show(EMaterialId item, int owned, bool isSelected) {
    evolutionItem = item;
    selected = isSelected;
    icon->Set(item);
    // With two owned and three required the icon gets an alpha of 0.7; with three or more it is
    // opaque. The alpha is also kept in a field, for `IconAlpha()`.
    iconAlpha = owned < CConfigStaticMerging::ItemsRequiredToMerge ? notEnoughAlpha : 1.f;
    icon->SetAlpha(iconAlpha);
    amount->SetValue(owned);
    // The scale is written for both cases because rows are reused from one repaint to the next: a
    // row that loses the selection has to shrink back to 1.
    icon->Owner().SetLocalScale(isSelected ? selectedScale : Vec3(1));
    outline->SetActive(isSelected);
    hooks->SetActive(!isSelected);
}

std::shared_ptr<Sprite> CWorkshopMenuPanelPoolItem::Sprite() const {
    return icon->MaterialSprite();
}

Node& CWorkshopMenuPanelPoolItem::IconNode() const {
    return icon->Owner();
}

void CWorkshopMenuPanelPoolItem::Pulse(float delay) {
    // Two punches of 0.4 seconds each, 0.8 in all, after the delay. The punch is on the row's own
    // node, so it does not disturb the selected scale, which is on the icon's.
    Tweens::PunchScale(Owner(), pulseStrength, pulseSeconds).SetLoops(2).SetDelay(delay);
}

void CWorkshopMenuPanelPoolItem::OnClick() {
    if (workshopMenu)
        workshopMenu->OnButtonClickSelectAnotherItem(*this);
}

// --- the panel

std::array<EMaterialId, CWorkshopMenuPanelPool::size * CWorkshopMenuPanelPool::size>
CWorkshopMenuPanelPool::PanelOrder() {
    const std::vector<EMaterialId> mergeable = CConfigStatic::Merging().GetEvolutionMaterialsThatCanBeMerged();
    std::array<EMaterialId, size * size> order{};
    // The loops below index both arrays by `size`, so a merging table of another length would be
    // read out of bounds or cut short. The panel then gets value-initialised items and the log
    // says why.
    if (mergeable.size() != order.size()) {
        Log::Error("The workshop's panel holds {0} items, the merging table has {1}", order.size(), mergeable.size());
        return order;
    }
    // The table lists each family's tiers together; the panel shows a tier to a row.
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            order[size_t(i + j * size)] = mergeable[size_t(i * size + j)];
    return order;
}

void CWorkshopMenuPanelPool::Init(CWorkshopMenu& menu, Container& container) {
    workshopMenu = &menu;
    // The template is only there to be copied, so it is hidden before the pool is set up from it.
    poolTemplate->Owner().SetActive(false);
    pool.Init(*poolTemplate, *content, container, rowsInAdvance);
    itemsToShowInPanel = PanelOrder();
}

void CWorkshopMenuPanelPool::Repaint(EMaterialId selectedItem, const CPlayerDataMaterialsManager& materials) {
    // The rows are taken from the pool on the first repaint and kept for good; later repaints only
    // refill them. Row `i` shows item `i` of the panel's order, and the sibling index makes the
    // layout follow it.
    if (usedPoolItems.empty())
        for (size_t i = 0; i < itemsToShowInPanel.size(); ++i) {
            CWorkshopMenuPanelPoolItem& row = pool.Get();
            row.SetWorkshopMenu(*workshopMenu);
            row.Owner().SetSiblingIndex(int(i));
            usedPoolItems.push_back(&row);
        }
    // Cleared first, as the test in the loop relies on it: once a row is selected no later one can
    // be, even if an item stood in the panel twice. An item that is not in the panel leaves this
    // null, and the tab's `SelectedItem()` is then `None`.
    selected = nullptr;
    for (size_t i = 0; i < usedPoolItems.size(); ++i) {
        const EMaterialId item = itemsToShowInPanel[i];
        const bool isSelected = !selected && ((selectedItem == EMaterialId::None && i == 0) || selectedItem == item);
        usedPoolItems[i]->Show(item, materials.GetAmount(item), isSelected);
        if (isSelected)
            selected = usedPoolItems[i];
    }
}

CWorkshopMenuPanelPoolItem* CWorkshopMenuPanelPool::RowOf(EMaterialId item) const {
    for (CWorkshopMenuPanelPoolItem* row : usedPoolItems)
        if (row->EvolutionItem() == item)
            return row;
    // Also the answer before the first repaint, when no rows have been taken yet.
    return nullptr;
}

// --- the lock

void CWorkshopMenuPanelLockGraphics::Init(CWorkshopMenu& menu) {
    workshopMenu = &menu;
    text.Init();
    Repaint();
}

void CWorkshopMenuPanelLockGraphics::Repaint() {
    // Read from the tab each time and not stored, so the lock is only as fresh as the tab's last
    // `ReadRunningMerge`.
    const std::shared_ptr<CPlayerDataEvolutionMergeDecorator>& merge = workshopMenu->RunningMerge;
    Owner().SetActive(merge != nullptr);
    if (merge)
        text.SetValue(
            Translated(merge->CurrentState() == CWorkshopMenu::EMergeState::Collect ? collectText : lockedText));
}

// --- the tab

void CWorkshopMenu::Construct(CPlayerDataEvolutionManager& evolution, CPlayerDataMaterialsManager& materialsManager,
                              CPlayerDataCurrencyManager& currencyManager, CMenuManagerGlobal& globalMenus,
                              Container& diContainer, CAudioController* audioController,
                              CInputController& inputController, CCameraController* cameraController) {
    // Only addresses are stored, so the objects have to outlive the tab. The audio controller may
    // be null, and each use tests it.
    evolutionManager = &evolution;
    materials = &materialsManager;
    currencies = &currencyManager;
    menuManagerGlobal = &globalMenus;
    container = &diContainer;
    audio = audioController;
    input = &inputController;
    camera = cameraController;
}

void CWorkshopMenu::Init(CMenuBuildingDetail& menu) {
    // The base comes first, then the parts, which receive this tab and the container; `Construct`
    // must have run by now, since the container and the input are dereferenced here.
    CMenuBuildingDetailTab::Init(menu);
    itemsPanel->Init(*this, *container);
    itemsPanelLockGraphics->Init(*this);
    merging->Init(*this, *container);
    particlesManager->Init();
    hardCurrencyConfirm->Init(*input, camera);
}

bool CWorkshopMenu::CanShow(const CPlayerDataBuildingDecorator& building) const {
    return building.Building->CityBuildingId == ServerData::ECityBuildingId::Workshop;
}

bool CWorkshopMenu::IsWorkshopTabShown() const {
    // The tab has to belong to a window, be that window's active one and be shown itself. The
    // listeners ask this before they repaint, as they also hear changes while another tab is in
    // front.
    return detailMenu && detailMenu->ActiveTab() == EBuildingDetailTabId::Workshop && IsShown();
}

EMaterialId CWorkshopMenu::SelectedItem() const {
    return SelectedMenuItem ? SelectedMenuItem->EvolutionItem() : EMaterialId::None;
}

int CWorkshopMenu::SelectedMenuItemStarsCount() const {
    return CConfigStatic::Merging().GetStarsCount(SelectedItem());
}

int64_t CWorkshopMenu::MergingDuration() const {
    // Follows from the stars of the selected item, so `SelectedMenuItem` has to be set before the
    // merging view asks for it.
    return evolutionManager->GetMergingDuration(WorkshopGuid(), SelectedMenuItemStarsCount());
}

int CWorkshopMenu::SpeedupPrice() const {
    // Worked out from the seconds left at the moment of the call, so two calls some seconds apart
    // can give different prices.
    return RunningMerge ? CConfigStaticMerging::GetSpeedupPrice(RunningMerge->SecondsLeft()) : 0;
}

bool CWorkshopMenu::IsSpeedupAvailable() const {
    // The limit itself is excluded: with 3 seconds left the speed-up is offered, with 2 it is not.
    return RunningMerge && RunningMerge->CurrentState() == EMergeState::InProgress &&
           RunningMerge->SecondsLeft() > speedupTooLateSeconds;
}

void CWorkshopMenu::Repaint() {
    // A hidden tab leaves `forceSelectEvolutionItem` untouched, so a selection asked for through
    // `SelectItem` waits for the first repaint that is seen.
    if (!IsWorkshopTabShown())
        return;
    ReadRunningMerge();
    // A merge is known by its result, while the panel selects the ingredient, one tier lower. A
    // running merge therefore overrides an item asked for by `SelectItem`, and that request is
    // spent all the same.
    const EMaterialId item = RunningMerge
                                 ? CConfigStaticMergingBase::GetEvolutionItemOneTierLower(RunningMerge->ItemToEvolve())
                                 : forceSelectEvolutionItem;
    RepaintInternal(item);
    forceSelectEvolutionItem = EMaterialId::None;
}

void CWorkshopMenu::ReadRunningMerge() {
    // Null when the workshop runs no merge, and then the old subscription goes too.
    RunningMerge = evolutionManager->GetRunningMerge(WorkshopGuid());
    if (RunningMerge)
        Subscribe(RunningMerge);
    else
        Unsubscribe();
}

void CWorkshopMenu::Subscribe(const std::shared_ptr<CPlayerDataEvolutionMergeDecorator>& merge) {
    // Repaints come here again and again with the same merge; without this test the listener would
    // be added each time and one change would be handled several times.
    if (subscribedMerge.lock() == merge)
        return;
    Unsubscribe();
    merge->OnChangeState.AddListener(this, &CWorkshopMenu::OnMergeStateChanged);
    subscribedMerge = merge;
}

void CWorkshopMenu::Unsubscribe() {
    // The subscription is held weakly, so it doesn't keep a finished merge alive. If the merge is
    // already gone, its listeners went with it and only the pointer needs a reset.
    if (const std::shared_ptr<CPlayerDataEvolutionMergeDecorator> merge = subscribedMerge.lock())
        merge->OnChangeState.RemoveListenersOf(*this);
    subscribedMerge.reset();
}

void CWorkshopMenu::ClearRunningMerge() {
    Unsubscribe();
    RunningMerge = nullptr;
}

void CWorkshopMenu::RepaintInternal(EMaterialId item) {
    // The order matters: the panel decides which row is selected, the tab takes that row over, and
    // only then can the merging view ask the tab for stars, duration and price of the new
    // selection.
    itemsPanel->Repaint(item, *materials);
    SelectedMenuItem = itemsPanel->SelectedEvolutionItem();
    merging->Repaint(SelectedItem());
    itemsPanelLockGraphics->Repaint();
}

void CWorkshopMenu::OnButtonClickSelectAnotherItem(CWorkshopMenuPanelPoolItem& row) {
    // The selected row is already painted, so a second tap on it changes nothing.
    if (!row.IsSelected())
        RepaintInternal(row.EvolutionItem());
}

void CWorkshopMenu::PlayFailedClick() const {
    if (audio)
        audio->PlayClipOnFailedButtonClick();
}

void CWorkshopMenu::OnButtonClickMergeEvolutionItems() {
    const int stars = SelectedMenuItemStarsCount();
    // The first tap's items are still in the air: a second tap must not start another flight or
    // ask for a second merge.
    if (mergeStarting) {
        PlayFailedClick();
        return;
    }
    if (detailMenu->IsUpgradeRunning()) {
        CUiSimpleTooltip::ShowMain("BuildingDetail.Tab.Workshop.Merge.UpgradeInProgress");
        PlayFailedClick();
        return;
    }
    // Money is checked before material, so a player who lacks both is sent to the exchange first.
    if (!evolutionManager->HaveSoftCurrencyToMerge(stars)) {
        menuManagerGlobal->OpenCurrencyExchangeMenu(ECurrency::SoftCurrency,
                                                    CConfigStatic::Merging().GetRequiredSoftCurrency(stars), false);
        return;
    }
    if (!evolutionManager->HaveMaterialToMerge(SelectedItem())) {
        merging->PulseMissingMaterials();
        CUiSimpleTooltip::ShowMain("Generic.NotEnoughMaterial");
        return;
    }
    // Set before the flight, for `FlyToSlots` may call `StartMerge` at once, and that clears the
    // flag. Set afterwards, it would stay true and block every later tap.
    mergeStarting = true;
    FlyToSlots();
    if (audio)
        audio->PlayClip(EAudioSound::Merge);
}

void CWorkshopMenu::FlyToSlots() {
    // The workshop and the item are fixed at the tap. By the time the items land, the window may
    // show another building or the player may have selected another row.
    const int guid = WorkshopGuid();
    const EMaterialId item = SelectedItem();
    const Vec3 from = SelectedMenuItem ? SelectedMenuItem->IconNode().Position() : Vec3(0);
    const std::vector<CWorkshopMenuMergingItemRequired*>& slots = merging->GetRequiredItems();
    auto* module = dynamic_cast<CUiSheetParticleModulePooled*>((*particlesManager)[EParticleModule::SpecialItems]);
    // Nothing can fly without a module or a slot to fly to, so the merge starts right away.
    if (!module || slots.empty()) {
        StartMerge(guid, item);
        return;
    }
    const CResources* resources = CResources::Instance();
    if (const auto config = resources ? resources->Materials().GetConfig(item) : nullptr)
        module->SetSprite(CImageData::GetBestImage(config->MaterialImage(), EImageSize::L_or_Xl), true, false);
    module->SetEvolutionStarsToShow(item);
    flightModule = module;
    flightGuid = guid;
    flightItem = item;
    // One emission is sent to each slot and counted before the first is sent, so with three slots
    // the arrivals count 3, 2, 1, 0 and the last one ends the flight.
    flightsLeft = int(slots.size());
    // Both callbacks keep the number of their own flight. An arrival from an earlier flight finds
    // a higher number in the field and does nothing, so it can't use up the count of the new one.
    const int number = ++flightNumber;
    for (CWorkshopMenuMergingItemRequired* slot : slots) {
        Ref<CWorkshopMenuMergingItemRequired> landing = slot;
        // The first callback makes the slot pulse as its item lands, the second counts the
        // emission off. Each tests its references before it touches the tab or the slot, since it
        // runs long after this method has returned.
        module->Emit(
            1, 0, from, &slot->Owner(),
            [this, self = Ref<CWorkshopMenu>(this), landing, number](OrvelEngine::SParticleModuleData) {
                if (self && landing && number == flightNumber && flightModule)
                    landing->DoPulse(1, nullptr);
            },
            [this, self = Ref<CWorkshopMenu>(this), number](Guid) {
                if (self && number == flightNumber && flightModule && --flightsLeft == 0)
                    EndFlight();
            });
    }
}

void CWorkshopMenu::EndFlight() {
    // The field is emptied before the module goes back. Callbacks that fire from then on see no
    // flight under way, so the merge can't be started a second time.
    if (CUiSheetParticleModulePooled* module = std::exchange(flightModule, nullptr).Get())
        particlesManager->ReturnModule(EParticleModule::SpecialItems, *module);
    flightsLeft = 0;
    StartMerge(flightGuid, flightItem);
}

void CWorkshopMenu::StartMerge(int guid, EMaterialId item) {
    // Cleared before the request, whatever comes of it: a merge that is refused must leave the
    // button usable.
    mergeStarting = false;
    // The request is made even if the window has gone, with the workshop and item of the tap. What
    // follows concerns only what is on screen.
    std::shared_ptr<CPlayerDataEvolutionMergeDecorator> started =
        evolutionManager->RequestStartEvolutionItemMerge(guid, item);
    // In the two seconds of the flight the start may have become impossible, or the window may have closed or moved
    // on to another workshop: only a merge that started, of the workshop still shown, is this tab's to show.
    const bool stillShown = menuOpen && WorkshopGuid() == guid && IsShown();
    if (!stillShown)
        return;
    // A refused start leaves `RunningMerge` as it was, and the repaint below shows the item with
    // the amounts and prices that hold now.
    if (started) {
        RunningMerge = std::move(started);
        Subscribe(RunningMerge);
    }
    RepaintInternal(item);
}

void CWorkshopMenu::OnButtonClickSpeedUpEvolution() {
    if (!RunningMerge)
        return;
    // Speeding up also claims the item, so it needs room in the warehouse just as collecting does.
    // The check comes before the one for currency, so nobody is sent to buy currency for a claim
    // that can't be made.
    if (materials->WarehouseIsFull()) {
        CUiSimpleTooltip::ShowMain("Generic.WarehouseFull");
        PlayFailedClick();
        return;
    }
    const int price = SpeedupPrice();
    if (!evolutionManager->HaveCurrencyToSpeedupMerge(RunningMerge->SecondsLeft())) {
        menuManagerGlobal->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price, false);
        return;
    }
    // The price stands on the button beneath: the confirmation shows none of its own.
    hardCurrencyConfirm->Set({this, [this] { SpeedUp(); }}, {}, [this] { return IsSpeedupAvailable(); });
}

void CWorkshopMenu::SpeedUp() {
    // The merge that the confirmation was opened for may have ended or been claimed by then.
    if (!IsSpeedupAvailable())
        return;
    // The same request as for collecting, but with `true` for a speed-up, and with the price text
    // as a second source of particles.
    evolutionManager->RequestClaimEvolutionItemMerge(WorkshopGuid(), true, CParticleSource(&merging->MainItemIcon()),
                                                     CParticleSource(&merging->PriceTextRectTransform()));
    // The claim may have ended the merge, so it is read again before the repaint; the old pointer
    // would keep the lock and the speed-up button on screen. The selection stays on the
    // ingredient.
    ReadRunningMerge();
    RepaintInternal(SelectedItem());
    if (audio)
        audio->PlayClipOnSpeedUp();
}

void CWorkshopMenu::OnButtonClickCollectEvolutionItem() {
    if (!RunningMerge)
        return;
    if (materials->WarehouseIsFull()) {
        CUiSimpleTooltip::ShowMain("Generic.WarehouseFull");
        return;
    }
    // With `false` nothing is sped up or paid: the merge is claimed as finished.
    evolutionManager->RequestClaimEvolutionItemMerge(WorkshopGuid(), false, CParticleSource(&merging->MainItemIcon()));
    ReadRunningMerge();
    RepaintInternal(SelectedItem());
}

void CWorkshopMenu::OnMergeStateChanged(CPlayerDataEvolutionMergeDecorator* merge) {
    // A merge that is done is no longer this workshop's to show, so the manager is asked afresh.
    // This happens even while the tab is hidden, or `RunningMerge` would still hold the old merge.
    if (merge && merge->CurrentState() == EMergeState::Done) {
        Unsubscribe();
        ReadRunningMerge();
    }
    if (IsWorkshopTabShown())
        RepaintInternal(SelectedItem());
}

void CWorkshopMenu::OnCurrencyChanged() {
    if (IsWorkshopTabShown())
        merging->Repaint(SelectedItem());
}

void CWorkshopMenu::OnMaterialChanged() {
    if (IsWorkshopTabShown())
        RepaintInternal(SelectedItem());
}

void CWorkshopMenu::HighlightItem(EMaterialId item, bool selectItem, bool doInterval) {
    // While a merge runs the selection belongs to it and can't be moved, so the row pulses
    // instead.
    if (selectItem && !IsMergeInProgress()) {
        RepaintInternal(item);
    } else if (CWorkshopMenuPanelPoolItem* row = itemsPanel->RowOf(item)) {
        row->Pulse(doInterval ? highlightIntervalSeconds : 0);
    }
    // Asked after the repaint above, because the answer is read from the selection that it may
    // just have changed.
    if (CanGoOnWith(item))
        PointAt(merging->MergeButtonRectTransform().Owner());
}

void CWorkshopMenu::HighlightItems(std::span<const EMaterialId> items) {
    if (items.empty())
        return;
    // Only the first item can be selected, as the panel has one selection; the arrows below go to
    // every item that has a row.
    if (!IsMergeInProgress())
        RepaintInternal(items.front());
    for (const EMaterialId item : items)
        if (CWorkshopMenuPanelPoolItem* row = itemsPanel->RowOf(item))
            PointAt(row->Owner());
}

bool CWorkshopMenu::CanGoOnWith(EMaterialId item) const {
    if (!RunningMerge)
        return evolutionManager->HaveMaterialToMerge(SelectedItem()) &&
               evolutionManager->HaveSoftCurrencyToMerge(SelectedMenuItemStarsCount());
    // During a merge the selection is its ingredient, so a hint about any other item has no use
    // for the button, which serves the running merge alone.
    if (item != SelectedItem())
        return false;
    switch (RunningMerge->CurrentState()) {
    case EMergeState::Collect: return true;
    case EMergeState::InProgress: return evolutionManager->HaveCurrencyToSpeedupMerge(RunningMerge->SecondsLeft());
    default: return false;
    }
}

void CWorkshopMenu::PointAt(Node& target) const {
    CHintArrowController* arrows = detailMenu ? detailMenu->HintArrowController() : nullptr;
    if (!arrows)
        return;
    // Down, standing on the target's top edge.
    arrows->ShowAt(target, EArrowDirection::Down, RectTransform::Of(target).Size().y / 2);
}

void CWorkshopMenu::OnMenuOpenEnd() {
    menuOpen = true;
    // The listeners are added once per opening; if they are still on, a second round would repaint
    // twice for each change.
    if (playerDataListening.IsOn())
        return;
    playerDataListening.Add(currencies->OnChange, this, [this] { OnCurrencyChanged(); });
    playerDataListening.Add(materials->OnMaterialChanged, this,
                            [this](const CPlayerDataMaterialsManager::CMaterialChangeData&) { OnMaterialChanged(); });
}

void CWorkshopMenu::OnMenuCloseStart() {
    // Goes first: `StartMerge`, reached through `EndFlight` below, then sends its request but
    // paints nothing into a window that is closing.
    menuOpen = false;
    // Items that are on their way to the slots vanish and count as arrived: the tap was the player's, and the merge
    // starts.
    if (flightModule) {
        flightModule->SetForcedBlendOut(0.001f);
        EndFlight();
    }
    playerDataListening.Stop();
    // A confirmation left open would speed up whatever the window shows next time.
    hardCurrencyConfirm->SetActive(false);
    // Comes after the flight has ended. The next repaint of a shown tab reads the merge again from
    // the manager.
    ClearRunningMerge();
}

void CWorkshopMenu::OnDestroy() {
    // A tab can be destroyed without a close before it, so the listeners are dropped here as well,
    // ahead of the base's own clean-up.
    playerDataListening.Stop();
    Unsubscribe();
    CMenuBuildingDetailTab::OnDestroy();
}

}  // namespace Brinmoor
