/// Opens a pop-up offer by itself: once the game has loaded, and whenever new offers arrive, the first offer that is
/// due waits in the start-up queue until the screen is free. The offer's tray icon times the later pop-ups.
#pragma once

#include "game/core/base/EGameMode.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"

#include <optional>
#include <string>

namespace ServerData {
class CInAppPricer;
}

namespace Brinmoor {

class CMenuManagerGlobal;
class CMenuStartupQueue;
class CPlayerDataProgressManager;
class CPlayerDataStoreManager;
class ISceneLoader;

class CSpecialPacksTrigger final : public Platform::Component,
                                   public Platform::IInitializable,
                                   public Platform::IDisposable {
public:
    static constexpr float delaySeconds = 2;

    /// The pack menu that sells `product`, or 0 for none.
    static int ProductToMenu(ServerData::EProductId product);

    void Construct(CMenuManagerGlobal& menus, CMenuStartupQueue& queue, CPlayerDataStoreManager& storeManager,
                   CPlayerDataProgressManager& progressManager, const ServerData::CInAppPricer& pricer,
                   ISceneLoader& scenes);
    void Initialize() override;
    void Dispose() override;

    /// The first offer, in the store's order, that may pop up now; none while the store is not ready.
    std::optional<std::string> GetDynamicPackToShow() const;
    /// Queues the pop-up of the offer due; false when none is due, the tutorial runs, or a pop-up of offers (the
    /// offers' own menu or a pack's) is already open or queued.
    bool TryEnqueueDynamicPack();

private:
    void OnLoadingDone(EGameMode mode, ServerData::EContinent continent);
    void OnPopUpOffersChanged(int added);
    /// Unless the developers' settings keep pop-ups away.
    void TryEnqueuePack();
    bool IsDynamicAvailable(const std::string& guid) const;

    COMPONENT(CSpecialPacksTrigger, Component)

    CMenuManagerGlobal* menuManager = nullptr;
    CMenuStartupQueue* startupQueue = nullptr;
    CPlayerDataStoreManager* store = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    ISceneLoader* sceneLoader = nullptr;
};

}  // namespace Brinmoor
