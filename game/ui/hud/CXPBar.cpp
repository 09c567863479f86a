#include "game/ui/hud/CXPBar.h"

#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/ui/hud/ILevelUpMenus.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

namespace Brinmoor {

DEFINE_COMPONENT(CXPBar)

using Platform::NextFrame;
using Platform::Routine;

int CXPBar::Need(int level) {
    return ServerData::CConfigStatic::Profile().GetXpNeededForNextLevel(level);
}

void CXPBar::Init(ILevelUpMenus& levelUpMenus, CUiInputBlocker& inputBlocker,
                  CPlayerDataProgressManager& progressManager) {
    levelUps = &levelUpMenus;
    blocker = &inputBlocker;
    progress = &progressManager;
    bar.Start(progress->Level(), progress->Xp());
    Set();
    // TODO(hud): the hint bubble of a tap on the bar comes with the shared widgets.
    Start(ShowUnseenLevels());
}

void CXPBar::AddExp(int amount, [[maybe_unused]] CParticleSource particleSource) {
    if (amount == 0)
        return;
    bar.Raise(amount);
    // TODO(hud): the stars fly from the gain's rectangle once the pop-up icons are in, with the pop number.
    lastParticleTime = Platform::Time::Now() + increaseDuration;
    if (!counting.IsRunning())
        counting = Start(CountUp());
}

void CXPBar::OnDestroy() {
    if (blocker != nullptr && blocker->HasLock(levelUpInputLock))
        blocker->RemoveLock(levelUpInputLock);
}

void CXPBar::Set() {
    barFill->SetValueWithoutNotify(bar.Fill());
    const std::string level = std::to_string(bar.CurrentLevel());
    if (levelText->GetText() != level)
        levelText->SetText(level);
}

void CXPBar::OpenLevelUpMenu(int level) {
    levelUps->TryOpenLevelUpMenu(level, [this] { LockInputAtNewLevel(true); });
}

void CXPBar::LockInputAtNewLevel(bool forceUnlock) {
    const bool held = blocker->HasLock(levelUpInputLock);
    if (forceUnlock || bar.CurrentLevel() == bar.TargetLevel()) {
        if (held)
            blocker->RemoveLock(levelUpInputLock);
    } else if (!held) {
        blocker->AddLock(levelUpInputLock);
    }
}

Routine CXPBar::CountUp() {
    LockInputAtNewLevel(false);
    while (bar.Counting() && Platform::Time::Now() <= lastParticleTime) {
        LockInputAtNewLevel(false);
        const bool crossed = bar.Advance(Platform::Time::Delta(), lastParticleTime - Platform::Time::Now());
        Set();
        if (!crossed) {
            co_await NextFrame{};
            continue;
        }
        OpenLevelUpMenu(bar.CurrentLevel());
        co_await WaitUntilLevelSeen();
    }
    // A count-up cut short by its deadline still asks for the menus of the levels it jumped over, and lets go.
    for (int level : bar.Finish())
        OpenLevelUpMenu(level);
    LockInputAtNewLevel(true);
    Set();
}

Routine CXPBar::ShowUnseenLevels() {
    while (progress->LastSeenLevel() < progress->Level()) {
        levelUps->TryOpenLevelUpMenu(progress->LastSeenLevel() + 1, {});
        // While the locker is locked it only notes the level; asking again waits for the next frame.
        co_await NextFrame{};
        co_await WaitUntilLevelSeen();
    }
}

Routine CXPBar::WaitUntilLevelSeen() {
    while (!levelUps->LevelSeen()) {
        lastParticleTime += Platform::Time::Delta();
        co_await NextFrame{};
    }
}

}  // namespace Brinmoor
