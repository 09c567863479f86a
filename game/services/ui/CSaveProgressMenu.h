/// The prompt to save the progress: the trigger that queues it after the story contracts the menu triggers name, for
/// as long as the player has linked no sign-in service, and the menu with its reward and its sign-in button.
#pragma once

#include "engine/base/CListening.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/Currencies.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAccountMigration;
class CMenuManagerGlobal;
class CMenuStartupQueue;
class CPlayerDataContractsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;

/// The prompt to save the progress, over what is open; it opens only while the progress is not saved.
struct SOpenSaveProgressMenu : SMenuOperation<CMenuManagerGlobal, void()> {};

class CSaveProgressTrigger final : public Platform::Component,
                                   public Platform::IInitializable,
                                   public Platform::IDisposable,
                                   public IContractFinished {
public:
    static constexpr float delaySeconds = 2;

    void Construct(CPlayerDataContractsManager& contracts, CMenuManagerGlobal& menus, CMenuStartupQueue& queue,
                   CPlayerDataProfileManager& profile);
    void Initialize() override;
    void Dispose() override;
    void OnContractFinished(const CContractDecoratorPtr& decorator) override;
    /// Queues the prompt, unless pop-ups are suppressed or it is open or queued already.
    void TryEnqueueMenu();
    /// Remembers that the player has seen the prompt.
    void OnMenuOpened();

private:
    void Unsubscribe();

    COMPONENT(CSaveProgressTrigger, Component)

    CPlayerDataContractsManager* contractsManager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CMenuStartupQueue* startupQueue = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    bool subscribed = false;
};

/// The reward that the first link pays.
class CSaveProgressMenuReward final : public Platform::Component {
public:
    void Init();
    ServerData::ECurrency RewardId() const { return rewardId; }
    int RewardValue() const { return rewardValue; }

private:
    Platform::Ref<Platform::Image> image;
    Platform::Ref<Platform::Text> value;
    COMPONENT(CSaveProgressMenuReward, Component, image, value)

    ServerData::ECurrency rewardId{};
    int rewardValue = 0;
};

class CSaveProgressMenuLoginButton final : public Platform::Component {
public:
    void Init(CAccountMigration& migration);
    void DoLogin();

private:
    void OnDestroy() override;
    void SetText();

    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::Button> button;
    COMPONENT(CSaveProgressMenuLoginButton, Component, text, button)

    CAccountMigration* accountMigration = nullptr;
    OrvelEngine::CListening language;
};

class CSaveProgressMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataProfileManager& profile, CPlayerDataProgressManager& progress, CMenuManagerGlobal& menus,
                   CPlayerDataCurrencyManager& currencies, CSaveProgressTrigger& trigger, CAccountMigration& migration);
    /// Sets nothing up once the progress is saved: the menu then never opens.
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::SaveProgress); }
    bool CanBeOpened() const override;

    CPlayerDataProfileManager* ProfileManager = nullptr;
    CPlayerDataProgressManager* ProgressManager = nullptr;
    CMenuManagerGlobal* MenuManagerGlobal = nullptr;
    CPlayerDataCurrencyManager* CurrencyManager = nullptr;
    CSaveProgressTrigger* SaveProgressTrigger = nullptr;

protected:
    void MenuOpenEnd() override;

private:
    Platform::Ref<CSaveProgressMenuReward> menuReward;
    Platform::Ref<CSaveProgressMenuLoginButton> loginButton;
    Platform::Ref<Platform::Button> closeButton;
    COMPONENT(CSaveProgressMenu, CMenuQuentaBase, menuReward, loginButton, closeButton)

    CAccountMigration* accountMigration = nullptr;
    bool initialised = false;
};

}  // namespace Brinmoor
