/*
 * Counts the shown level and experience up to what the player has, with stars, sound and level-up
 * menus along the way. AddExp raises the target in `bar`, sends the stars and moves the deadline;
 * the CountUp coroutine then advances the numbers each frame until they arrive or the deadline
 * passes. Both share `lastParticleTime` and `starsArriving`, which the star listener sets. Init
 * has to come before AddExp, since it supplies the starting numbers and the menus and blocker that
 * CountUp uses without a null check.
 */
#include "game/ui/hud/CXPBar.h"

#include "engine/render/CUiSheetParticleModule.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/HudParticleSource.h"
#include "game/ui/hud/ILevelUpMenus.h"
#include "game/ui/tutorial/CPlainTextHintBubble.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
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
                  CPlayerDataProgressManager& progressManager, CParticlesManager* particlesManager) {
    levelUps = &levelUpMenus;
    blocker = &inputBlocker;
    progress = &progressManager;
    particles = particlesManager;
    if (OrvelEngine::CUiSheetParticleModule* const stars = particles ? (*particles)[EParticleModule::Exp] : nullptr)
        stars->OnParticleFinished.AddListener(this, [this] { OnStarArrived(); });
    bar.Start(progress->Level(), progress->Xp());
    Set();
    // A bar without a button of its own only shows; the HUD's bar has one.
    if ((button = Owner().Get<Platform::Button>()))
        CButtonDebugger::OnClickAddListener(*button, {this, &CXPBar::OnClick});
    Start(ShowUnseenLevels());
}

// A gain during a count-up only moves the target and the deadline; the running coroutine picks
// both up, so no second one is started.
void CXPBar::AddExp(int amount, CParticleSource particleSource) {
    if (amount == 0)
        return;
    bar.Raise(amount);
    // Has to precede the start of CountUp: EmitStars clears `starsArriving` only while no count-up
    // runs.
    EmitStars(amount, particleSource);
    lastParticleTime = Platform::Time::Now() + increaseDuration;
    if (!counting.IsRunning())
        counting = Start(CountUp());
}

void CXPBar::EmitStars(int amount, const CParticleSource& source) {
    OrvelEngine::CUiSheetParticleModule* const stars = particles ? (*particles)[EParticleModule::Exp] : nullptr;
    // Returning before the flag is cleared lets CountUp start without waiting for stars that will
    // not come.
    if (!stars)
        return;
    const int count = CParticleAmounts::Convert(amount, EParticleModule::Exp);
    if (!counting.IsRunning())
        starsArriving = false;
    if (auto* const rect = SourceRect(source)) {
        particles->ShowPopNumber("+" + CValueFormatter::FormatInt(amount), *rect);
        stars->Emit(count, 0, rect->Owner().Position(), Owner());
    } else {
        stars->Emit(count, 2, Platform::Vec3(0), Owner());
    }
}

void CXPBar::OnStarArrived() {
    starsArriving = true;
    if (audio)
        audio->PlayClip(EAudioSound::Xp);
    // Stars landing during a pulse do not start another, so the punches do not add up on the
    // scale.
    if (!pulseTween.IsActive())
        pulseTween = Platform::Tweens::PunchScale(Owner(), Platform::Vec3(0.2f, 0.2f, 0), 0.2f);
}

std::string CXPBar::HintText() const {
    return fmt::format("{0}/{1}", bar.CurrentExp(), Need(bar.CurrentLevel()));
}

void CXPBar::OnClick() {
    if (hintBubble)
        hintBubble->ShowHintBubble(Owner().Position(), HintText(), true, -170, {});
}

void CXPBar::OnDestroy() {
    if (button)
        CButtonDebugger::OnClickRemoveListener(*button, {this, &CXPBar::OnClick});
    // Destruction can come in the middle of a crossing with the lock held, and `blocker` is still
    // null if Init never ran.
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
    // Forced, because the target may be further levels ahead when the menu appears, and the player
    // has to be able to touch it.
    levelUps->TryOpenLevelUpMenu(level, [this] { LockInputAtNewLevel(true); });
    if (audio)
        audio->PlayClip(EAudioSound::LevelUp).FadeIn(1);
}

// Runs on each pass of the count-up, so it asks HasLock first and adds or removes the lock once
// only. With level 4 shown and 6 as the target it takes the lock; at 6 it lets go.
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
    do {
        LockInputAtNewLevel(false);
        // The bar fills as the stars come in, from the first one on.
        while (!starsArriving && Platform::Time::Now() <= lastParticleTime)
            co_await NextFrame{};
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
        // A count-up cut short by its deadline lets go and still shows the levels it jumped over, one menu at a
        // time: each claim grants the level after the last one seen, so a menu waits for the claim of the one before.
        const std::vector<int> jumped = bar.Finish();
        LockInputAtNewLevel(true);
        Set();
        for (int level : jumped) {
            OpenLevelUpMenu(level);
            co_await WaitUntilLevelSeen();
        }
    } while (bar.Counting());  // a gain while those menus showed
}

// Reads the last seen level afresh on each pass, so it ends once the claims have caught up: with 5
// seen at level 7 it asks for 6, then for 7.
Routine CXPBar::ShowUnseenLevels() {
    while (progress->LastSeenLevel() < progress->Level()) {
        levelUps->TryOpenLevelUpMenu(progress->LastSeenLevel() + 1, {});
        // While the locker is locked it only notes the level; asking again waits for the next frame.
        co_await NextFrame{};
        co_await WaitUntilLevelSeen();
    }
}

// Moves the deadline along by the time spent on a menu, so that reading it does not use up the
// count-up: 0.6 seconds left before the menu are still about 0.6 after the claim.
Routine CXPBar::WaitUntilLevelSeen() {
    while (!levelUps->LevelSeen()) {
        lastParticleTime += Platform::Time::Delta();
        co_await NextFrame{};
    }
}

}  // namespace Brinmoor
