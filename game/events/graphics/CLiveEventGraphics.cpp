/*
 * Applies the active live event to pictures, colours and world objects. The swappers work out what
 * to show on each `Set`, which runs at their start and through `SetLiveEventLooks`, while the
 * world objects listen to the manager's `OnChange` and apply an event through `Check` and
 * `SetEvent`. `EventLink` redirects an asset's link to the event's configured bundle, and both
 * `SLiveEventLooks::Load` and the spawning go ahead only when that bundle is already loaded.
 * `Construct` has to supply the manager first: without it a starting swapper leaves its graphic as
 * it was, and an enabled world object does not listen.
 */
#include "game/events/graphics/CLiveEventGraphics.h"

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/resources/CImageData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::SBundleLink;
using ServerData::ELiveEvent;

DEFINE_COMPONENT(CLiveEventSpriteSwapper)
DEFINE_COMPONENT(CLiveEventColorSwapper)
DEFINE_COMPONENT(CLiveEventBasedGraphicsChangeMaterial)
DEFINE_COMPONENT(CLiveEventBasedGraphicsSetActive)
DEFINE_COMPONENT(CLiveEventBasedGraphicsSpawnObject)

std::optional<SBundleLink> EventLink(ELiveEvent event, SBundleLink link) {
    const auto* const config = ServerData::CConfigStatic::LiveEvents().GetEventConfig(event);
    if (!config)
        return std::nullopt;
    // `link` is a copy, so the entry it came from keeps its own bundle id.
    link.BundleId = int(config->Bundle);
    return link;
}

OrvelEngine::CBundleManagerBase* SLiveEventLooks::Bundles() const {
    return game ? &game->BundleManager() : nullptr;
}

// Without a manager or a clock this is false, so the event counts as unlocked. With an unlock at
// 1000, a clock of 999 gives true and 1000 already gives false.
bool SLiveEventLooks::IsBeforeUnlock() const {
    return liveEvents && clock && clock->GetTime() < liveEvents->EventUnlockTime();
}

// The template's body is in this source file, so a use from another one would not link without an
// explicit instantiation here.
template <class T>
std::shared_ptr<T> SLiveEventLooks::Load(ELiveEvent event, const SBundleLink& link) const {
    const std::optional<SBundleLink> own = EventLink(event, link);
    OrvelEngine::CBundleManagerBase* const bundles = Bundles();
    if (!bundles || !own || !own->Object.IsAssigned() || !bundles->IsBundleLoaded(own->BundleId))
        return nullptr;
    return bundles->LoadItem<T>(*own, OrvelEngine::EBundleCacheType::Persistent);
}

std::shared_ptr<Sprite> CEventGraphics::Find(std::span<const CEventGraphics> graphics, ELiveEvent event) {
    const auto found = std::ranges::find(graphics, event, &CEventGraphics::Event);
    const std::optional<SBundleLink> link = found == graphics.end() ? std::nullopt : EventLink(event, found->Sprite);
    return link ? CResourceLinks::LoadSprite(*link) : nullptr;
}

void SetLiveEventLooks(Node& root) {
    // Inactive nodes are included, so `Set` can reach a swapper before its `OnStart`; that is why
    // both swappers call `Init` on the way.
    for (ILiveEventSwapper* swapper : root.GetAllInChildren<ILiveEventSwapper>(Search::IncludeInactive))
        swapper->Set();
}

// The sprite swapper.

void CLiveEventSpriteSwapper::OnStart() {
    Init();
    if (looks.liveEvents)
        Set();
}

void CLiveEventSpriteSwapper::Init() {
    if (inited)
        return;
    img = &Owner().Require<Image>();
    // Read once, before the first hiding. A second read after `SetAlpha(0)` would keep a clear
    // colour, and later sprites would stay invisible.
    defaultColor = img->GetColor();
    inited = true;
}

void CLiveEventSpriteSwapper::Set() {
    if (!looks.liveEvents)
        return;
    const bool beforeUnlock = obeyUnlockTime && looks.IsBeforeUnlock();
    // Before the unlock the event passed on is `None`, for which a mandatory swapper logs nothing.
    Set(beforeUnlock ? ELiveEvent::None : looks.liveEvents->ActiveLiveEvent());
}

void CLiveEventSpriteSwapper::Set(ELiveEvent eventId) {
    Init();
    for (const CEventGraphics& entry : events) {
        if (entry.Event != eventId)
            continue;
        // A failed load does not end the search: a later entry for the same event gets its turn.
        if (std::shared_ptr<Sprite> sprite = looks.Load<Sprite>(eventId, entry.Sprite)) {
            img->SetSprite(std::move(sprite));
            img->SetColor(defaultColor);
            if (setNativeSize)
                img->SetNativeSize();
            return;
        }
    }
    // Hidden rather than showing another event's picture; the colour it showed in comes back with a sprite.
    if (img->Alpha() > 0)
        defaultColor = img->GetColor();
    // The check above matters when two hidings follow each other. A picture at alpha 0.8 saves
    // that colour on the first; on the second its alpha is 0 and the saved colour stays, so the
    // next sprite shows at 0.8 again.
    img->SetAlpha(0);
    if (eventId != ELiveEvent::None && mandatory)
        OrvelEngine::CDebug::LogError(fmt::format("Sprite not set for event {0}", EnumName(eventId)));
}

std::vector<SBundleLink> CLiveEventSpriteSwapper::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    for (const CEventGraphics& entry : events)
        links.push_back(entry.Event == ELiveEvent::None ? entry.Sprite
                                                        : EventLink(entry.Event, entry.Sprite).value_or(entry.Sprite));
    return links;
}

// The colour swapper.

void CLiveEventColorSwapper::OnStart() {
    Init();
    if (looks.liveEvents)
        Set();
}

void CLiveEventColorSwapper::Init() {
    if (inited)
        return;
    img = &Owner().Require<Graphic>();
    inited = true;
}

void CLiveEventColorSwapper::Set() {
    Init();
    const ELiveEvent active = looks.liveEvents ? looks.liveEvents->ActiveLiveEvent() : ELiveEvent::None;
    const bool unlocked = looks.liveEvents && !(obeyUnlockTime && looks.IsBeforeUnlock());
    const auto entry = std::ranges::find(events, active, &SEventColors::eventId);
    // A missing manager, an event before its unlock and an event without an entry all end in alpha
    // 0. `SetColor` later brings back the entry's whole colour, alpha included, so nothing has to
    // be saved here.
    if (active != ELiveEvent::None && unlocked && entry != events.end())
        img->SetColor(entry->color);
    else
        img->SetAlpha(0);
}

// The world's looks.

void CLiveEventBasedGraphicsBase::Construct(CPlayerDataLiveEventsManager* manager, CBaseGame* game) {
    // Filled before `OnEnable`, which returns at once without a manager. The clock stays null
    // because `Check` asks the manager itself about the unlock.
    looks = {manager, game, nullptr};
    if (Owner().IsActive() && IsEnabled())
        OnEnable();
}

void CLiveEventBasedGraphicsBase::OnEnable() {
    if (!looks.liveEvents || listening)
        return;
    // `Construct` and the enabling of the component can both lead here; the flag keeps it to one
    // subscription.
    listening = true;
    looks.liveEvents->OnChange.AddListener(this, &CLiveEventBasedGraphicsBase::Check);
    // An event that became active before the subscription raises no further change for it, so the
    // state is read at once.
    Check();
}

void CLiveEventBasedGraphicsBase::OnDisable() {
    if (looks.liveEvents && listening)
        looks.liveEvents->OnChange.RemoveListener(this, &CLiveEventBasedGraphicsBase::Check);
    // `currentLiveEvent` is kept, so enabling the object again during the same event does not
    // apply the look twice, which for the spawner would mean a second prop.
    listening = false;
}

void CLiveEventBasedGraphicsBase::Check() {
    const ELiveEvent active = looks.liveEvents->ActiveLiveEvent();
    // An event that is active but not yet unlocked is not recorded, so a later `OnChange` can
    // still apply it.
    if (active == currentLiveEvent || !looks.liveEvents->EventStartedAndIsUnlocked())
        return;
    // Recorded first: an event whose assets are missing is not tried again while the object lives.
    currentLiveEvent = active;
    SetEvent(active);
}

void CLiveEventBasedGraphicsChangeMaterial::SetEvent(ELiveEvent liveEvent) {
    // Only the first entry for the event is used, so one component changes one renderer per event.
    const auto entry = std::ranges::find(liveEventMaterial, liveEvent, &CLiveEventMaterial::eventId);
    if (entry == liveEventMaterial.end() || !entry->materialLink.Object.IsAssigned() || !entry->targetRenderer)
        return;
    if (std::shared_ptr<Material> material = looks.Load<Material>(liveEvent, entry->materialLink))
        entry->targetRenderer->material = std::move(material);
}

std::vector<SBundleLink> CLiveEventBasedGraphicsChangeMaterial::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    for (const CLiveEventMaterial& entry : liveEventMaterial)
        if (entry.materialLink.Object.IsAssigned())
            if (const std::optional<SBundleLink> link = EventLink(entry.eventId, entry.materialLink))
                links.push_back(*link);
    return links;
}

void CLiveEventBasedGraphicsSetActive::SetEvent(ELiveEvent liveEvent) {
    // With `activityState` true, the object's own event gives true == true and shows it, another
    // gives false == true and hides it. With it false, the own event hides it and another gives
    // false == false and shows it. Until `SetEvent` runs, the object stays as the scene has it.
    if (liveEventObject.sceneObject)
        liveEventObject.sceneObject->SetActive((liveEvent == liveEventObject.eventId) == liveEventObject.activityState);
}

void CLiveEventBasedGraphicsSpawnObject::SetEvent(ELiveEvent liveEvent) {
    const auto entry = std::ranges::find(liveEventObjects, liveEvent, &CLiveEventObject::eventId);
    if (entry == liveEventObjects.end() || !entry->objectLink.Object.IsAssigned())
        return;
    const std::optional<SBundleLink> link = EventLink(liveEvent, entry->objectLink);
    OrvelEngine::CBundleManagerBase* const bundles = looks.Bundles();
    // `Instantiate` does not go through `Load`, so the same conditions are checked here, the link
    // before its bundle id is read.
    if (!link || !bundles || !bundles->IsBundleLoaded(link->BundleId))
        return;
    if (Node* const prop = bundles->Instantiate<Node>(*link, &Owner(), OrvelEngine::EBundleCacheType::Persistent)) {
        prop->SetLocalPosition({0, 0, 0});
        // Set only once the prop exists, so `BundleLink` stays empty after a failed attempt.
        spawned = *link;
    }
}

std::vector<SBundleLink> CLiveEventBasedGraphicsSpawnObject::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    for (const CLiveEventObject& entry : liveEventObjects)
        if (entry.objectLink.Object.IsAssigned())
            if (const std::optional<SBundleLink> link = EventLink(entry.eventId, entry.objectLink))
                links.push_back(*link);
    return links;
}

}  // namespace Brinmoor
