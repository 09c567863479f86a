/*
 * Drives a HUD button and its speech bubble from the player's level, goals, last opening and the
 * game mode. Init subscribes to the events that can change the picture, and they all lead to
 * Refresh, which sets the button's visibility and marker and then refreshes the bubble. The bubble
 * decides by calling back ShouldNotify, through the function it was given in its own Init.
 * Construct must run before Init, which uses the managers untested. Nothing here runs on a timer,
 * so a delay that has lapsed shows only at the next Refresh.
 */
#include "game/contracts/ui/CStoryProgressionButton.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CBubbleText.h"
#include "game/ui/effects/CTextWave.h"
#include "game/ui/effects/CUnfold.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

namespace {

bool IsCommentator(int menuId) {
    return menuId == int(EGlobalMenuId::TutorialCommentatorRight) ||
           menuId == int(EGlobalMenuId::TutorialCommentatorLeft);
}

}  // namespace

using namespace Platform;
using OrvelEngine::CExtension::SetActiveObject;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::CConfigStaticStoryProgression;

DEFINE_COMPONENT(CStoryProgressionNotification)
DEFINE_COMPONENT(CStoryProgressionButton)

SCENE_INTERFACES(Base, CStoryProgressionButton, IMainMenuButton, CMainMenuButtonsLayout::IHidableMenuButton);

// --- the bubble

void CStoryProgressionNotification::Init(std::function<bool()> shouldNotifyFunction) {
    shouldNotify = std::move(shouldNotifyFunction);
    // Inactive children are searched too, so the background is found even while it is switched
    // off. Without one, SetText only sets the text and sizes nothing.
    if (const Image* background = Owner().GetInChildren<Image>(Search::IncludeInactive))
        notificationBg = &RectTransform::Of(background->Owner());
    notificationText->Init();
    // Called directly, because Refresh does nothing when the state is unchanged and would leave
    // the scene's initial look in place.
    Show(false);
    notificationActive = false;
    // A repeated Init replaces the function and the text but must not add a second language
    // listener.
    if (!std::exchange(inited, true))
        if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
            translation->OnLanguageChanged.AddListener(this, [this] { SetText(); });
    SetText();
}

void CStoryProgressionNotification::OnDestroy() {
    // The translation may already be gone at shutdown, so it is fetched and tested again.
    if (inited)
        if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
            translation->OnLanguageChanged.RemoveListenersOf(*this);
}

bool CStoryProgressionNotification::IsWaving() const {
    return notificationText->IsWaving();
}

void CStoryProgressionNotification::SetText() {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    if (!translation)
        return;
    std::string text = translation->GetText("StoryProgressionMenu.PopUpNotification").value_or("");
    if (notificationBg)
        SetBubbleText(*notificationText, *notificationBg, std::move(text), backgroundMargin);
    else
        notificationText->SetText(std::move(text));
}

void CStoryProgressionNotification::Show(bool state) {
    SetEnableCanvas(*notificationHolder, state);
    notificationText->SetAnimationActive(state);
}

void CStoryProgressionNotification::Refresh(bool visible) {
    const bool due = visible && shouldNotify && shouldNotify();
    // Only a change of state goes further, so frequent refreshes do not restart the unfolding.
    if (due == notificationActive)
        return;
    notificationActive = due;
    // The bubble folds or unfolds only where it can be seen; in a mode that does not show the
    // button, or on an inactive node, it switches at once.
    if (visible && Owner().IsActive()) {
        Animate(due);
        return;
    }
    // The running tween is ended before the state is set, so that it cannot go on over the new
    // one.
    showTween.Complete();
    Show(due);
}

void CStoryProgressionNotification::Animate(bool state) {
    showTween.Complete();
    // Opening switches the bubble on before it grows; closing leaves it on until the callback at
    // the end, or the folding would not be seen.
    if (state)
        Show(true);
    Node& holder = notificationHolder->Owner();
    // Each run starts from a fixed scale, whatever the previous one left: nothing in width and
    // height for opening, full size for folding.
    holder.SetLocalScale(state ? Vec3{0, 0, 1} : Vec3{1, 1, 1});
    SetText();
    showTween = Unfold(holder, state, widthSeconds, heightSeconds).AppendCallback(Action(this, [this, state] {
        if (!state)
            Show(false);
        showTween = {};
    }));
}

// --- the button

void CStoryProgressionButton::Construct(CMenuManagerGlobal& menuManager, CGameModeManager& gameModeManager,
                                        CPlayerDataProgressManager& progressManager,
                                        CPlayerDataStoryProgressionManager& storyProgressionManager,
                                        const ServerData::ITimeProvider& serverTime) {
    menus = &menuManager;
    modes = &gameModeManager;
    progress = &progressManager;
    storyProgression = &storyProgressionManager;
    clock = &serverTime;
}

void CStoryProgressionButton::OnStart() {
    Init();
}

void CStoryProgressionButton::Init() {
    // Init is public and OnStart calls it as well; whichever comes second does nothing, so no
    // listener is added twice.
    if (std::exchange(inited, true))
        return;
    // A save given earlier through SetLocalSave is kept. Without a root object it stays null, and
    // LastOpened then answers 0.
    if (!localSave && !CBaseGame::IsNull())
        localSave = &CBaseGame::Instance()->MiscLocalSave();
    // Kept from its anchors, not as a local position: the HUD takes the screen's size after this, and a place
    // counted from the anchors of that first size would put the button elsewhere on any other screen.
    originalPosition = Vec3(RectTransform::Of(Owner()).AnchoredPosition(), 0);
    if (Button* button = Owner().Get<Button>())
        button->Clicked.Add(this, &CStoryProgressionButton::OnClick);
    // Climbs from the button itself to the nearest ancestor that carries the element. If there is
    // none, VisibleInMode holds in every mode.
    for (Node* node = &Owner(); node && !uiElement; node = node->Parent())
        uiElement = node->Get<CVariableUIElement>();
    if (notification)
        notification->Init([this] { return ShouldNotify(); });
    modes->OnGameModeChange.AddListener(this, &CStoryProgressionButton::OnModeChanged);
    progress->OnSeenLevelChanged.AddListener(this, [this](int) { Refresh(); });
    storyProgression->TasksUpdated.AddListener(this, [this] { Refresh(); });
    // Other menus are ignored, since the commentators are the only ones ShouldNotify asks about.
    const auto onCommentator = [this](OrvelEngine::CMenuBase& menu) {
        if (IsCommentator(menu.GetMenuId()))
            Refresh();
    };
    menus->OnMenuOpenStartCallback.AddListener(this, onCommentator);
    menus->OnMenuClosedCallback.AddListener(this, onCommentator);
    Refresh();
}

void CStoryProgressionButton::OnDestroy() {
    // Without Init there are no listeners to remove, and the managers may never have been set.
    if (!inited)
        return;
    modes->OnGameModeChange.RemoveListenersOf(*this);
    progress->OnSeenLevelChanged.RemoveListenersOf(*this);
    storyProgression->TasksUpdated.RemoveListenersOf(*this);
    menus->OnMenuOpenStartCallback.RemoveListenersOf(*this);
    menus->OnMenuClosedCallback.RemoveListenersOf(*this);
}

bool CStoryProgressionButton::VisibleInMode() const {
    return !uiElement || uiElement->ShouldBeVisible(modes->ActiveGameMode());
}

int64_t CStoryProgressionButton::LastOpened() const {
    return localSave ? localSave->LastOpenStoryProgressionTime : 0;
}

// Follows what Refresh changes: with a canvas group the button is hidden through the group while
// its node stays active, so the node's own flag counts only when there is no group.
bool CStoryProgressionButton::IsShown() const {
    const CanvasGroup* group = Owner().Get<CanvasGroup>();
    return group ? group->Alpha() > 0 : Owner().IsActiveSelf();
}

bool CStoryProgressionButton::IsMarked() const {
    return markerHolder && markerHolder->IsActiveSelf();
}

void CStoryProgressionButton::Refresh() {
    // Visibility goes by the level reached, the marker by the level last seen. With the unlock at
    // 4, a player at level 4 who has last seen 3 gets the button but no marker yet.
    const bool shown = progress->Level() >= CConfigStaticStoryProgression::STORY_PROGRESSION_UNLOCK_LEVEL;
    if (CanvasGroup* group = Owner().Get<CanvasGroup>())
        SetEnableCanvas(*group, shown);
    const bool marked = progress->LastSeenLevel() >= CConfigStaticStoryProgression::STORY_PROGRESSION_UNLOCK_LEVEL &&
                        VisibleInMode() && storyProgression->HasTaskToClaim();
    if (markerHolder)
        SetActiveObject(*markerHolder, marked);
    // Passes only the mode's visibility. Other reasons to withdraw come through ShouldNotify, so a
    // commentator or a hidden group lets the bubble fold away instead of vanishing at once.
    if (notification)
        notification->Refresh(VisibleInMode());
}

bool CStoryProgressionButton::IsTutorialSpeaking() const {
    return menus->IsMenuActive(int(EGlobalMenuId::TutorialCommentatorRight)) ||
           menus->IsMenuActive(int(EGlobalMenuId::TutorialCommentatorLeft));
}

bool CStoryProgressionButton::ShouldNotify() const {
    const int seen = progress->LastSeenLevel();
    // The bubble would stand under the commentator's and crowd what the tutorial shows.
    if (isHidden || seen < CConfigStaticStoryProgression::STORY_PROGRESSION_UNLOCK_LEVEL || IsTutorialSpeaking())
        return false;
    // The delay depends on the seen level and must be exceeded, not just reached: with a last
    // opening at 1000 and a delay of 600, time 1600 is still too early and 1601 is enough.
    if (clock->GetTime() - LastOpened() <= ServerData::CConfigStaticStoryProgression::GetTimeNotificationDelay(seen))
        return false;
    // After the last goal there is none to point at, and nothing to tell.
    const auto* goal = ServerData::CConfigStatic::StoryProgression().GetTask(storyProgression->GetCurrentActiveTask());
    // A goal that opens at level 7 keeps the bubble away while the seen level is 6.
    if (!goal || seen < goal->OpenLevel)
        return false;
    return VisibleInMode();
}

void CStoryProgressionButton::OnClick() {
    // ShouldNotify has to be asked before the time is saved. The save restarts the delay, and the
    // menu would no longer learn that the bubble was due.
    menus->OpenStoryProgression(ShouldNotify());
    if (localSave)
        localSave->LastOpenStoryProgressionTime = clock->GetTime();
    // With the new time saved, this refresh takes the bubble down.
    Refresh();
}

void CStoryProgressionButton::OnHidden() {
    isHidden = true;
    Refresh();
}

void CStoryProgressionButton::OnUnhidden() {
    isHidden = false;
    Refresh();
}

void CStoryProgressionButton::OnModeChanged(EGameMode mode) {
    // Counted from the stored original each time, so repeated mode changes do not add up. With the
    // default offset, a button at (10, 20) stands at (10, 152) in the world and returns to (10,
    // 20) elsewhere.
    const Vec3 place = mode == EGameMode::World ? originalPosition + worldOffset : originalPosition;
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(place));
    // The marker and the bubble both depend on the active mode, so they are worked out again.
    Refresh();
}

}  // namespace Brinmoor
