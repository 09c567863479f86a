/// Small notification cards that slide in at a fixed point of the HUD, stay a few seconds and slide out. At most one
/// is on screen; the others wait in a queue while a camera effect runs, a menu is busy or the mode has no place for
/// them. Each game menu manager registers itself here, which is how menus hold the toasts back.
///
///     toasts.SpawnToast(EToastType::Factory, std::make_shared<CToastDataFactory>()->SetMaterial(material, 4));
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/ui/IMenuScreens.h"
#include "game/ui/widgets/CCopyQueue.h"
#include "platform/base/Enum.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Platform {
class GraphicRaycaster;
}

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

class CCameraEffectController;
class CMenuManagerCity;
class CMenuManagerQuenta;
class CUiToastBase;
class CUiToastSpawner;
class IGameModeState;

ENUM(EToastType, None = 0, Factory = 1);

/// What one toast shows.
class CToastDataBase {
public:
    virtual ~CToastDataBase() = default;
};

class CUiToastManager : public Platform::Component,
                        public Platform::IInitializable,
                        public Platform::IDisposable,
                        public IMenuManagerRegistry {
public:
    static constexpr int MaxActiveToastCount = 1;
    static constexpr int DataSize = 20;

    struct CToastData {
        Platform::Ref<CUiToastBase> Toast;
        int Size = 1;
        FIELDS(Toast, Size)
    };
    struct CSpawnData {
        EGameMode GameMode = EGameMode::None;
        Platform::Ref<Platform::Node> Transform;
        FIELDS(GameMode, Transform)
    };

    /// The container also injects each copy of a template, as the scene's own objects are.
    void Construct(IGameModeState& gameModeManager, CCameraEffectController* cameraEffectController,
                   Platform::Container& container);
    void Initialize() override { Init(); }
    void Dispose() override;

    /// Shows it now, or when the queue lets it through. A type without a pool shows nothing.
    void SpawnToast(EToastType type, std::shared_ptr<CToastDataBase> data);
    /// Takes the oldest toast on screen off.
    void ReleaseToast();

    void RegisterMenuManager(CMenuManagerQuenta& manager) override;
    void UnregisterMenuManager(CMenuManagerQuenta& manager) override;

    bool IsQueueBlocked() const;
    bool IsSpawnEnabled() const { return !IsQueueBlocked(); }

    IGameModeState& GameModeManager() const { return *gameModeManager; }
    CMenuManagerCity* MenuManagerCity() const { return menuManagerCity; }
    size_t ShownCount() const { return activeToasts.size(); }
    size_t WaitingCount() const { return requests.size(); }
    /// Whether touches reach the toasts.
    bool TakesTouches() const;

protected:
    virtual void Init();

    std::vector<CToastData> toastData;
    std::vector<CSpawnData> spawnData;
    COMPONENT(CUiToastManager, Platform::Component, toastData, spawnData)

private:
    void OnUpdate() override;
    void ProcessRequests();
    /// The free toasts of each type.
    class CDataQueue {
    public:
        struct CToastPool : CCopyQueue<CUiToastBase> {
            const CUiToastBase* toastTemplate = nullptr;
        };

        explicit CDataQueue(CUiToastManager& owner) : manager(owner) {}
        /// False, making nothing, when the type has a pool already.
        bool CreatePool(const CUiToastBase& toastTemplate, int size);
        /// Null for a type without a pool.
        CUiToastBase* Dequeue(EToastType type);
        void Enqueue(CUiToastBase& toast);

        std::map<EToastType, CToastPool> pools;
        CUiToastManager& manager;

    private:
        void ResizeQueue(CToastPool& pool, int count);
    };
    const Platform::Node* SpawnPointOfActiveMode() const;
    void SetRaycaster(bool state);

    void OnGameModeChange(EGameMode mode);
    void OnMenuOpenStart(OrvelEngine::CMenuBase& menu);
    void OnLastMenuCloseEnd();
    void OnMenuClosed(OrvelEngine::CMenuBase& menu);
    void ShowAll();
    void HideAll();
    void Listen(CMenuManagerQuenta& manager, bool state);

    std::deque<CUiToastBase*> requests;
    /// The newest at the front.
    std::list<CUiToastBase*> activeToasts;
    std::map<EGameMode, Platform::Ref<Platform::Node>> toastSpawns;
    std::vector<Platform::Ref<CMenuManagerQuenta>> menuManagers;
    CDataQueue toastDataQueue{*this};
    Platform::OptionalRef<CUiToastSpawner> toastSpawner;
    Platform::GraphicRaycaster* graphicRaycaster = nullptr;
    CCameraEffectController* cameraEffectController = nullptr;
    Platform::Container* diContainer = nullptr;
    IGameModeState* gameModeManager = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
};

}  // namespace Brinmoor
