/*
 * Keeps the tray icon's badge and little wheel in step with the player's spins and level. Changes
 * of the spin count, the generated wheel or the level all lead to Refresh, which sets the badge
 * anew and restarts the idle phase; OnUpdate then alternates between waiting and turning.
 * Construct has to run before Init, because Init and the event handlers use the stored managers
 * without a null test.
 */
#include "game/pass/wheel/CTrayIconLuckyWheel.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/pass/model/CPlayerDataLuckyWheel.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrayIconLuckyWheel)

void CTrayIconLuckyWheel::Construct(CPlayerDataLuckyWheelManager& wheelManager, CMenuManagerGlobal& menus,
                                    CMainMenu& hud, CPlayerDataProgressManager& progressManager) {
    manager = &wheelManager;
    menuManager = &menus;
    mainMenu = &hud;
    progress = &progressManager;
}

void CTrayIconLuckyWheel::Init() {
    CTrayIconBase::Init();
    // The listeners are keyed by this object, so OnDestroy can drop them together. The event
    // arguments are ignored because Refresh reads the current values from the managers.
    manager->OnExecutedSpinsChange.AddListener(this, [this](int) { Refresh(); });
    manager->OnLuckyWheelGenerated.AddListener(this, [this] { Refresh(); });
    progress->OnLevelChanged.AddListener(this, [this](int) { Refresh(); });
}

void CTrayIconLuckyWheel::OnDestroy() {
    CTrayIconBase::OnDestroy();
    // The manager is null if Construct never ran, and once the game object is gone the managers
    // are left alone.
    if (!manager || CBaseGame::IsNull())
        return;
    manager->OnExecutedSpinsChange.RemoveListenersOf(*this);
    manager->OnLuckyWheelGenerated.RemoveListenersOf(*this);
    progress->OnLevelChanged.RemoveListenersOf(*this);
}

bool CTrayIconLuckyWheel::ShouldBeVisible() const {
    return manager->ExecutedSpins() != manager->MaxDailySpins() && progress->Level() >= OpeningLevel;
}

int CTrayIconLuckyWheel::SpinsLeft() const {
    return ShouldBeVisible() ? manager->MaxDailySpins() - manager->ExecutedSpins() : 0;
}

void CTrayIconLuckyWheel::Refresh() {
    CTrayIconBase::Refresh();
    // The free spin of the day waits: the critical kind; afterwards the plain one.
    mainMenu->MarkerManager().SetMarker([this] { return SpinsLeft(); }, marker, markerHolder ? *markerHolder : Owner(),
                                        manager->ExecutedSpins() < ServerData::CConfigStaticLuckyWheel::FreeSpins
                                            ? EUiMarkerType::Critical
                                            : EUiMarkerType::Info,
                                        EUiMarkerTextType::Number);
    // The first refresh takes the state out of None, in which OnUpdate does nothing. A later one
    // cuts a running turn short and starts the wait again.
    state = EWheelState::Waiting;
    stateTime = 0;
}

void CTrayIconLuckyWheel::OnUpdate() {
    if (!active || !IsShown())
        return;
    const float delta = Time::Delta();
    // Time counts only while the icon is active and shown, so hiding it pauses the phase instead
    // of skipping it.
    stateTime += delta;
    switch (state) {
    case EWheelState::Waiting:
        // Each frame closes a share of the remaining angle, about 2% for a frame of 0.02 s, so the
        // arrow eases back to rest. The cap of 1 keeps a very long frame from overshooting.
        arrowRoot->SetLocalRotation(glm::slerp(arrowRoot->LocalRotation(), noRotation, std::min(delta, 1.f)));
        if (stateTime > WaitingDuration) {
            state = EWheelState::Rotating;
            stateTime = 0;
        }
        return;
    case EWheelState::Rotating: {
        // By a share of a frame, so the little wheel's speed follows the frame rate.
        const float t = std::clamp(stateTime / RotationDuration, 0.f, 1.f);
        wheelRoot->SetLocalRotation(wheelRoot->LocalRotation() *
                                    FromEuler({0, 0, rotationCurve.Evaluate(t) * -WheelSpeed}));
        // The swing fades as the turn ends: 1.5 s into the 3 s, t is 0.5 and the factor 0.8 has
        // dropped to 0.4.
        arrowRoot->SetLocalRotation(arrowRoot->LocalRotation() *
                                    FromEuler({0, 0, (1 - t) * std::sin(Time::SinceSceneLoad() * 3) * 0.8f}));
        if (t >= 1) {
            state = EWheelState::Waiting;
            stateTime = 0;
        }
        return;
    }
    case EWheelState::None: return;
    }
}

void CTrayIconLuckyWheel::OnButtonClick() {
    menuManager->Open<SOpenLuckyWheel>(false);
}

}  // namespace Brinmoor
