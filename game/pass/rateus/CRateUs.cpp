/*
 * Asks the player to rate the game after a story contract and counts the request as done only once
 * they have stayed away long enough. The trigger listens for finished contracts, checks the story
 * against the menu triggers and queues a delayed startup action that opens the menu with that
 * story. The menu's rate button first reports back to the trigger and then opens the store page.
 * The trigger then judges the focus and pause events that follow by the time since that click.
 * Both classes keep their own copy of the story, so clearing the trigger's leaves the open menu's
 * as it was.
 */
#include "game/pass/rateus/CRateUs.h"

#include "engine/core/CConfigVersion.h"
#include "engine/core/CPlatform.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CStartupAction.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/effects/CGradualTextEffectQuenta.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticMenuTriggers.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ServerData::EMenuTriggers;
using ServerData::EStoryContract;

DEFINE_COMPONENT(CRateUsTrigger)
DEFINE_COMPONENT(CRateUsMenu)
SCENE_OBJECT(Base, CRateUsTrigger);

namespace {

// The story is captured by value, so the callback depends on no object that could be gone when the
// menu arrives; a null menu is skipped.
void OpenRateUsMenu(CMenuManagerGlobal& menus, EStoryContract story) {
    menus.OpenMenu<CRateUsMenu>(int(EGlobalMenuId::RateUs), Unowned([story](CRateUsMenu* menu) {
                                    if (menu)
                                        menu->SetStoryContractTriggeringMenu(story);
                                }));
}

// Server time rather than the device clock, or 0 while there is no game.
int64_t Now() {
    return CBaseGame::IsNull() ? 0 : CBaseGame::Instance()->ServerHits().ServerTime().EpochTime;
}

}  // namespace

REGISTER_MENU_OPENER(SOpenRateUsMenu, OpenRateUsMenu)

// --- the trigger

void CRateUsTrigger::Construct(CPlayerDataProgressManager& progress, CPlayerDataContractsManager& contracts,
                               CMenuStartupQueue& queue, CMenuManagerGlobal& menus,
                               const CRemoteConfigQuenta* remoteConfig) {
    progressManager = &progress;
    contractsManager = &contracts;
    startupQueue = &queue;
    menuManager = &menus;
    remote = remoteConfig;
}

// Both early returns leave `watching` false, so contract events never reach this object and the
// later `Dispose` has nothing to undo.
void CRateUsTrigger::Initialize() {
    if (const auto debug = CConfigDebug::Instance(); debug && debug->SkipRateUsMenu)
        return;
    if (progressManager->RateUsSeen())
        return;
    contractsManager->SubscribeForContractsChange(*this);
    watching = true;
}

void CRateUsTrigger::Dispose() {
    StopWatching();
}

// May be called repeatedly: the flag ensures that only a live subscription is removed, whether the
// seen check, a counted return or `Dispose` comes first.
void CRateUsTrigger::StopWatching() {
    if (watching)
        contractsManager->UnsubscribeFromContractsChange(*this);
    watching = false;
}

void CRateUsTrigger::OnContractFinished(const CContractDecoratorPtr& decorator) {
    if (progressManager->RateUsSeen()) {
        StopWatching();
        return;
    }
    const EStoryContract story = decorator->Contract->ContractStoryContext.Story;
    // One finished contract is not enough: the whole story must be finished, and contracts outside
    // a story never trigger the menu.
    if (story == EStoryContract::None || !contractsManager->IsStoryContractFinished(story))
        return;
    // Variant 1 applies both without a remote config and when the config has no value for the key.
    int variant = 1;
    if (remote)
        if (const auto value = remote->GetValue(ERemoteConfigKey::RateUsAB))
            variant = value->IntValue;
    if (!ServerData::CConfigStatic::MenuTriggers().IsReadyToTriggerABVariant(story, EMenuTriggers::RateUs, variant))
        return;
    // Stored before queuing because the queued action reads this field when it runs. If story A's
    // action still waits when story B qualifies, no second action is added and the menu opens for
    // B.
    storyContractTrigger = story;
    TryEnqueue();
}

void CRateUsTrigger::TryEnqueue() {
    if (CConfigDebug::PopupsSuppressed() || menuManager->IsMenuActiveOrInQueue(int(EGlobalMenuId::RateUs)) ||
        startupQueue->IsActionOfTypeQueued(EStartupActionType::RateUs))
        return;
    // The story contract as it is when the action runs.
    startupQueue->AddDelayedAction(
        std::make_shared<CStartupAction>(
            EStartupActionType::RateUs,
            Action(this, [this] { menuManager->Open<SOpenRateUsMenu>(storyContractTrigger); }), [] { return true; }, 1),
        enqueueDelay);
}

void CRateUsTrigger::OnRateUsButtonClicked() {
    // The story is cleared by the first click, so a second click before another story qualifies
    // ends here and cannot restart the clock.
    if (storyContractTrigger == EStoryContract::None) {
        Log::Error("None storyContractTrigger on Rate Us Button click!");
        return;
    }
    // The label must be built before the next line clears the story.
    CAnalytics::RateUsYes(fmt::format("{0}_{1}", storyContractTrigger, EMenuTriggers::RateUs));
    storyContractTrigger = EStoryContract::None;
    hasClicked = true;
    clickTime = Now();
}

void CRateUsTrigger::OnApplicationFocus(bool) {
    CheckReturn();
}

void CRateUsTrigger::OnApplicationPause(bool) {
    CheckReturn();
}

// Runs on losing focus as well as on regaining it; the elapsed time, not the event's direction,
// tells a real return from the departure.
void CRateUsTrigger::CheckReturn() {
    if (hasClicked && !progressManager->RateUsSeen())
        Start(CheckReturnNextFrame());
}

Routine CRateUsTrigger::CheckReturnNextFrame() {
    co_await NextFrame{};
    // Checked again after the frame, since focus and pause may each have started a routine and the
    // first to succeed clears `hasClicked`. Time runs from the click: a click at 1000 counts from
    // 1000 + `MinOutOfAppTime` on. Too early a return keeps `hasClicked`, so a later event can
    // still count.
    if (!hasClicked || progressManager->RateUsSeen() || Now() - clickTime < MinOutOfAppTime)
        co_return;
    progressManager->RequestRateUs();
    StopWatching();
    hasClicked = false;
}

// --- the menu

void CRateUsMenu::Construct(CGameModeManager& modes, CRateUsTrigger& trigger, CAnimaRenderer* renderer) {
    gameModeManager = &modes;
    rateUsTrigger = &trigger;
    animaRenderer = renderer;
}

OrvelEngine::CMenuBase& CRateUsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Later only closes the menu; the trigger keeps watching, so another story can bring it back.
    CButtonDebugger::OnClickAddListener(*laterButton, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*rateUsButton, {this, &CRateUsMenu::OnRate});
    if (confetti)
        confetti->Owner().SetActive(false);
    return CMenuQuentaBase::Init(owner);
}

void CRateUsMenu::OnDestroy() {
    starsSequence.Kill();
    CMenuQuentaBase::OnDestroy();
}

void CRateUsMenu::OnRate() {
    // Must precede opening the store, so that the click is already recorded when the app loses
    // focus.
    rateUsTrigger->OnRateUsButtonClicked();
    if (const std::shared_ptr<OrvelEngine::CConfigVersion> version = OrvelEngine::CConfigVersion::Instance())
        if (const std::optional<std::string> store =
                OrvelEngine::COrvelEngine::GetStoreURL(version->BundleId(), version->BundleId(), version->BundleId()))
            OpenUrl(*store);
    QueuCloseThisMenu();
}

void CRateUsMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    titleText->SetText(translation ? translation->GetText("RateUs.Title").value_or("") : "", false);
    if (animaRenderer) {
        animaRenderer->SetAnimaModel(EAnimaModelId::Vuzir);
        animaRenderer->SetActive(true);
        animaRenderer->SetRateUsTalking(false);
    }
    if (vuzirImage) {
        vuzirImage->SetTexture(animaRenderer ? animaRenderer->RenderTexture() : nullptr);
        // Without a renderer or its texture the image is hidden instead of drawn empty.
        vuzirImage->SetEnabled(vuzirImage->GetTexture() != nullptr);
    }
    if (storyContractTrigger != EStoryContract::None)
        CAnalytics::ShowRateUs(fmt::format("{0}_{1}", storyContractTrigger, EMenuTriggers::RateUs));
}

void CRateUsMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    if (rateUsButtonTweener)
        rateUsButtonTweener->Tween();
    if (animaRenderer)
        animaRenderer->SetRateUsTalking(true);
    if (confetti) {
        confetti->Owner().SetActive(true);
        confetti->Play();
    }
    titleText->DoPlayAnim([this] {
        // Restarts the one-second wait, so that only one routine is pending to end the talking.
        talking.Stop();
        talking = Start(StopTalkingLater());
    });
    StartStars();
}

Routine CRateUsMenu::StopTalkingLater() {
    co_await WaitSeconds(1);
    if (animaRenderer && animaRenderer->RenderTexture())
        animaRenderer->SetRateUsTalking(false);
}

void CRateUsMenu::StartStars() {
    starsSequence.Kill();
    starsSequence = Sequence(Owner());
    // The middle star first, then its neighbours, then the outer two, like a ripple.
    static constexpr float grow[] = {2.3f, 2.15f, 2.0f, 2.15f, 2.3f};
    // Stars beyond the five start times do not pulse, and fewer than five are fine.
    for (size_t i = 0; i < stars.size() && i < std::size(grow); ++i) {
        Node& star = stars[i]->Owner();
        // A killed sequence can leave a star half grown, so each starts again from its normal
        // size.
        star.SetLocalScale({1, 1, 1});
        starsSequence.Insert(grow[i],
                             Tweens::Of(star, &Node::LocalScale, &Node::SetLocalScale, Vec3(1.2f, 1.2f, 1), 0.3f));
        // Shrinking begins as growing ends: the middle star grows from 2.0 to 2.3 seconds and is
        // back at 2.6, the outer two at 2.9.
        starsSequence.Insert(grow[i] + 0.3f,
                             Tweens::Of(star, &Node::LocalScale, &Node::SetLocalScale, Vec3(1, 1, 1), 0.3f));
    }
    // With five stars a round lasts 2.9 + 2 = 4.9 seconds, and the next round's 2.0 second lead
    // makes the stars rest for 4 seconds between ripples.
    starsSequence.AppendInterval(2).SetLoops(-1);
}

void CRateUsMenu::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    if (rateUsButtonTweener)
        rateUsButtonTweener->Stop();
    starsSequence.Kill();
    // Stopped before the renderer is switched off, so the delayed routine does not touch it after
    // closing.
    talking.Stop();
    if (animaRenderer) {
        animaRenderer->SetRateUsTalking(false);
        animaRenderer->SetActive(false);
    }
    if (confetti) {
        confetti->Stop();
        confetti->Owner().SetActive(false);
    }
    if (gameModeManager->ActiveGameMode() == EGameMode::World)
        if (auto* menus = dynamic_cast<CMenuManagerGlobal*>(Manager()))
            menus->OpenMaterialMenu();
}

}  // namespace Brinmoor
