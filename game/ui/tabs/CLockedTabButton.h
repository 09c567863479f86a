/// A tab's button that stays locked below a level of the player's, as the shop's and the warehouse's do. Its padlock
/// names the level, a tap on the locked tab says which level it waits for and points at the level display, and while
/// the menu is open the padlock opens once, the first time the player sees the tab unlocked. Each menu's button
/// answers the questions that differ: the tab's level, the flag that remembers the opening, the padlock's words.
/// The .cpp that defines a subclass includes CUiLockAnim.h, CanvasGroup.h and Text.h, for the fields' types.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/CustomPlayerData.h"

#include <string_view>

namespace Platform {
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataCustomFlagsManager;
class CPlayerDataProgressManager;
class CPulseController;
class CUiLockAnim;

class CLockedTabButton : public CTabButton {
public:
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataCustomFlagsManager& customFlagsManager,
                   CPulseController* pulseController) {
        progress = &progressManager;
        customFlags = &customFlagsManager;
        pulse = pulseController;
    }
    void Init(CTabMenuBase& menu, int index) override;
    void SetLocked() override;
    void SetState(ETabMenuState state) override;
    void ShowTooltipOnTabLocked() override;
    /// While the menu is open: the padlock shows, goes, or opens once for a tab that the player has not yet seen
    /// unlocked.
    void SetAnimationsEnabled(bool state);
    /// Locked, else active or inactive as the button was.
    void Refresh();

protected:
    /// The level from which the tab opens; 0 for one that is always open.
    virtual int TabUnlockLevel() const = 0;
    /// The flag that remembers that the player saw the tab open; `None` for a tab that is never locked.
    virtual ServerData::ECustomPlayerData TabUnlockSeenFlag() const = 0;
    /// The key of the padlock's words, which name the level.
    virtual std::string_view LockedTextKey() const = 0;
    /// The padlock's words follow the language.
    virtual void OnLanguageChanged() { SetUnlockLevel(); }

    /// The padlock's part of `Init`, which runs after the plain button's.
    void InitLock();
    /// The tab's opening level, the padlock's words for it in the current language, and the lock that follows.
    void SetUnlockLevel();
    void OnDestroy() override;

private:
    void OnLevelUp(int level);
    /// The padlock opens and fades, the icon bounces, and the tab remembers that the player saw it.
    void PlayUnlockAnimation(ServerData::ECustomPlayerData seenFlag);

    Platform::OptionalRef<Platform::CanvasGroup> lockedCG;
    Platform::OptionalRef<Platform::Text> lockedText;
    Platform::OptionalRef<CUiLockAnim> lockAnim;
    Platform::OptionalRef<Platform::Node> icon;
    COMPONENT(CLockedTabButton, CTabButton, lockedCG, lockedText, lockAnim, icon)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCustomFlagsManager* customFlags = nullptr;
    CPulseController* pulse = nullptr;
    int unlockLevel = 0;
    /// On while the tab is locked.
    OrvelEngine::CListening listeningToLevel;
    bool observingLanguage = false;
    bool animationsEnabled = false;
    Platform::Tween unlockTween;
};

}  // namespace Brinmoor
