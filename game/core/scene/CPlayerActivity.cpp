#include "game/core/scene/CPlayerActivity.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CSceneManager.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

bool CPlayerActivity::IsBasicMenuOpen() const {
    return CBaseGame::IsNull() || CBaseGame::Instance()->BasicMenuManager().IsActive();
}

Duration CPlayerActivity::LastAdvertFinished() const {
    // Asked also as the game resumes, before any frame has seen the advert that is still up, and in the frames
    // between the advert's end and the delivery of its outcome.
    if (!CBaseGame::IsNull() && CBaseGame::Instance()->AdsManager().IsAdProcessingOverlayActive())
        return Clock::Monotonic();
    return advertSeen;
}

void CPlayerActivity::LoadConnectionScreen(bool showInactivityDialog) {
    CBaseGame::Instance()->SceneManager().LoadConnectionScreen(showInactivityDialog);
}

void CPlayerActivity::OnStart() {
    checker.emplace(*this);
    checker->Initialize();
}

void CPlayerActivity::OnUpdate() {
    if (!checker || CBaseGame::IsNull())
        return;
    // While an advert plays, the player is there; the quarter of an hour counts from its end.
    if (CBaseGame::Instance()->AdsManager().IsAdProcessingOverlayActive())
        advertSeen = Clock::Monotonic();
    checker->Tick(!Input::Current().Touches().empty());
}

void CPlayerActivity::OnApplicationPause(bool paused) {
    if (checker)
        checker->OnApplicationPause(paused);
}

void CPlayerActivity::OnApplicationFocus(bool focused) {
    if (checker)
        checker->OnApplicationFocus(focused);
}

DEFINE_COMPONENT(CPlayerActivity)

}  // namespace Brinmoor
