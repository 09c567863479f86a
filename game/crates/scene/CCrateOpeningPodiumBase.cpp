/*
 * Turns the podium and keeps one crate per reward under the holders found in its children. Init
 * collects the holders; SpawnCrate then makes or shows the crate of the current opening, and
 * ChangeState, ReleaseCrate and Release hide it again. ReleaseReward is virtual, so calls to it
 * from here also clear away the item that a derived podium shows.
 */
#include "game/crates/scene/CCrateOpeningPodiumBase.h"

#include "engine/base/CDebug.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/crates/scene/CCrateOpeningAnimator.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningRewardModels.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningPodiumBase)

void CCrateOpeningPodiumBase::Construct(CBaseGame* pGame) {
    game = pGame;
}

// Has to run before SpawnCrate, which finds no place for a crate without the holders. When two
// holders name the same reward, the first one found stays and the other is logged.
void CCrateOpeningPodiumBase::Init(CCrateOpeningWheelBase& pWheel) {
    wheel = &pWheel;
    crateHolders.clear();
    crates.clear();
    for (CCrateOpeningCrateHolder* const holder :
         Owner().GetAllInChildren<CCrateOpeningCrateHolder>(Search::IncludeInactive)) {
        if (crateHolders.contains(holder->Reward())) {
            OrvelEngine::CDebug::LogError(
                fmt::format("CrateOpening Error - Crate {0} is already present", EnumName(holder->Reward())));
            continue;
        }
        crateHolders[holder->Reward()] = holder;
    }
}

// Browsing and the showcase need the podium free for an item, so the opening's crate is hidden,
// not destroyed.
void CCrateOpeningPodiumBase::ChangeState(ECrateOpeningState state) {
    if (state != ECrateOpeningState::PlayerMovement && state != ECrateOpeningState::Showcase)
        return;
    if (wheel && wheel->CrateOpeningData())
        SetCrateEnabled(wheel->CrateOpeningData()->RewardId, false);
}

void CCrateOpeningPodiumBase::Release() {
    for (auto& [reward, crate] : crates)
        if (crate)
            crate->SetEnabled(false);
    ReleaseReward();
}

void CCrateOpeningPodiumBase::ReleaseReward() {
    StopAllRoutines();
}

void CCrateOpeningPodiumBase::UpdateRotation(float speed) {
    // The speed is in degrees per second. The angle is wrapped when it passes 360: 359 plus 2
    // becomes 1.
    eulerRotation += Time::Delta() * speed;
    if (eulerRotation > 360)
        eulerRotation -= 360;
    if (podiumRoot)
        podiumRoot->SetLocalEuler({0, 0, eulerRotation});
}

CCrateOpeningAnimator* CCrateOpeningPodiumBase::SpawnCrate() {
    const ERewardId reward = wheel && wheel->CrateOpeningData() ? wheel->CrateOpeningData()->RewardId : ERewardId::None;
    // Null also when the crate exists already; SetCrateEnabled below shows it in both cases.
    CCrateOpeningCrate* const made = InstantiateCrate(reward);
    ReleaseReward();
    SetCrateEnabled(reward, true);
    eulerRotation = 0;
    // Drops the swing still stored in the movement, which would otherwise go on turning the podium
    // just set upright.
    if (wheel && wheel->Movement())
        wheel->Movement()->ResetRotationPodium();
    if (podiumRoot)
        podiumRoot->SetLocalRotation(noRotation);
    return made;
}

void CCrateOpeningPodiumBase::ReleaseCrate(ERewardId reward) {
    SetCrateEnabled(reward, false);
}

const CCrateOpeningCrate* CCrateOpeningPodiumBase::Crate(ERewardId reward) const {
    const auto found = crates.find(reward);
    return found == crates.end() ? nullptr : found->second.Get();
}

// The cast gives null for a missing wheel as well as for one without such models, so callers need
// one check.
ICrateOpeningRewardModels* CCrateOpeningPodiumBase::RewardModels() const {
    return dynamic_cast<ICrateOpeningRewardModels*>(wheel);
}

// Makes a crate at most once per reward. A failure records nothing, so the next opening tries
// again.
CCrateOpeningCrate* CCrateOpeningPodiumBase::InstantiateCrate(ERewardId reward) {
    const auto holder = crateHolders.find(reward);
    if (crates.contains(reward) || holder == crateHolders.end() || !holder->second)
        return nullptr;
    Node* const model = LoadCrateModel(reward);
    if (!model)
        return nullptr;
    Node& copy = Instantiate(*model, &holder->second->Owner());
    CCrateOpeningCrate* const crate = copy.GetInChildren<CCrateOpeningCrate>(Search::IncludeInactive);
    if (!crate) {
        OrvelEngine::CDebug::LogError(
            fmt::format("CrateOpening Error - the crate model of {} has no CCrateOpeningCrate", EnumName(reward)));
        // The copy already hangs in the scene, so it is removed before giving up.
        copy.Destroy();
        return nullptr;
    }
    crate->Init();
    crates[reward] = crate;
    return crate;
}

// A missing CResources is logged like an unknown crate, while a missing game gives null without a
// log.
Node* CCrateOpeningPodiumBase::LoadCrateModel(ERewardId reward) {
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigCrate> config = resources ? resources->Crates().GetConfig(reward) : nullptr;
    if (!config || !config->CrateOpeningTemplate().Object.IsAssigned()) {
        OrvelEngine::CDebug::LogError(fmt::format("CrateOpening - Unknown crate {}", EnumName(reward)));
        return nullptr;
    }
    return game ? game->BundleManager().LoadItem<Node>(config->CrateOpeningTemplate()) : nullptr;
}

void CCrateOpeningPodiumBase::SetCrateEnabled(ERewardId reward, bool enabled) {
    const auto found = crates.find(reward);
    if (found != crates.end() && found->second)
        found->second->SetEnabled(enabled);
}

}  // namespace Brinmoor
