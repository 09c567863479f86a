/// The HUD's pop-up icons: an icon (the stash of buildings, the screws, the dispatchers) lifts out of its place when
/// something is added to it, takes in the pictures that fly from where the thing came from, counts its value up as
/// they arrive, pulses at each, stays a moment and drops back into its place. A building put into the stash is the one
/// that flies today.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "game/ui/effects/IHudParticles.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Dispatchers.h"

#include <map>
#include <memory>
#include <vector>

namespace OrvelEngine {
class CUiSheetParticleModule;
struct SParticleModuleData;
}  // namespace OrvelEngine

namespace Platform {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAudioController;
class CMultiImage;
class CPlayerDataCityManager;

ENUM(EPopUpIconType, None = 0, Screws = 1, Dispatchers = 2, Buildings = 3);

/// What a run adds to an icon, and from where its pictures start.
struct CPopUpIconData {
    CPopUpIconData(Platform::Ref<Platform::RectTransform> source, int initialAmount, int amount)
        : Source(std::move(source)), Amount(amount), InitialAmount(initialAmount) {}
    virtual ~CPopUpIconData() = default;

    Platform::Ref<Platform::RectTransform> Source;
    int Amount = 0;
    /// What the icon shows before the addition.
    int InitialAmount = 0;
    /// Filled by the manager.
    EParticleModule ParticleModule = EParticleModule::None;
};

struct CPopUpScrewsData final : CPopUpIconData {
    CPopUpScrewsData(ServerData::ECurrency type, int initialAmount, int amount,
                     Platform::Ref<Platform::RectTransform> source)
        : CPopUpIconData(std::move(source), initialAmount, amount), Type(type) {}
    ServerData::ECurrency Type;
};

struct CPopUpDispatcherData final : CPopUpIconData {
    CPopUpDispatcherData(ServerData::EDispatcher id, Platform::Ref<Platform::RectTransform> source, int initialAmount,
                         int amount)
        : CPopUpIconData(std::move(source), initialAmount, amount), Id(id) {}
    ServerData::EDispatcher Id;
};

struct CPopUpBuildingData final : CPopUpIconData {
    CPopUpBuildingData(ServerData::ECityBuildingId id, Platform::Ref<Platform::RectTransform> source, int initialAmount,
                       int amount)
        : CPopUpIconData(std::move(source), initialAmount, amount), Id(id) {}
    ServerData::ECityBuildingId Id;
};

/// How an icon shows its value while it is lifted; the base shows nothing and flies the pictures.
class CPopUpIconValueVisualBase : public Platform::Component {
public:
    void Construct(IHudParticles& hud) { mainMenu = &hud; }
    virtual void Init() {}
    virtual void SetVisible([[maybe_unused]] bool state) {}
    virtual void UpdateVisual([[maybe_unused]] int particlesSoFar, [[maybe_unused]] int totalParticles,
                              [[maybe_unused]] int startValue, [[maybe_unused]] int endValue,
                              [[maybe_unused]] EParticleModule module) {}
    virtual void SetInitial([[maybe_unused]] EParticleModule module, [[maybe_unused]] int initialValue) {}
    virtual void EmitParticles(const CPopUpIconData& data);

protected:
    IHudParticles& MainMenu() const { return *mainMenu; }

private:
    COMPONENT(CPopUpIconValueVisualBase, Component)

    /// The HUD, whose particles fly the pictures.
    IHudParticles* mainMenu = nullptr;
};

/// The screws' count while their icon is lifted, with the picture of the rarity that flies in.
class CPopUpIconValueVisualScrew final : public CPopUpIconValueVisualBase {
public:
    void Init() override;
    /// At once, without a fade.
    void SetVisible(bool state) override;
    void UpdateVisual(int particlesSoFar, int totalParticles, int startValue, int endValue,
                      EParticleModule module) override;
    void SetInitial(EParticleModule module, int initialValue) override;
    bool IsVisible() const { return isVisible; }

    OrvelEngine::CEvent<bool> OnVisibilityChanged;

private:
    void OnDestroy() override { OnVisibilityChanged.RemoveAllListeners(); }
    /// Throws for a module that flies no screws.
    void ShowRarity(EParticleModule module);

    Platform::Ref<Platform::Text> text;
    Platform::Ref<CMultiImage> icon;
    COMPONENT(CPopUpIconValueVisualScrew, CPopUpIconValueVisualBase, text, icon)

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    bool isVisible = false;
};

/// The building's picture flies alone, and the stash's sound plays when it lands.
class CPopUpIconValueVisualBuilding final : public CPopUpIconValueVisualBase {
public:
    /// Without the audio controller the landing is silent.
    void Construct(CAudioController* audioController) { audio = audioController; }
    void EmitParticles(const CPopUpIconData& data) override;

private:
    COMPONENT(CPopUpIconValueVisualBuilding, CPopUpIconValueVisualBase)

    CAudioController* audio = nullptr;
};

/// The dispatchers' count on their HUD button: busy of all, the total in its own colour while a temporary dispatcher
/// is hired.
class CPopUpIconValueVisualDispatcher final : public Platform::Component {
public:
    void Init();
    void Set(int busyDispatchers, int totalDispatchers, bool hasTemporary);

private:
    Platform::Ref<Platform::Text> text;
    COMPONENT(CPopUpIconValueVisualDispatcher, Component, text)

    std::string temporaryColor;
};

/// One flight of pictures of one module into one icon; later runs of the module join it.
struct CParticleContext {
    /// Counts `current` arrivals, `total` more pictures and `end` more value, then repaints.
    void UpdateValues(int current, int total, int end);
    int TotalParticles() const { return totalParticles; }

    OrvelEngine::CUiSheetParticleModule* particleModule = nullptr;
    bool IsAbsorbingParticles = false;
    bool Started = false;
    CPopUpIconValueVisualBase* valueVisual = nullptr;
    int totalParticles = 0;
    int particlesSoFar = 0;
    int startValue = 0;
    int endValue = 0;
    EParticleModule module = EParticleModule::None;
};

/// One icon of the HUD that can pop up.
struct CPopUpIcon {
    EPopUpIconType type = EPopUpIconType::None;
    Platform::Ref<Platform::Node> icon;
    /// How long it stays out after the last picture.
    float stayTime = 1;
    Platform::Ref<CPopUpIconValueVisualBase> valueVisual;
    FIELDS(type, icon, stayTime, valueVisual)

    /// Takes where the icon stands now as the place it lifts to: once the HUD's layout has settled.
    void SaveDefaultPosition();

    int lockers = 0;
    Platform::Ref<Platform::Node> originalParent;
    int originalSiblingIndex = 0;
    std::map<EParticleModule, std::shared_ptr<CParticleContext>> contexts;
    Platform::Tween pulseTween;
    int waitForNextFrame = 0;
    Platform::Vec3 defaultWorldPosition{};
    Platform::Vec3 originalLocalPosition{};
};

class CPopUpIconsManager final : public Platform::Component, public Platform::IDisposable, public IPopUpIconsManager {
public:
    void Construct(CPlayerDataCurrencyManager& currencyManager, IHudParticles& hud, CPlayerDataCityManager& city);
    /// The main menu calls it.
    void Init() override;
    void Dispose() override;
    void Run(EPopUpIconType type, std::shared_ptr<CPopUpIconData> data);

    IHudParticles& MainMenu() const { return *mainMenu; }
    /// Whether the icon of that type is out of its place now.
    bool IsLifted(EPopUpIconType type) const;

private:
    void OnDestroy() override { Dispose(); }
    Platform::Routine SaveDefaultPositions();
    Platform::Routine DOParticles(size_t iconIndex, std::shared_ptr<CPopUpIconData> data);
    Platform::Routine DOEmitParticles(size_t iconIndex, std::shared_ptr<CPopUpIconData> data);
    void OnParticleArrived(size_t iconIndex, EParticleModule module);
    void CaptureIcon(CPopUpIcon& icon, EParticleModule module, int initialValue);
    void TryReturnIcon(CPopUpIcon& icon);
    void OnScrewsUpdate() {}
    void OnBuildingAddedToStash(ServerData::ECityBuildingId building, CParticleSource source);

    std::vector<CPopUpIcon> icons;
    COMPONENT(CPopUpIconsManager, Component, icons)

    CPlayerDataCurrencyManager* currencyManager = nullptr;
    IHudParticles* mainMenu = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    std::map<ServerData::ECurrency, bool> registeredScrewActions;
    bool disposed = false;
};

}  // namespace Brinmoor
