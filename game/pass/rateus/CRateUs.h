/// The prompt to rate the game in the store, after some story contracts. The trigger watches the finished contracts
/// and queues the menu; the menu shows Vuzir beside the title, five pulsing stars and confetti, with a rate button
/// and a later one. Rate opens the game's store page, and a player who then stays away from the game for 5 s or more
/// has seen the prompt for good, as the server keeps.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <vector>

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CAnimaRenderer;
class CGameModeManager;
class CGradualTextEffectQuenta;
class CMenuManagerGlobal;
class CMenuStartupQueue;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;
class CRemoteConfigQuenta;

class CRateUsTrigger final : public Platform::Component,
                             public Platform::IInitializable,
                             public Platform::IDisposable,
                             public IContractFinished {
public:
    static constexpr int64_t MinOutOfAppTime = 5;
    static constexpr float enqueueDelay = 2;

    void Construct(CPlayerDataProgressManager& progress, CPlayerDataContractsManager& contracts,
                   CMenuStartupQueue& queue, CMenuManagerGlobal& menus, const CRemoteConfigQuenta* remoteConfig);
    void Initialize() override;
    void Dispose() override;
    void OnContractFinished(const CContractDecoratorPtr& decorator) override;
    void OnRateUsButtonClicked();
    void TryEnqueue();

    ServerData::EStoryContract StoryContractTrigger() const { return storyContractTrigger; }
    bool HasClicked() const { return hasClicked; }

private:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void CheckReturn();
    Platform::Routine CheckReturnNextFrame();
    void StopWatching();

    COMPONENT(CRateUsTrigger, Component)

    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CMenuStartupQueue* startupQueue = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    const CRemoteConfigQuenta* remote = nullptr;
    bool watching = false;
    bool hasClicked = false;
    int64_t clickTime = 0;
    ServerData::EStoryContract storyContractTrigger = ServerData::EStoryContract::None;
};

class CRateUsMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CGameModeManager& modes, CRateUsTrigger& trigger, CAnimaRenderer* renderer);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::RateUs); }
    void SetStoryContractTriggeringMenu(ServerData::EStoryContract story) { storyContractTrigger = story; }
    void OnRate();

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;

private:
    void OnDestroy() override;
    void StartStars();
    Platform::Routine StopTalkingLater();

    Platform::Ref<Platform::Button> laterButton;
    Platform::Ref<Platform::Button> rateUsButton;
    Platform::OptionalRef<OrvelEngine::CTweener> rateUsButtonTweener;
    Platform::OptionalRef<Platform::Image> vuzirImage;
    Platform::Ref<CGradualTextEffectQuenta> titleText;
    std::vector<Platform::Ref<Platform::RectTransform>> stars;
    Platform::OptionalRef<Platform::ParticleSystem> confetti;
    COMPONENT(CRateUsMenu, CMenuQuentaBase, laterButton, rateUsButton, rateUsButtonTweener, vuzirImage, titleText,
              stars, confetti)

    CGameModeManager* gameModeManager = nullptr;
    CRateUsTrigger* rateUsTrigger = nullptr;
    CAnimaRenderer* animaRenderer = nullptr;
    Platform::Sequence starsSequence;
    Platform::RoutineHandle talking;
    ServerData::EStoryContract storyContractTrigger = ServerData::EStoryContract::None;
};

}  // namespace Brinmoor
