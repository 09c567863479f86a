/*
 * Runs the row of waiting tickets, from a material's arrival in the queue to its flight to the
 * machine. OnFactoryChanged turns new queue entries into placements, which wait in `queuedActions`
 * until a slot is free. Each frame OnUpdate moves the slots, fills at most one and lets the first
 * ticket leave once the factory has its material in production. When the ticket lands, it goes
 * back to the pool, a new slot closes the gap and the menu host learns the guid. Flights and
 * confirmations outlast the call that began them, so their callbacks check the factory again.
 */
#include "game/production/ui/menu/tickets/CUiMenuFactoryTicketsQueue.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/ui/menu/tickets/CUiMenuFactoryTicket.h"
#include "game/production/ui/menu/tickets/FactoryMenuPartsUi.h"
#include "game/production/ui/menu/tickets/IFactoryMenuHost.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CWarehouseHUD.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace FactoryMenuParts;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticFactories;
using ServerData::ECurrency;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CUiMenuFactoryTicket)
DEFINE_COMPONENT(CUiMenuFactoryBuySlotTicket)
DEFINE_COMPONENT(CUiMenuFactoryTicketsQueue)

namespace {

/// The hard currency that buys the slot after the factory's last.
int NextSlotPrice(const CPlayerDataFactoryDecorator& factory) {
    // Looked up by the present number of slots: with 4 slots the argument is 4, for the fifth. The
    // shown price and the charged one both come from here, so they follow the same rule.
    return CConfigStaticFactories::FactoryUpgradePrice(factory.QueueSlots());
}

}  // namespace

// --- a ticket

void CUiMenuFactoryTicket::PoolInit() {
    count->SetText("");
}

void CUiMenuFactoryTicket::Enable() {
    // Sets only the look; `materialId` is None already, from its initial value or from Disable.
    // The scale must be restored because a flight ends with the graphics shrunk to zero.
    SetGraphicsVisual(0);
    ticketGraphics->SetLocalScale(Vec3(1));
    Owner().SetActive(true);
}

void CUiMenuFactoryTicket::Disable(Action onComplete) {
    // Switching the node off also ends a running flight. The material is cleared so that the
    // ticket counts as free when it is next used, and the callback comes last, once the ticket is
    // fully reset.
    Owner().SetActive(false);
    materialId = EMaterialId::None;
    Tweens::Kill(*ticketGraphics);
    if (onComplete)
        onComplete();
}

void CUiMenuFactoryTicket::SetData(EMaterialId material, int materialAmount) {
    // Set before the early return, since GetNextFreeSpot and ActiveTicketsCount judge a slot by
    // this value and not by its look. With None the old icon and count are left in place.
    materialId = material;
    if (material == EMaterialId::None) {
        SetGraphicsVisual(0);
        return;
    }
    SetGraphicsVisual(1);
    icon->SetSprite(MaterialSprite(material));
    icon->Owner().SetActive(true);
    icon->Owner().SetLocalScale(Vec3(0));
    // The icon pops in from zero. An earlier pop-in that still runs is stopped, so two tweens do
    // not work on the same scale.
    Tweens::Kill(icon->Owner());
    Tweens::Scale(icon->Owner(), Vec3(1), 0.15f);
    count->SetText(std::to_string(materialAmount));
}

void CUiMenuFactoryTicket::SetGraphicsVisual(int index) {
    // An index outside the list matches nothing and hides every look.
    for (int look = 0; look < std::ssize(graphicsVisuals); ++look)
        graphicsVisuals[size_t(look)]->SetActive(look == index);
}

void CUiMenuFactoryTicket::Repaint(float xMin) {
    Rect().SetAnchoredPosition(Vec2(xMin, 0));
}

void CUiMenuFactoryTicket::SetZeroScale() {
    ticketGraphics->SetLocalScale(Vec3(0));
    AnimateIn(1, 0.15f);
}

void CUiMenuFactoryTicket::AnimateIn(float endValue, float duration, Action onComplete) {
    // The latest call wins, whether it grows the ticket or, with an end value of 0, shrinks it
    // after a flight.
    Tweens::Kill(*ticketGraphics);
    Tweens::Scale(*ticketGraphics, Vec3(endValue), duration).OnComplete(std::move(onComplete));
}

void CUiMenuFactoryTicket::AnimateToProductionStartPoint(Vec3 targetPoint, Callback<CUiMenuFactoryTicket&> onComplete) {
    // A ticket that is not active lands at once, so the callback runs before this call returns.
    // TryStartProduction has finished with the slot by then.
    if (!Owner().IsActive()) {
        onComplete(*this);
        return;
    }
    flight = Start(Fly(targetPoint, std::move(onComplete)));
}

Routine CUiMenuFactoryTicket::Fly(Vec3 targetPoint, Callback<CUiMenuFactoryTicket&> onComplete) {
    // Over the other tickets; the flight runs on the ticket, so it ends when the ticket is put away.
    Owner().SetAsLastSibling();
    // The start is read once and each frame's position is worked out from it, so no rounding adds
    // up. The share is capped at 1: with frames of 0.4 seconds, progress runs 0.4, 0.8, 1.2, and
    // the third step stands exactly on the target.
    const Vec3 start = Owner().Position();
    float progress = 0;
    while (progress < FlightSeconds) {
        progress += Time::Delta();
        Owner().SetPosition(start + (targetPoint - start) * std::min(progress / FlightSeconds, 1.0f));
        co_await NextFrame{};
    }
    // The flag lives in the coroutine's frame, so both lambdas may hold it by reference while the
    // routine waits here.
    bool shrunk = false;
    AnimateIn(0, 0.1f, {this, [&shrunk] { shrunk = true; }});
    co_await Until([&shrunk] { return shrunk; });
    // The last step, because the callback hands the ticket back to the pool.
    onComplete(*this);
}

RectTransform& CUiMenuFactoryTicket::MaterialSheetParticleTargetPoint() const {
    return RectTransform::Of(icon->Owner());
}

RectTransform& CUiMenuFactoryTicket::Rect() const {
    return RectTransform::Of(Owner());
}

// --- the buy-slot ticket

void CUiMenuFactoryBuySlotTicket::Init(CPlayerDataCurrencyManager& currencyManager, IFactoryMenuHost& menu) {
    playerDataCurrencyManager = &currencyManager;
    factoryMenu = &menu;
}

void CUiMenuFactoryBuySlotTicket::OnFactoryChanged(CPlayerDataFactoryDecorator& shown,
                                                   const CFactoryDataPrototype& before, bool isInitialSet, bool) {
    factory = &shown;
    // The price depends just on the number of slots, so other changes need no repaint; changes of
    // the balance arrive through `currencyListening`.
    if (isInitialSet || before.QueueSlots != shown.QueueSlots())
        Repaint();
}

void CUiMenuFactoryBuySlotTicket::OnMenuOpenStart() {
    // Stopped first, so that opening twice without a close in between does not leave two
    // subscriptions.
    currencyListening.Stop();
    if (playerDataCurrencyManager)
        currencyListening.Add(playerDataCurrencyManager->OnChange, this, &CUiMenuFactoryBuySlotTicket::Repaint);
    // The balance may have changed while the menu was closed and nothing listened.
    Repaint();
}

void CUiMenuFactoryBuySlotTicket::OnMenuCloseEnd() {
    currencyListening.Stop();
}

void CUiMenuFactoryBuySlotTicket::Repaint() {
    // The menu can open before a factory has been set; OnFactoryChanged repaints on its initial
    // set.
    if (!factory || !playerDataCurrencyManager)
        return;
    const int price = NextSlotPrice(*factory);
    text->SetText(std::to_string(price));
    const bool affordable = playerDataCurrencyManager->HaveCurrency({ECurrency::HardCurrency, price});
    priceLook.Show(*text, !affordable, CResources::Instance());
}

void CUiMenuFactoryBuySlotTicket::Pulse() {
    if (!Owner().IsActive())
        return;
    // A pulse cut short would leave the ticket at an odd size, so the scale goes back to 1 before
    // the two punches, 0.8 seconds in all.
    Tweens::Kill(Owner());
    Owner().SetLocalScale(Vec3(1));
    const Punch punch{.vibrato = 0, .elasticity = 0};
    Sequence(Owner())
        .Append(Tweens::PunchScale(Owner(), Vec3(0.2f, 0.2f, 0), 0.4f, punch))
        .Append(Tweens::PunchScale(Owner(), Vec3(0.2f, 0.2f, 0), 0.4f, punch));
    factoryMenu->HintArrowController().ShowAt(Owner(), EArrowDirection::UpLeft, 170);
}

void CUiMenuFactoryBuySlotTicket::SetActive(bool state) {
    Owner().SetActive(state);
}

void CUiMenuFactoryBuySlotTicket::SetAnchoredPosition(Vec2 position) {
    Rect().SetAnchoredPosition(position);
}

RectTransform& CUiMenuFactoryBuySlotTicket::Rect() const {
    return RectTransform::Of(Owner());
}

RectTransform& CUiMenuFactoryBuySlotTicket::BuySlotParticleSource() const {
    return *buySlotParticleSource;
}

// --- the row

void CUiMenuFactoryTicketsQueue::Init(IFactoryMenuHost& menu, CPlayerDataFactoriesManager& factoriesManager,
                                      CPlayerDataCurrencyManager& currencyManager, CMainMenu& hud,
                                      CMenuManagerGlobal& globalMenus) {
    factoryMenu = &menu;
    playerDataFactoriesManager = &factoriesManager;
    playerDataCurrencyManager = &currencyManager;
    mainMenu = &hud;
    menuManagerGlobal = &globalMenus;
    // The slot width is taken from the template's own size, so the row follows the layout of the
    // ticket.
    ticketsCollection = std::make_unique<CTicketsCollection>(ticketTemplate->Rect().SizeDelta().x);
    ticketsPools = std::make_unique<OrvelEngine::CSimplePool<CUiMenuFactoryTicket>>(*ticketTemplate, 1);
    upgradeSlotsTicket->Init(currencyManager, menu);
    upgradeSlotsTicket->Button().Clicked.Add(this, &CUiMenuFactoryTicketsQueue::button_AddSlot);
    // The template serves just as the model for pooled tickets, which Enable switches on one by
    // one.
    ticketTemplate->Owner().SetActive(false);
    raycaster->SetBlocksRaycasts(false);
}

void CUiMenuFactoryTicketsQueue::OnFactoryChanged(CPlayerDataFactoryDecorator& shown,
                                                  const CFactoryDataPrototype& before, bool isInitialSet, bool) {
    factory = &shown;
    if (isInitialSet) {
        // Takes back tickets in flight as well, which ends their flights without a landing. After
        // that no ticket of the old row is left to report to the new one.
        ticketsPools->ReturnAllRunningInstances();
        ticketsCollection->Clear();
        // What waited for the row before belongs to another factory or to an earlier look at this one: it would
        // take the first slot with a ticket that is not next, which would never leave.
        queuedActions.clear();
        UpdateMaxTicketSlots(false);
        const auto& queue = shown.MaterialsInQueue();
        // Starts at 1 because the head of the queue is already in the machine: for a queue of A,
        // B, C the row shows B and C.
        for (size_t index = 1; index < queue.size(); ++index)
            EnqueueMaterial(*queue[index], true);
        return;
    }
    // Compares sizes, so a queue that shrinks or stays equal adds no ticket. A new material passes
    // through the row even when the factory was idle, and leaves for the machine from there.
    if (const auto last = shown.LastMaterialInQueue();
        last && before.MaterialsInQueue.size() < shown.MaterialsInQueue().size())
        EnqueueMaterial(*last, false);
    if (before.QueueSlots != shown.QueueSlots())
        UpdateMaxTicketSlots(true);
}

void CUiMenuFactoryTicketsQueue::UpdateMaxTicketSlots(bool animate) {
    if (!factory)
        return;
    upgradeSlotsTicket->SetActive(factory->QueueSlots() != CConfigStaticFactories::FactoryMaxQueueSlotCount);
    // Only adds slots and never takes one away. If a factory with 3 slots has 2 left in the row,
    // one is appended. New slots appear at full width when the row is not active.
    while (ticketsCollection->Count() < factory->QueueSlots())
        ticketsCollection->Append(ticketsPools->Get().item, animate && Owner().IsActive());
}

void CUiMenuFactoryTicketsQueue::EnqueueMaterial(const CFactoryPlayerMaterial& material, bool isInitialSet) {
    if (!factory)
        return;
    const EMaterialId id = material.Id.LocalValue;
    // The values are copied, as the placement may wait long after the caller's material is gone.
    queuedActions.push_back({.Material = id,
                             .Amount = RecipeAmount(factory->BuildingId(), id),
                             .Guid = material.Guid.LocalValue,
                             .IsInitialSet = isInitialSet});
    TryProcessNext();
}

void CUiMenuFactoryTicketsQueue::TryProcessNext() {
    // Both tests are needed: the row may hold more records than the factory has slots, and a slot
    // whose ticket has left offers no free spot.
    if (queuedActions.empty() || !factory || ticketsCollection->ActiveTicketsCount() >= factory->QueueSlots() ||
        !ticketsCollection->GetNextFreeSpot())
        return;
    // Copied before the pop, which destroys the front entry. A placement that RunPlacement gives
    // up on is therefore dropped and not tried again.
    const SPlacement placement = queuedActions.front();
    queuedActions.pop_front();
    RunPlacement(placement);
}

void CUiMenuFactoryTicketsQueue::RunPlacement(const SPlacement& placement) {
    // The factory was switched meanwhile.
    const ServerData::CConfigStaticFactoryItem* config = CConfigStatic::Factories().GetFactory(factory->BuildingId());
    const ServerData::CConfigStaticFactoryMaterial* recipe =
        config ? config->GetFactoryMaterial(placement.Material) : nullptr;
    if (!recipe)
        return;
    CTicketRecord* slot = ticketsCollection->GetNextFreeSpot();
    if (!slot) {
        Log::Error("The factory menu has no free slot for a ticket of {0}", placement.Material);
        return;
    }
    slot->SetTicket(placement.Material, placement.Amount, placement.Guid, Time::SinceSceneLoad());
    CWarehouseHUD* warehouse = WarehouseHUD();
    // Tickets of an initial set were already waiting, so they appear without materials flying in.
    if (placement.IsInitialSet || !slot->TicketObject || !warehouse)
        return;
    // The materials fly from the warehouse into the ticket, the farther slots the faster.
    const float speed = std::lerp(1.0f, 2.5f, std::clamp(float(slot->Index) / 5.0f, 0.0f, 1.0f));
    // By index the speed is 1.0 for slot 0, 1 + 1.5 * 0.4 = 1.6 for slot 2, and 2.5 from slot 5
    // on. The amount is the same for each material, whatever the recipe asks for.
    for (auto required = recipe->RequiredMaterials.rbegin(); required != recipe->RequiredMaterials.rend(); ++required)
        warehouse->EmitParticlesFromWarehouseToFactory(
            {.Id = required->Id,
             .Amount = 10,
             .ParticleSourceOrTarget = slot->TicketObject->MaterialSheetParticleTargetPoint()},
            0.1f, speed);
}

CWarehouseHUD* CUiMenuFactoryTicketsQueue::WarehouseHUD() const {
    // Searched for on each call and not stored; inactive nodes are included, so a hidden warehouse
    // display is found too.
    return mainMenu ? mainMenu->Owner().GetInChildren<CWarehouseHUD>(Search::IncludeInactive) : nullptr;
}

void CUiMenuFactoryTicketsQueue::RepaintTicketPositions() {
    const auto& records = ticketsCollection->Records();
    if (records.empty())
        return;
    // A slot whose ticket has left is skipped, so the row does not pull back a ticket in flight,
    // while the slot's shrinking width still moves its neighbours.
    for (const auto& record : records)
        if (record->TicketObject)
            record->TicketObject->Repaint(ticketsCollection->XMin(*record));
    const CTicketRecord& last = *records.back();
    // One gap behind the last slot: with XMin 210 and width 100 it stands at 210 + 100 + 5 = 315,
    // and it moves along as that slot grows.
    upgradeSlotsTicket->SetAnchoredPosition(
        Vec2(ticketsCollection->XMin(last) + last.Width + CTicketsCollection::TicketSpacingX, 0));
}

void CUiMenuFactoryTicketsQueue::TryStartProduction() {
    const float now = Time::SinceSceneLoad();
    const std::shared_ptr<CTicketRecord> first = ticketsCollection->GetFirstElement();
    if (!first || !factory || !factory->IsMaterialInProcess())
        return;
    // The first ticket leaves just for its own production. The two time limits keep it in sight
    // for a while after it was set, and keep departures apart when several productions start
    // quickly.
    if (factory->MaterialInProcess()->Guid.LocalValue != first->MaterialMakeGuid ||
        now < first->MaterialSetTime + MinimumSecondsBetweenStarts ||
        now < lastStartProductionTime + MinimumSecondsBetweenStarts)
        return;
    lastStartProductionTime = now;
    // Order matters: guid and ticket are taken out first, then the slot lets go of the ticket, and
    // then SetTicket clears the slot's data. With the ticket still attached, SetTicket would give
    // it the empty look before its flight. The cleared guid keeps the shrinking slot from starting
    // the same production again.
    std::optional<std::string> guid = first->MaterialMakeGuid;
    CUiMenuFactoryTicket* ticket = first->TicketObject;
    first->ClearTicketVisual();
    first->SetTicket(EMaterialId::None, 0, std::nullopt, now);
    // The row can be rebuilt while the slot shrinks. The weak pointer then finds nothing, and no
    // record of the new row is removed by mistake.
    first->Destroy({this, [this, record = std::weak_ptr(first)] {
                        if (const auto gone = record.lock())
                            ticketsCollection->Remove(*gone);
                    }});
    const ServerData::EFactoryBuildingId factoryId = factory->BuildingId();
    if (!ticket)
        return;
    // Without a point at the machine the ticket's own position is the target, so it stays in place
    // for the flight time and then shrinks.
    const RectTransform* machine = factoryMenu->MaterialAnimationStartPoint();
    const Vec3 target = machine ? machine->Owner().Position() : ticket->Owner().Position();
    ticket->AnimateToProductionStartPoint(target, {this, [this, guid, factoryId](CUiMenuFactoryTicket& landed) {
                                                       OnTicketLanded(landed, guid, factoryId);
                                                   }});
}

void CUiMenuFactoryTicketsQueue::OnTicketLanded(CUiMenuFactoryTicket& ticket, std::optional<std::string> guid,
                                                ServerData::EFactoryBuildingId factoryId) {
    // Returned before the factory is checked, so the pool gets the ticket back in either case, and
    // the slot appended below can use it again.
    ticketsPools->Return(ticket);
    // The row shows another factory by now, or was rebuilt.
    if (!factory || factory->BuildingId() != factoryId)
        return;
    // Fills the place of the slot that left, or does nothing if the row is already complete.
    UpdateMaxTicketSlots(true);
    factoryMenu->SetMaterialInProduction(guid.value_or(std::string()));
}

void CUiMenuFactoryTicketsQueue::OnUpdate() {
    if (!ticketsCollection)
        return;
    // Widths change first and positions follow from them, so the tickets are drawn where this
    // frame's widths put them. A slot filled in this frame can be tested for its start right
    // after.
    ticketsCollection->Tick(Time::Delta());
    RepaintTicketPositions();
    TryProcessNext();
    TryStartProduction();
}

void CUiMenuFactoryTicketsQueue::button_AddSlot() {
    // The ticket is hidden at the maximum, but the limit is tested here too: with a maximum of 8,
    // a factory with 7 slots passes and one with 8 does not.
    if (!factory || factory->QueueSlots() + 1 > CConfigStaticFactories::FactoryMaxQueueSlotCount)
        return;
    const int price = NextSlotPrice(*factory);
    if (!playerDataCurrencyManager->HaveCurrency({ECurrency::HardCurrency, price})) {
        menuManagerGlobal->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price, false);
        return;
    }
    // The price of the tap is the one paid, whatever the confirmation shows by then.
    menuManagerGlobal->TryOpenHardCurrencyConfirmMenu(
        {this, [this, price] { OnSlotBought(price); }}, [this] { return factory ? NextSlotPrice(*factory) : 0; },
        [] { return true; }, "ConfirmHardCurrency.Factory.BuySlot");
}

void CUiMenuFactoryTicketsQueue::OnSlotBought(int price) {
    if (!factory)
        return;
    // The balance may have fallen since the tap, so the manager's answer decides. The new slot is
    // not added here; it grows in when OnFactoryChanged sees a different number of slots.
    const EDispatcherErrorState state =
        playerDataFactoriesManager->RequestFactoryUpgrade(*factory, price, upgradeSlotsTicket->BuySlotParticleSource());
    if (state == EDispatcherErrorState::NotEnoughHc)
        menuManagerGlobal->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price, false);
    else
        Play(EAudioSound::FactoryTicket);
}

void CUiMenuFactoryTicketsQueue::PulseBuySlot() {
    upgradeSlotsTicket->Pulse();
}

void CUiMenuFactoryTicketsQueue::SetStaticScaleOfActiveTexts(bool) {
    // The text renderer here lays a text out again only when its text or size changes, never for a scale, so there
    // is no per-frame work to switch off.
}

void CUiMenuFactoryTicketsQueue::OnMenuOpenStart() {
    raycaster->SetBlocksRaycasts(true);
}

void CUiMenuFactoryTicketsQueue::OnMenuCloseEnd() {
    raycaster->SetBlocksRaycasts(false);
    // Particles on their way to a ticket would otherwise fly on after the menu has closed. The row
    // itself is kept until the next initial set rebuilds it.
    if (CWarehouseHUD* warehouse = WarehouseHUD())
        warehouse->BlendOutEmittingParticlesFromWarehouse();
}

}  // namespace Brinmoor
