/// The side bar of the HUD for gains that have no counter on screen: an item slides in from the edge, the pictures fly
/// into it from where the gain came from, its number counts up, and after a pause it slides out again. Items are
/// pooled; one serves all gains of one kind while it is in. A currency whose counter is on screen, or whose menu shows
/// its own, is switched off here, so that its pictures fly to that counter instead.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Dispatchers.h"

#include <deque>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace OrvelEngine {
class CUiSheetParticleModule;
}  // namespace OrvelEngine

namespace Platform {
class CanvasGroup;
class Container;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAudioController;
class CParticlesManager;
class CPlayerDataDispatchersManager;
class CPlayerDataLeagueManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataProfileManager;

ENUM(ESidebarCurrencyType, None = 0, SoftCurrency = 1, HardCurrency = 2, SoftKey = 3, HardKey = 4, Screw1 = 5,
     Screw2 = 6, Screw3 = 7, Screw4 = 8, Screw5 = 9, Dispatcher = 10, TransportToken = 11, LeagueCoins = 12,
     LeaguePoints = 13, EventToken = 14, Frame = 15, Materials = 16);

/// What the items count, and where their number comes from.
struct SSidebarPeers {
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataLeagueManager* league = nullptr;
    CPlayerDataProfileManager* profile = nullptr;
    CPlayerDataLiveEventsManager* liveEvents = nullptr;
    CParticlesManager* particles = nullptr;
    /// Without it the pictures land silently.
    CAudioController* audio = nullptr;
};

class CCurrenciesSidebarItem final : public Platform::Component {
public:
    void Init(float stay, const SSidebarPeers& collaborators);
    void Run(ESidebarCurrencyType type, int amount, Platform::RectTransform& source);
    void RunMaterial(ServerData::EMaterialId materialId, int amount, Platform::RectTransform& source);
    void RunDispatcher(ServerData::EDispatcher dispatcherId, Platform::RectTransform& source);
    void RunFrame(ServerData::ECompanyIconFrame frameId, Platform::RectTransform& source);

    ESidebarCurrencyType CurrentType = ESidebarCurrencyType::None;
    ServerData::EMaterialId Material = ServerData::EMaterialId::None;
    int RunningAmount() const { return runningAmount; }
    int RunningParticles() const { return runningParticles; }

private:
    void Begin(int amount, Platform::RectTransform& source);
    void SetInitialValue(int amount, Platform::RectTransform& source);
    /// The running live event's token on the flights and on the icon, and its button picture.
    void SetEventGraphics();
    void SetValue();
    int CountedValue();
    EParticleModule Module() const;
    /// Gives the module the picture of what flies now: the next queued dispatcher's, the frame's or the material's.
    void DressModule(OrvelEngine::CUiSheetParticleModule& module);
    void OnParticleFinished();
    void CleanUp();
    Platform::Routine DORun();
    Platform::Routine DOEmitParticles(int amount, Platform::Ref<Platform::RectTransform> source);

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Image> iconImage;
    /// The picture behind the icon, which a live event may dress in its own; the item's own for every other kind.
    Platform::OptionalRef<Platform::Image> buttonImage;
    /// The pictures of the kinds, from `SoftCurrency` on.
    std::vector<std::shared_ptr<Platform::Sprite>> kindSprites;
    Platform::Ref<Platform::Text> amountText;
    Platform::OptionalRef<Platform::CanvasGroup> frameBg;
    /// The event tokens of each live event, for the flights and for the icon.
    std::vector<CEventGraphics> eventParticles;
    std::vector<CEventGraphics> eventIcons;
    std::vector<CEventGraphics> eventButtons;
    COMPONENT(CCurrenciesSidebarItem, Component, canvasGroup, iconImage, buttonImage, kindSprites, amountText, frameBg,
              eventParticles, eventIcons, eventButtons)

    SSidebarPeers peers;
    Platform::RoutineHandle showing;
    float stayDuration = 2;
    int runningParticles = 0;
    int runningAmount = 0;
    int waitForNextFrame = 0;
    float hiddenPosition = 0;
    float shownPosition = 0;
    bool firstRun = true;
    double finishTime = 0;
    Platform::Tween hideTween;
    Platform::Tween punchTween;
    std::deque<ServerData::EDispatcher> dispatchersQueue;
    ServerData::ECompanyIconFrame frame{};
    int framesInitialValue = -1;
    std::shared_ptr<Platform::Sprite> ownButtonSprite;
};

class CCurrenciesSidebar final : public Platform::Component, public Platform::IDisposable {
public:
    void Construct(CPlayerDataCurrencyManager& currencyManager, Platform::Container& container,
                   CPlayerDataMaterialsManager& materialsManager, CPlayerDataLeagueManager* leagueManager,
                   CPlayerDataDispatchersManager* dispatchersManager, CPlayerDataProfileManager* profileManager,
                   CPlayerDataLiveEventsManager* liveEventsManager, CAudioController* audioController);
    /// The main menu calls it with the HUD's flights.
    void Init(CParticlesManager& particles);
    void Dispose() override;

    void Run(ESidebarCurrencyType type, int amount, CParticleSource source);
    void RunMaterial(const CPlayerDataMaterialsManager::CMaterialChangeData& changeData);
    void RunDispatcher(ServerData::EDispatcher dispatcherId, Platform::RectTransform& source);
    void RunFrame(ServerData::ECompanyIconFrame frameId, Platform::RectTransform& source);

    void EnableCurrency(ESidebarCurrencyType type) { disabled.erase(type); }
    void DisableCurrency(ESidebarCurrencyType type) { disabled.insert(type); }
    /// `None` and the ids above the twelve currencies of the wallet change nothing.
    void EnableCurrency(ServerData::ECurrency currency);
    void DisableCurrency(ServerData::ECurrency currency);
    static ESidebarCurrencyType CurrencyToSidebarCurrency(ServerData::ECurrency currency);
    bool HasActiveItem() const;
    const std::vector<Platform::Ref<CCurrenciesSidebarItem>>& Pool() const { return pool; }

private:
    CCurrenciesSidebarItem& GetItemFromPool(ESidebarCurrencyType type, ServerData::EMaterialId material);

    Platform::Ref<CCurrenciesSidebarItem> itemTemplate;
    float spacing = 120;
    float stayDuration = 2;
    COMPONENT(CCurrenciesSidebar, Component, itemTemplate, spacing, stayDuration)

    SSidebarPeers peers;
    Platform::Container* diContainer = nullptr;
    std::vector<Platform::Ref<CCurrenciesSidebarItem>> pool;
    std::set<ESidebarCurrencyType> disabled;
    bool disposed = false;
};

}  // namespace Brinmoor
