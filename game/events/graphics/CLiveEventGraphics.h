/// How the running live event dresses the game: a picture that shows the event's own sprite, a graphic that takes the
/// event's colour, and world objects that take a holiday material, show or hide a decoration, or set up a holiday
/// prop. All of it comes from the event's bundle, which its configuration names, and nothing changes while that bundle
/// is not loaded; the scenes load with the bundle of the event that runs, so their looks are there from the start.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/LiveEvents.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Platform {
class Graphic;
class Image;
class MeshRenderer;
class Sprite;
}  // namespace Platform

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CBaseGame;
class CPlayerDataLiveEventsManager;

/// What every event-themed graphic reads: the event, the game whose bundles its assets come from, and the server's
/// clock.
struct SLiveEventLooks {
    CPlayerDataLiveEventsManager* liveEvents = nullptr;
    CBaseGame* game = nullptr;
    const ServerData::ITimeProvider* clock = nullptr;

    /// Null without the game, as in a scene shown alone.
    OrvelEngine::CBundleManagerBase* Bundles() const;
    /// The server's clock has not reached the unlock second yet.
    bool IsBeforeUnlock() const;
    /// The event's asset when its bundle is open; null, asking nothing of the bundles, when it is not.
    template <class T>
    std::shared_ptr<T> Load(ServerData::ELiveEvent event, const OrvelEngine::SBundleLink& link) const;
};

/// The link of an event's asset, pointed at the event's own bundle whatever the link says; none without a
/// configuration of the event.
std::optional<OrvelEngine::SBundleLink> EventLink(ServerData::ELiveEvent event, OrvelEngine::SBundleLink link);

/// A picture of one live event.
struct CEventGraphics {
    ServerData::ELiveEvent Event = ServerData::ELiveEvent::None;
    OrvelEngine::SBundleLink Sprite;
    FIELDS(Event, Sprite)

    /// The picture of the entry of that event, loaded from the event's bundle; null without an entry, a
    /// configuration of the event, or its bundle.
    static std::shared_ptr<Platform::Sprite> Find(std::span<const CEventGraphics> graphics,
                                                  ServerData::ELiveEvent event);
};

/// What the HUD and the menus ask of every swapper below them as they open: to show the event that runs now.
class ILiveEventSwapper {
public:
    virtual ~ILiveEventSwapper() = default;
    virtual void Set() = 0;
};

/// Asks every swapper at and below `root`, shown or not, to show the event that runs now: what a menu or a button
/// does as it opens or as its event changes.
void SetLiveEventLooks(Platform::Node& root);

/// A picture that shows the running event's sprite, and is clear while there is none for it.
class CLiveEventSpriteSwapper : public Platform::Component, public ILiveEventSwapper {
public:
    void Construct(CPlayerDataLiveEventsManager* manager, CBaseGame* game, const ServerData::ITimeProvider* clock) {
        looks = {manager, game, clock};
    }

    /// The running event, or none before its unlock when the swapper keeps to it.
    void Set() override;
    /// The first entry of that event whose sprite loads shows, in the colour that the picture had while it showed;
    /// without one the picture is clear, and a mandatory swapper logs it.
    virtual void Set(ServerData::ELiveEvent eventId);
    /// Every entry's link, in its event's bundle: what the swapper may ask of the bundles.
    virtual std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;

    std::vector<CEventGraphics> events;
    bool setNativeSize = false;
    bool obeyUnlockTime = true;
    bool mandatory = false;

private:
    void OnStart() override;
    void Init();

    COMPONENT(CLiveEventSpriteSwapper, Platform::Component, events, setNativeSize, obeyUnlockTime, mandatory)

    SLiveEventLooks looks;
    Platform::Image* img = nullptr;
    Platform::Color defaultColor;
    bool inited = false;
};

struct SEventColors {
    ServerData::ELiveEvent eventId = ServerData::ELiveEvent::None;
    Platform::Color color;
    FIELDS(eventId, color)
};

/// A graphic in the running event's colour, clear for an event that has none.
class CLiveEventColorSwapper : public Platform::Component, public ILiveEventSwapper {
public:
    void Construct(CPlayerDataLiveEventsManager* manager, const ServerData::ITimeProvider* clock) {
        looks = {manager, nullptr, clock};
    }
    void Set() override;

    std::vector<SEventColors> events;
    bool obeyUnlockTime = true;

private:
    void OnStart() override;
    void Init();

    COMPONENT(CLiveEventColorSwapper, Platform::Component, events, obeyUnlockTime)

    SLiveEventLooks looks;
    Platform::Graphic* img = nullptr;
    bool inited = false;
};

/// A world object's look for a live event, applied once the event has unlocked, once per event, and never undone: a
/// holiday's decorations stay until the scene goes.
class CLiveEventBasedGraphicsBase : public Platform::Component {
public:
    /// Also for a copy that its maker hands the event after it was enabled: it listens from then on.
    void Construct(CPlayerDataLiveEventsManager* manager, CBaseGame* game);

    virtual void SetEvent(ServerData::ELiveEvent liveEvent) = 0;
    /// A preview of the event's look, whatever runs.
    virtual void SimulateEvent(ServerData::ELiveEvent) {}
    ServerData::ELiveEvent CurrentLiveEvent() const { return currentLiveEvent; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    SLiveEventLooks looks;

private:
    void Check();

    COMPONENT(CLiveEventBasedGraphicsBase, Platform::Component)

    bool listening = false;
    ServerData::ELiveEvent currentLiveEvent = ServerData::ELiveEvent::None;
};

struct CLiveEventMaterial {
    ServerData::ELiveEvent eventId = ServerData::ELiveEvent::None;
    Platform::OptionalRef<Platform::MeshRenderer> targetRenderer;
    OrvelEngine::SBundleLink materialLink;
    FIELDS(eventId, targetRenderer, materialLink)
};

/// A renderer that takes the event's material.
class CLiveEventBasedGraphicsChangeMaterial final : public CLiveEventBasedGraphicsBase {
public:
    void SetEvent(ServerData::ELiveEvent liveEvent) override;
    std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;

    std::vector<CLiveEventMaterial> liveEventMaterial;

private:
    COMPONENT(CLiveEventBasedGraphicsChangeMaterial, CLiveEventBasedGraphicsBase, liveEventMaterial)
};

/// A scene object that shows or hides for an event; the template that an event spawns.
struct CLiveEventObject {
    ServerData::ELiveEvent eventId = ServerData::ELiveEvent::None;
    Platform::OptionalRef<Platform::Node> sceneObject;
    bool activityState = true;
    OrvelEngine::SBundleLink objectLink;
    FIELDS(eventId, sceneObject, activityState, objectLink)
};

/// With `activityState` the object shows only during its event; without, it hides only then.
class CLiveEventBasedGraphicsSetActive final : public CLiveEventBasedGraphicsBase {
public:
    void SetEvent(ServerData::ELiveEvent liveEvent) override;
    void SimulateEvent(ServerData::ELiveEvent liveEvent) override { SetEvent(liveEvent); }

    CLiveEventObject liveEventObject;

private:
    COMPONENT(CLiveEventBasedGraphicsSetActive, CLiveEventBasedGraphicsBase, liveEventObject)
};

/// A holiday prop from the event's bundle, set up below this object.
class CLiveEventBasedGraphicsSpawnObject final : public CLiveEventBasedGraphicsBase {
public:
    void SetEvent(ServerData::ELiveEvent liveEvent) override;
    std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;
    /// The link of the prop that was set up, in its event's bundle; empty before.
    const OrvelEngine::SBundleLink& BundleLink() const { return spawned; }

    std::vector<CLiveEventObject> liveEventObjects;

private:
    COMPONENT(CLiveEventBasedGraphicsSpawnObject, CLiveEventBasedGraphicsBase, liveEventObjects)

    OrvelEngine::SBundleLink spawned;
};

}  // namespace Brinmoor
