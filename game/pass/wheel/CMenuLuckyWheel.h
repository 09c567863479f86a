/// The lucky wheel: today's eight slots idling under a pointer, and the spin button. A spin is free once a day, then
/// each costs an advert; the wheel speeds up, makes a full extra turn and stops on the slot that the day's wheel
/// prescribes, the win is claimed through the wheel's manager, a boost spreads over the currency slots, and the won
/// slot gives way to the next reward. The outcome is fixed by the day's wheel: the animation only travels to it.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/ports/CDayRefreshScreens.h"
#include "game/pass/wheel/CLuckyWheelDial.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "platform/base/Curve.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/rewards/CConfigLuckyWheelPreset.h"

#include <array>
#include <deque>
#include <map>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Node;
class ParticleSystem;
}  // namespace Platform

namespace Brinmoor {

class CAdsManagerFacade;
class CHintArrowController;
class CMainMenu;
class CMenuLuckyWheel;
class CMenuLuckyWheelRewardBase;
class CMenuLuckyWheelSpinButton;
class CPlayerDataLuckyWheelManager;
class CPlayerDataProgressManager;
class CUiInputBlocker;

ENUM(ELuckyWheelState, None = 0, Waiting = 1, Starting = 2, Spinning = 3, Claiming = 4);

/// A piece of the menu that follows its states: the spin button and the row of the day's spins.
class ILuckyWheelComponent {
public:
    virtual ~ILuckyWheelComponent() = default;
    virtual void Init(CMenuLuckyWheel& menu) = 0;
    virtual void Release() = 0;
    virtual void ChangeState(ELuckyWheelState state) = 0;
};

class CMenuLuckyWheel final : public CMenuQuentaBase, public IDayRefreshHold, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr int WheelSize = CLuckyWheelDial::WheelSize;
    static constexpr float SegmentAngle = CLuckyWheelDial::SegmentAngle;
    static constexpr EMainMenuButtons HideButtons = EMainMenuButtons::All;
    static constexpr float RayRotationSpeed = 10;
    static constexpr float DurationBetweenBoosts = 0.4f;

    void Construct(CPlayerDataLuckyWheelManager& wheelManager, CMainMenu& hud, CAdsManagerFacade& adsFacade,
                   CPlayerDataProgressManager& progressManager, CHintArrowController* hintArrows,
                   CDayRefreshScreens* dayRefresh);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::LuckyWheel); }
    bool CanBeClosedByEscape() const override { return !IsProcessing && CMenuQuentaBase::CanBeClosedByEscape(); }
    /// The day's data waits while the wheel shows: a new wheel under a spin would pay what it does not show.
    bool HoldsDayRefresh() const override { return state != ELuckyWheelState::None; }

    void OnSpinButtonClick();
    void OnCancelButtonClick();
    /// The hint arrow over the spin button, now or once the menu has opened.
    void PointAtSpinButton();

    int ExecutedSpins() const;
    int MaxDailySpins() const;
    ServerData::ERegion HighestUnlockedRegion() const;
    CPlayerDataLuckyWheelManager& Manager() const { return *manager; }
    CPlayerDataProgressManager& ProgressManager() const { return *progress; }

    ELuckyWheelState State() const { return state; }
    int RewardIndex() const { return dial.RewardIndex(); }
    /// The item in a slot; null while the slot is empty.
    CMenuLuckyWheelRewardBase* ItemAt(int slot) const;
    const Platform::Curve& StartCurve() const { return startCurve; }
    const Platform::Curve& EndCurve() const { return endCurve; }

    bool IsProcessing = false;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void InitData();
    void ResetData();
    void SwapItems();
    void Release();
    void ChangeState(ELuckyWheelState next);
    void SetProcessingState(bool processing);
    void StartSpin();
    void ApplyRotation();
    void SwitchHighlight(int previous);
    void OnLuckyWheelGenerated();
    Platform::Routine ClaimSequence();
    Platform::Routine SwapSequence(int slot, const ServerData::CConfigLuckyWheelReward* swapReward);
    CMenuLuckyWheelRewardBase* TakeItem(ServerData::ELuckyWheelRewardType type);
    void ReturnItem(CMenuLuckyWheelRewardBase& item);
    void PlaySound(int sound) const;

    Platform::Ref<Platform::Button> cancelButton;
    std::vector<Platform::Ref<Platform::CanvasGroup>> processingCanvasGroups;
    std::vector<Platform::Ref<Platform::Node>> wheelRoots;
    Platform::Ref<Platform::Node> raysRoot;
    Platform::Curve startCurve;
    Platform::Curve endCurve;
    Platform::OptionalRef<Platform::ParticleSystem> lightningParticle;
    Platform::OptionalRef<Platform::ParticleSystem> lightningParticleLoop;
    Platform::Ref<CMenuLuckyWheelSpinButton> spinButton;
    COMPONENT(CMenuLuckyWheel, CMenuQuentaBase, cancelButton, processingCanvasGroups, wheelRoots, raysRoot, startCurve,
              endCurve, lightningParticle, lightningParticleLoop, spinButton)

    ELuckyWheelState state = ELuckyWheelState::None;
    float stateTime = 0;
    bool stateAction = false;
    std::vector<ILuckyWheelComponent*> components;
    /// The decorative particles under the menu, which run while it shows.
    std::vector<Platform::Ref<Platform::ParticleSystem>> particles;
    std::map<ServerData::ELuckyWheelRewardType, Platform::Ref<CMenuLuckyWheelRewardBase>> templates;
    std::map<ServerData::ELuckyWheelRewardType, std::deque<Platform::Ref<CMenuLuckyWheelRewardBase>>> pool;
    std::array<Platform::Ref<CMenuLuckyWheelRewardBase>, WheelSize> activeItems;
    CLuckyWheelDial dial;
    Platform::Quat wheelRotation{1, 0, 0, 0};
    /// Spins started and not yet claimed, 0 or 1, and the first of the day's spins that the claim pays.
    int spinCount = 0;
    int startSpin = 0;
    bool pointWhenOpened = false;
    Platform::RoutineHandle claimRoutine;

    CPlayerDataLuckyWheelManager* manager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CAdsManagerFacade* ads = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    CDayRefreshScreens* dayRefreshScreens = nullptr;
    CUiInputBlocker* inputBlocker = nullptr;
    CInputLock inputLock{"LuckyWheel"};
};

}  // namespace Brinmoor
