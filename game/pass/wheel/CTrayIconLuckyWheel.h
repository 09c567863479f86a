/// The lucky wheel's icon in the HUD's tray: from level 5 while spins are left, with a badge of the spins left (the
/// critical kind until the day's free spin is used). Its little wheel turns now and then, and a tap opens the wheel.
#pragma once

#include "game/ui/hud/CTrayIconBar.h"
#include "platform/base/Curve.h"
#include "platform/base/Enum.h"

namespace Brinmoor {

class CMainMenu;
class CMenuManagerGlobal;
class CPlayerDataLuckyWheelManager;
class CPlayerDataProgressManager;
class CUiMarker;

ENUM(EWheelState, None = 0, Waiting = 1, Rotating = 2);

class CTrayIconLuckyWheel final : public CTrayIconBase {
public:
    static constexpr float WaitingDuration = 8;
    static constexpr float RotationDuration = 3;
    static constexpr float WheelSpeed = 20;
    /// The wheel opens at this level.
    static constexpr int OpeningLevel = 5;

    void Construct(CPlayerDataLuckyWheelManager& wheelManager, CMenuManagerGlobal& menus, CMainMenu& hud,
                   CPlayerDataProgressManager& progressManager);
    void Init() override;
    void Refresh() override;
    void SetActive(bool state) override { active = state; }
    bool ShouldBeVisible() const override;
    /// What the badge shows: the spins left while the icon shows.
    int SpinsLeft() const;

protected:
    void OnButtonClick() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;

    Platform::Ref<Platform::Node> wheelRoot;
    Platform::Ref<Platform::Node> arrowRoot;
    Platform::Curve rotationCurve = Platform::Curve::Linear(0, 0, 1, 1);
    Platform::OptionalRef<Platform::Node> markerHolder;
    COMPONENT(CTrayIconLuckyWheel, CTrayIconBase, wheelRoot, arrowRoot, rotationCurve, markerHolder)

    EWheelState state = EWheelState::None;
    float stateTime = 0;
    bool active = true;
    CUiMarker* marker = nullptr;
    CPlayerDataLuckyWheelManager* manager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
};

}  // namespace Brinmoor
